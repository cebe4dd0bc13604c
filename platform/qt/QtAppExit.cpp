/*
 * Quitting records the request, hides the top-level windows and ends the event loop; runHandler
 * turns ProgramEnded into false and passes other exceptions on.
 */
#include "QtAppExit.h"

#include <QApplication>
#include <QWidget>

namespace Platform::Ui {

void QtAppExit::quit()
{
    m_quitRequested = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

bool runHandler(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const ProgramEnded&) {
        return false;
    }
}

} // namespace Platform::Ui
