#include "platform/qt/QtEventPump.h"

#include <QCoreApplication>
#include <QEventLoop>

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

} // namespace Platform::Ui
