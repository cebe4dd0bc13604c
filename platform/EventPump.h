#pragma once
// How a long operation that runs inside an event handler keeps its window alive, as the
// old platform's Refresh and DoEvents did: repaint() draws the window now; runPendingEvents()
// lets the events that have arrived run once and returns. A loop calls them once per pass;
// after runPendingEvents() it asks AppExit::quitRequested(), since an Exit may have run there.
namespace Platform {

class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void repaint() = 0;
    virtual void runPendingEvents() = 0;
};

} // namespace Platform
