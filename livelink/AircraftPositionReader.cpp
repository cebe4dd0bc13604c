/*
 * Reads the aircraft's position and stores it as hemisphere letters, numbers and padded texts,
 * from which it joins the departure's position texts. The sign is moved into the letter first,
 * because split and padded work on values that are not negative.
 */
#include "AircraftPositionReader.h"

#include "platform/Numbers.h"

#include <cmath>
#include <string>

namespace LiveLink {

namespace {

struct Parts {
    int degrees;
    int minutes;
    int seconds;
};

// Whole parts, each rounded down: seconds never carry into the minutes.
Parts split(double value)
{
    // For 52.5625 the degrees are 52, the minutes 60 * 0.5625 = 33.75, so 33, and the seconds 60 *
    // 0.75 = 45.
    const double degrees = std::floor(value);
    const double minutes = 60.0 * (value - degrees);
    const double wholeMinutes = std::floor(minutes);
    return {static_cast<int>(Platform::intFloor(degrees)), static_cast<int>(Platform::intFloor(wholeMinutes)),
            static_cast<int>(Platform::intFloor(60.0 * (minutes - wholeMinutes)))};
}

std::string padded(int value, std::size_t width)
{
    // The width is a minimum: 7 with width 3 gives "007", while a longer number is not cut.
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

} // namespace

void readAircraftPosition(State::ProgramState& state, LinkApi& link)
{
    // Both values are read and tested before any field changes, so a bad one never leaves half a
    // position. The negated tests also reject NaN, which fails every comparison.
    const double latitude = link.get_curr_lat();
    const double longitude = link.get_curr_lon();
    // A failed read would make texts such as "N99920000" that every later distance and
    // climate computation reads by columns as some other place.
    if (!(std::fabs(latitude) <= 90.0) || !(std::fabs(longitude) <= 180.0))
        return;

    auto& a = state.aircraftPosition;
    a.aircraftLatAbs = latitude;
    a.aircraftLonAbs = longitude;

    a.aircraftLonHemisphere = "E";
    if (a.aircraftLonAbs < 0) {
        a.aircraftLonHemisphere = "W";
        a.aircraftLonAbs = -a.aircraftLonAbs;
    }
    a.aircraftLatHemisphere = "N";
    if (a.aircraftLatAbs < 0) {
        a.aircraftLatHemisphere = "S";
        a.aircraftLatAbs = -a.aircraftLatAbs;
    }

    const Parts lat = split(a.aircraftLatAbs);
    const Parts lon = split(a.aircraftLonAbs);
    a.aircraftLatDeg = lat.degrees;
    a.aircraftLatMin = lat.minutes;
    a.aircraftLatSec = lat.seconds;
    a.aircraftLonDeg = lon.degrees;
    a.aircraftLonMin = lon.minutes;
    a.aircraftLonSec = lon.seconds;
    a.aircraftLatDegText = padded(lat.degrees, 2);
    a.aircraftLatMinText = padded(lat.minutes, 2);
    a.aircraftLatSecText = padded(lat.seconds, 2);
    a.aircraftLonDegText = padded(lon.degrees, 3);
    a.aircraftLonMinText = padded(lon.minutes, 2);
    a.aircraftLonSecText = padded(lon.seconds, 2);

    // The padding fixes the columns: 7 characters for latitude, such as "N523345", and 8 for
    // longitude, such as "W0003000" for -0.5.
    state.routeAirports.departureLatitudeText = a.aircraftLatHemisphere + a.aircraftLatDegText + a.aircraftLatMinText +
                                                a.aircraftLatSecText;
    state.routeAirports.departureLongitudeText = a.aircraftLonHemisphere + a.aircraftLonDegText + a.aircraftLonMinText +
                                                 a.aircraftLonSecText;
}

} // namespace LiveLink
