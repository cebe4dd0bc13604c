#pragma once
// The departure taken from the aircraft position stored in the flight file's "[Plane]"
// section, for the airport setting "c" and for changing weather.
#include "flightsetup/AirportWindowControls.h"

#include <cstddef>
#include <string>
#include <vector>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace FlightSetup {

// The flight file holds at most this many lines in the program's line store.
inline constexpr std::size_t kFlightFileLineStore = 9001;

// Takes "Latitude=", "Longitude=" and "Altitude=" from the first "[Plane]" line and the 15
// lines after it (the 16 lines after the 4000th without such a line among the first 4000)
// into AircraftPosition by column: the latitude letter at 10, degrees 12-13, minutes
// 16-17, whole seconds 20-21; the longitude letter at 11, degrees 12-14, minutes 17-18,
// seconds 21-22; the altitude's number in 11-16 (its sign is not read) as
// departureElevation. Short lines give empty parts.
void readAircraftPositionLines(State::ProgramState& state, const std::vector<std::string>& lines);

// depairbeic: the flight file read as above, then the departure's position texts, digit
// groups and hemisphere letters built from AircraftPosition and shown in `boxes` (when
// the window is there). A missing or unreadable flight file changes no part: the texts
// are built from the parts as they were. The departure's name and its other boxes are
// not touched.
void depairbeic(State::ProgramState& state, const State::Services& services, PositionBoxes* boxes);

// The departure's digit groups and hemisphere letters from departureLatitudeText and
// departureLongitudeText, shown in `boxes` when given.
void takeDeparturePosition(State::ProgramState& state, PositionBoxes* boxes);

} // namespace FlightSetup
