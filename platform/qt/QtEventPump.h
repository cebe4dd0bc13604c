#pragma once
// The event pump over one Qt window.
#include "platform/EventPump.h"

#include <QPointer>
#include <QWidget>

#include <chrono>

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

// Shows a window that is to stand on the screen while work runs that keeps the events from
// running (a notice): shows it, lets the window system's paint and expose events run, user
// input waiting, until the window system has mapped and exposed it, then draws it. A window
// that is not on the screen yet draws nothing when it is repainted, so without the wait the
// notice would stand empty, showing what lies beneath it. It then makes it the active
// window, on top of the others. Waits at most `limit`, for a window system that never shows
// or activates the window.
void showOnScreen(QWidget& window, std::chrono::milliseconds limit = std::chrono::seconds(2));

// Draws a shown window now, after its pending layout, paint and expose events (user input
// waiting), as a notice needs after each change of its texts; nothing for a hidden window.
void paintOnScreen(QWidget& window);

} // namespace Platform::Ui
