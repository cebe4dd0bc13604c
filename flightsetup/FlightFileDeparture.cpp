/*
 * Turns the aircraft position in the flight file into the departure's position. The data goes
 * through three forms: columns of the file's lines become parts in AircraftPosition, depairbeic
 * joins these into two compact texts, and takeDeparturePosition cuts the texts into digit groups
 * for the state and the boxes. Each step reads what the one before stored, so their order is
 * fixed. The altitude skips the middle forms and goes straight to the departure elevation.
 */
#include "flightsetup/FlightFileDeparture.h"

#include "state/ProgramState.h"
#include "state/Services.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "weather/FlightFile.h"

#include <algorithm>

namespace FlightSetup {

namespace {

using Platform::mid;

// A line shorter than `start` compares unequal, so empty and short lines need no check of their
// own. Case matters.
bool startsWith(const std::string& line, std::string_view start)
{
    return line.compare(0, start.size(), start) == 0;
}

// The counter reaches the tested window at 4001; "[Plane]" puts it there at once.
constexpr int kWindowStart = 4000;
// The loop tests the counter before raising it, so a line entered at 4015 is still read as 4016.
// The window is thus 4001 to 4016, 16 lines, and the loop ends there, which keeps equal keys in
// later sections from overwriting the position.
constexpr int kWindowLast = 4015;

} // namespace

void readAircraftPositionLines(State::ProgramState& state, const std::vector<std::string>& lines)
{
    State::AircraftPosition& a = state.aircraftPosition;
    int counter = 0;
    const std::size_t held = std::min(lines.size(), kFlightFileLineStore);
    for (std::size_t i = 0; i < held && counter <= kWindowLast; ++i) {
        const std::string& line = lines[i];
        if (startsWith(line, "[Plane]"))
            counter = kWindowStart;
        ++counter;
        if (counter <= kWindowStart)
            continue;
        // Columns count from 1. "Latitude=N050* 02' 00" gives "N", "50", "02" and "00": column 11
        // is passed over because the compact latitude has room for two degree digits only. The
        // longitude keeps all three.
        if (startsWith(line, "Latitude=")) {
            a.aircraftLatHemisphere = mid(line, 10, 1);
            a.aircraftLatDegText = mid(line, 12, 2);
            a.aircraftLatMinText = mid(line, 16, 2);
            a.aircraftLatSecText = mid(line, 20, 2);
        } else if (startsWith(line, "Longitude=")) {
            a.aircraftLonHemisphere = mid(line, 11, 1);
            a.aircraftLonDegText = mid(line, 12, 3);
            a.aircraftLonMinText = mid(line, 17, 2);
            a.aircraftLonSecText = mid(line, 21, 2);
        } else if (startsWith(line, "Altitude=")) {
            state.routeAirports.departureElevation = Platform::numberAtStart(mid(line, 11, 6));
        }
    }
}

void takeDeparturePosition(State::ProgramState& state, PositionBoxes* boxes)
{
    State::RouteAirports& r = state.routeAirports;
    const std::string& lat = r.departureLatitudeText;
    const std::string& lon = r.departureLongitudeText;
    // The cuts rely on fixed widths: "N500200" gives N, 50, 02, 00 and "E0083414" gives E, 008,
    // 34, 14. The third degree digit moves the longitude's minutes and seconds one place to the
    // right. A part missing from the text would shift all those after it.
    state.climateClassification.placeLatHemisphere = mid(lat, 1, 1);
    r.latitudeDegrees = mid(lat, 2, 2);
    r.latitudeMinutes = mid(lat, 4, 2);
    r.latitudeSeconds = mid(lat, 6, 2);
    state.climateClassification.placeLonHemisphere = mid(lon, 1, 1);
    r.longitudeDegrees = mid(lon, 2, 3);
    r.longitudeMinutes = mid(lon, 5, 2);
    r.longitudeSeconds = mid(lon, 7, 2);
    // The state is complete by now, so a call without a window still yields every group.
    if (!boxes)
        return;
    boxes->latitudeLetter.setText(state.climateClassification.placeLatHemisphere);
    boxes->latitudeDegrees.setText(r.latitudeDegrees);
    boxes->latitudeMinutes.setText(r.latitudeMinutes);
    boxes->latitudeSeconds.setText(r.latitudeSeconds);
    boxes->longitudeLetter.setText(state.climateClassification.placeLonHemisphere);
    boxes->longitudeDegrees.setText(r.longitudeDegrees);
    boxes->longitudeMinutes.setText(r.longitudeMinutes);
    boxes->longitudeSeconds.setText(r.longitudeSeconds);
}

void depairbeic(State::ProgramState& state, const State::Services& services, PositionBoxes* boxes)
{
    const auto path = Weather::flightFilePath(state, services);
    if (Platform::isRegularFile(path)) {
        if (const auto lines = Platform::readTextLines(path))
            readAircraftPositionLines(state, *lines);
    }
    const State::AircraftPosition& a = state.aircraftPosition;
    // Joined in the order and widths that takeDeparturePosition expects: a letter and three pairs
    // here, with three degree digits for the longitude below. A change to either side must be
    // matched in the other.
    state.routeAirports.departureLatitudeText = a.aircraftLatHemisphere + a.aircraftLatDegText + a.aircraftLatMinText +
                                                a.aircraftLatSecText;
    state.routeAirports.departureLongitudeText = a.aircraftLonHemisphere + a.aircraftLonDegText + a.aircraftLonMinText +
                                                 a.aircraftLonSecText;
    takeDeparturePosition(state, boxes);
}

} // namespace FlightSetup
