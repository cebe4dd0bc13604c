#pragma once
// "&OK" of the airport information window: the checks that the route is complete, the
// settings saved, and the road that follows.
#include "airports/AirportPorts.h"

namespace State {
struct ProgramState;
struct Services;
class ProgressNoticePort;
} // namespace State

namespace FlightSetup {

inline constexpr const char* kNeedDepartureMessage = "HEY! You need to have a Departure Airport!";
inline constexpr const char* kNeedDestinationMessage = "HEY! You need to have a Destination Airport!";

enum class ConfirmedRoad {
    Refused,       // a message said what is missing; the window stays open
    RandomWeather, // the window closes and the random-weather writers run
    RealWeather,   // the window closes and the report files are chosen
};

// With the airport setting "b" the departure field (Text3) and the destination field
// (Text15) must not be empty, with "c" the destination field; any other setting checks
// nothing. Then the settings file is written (a failure is shown and the road goes on),
// the two fields are kept as departureNameTyped and destinationNameTyped, and the road is
// chosen by realWeatherMode.
ConfirmedRoad confirmAirports(State::ProgramState& state, const State::Services& services,
                              const Airports::TextFieldPort& departureField,
                              const Airports::TextFieldPort& destinationField);

// The random-weather road after "&OK": writeRandomWeather, then appendRandomWeatherAreas
// unless the first stopped the run. The writers show and close the progress notice.
void runRandomWeatherWriters(State::ProgramState& state, const State::Services& services,
                             State::ProgressNoticePort& progressNotice);

} // namespace FlightSetup
