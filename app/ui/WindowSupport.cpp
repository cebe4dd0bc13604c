/*
 * Places a window in the middle of its screen and recolours text through the palette.
 */
#include "WindowSupport.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace App::Ui {

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window.frameGeometry().size().isValid() ? window.frameGeometry().size() : window.size();
    // Adding left and top keeps the window on its own screen: at left 1920, width 1000, a 400-wide
    // window lands at 2220.
    window.move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    // Labels draw with WindowText, text boxes with Text.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

} // namespace App::Ui
