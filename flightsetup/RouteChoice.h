#pragma once
// Turning a line of the airport list into the departure or the destination: the record
// parsed into RouteAirports, the window's row filled, the weather stations found and the
// route distance shown. Airport settings: "b" both ends from the list, "c" the departure
// from the flight file's aircraft position, "a" the departure only.
#include "flightsetup/AirportWindowControls.h"

#include <string>
#include <string_view>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace FlightSetup {

inline constexpr const char* kNoDepartureChosenMessage =
    "Oh, come on! There are no airports in the list or you haven't chosen an airport from the list!";
inline constexpr const char* kNoDestinationChosenMessage =
    "Flying to Nowhere Land? Please have some airports in the list and choose a destination airport from the list!";

// The elevation box's text for an elevation in metres: unchanged unless the units setting
// is "b" (feet), then Int(3.28 * metres), a non-numeric elevation counting as 0. The
// destination's rule first rounds the product to 15 significant digits, so 300 m shows as
// 984 ft after "D&estination" and as 983 ft in the departure row and after a click on a line.
std::string departureElevationText(std::string_view metres, std::string_view unitsSetting);
std::string destinationElevationText(std::string_view metres, std::string_view unitsSetting);

// "De&parture": the selected line (by identifier or name through the station list, or a
// record of the files) becomes the departure; the station nearest to it is searched for a
// list from files; the distance and the weather-area setting follow. Nothing selected, or
// a record without a name, gives its message and changes nothing more.
void chooseDeparture(State::ProgramState& state, const State::Services& services, RouteChoiceControls& controls);

// "D&estination": with the airport setting "c" the departure is read from the flight file first
// and its station is the one nearest to the aircraft; the selected line becomes the
// destination, its nearest station is searched for a list from files, and the distance and the
// weather-area setting follow the new route.
void chooseDestination(State::ProgramState& state, const State::Services& services, RouteChoiceControls& controls);

// A click on a list line: with the airport setting "c" and a list from files the clicked
// line becomes the destination at once, as "D&estination" would make it; otherwise the
// click only selects the line.
void pickDestinationFromList(State::ProgramState& state, const State::Services& services,
                             RouteChoiceControls& controls);

// The destination of a changing-weather run: a point one degree from the South Pole that
// names no airport, so that the route from any place away from the pole is long.
inline constexpr const char* kChangingWeatherDestination = "NOWHERE,S890000,W1790000,0,128.40,";

// beidepaira: the route of a "Create C&hanging Weather" run. The departure from the flight
// file's aircraft position (depairbeic), the fixed destination into Text2 and its row, the
// distance, route geometry and weather-area setting between them, and routeDistance and
// areaDistanceMiles. The distance label is left as it is; `controls` may be null when no
// airport window is there. No message is possible.
void beidepaira(State::ProgramState& state, const State::Services& services, RouteChoiceControls* controls);

} // namespace FlightSetup
