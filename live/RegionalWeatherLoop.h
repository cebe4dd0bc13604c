#pragma once
// The update loop of changing weather. Every pass waits three seconds in the link library,
// lets the window's pending events run (Stop, Exit and help act there), moves each gliding
// value one step towards its target, sends every weather group to the simulator, reads the
// aircraft's position and, whenever the change interval has run out, asks the live
// generator for new weather there, whose values become the new targets. Until the pass
// after the first change the first weather (the live row) is sent unchanged.
#include "livelink/LinkApi.h"
#include "platform/EventPump.h"

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace Live {

// Minutes of a random change interval, drawn afresh in every pass.
inline constexpr int kShortestRandomInterval = 5;
inline constexpr int kLongestRandomInterval = 12;
// Seconds of the link library's sleep at the start of a pass.
inline constexpr int kPassSleepSeconds = 3;
// A change clock this many seconds behind the last change has passed midnight.
inline constexpr double kMidnightBackstep = -10;

enum class PassOutcome {
    Continue,        // the next pass follows
    Stopped,         // Stop was clicked in this pass's event step
    ProgramEnding,   // the program was asked to end in this pass's event step
    LinkUnavailable, // the link library could not be had: said, setting restored and saved, program ending
};

// Start of the loop: changingWeatherActive 1 (new weather drifts from the current values),
// lastChangeTime the clock, no change due, no change made yet.
void startRegionalWeatherLoop(State::ProgramState& state, const State::Services& services);

// One pass, in this order: repaint, sleep_secs(3), the pending events, the stop check,
// temperatures and pressure, lower cloud, visibility, upper cloud, thunderstorm, surface
// wind, upper winds (each glided first once a change has taken effect, then sent), the
// change clock, the aircraft position and, on a due change, the region name, new weather
// and its targets. The clock, the random interval and the end of the program come from
// `services`; every call of the link library runs through runWithLinkLibrary.
PassOutcome runRegionalWeatherPass(State::ProgramState& state, const State::Services& services, LiveLink::LinkApi& link,
                                   Platform::EventPump& window);

// runRegionalWeatherLoop: the start, then passes until one does not continue; gives how it
// ended. The caller ends the program then.
PassOutcome runRegionalWeatherLoop(State::ProgramState& state, const State::Services& services, LiveLink::LinkApi& link,
                                   Platform::EventPump& window);

// The targets from the weather the generator left in PlaceWeather, in the units the link
// library takes; the current values stay and glide from the next pass on.
void takeLiveTargets(State::ProgramState& state);

} // namespace Live
