#pragma once
// Small helpers the shell's windows share: sizes in twips, colours as &H00BBGGRR,
// the old fonts, centring, and loading a window once.
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace App::Ui {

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
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// left = (screen width - window width) / 2, top likewise.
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

} // namespace App::Ui
