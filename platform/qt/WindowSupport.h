#pragma once
// Small helpers every window shares: sizes in twips, colours as &H00BBGGRR, the old
// fonts, controls made with their numbered names, centring, and loading a window once.
#include "platform/qt/QtText.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <filesystem>

namespace Platform::Ui {

// 15 twips to a pixel.
constexpr int twips(int value)
{
    return value / 15;
}

// A colour written &H00BBGGRR: blue, green, red from the high byte down.
inline QColor bgrColour(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

inline QFont sansSerif(double points, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Gives a control its numbered name ("Command1"), by which tests find it.
template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(fromAnsi(name));
    return widget;
}

// Names a control and places it; the place and size are in twips.
template <class Widget>
Widget* place(Widget* widget, const char* name, int left, int top, int width, int height)
{
    named(widget, name);
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
    return widget;
}

// A label with its caption, placed in twips.
QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width = 1455,
              int height = 255);

// A button whose caption wraps onto several lines, as the old platform's buttons did.
class WrappingButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A wrapping button with its caption, placed in twips.
QPushButton* button(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height);

// A control placed in twips whose text the system's font does not fit: widened the least
// that fits, the left and top kept. A label on one line grows to its text's width, a
// word-wrapping label or a wrapping button grows downwards by the lines it needs.
void fitText(QLabel& label);
void fitText(QPushButton& button);
// fitText for every label and wrapping button that the window places itself (none that a
// layout places).
void fitTexts(QWidget& window);
// A value box placed in twips that does not show the whole of the longest value it holds
// with the system's font: widened the least that shows it, the left and top kept.
void fitValue(QLineEdit& box, const QString& longest);
// A label placed beside `left` whose box begins within the text of `left` (a font wider
// than the window was drawn for): moved right to begin a few pixels after that text.
void keepClearOf(QLabel& label, const QLabel& left);

// A file-system path as Qt text.
QString qtPath(const std::filesystem::path& path);

// left = (screen width - window width) / 2, top likewise, for the window with its frame.
// The window manager's frame is known only once the window is shown: a window not shown
// yet is centred again as soon as it is.
void centreOnScreen(QWidget& window);

// Sets the text colour of a label or a text box.
void setTextColour(QWidget& widget, const QColor& colour);

// One instance per window: brings an open one to the front, or makes, shows and keeps a new one.
template <class Window, class Make>
Window* openOnce(QPointer<Window>& window, Make make)
{
    if (!window) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window.data();
}

// Unloads a window at once (its texts are gone), so that the next use loads a fresh one.
template <class Window>
void unloadNow(QPointer<Window>& window)
{
    if (Window* w = window.data()) {
        window = nullptr;
        w->hide();
        delete w;
    }
}

} // namespace Platform::Ui
