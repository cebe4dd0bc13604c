#pragma once
// The event pump over one Qt window.
#include "platform/EventPump.h"

#include <QPointer>
#include <QWidget>

namespace Platform::Ui {

class QtEventPump final : public EventPump {
public:
    // AllEvents: clicks and keys reach every window (a live loop's Stop and Exit).
    // PaintOnly: the window system's paint and expose events run, user input waits (a
    // notice shown while its work runs, so no other window is used meanwhile).
    enum class Events { AllEvents, PaintOnly };

    explicit QtEventPump(QWidget& window, Events events = Events::AllEvents);

    // Draws the window now; nothing once it has been destroyed.
    void repaint() override;
    void runPendingEvents() override;

private:
    QPointer<QWidget> m_window;
    Events m_events;
};

} // namespace Platform::Ui
