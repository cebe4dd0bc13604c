#pragma once
// The live-weather window ("Form17") as the core sees it: its load, Start, Stop and Exit,
// and a close by the window system. Start makes the first weather and runs the update loop
// inside its own handler; the program ends when the loop ends. Every way the window ends
// the run puts the user's own airport setting back (the "a" of the live run undone) and
// saves the settings, once.
#include "livelink/LinkApi.h"
#include "platform/EventPump.h"

#include <string>
#include <string_view>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace Live {

inline constexpr std::string_view kLiveReadyText = "Press button START CREATING WEATHER.....";
inline constexpr std::string_view kLiveRunningText =
    "Please start Flight Simulator now. Don't forget to save your flight file at the end of your flight. Exit "
    "TORMEL  AFTER  your Flight Simulator session!";

// The controls of the window that the handlers set.
class LiveWeatherPort {
public:
    virtual ~LiveWeatherPort() = default;
    virtual void centreOnScreen() = 0;
    virtual void setStartEnabled(bool enabled) = 0;       // Command2
    virtual void setStopEnabled(bool enabled) = 0;        // Command1
    virtual void setMessage(const std::string& text) = 0; // Label16
};

class LiveWeatherRun {
public:
    LiveWeatherRun(State::ProgramState& state, const State::Services& services, LiveLink::LinkApi& link);

    // initLiveWeatherWindow: centred, Stop disabled, the ready text.
    static void initLiveWeatherWindow(LiveWeatherPort& window);

    // startCreatingWeather: deletes the weather file (a missing or locked file is no error),
    // switches the buttons, makes the first weather and runs the update loop with `events`
    // as the window's event step. Returns when the program is to end, after asking it to;
    // a second call does nothing.
    void startCreatingWeather(LiveWeatherPort& window, Platform::EventPump& events);

    // stopCreatingWeather: the setting restored and saved; the loop ends after this event step.
    void stopCreatingWeather();

    // exitLiveWeather, and a close by the window system: the setting restored and saved,
    // then the program ends.
    void exitLiveWeather();

    bool started() const { return m_started; }

private:
    void restoreOnce();

    State::ProgramState& m_state;
    const State::Services& m_services;
    LiveLink::LinkApi& m_link;
    bool m_started = false;
    bool m_restored = false;
};

} // namespace Live
