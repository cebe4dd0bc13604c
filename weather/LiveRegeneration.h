#pragma once
// New target weather for the aircraft's position while changing weather runs: the live
// variant of the random generator. It leaves its values in PlaceWeather in the live units
// (coverage in 1/32 okta, pressure in 1/16 millibar, visibility in statute miles; heights in
// metres, temperatures in degrees Celsius), lets the lower coverage, the pressure and the
// visibility drift from the current live values once the update loop runs, keeps the winds
// unless the aircraft is fast, and writes no weather record.
#include "livelink/LinkApi.h"

#include <array>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace Weather {

// Statute miles of the visibility classes 1 to 18 in the live variant (class 9 is 2.58).
inline constexpr std::array<double, 18> kLiveVisibilityMiles = {40, 30,  20, 15,   10,  7,    5,    4,    2.58,
                                                                2,  1.5, 1,  0.75, 0.5, 0.37, 0.25, 0.13, 0.06};
// Visibility in statute miles that a drifted value must lie in.
inline constexpr double kLiveVisibilityLow = 0.06;
inline constexpr double kLiveVisibilityHigh = 41.0;
// New winds are drawn at this true airspeed in knots and above.
inline constexpr double kNewWindAirspeed = 200.0;

// The units of the live row and of the update loop's targets, one rule for both so that the
// first weather and every later one are sent alike: whole feet of metres x 3.28, whole
// degrees Fahrenheit, whole millibars of 1/16 millibar, whole oktas of 1/32 okta. Whole
// parts round down.
double liveFeet(double metres);
double liveFahrenheit(double celsius);
double liveMillibars(double pressure16);
double liveOktas(double cover32);

// First call (storeForChangingWeather 1): the aircraft position read, the flight file's
// title, description ("anywhere in the FS world" as destination), date and time written,
// fresh weather made and the weather-area row liveAreaIndex filled in the link library's
// units. Later calls (changingWeatherActive 1): weather drifting from the current live
// values. Every call stores the cloud levels of row areaIndex and clears
// storeForChangingWeather. LiveLink::LinkUnavailable passes up to the caller.
void regenerateLiveWeather(State::ProgramState& state, const State::Services& services, LiveLink::LinkApi& link);

} // namespace Weather
