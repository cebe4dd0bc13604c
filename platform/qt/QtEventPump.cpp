#include "platform/qt/QtEventPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

namespace Platform::Ui {

QtEventPump::QtEventPump(QWidget& window, Events events) : m_window(&window), m_events(events) {}

void QtEventPump::repaint()
{
    if (m_window != nullptr)
        m_window->repaint();
}

void QtEventPump::runPendingEvents()
{
    QCoreApplication::processEvents(m_events == Events::PaintOnly ? QEventLoop::ExcludeUserInputEvents
                                                                  : QEventLoop::AllEvents);
}

void showOnScreen(QWidget& window, std::chrono::milliseconds limit)
{
    const QPointer<QWidget> shown(&window);
    window.show();
    window.raise();
    auto exposed = [&shown] {
        const QWindow* handle = shown ? shown->windowHandle() : nullptr;
        return handle != nullptr && handle->isExposed();
    };
    // The time limit is a timer, so that waiting for the window system's events wakes up.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(limit);
    while (shown && !exposed() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    // A window manager may map a new window beneath the active one: the notice asks to be
    // the active window, which brings it to the top, and waits until it is.
    if (shown && exposed() && !shown->isActiveWindow()) {
        shown->raise();
        shown->activateWindow();
        while (shown && !shown->isActiveWindow() && deadline.isActive())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    if (shown)
        paintOnScreen(*shown);
}

void paintOnScreen(QWidget& window)
{
    if (!window.isVisible())
        return;
    QtEventPump pump(window, QtEventPump::Events::PaintOnly);
    pump.runPendingEvents();
    pump.repaint();
    // Hands the drawing to the window system before the work goes on.
    pump.runPendingEvents();
}

} // namespace Platform::Ui
