#include "WindowSupport.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace Platform::Ui {

QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height)
{
    return place(new QLabel(QString::fromLatin1(text), parent), name, left, top, width, height);
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

QPushButton* button(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height)
{
    return place(new WrappingButton(QString::fromLatin1(text), parent), name, left, top, width, height);
}

QString qtPath(const std::filesystem::path& path)
{
    const std::u8string u8 = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size()));
}

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window.frameGeometry().size().isValid() ? window.frameGeometry().size() : window.size();
    window.move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

} // namespace Platform::Ui
