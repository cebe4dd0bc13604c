/*
 * Computes the distance between two position texts and moves a route point along the way in steps.
 * ipentfernungsberechnung parses the texts into routeGeometry and leaves the result in
 * computedDistanceKm; takeRouteDistance then copies it to routeDistance, from which
 * advanceRoutePoint works out its step size. advanceRoutePoint also compares with the destination
 * degrees parsed there, so the distance has to be computed and taken before the route is stepped.
 */
#include "airports/RouteDistance.h"

#include "airports/StationSearches.h"
#include "state/ProgramState.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace Airports {

namespace {

// Results depend on how these values are rounded: more digits would shift the angles a little, and
// a distance near a whole kilometre could change by one.
constexpr double kDegreesPerRadian = 57.2958;
constexpr double kHalfCircle = 3.1415;
constexpr double kFullCircle = 6.283;
constexpr double kAcosHalfPi = 1.57075;
constexpr double kAcosPi = 3.1416;
constexpr double kEarthRadiusKm = 6378.221;
constexpr double kKmPerMile = 1.609;

double part(const std::string& text, std::size_t start, std::size_t length)
{
    // Mid counts from 1: in "E0083000" start 2, length 3 reads 8 degrees and start 5, length 2
    // reads 30 minutes.
    return Platform::numberAtStart(Platform::mid(text, start, length));
}

double radians(double degrees, double minutes, const std::string& text, char negativeLetter)
{
    const double value = (degrees + minutes / 60.0) / kDegreesPerRadian;
    return !text.empty() && text[0] == negativeLetter ? -value : value;
}

// The arc cosine as the arc tangent gives it. Rounding can put the cosine a hair outside
// [-1, 1] and antipodes give -1: those take the formula's limits, never a NaN.
double centralAngle(double c)
{
    const double rest = 1.0 - c * c;
    const double tangent = rest > 0.0 ? std::atan(c / std::sqrt(rest))
                                      : (c < 0.0 ? -std::numbers::pi / 2 : std::numbers::pi / 2);
    // With c = 0 the tangent is 0 and the angle is 3.1416 - 1.57075 = 1.57085. As c nears 1 the
    // angle falls to about 0.00005, so the rounded constants never make it negative.
    return kAcosPi - (tangent + kAcosHalfPi);
}

// The route point's degrees as text in fixed notation, which reads back as the same number
// to seven decimals; the shortest form would write values near 0 with an exponent that the
// reader stops at ("6.666667e-08" reads as 6.666667).
std::string routePointText(double degrees)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.7f", degrees);
    std::string text = buffer;
    // The format prints a point and seven decimals, so the loop stops at the point at the latest:
    // "50.0000000" becomes "50." and then "50".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

} // namespace

void ipentfernungsberechnung(State::ProgramState& state)
{
    const State::RouteAirports& a = state.routeAirports;
    State::RouteGeometry& g = state.routeGeometry;
    state.routeAirports.airportElevation = a.departureElevation.number();

    // Departure degrees and minutes are rounded to integers with halves to even, while the
    // destination values below stay as read. For texts of plain digits the two agree.
    g.depLatDegN = static_cast<std::int32_t>(Platform::roundHalfToEven(part(a.departureLatitudeText, 2, 2)));
    g.depLatMinN = static_cast<std::int32_t>(Platform::roundHalfToEven(part(a.departureLatitudeText, 4, 2)));
    g.depLatRad = radians(g.depLatDegN, g.depLatMinN, a.departureLatitudeText, 'S');
    g.depLonDegN = static_cast<std::int32_t>(Platform::roundHalfToEven(part(a.departureLongitudeText, 2, 3)));
    g.depLonMinN = static_cast<std::int32_t>(Platform::roundHalfToEven(part(a.departureLongitudeText, 5, 2)));
    g.depLonRad = radians(g.depLonDegN, g.depLonMinN, a.departureLongitudeText, 'W');

    g.destLatDegN = part(a.destinationLatitudeText, 2, 2);
    g.destLatMinN = part(a.destinationLatitudeText, 4, 2);
    g.destLatRad = radians(g.destLatDegN, g.destLatMinN, a.destinationLatitudeText, 'S');
    g.destLonDegN = part(a.destinationLongitudeText, 2, 3);
    g.destLonMinN = part(a.destinationLongitudeText, 5, 2);
    g.destLonRad = radians(g.destLonDegN, g.destLonMinN, a.destinationLongitudeText, 'W');

    g.lonDeltaRad = std::fabs(g.depLonRad - g.destLonRad);
    g.latDeltaRad = std::fabs(g.depLatRad - g.destLatRad);
    // The shorter way round is taken: 170 east and 170 west differ by 5.934 radians, which becomes
    // 6.283 - 5.934 = 0.349, or about 20 degrees.
    if (g.lonDeltaRad > kHalfCircle)
        g.lonDeltaRad = kFullCircle - g.lonDeltaRad;
    if (g.lonDeltaRad == 0.0 && g.latDeltaRad == 0.0) {
        g.centralAngleRad = 0.0;
        g.computedDistanceKm = 0;
        return;
    }
    const double c = std::sin(g.depLatRad) * std::sin(g.destLatRad) +
                     std::cos(g.depLatRad) * std::cos(g.destLatRad) * std::cos(g.lonDeltaRad);
    if (c >= 1.0) {
        // The angle of the last route is kept.
        g.computedDistanceKm = 1;
        return;
    }
    g.centralAngleRad = centralAngle(c);
    g.computedDistanceKm = static_cast<int>(Platform::intFloor(g.centralAngleRad * kEarthRadiusKm));
}

void entfernungsberechnung(State::ProgramState& state)
{
    ipentfernungsberechnung(state);
    const int km = state.routeGeometry.computedDistanceKm;
    std::string& setting = state.settings.weatherAreasSetting;
    // The order counts: 45 km is first given "b" and then "a" by the next test. The value is an
    // integer, so above 299 means 300 or more.
    if (km < 300)
        setting = "b";
    if (km < 60)
        setting = "a";
    if (km > 299)
        setting = "c";
}

std::string takeRouteDistance(State::ProgramState& state)
{
    State::RouteGeometry& g = state.routeGeometry;
    g.routeDistance = g.computedDistanceKm;
    g.areaDistanceMiles = static_cast<int>(Platform::intFloor(g.routeDistance / kKmPerMile));
    return Platform::plainNumberText(g.routeDistance) + "  km / " + std::to_string(g.areaDistanceMiles) + "  miles";
}

bool advanceRoutePoint(State::ProgramState& state)
{
    State::RouteAirports& a = state.routeAirports;
    State::RouteGeometry& g = state.routeGeometry;
    // Span and direction are worked out for the first step and kept for the rest, so
    // routeStepStarted has to be cleared when a new route begins.
    if (g.routeStepStarted != 1) {
        // Whole degrees of the texts, without their hemisphere letters.
        const double depLon = part(a.departureLongitudeText, 2, 3);
        const double destLon = part(a.destinationLongitudeText, 2, 3);
        const double depLat = part(a.departureLatitudeText, 2, 2);
        const double destLat = part(a.destinationLatitudeText, 2, 2);
        // The direction holds two digits: units 1 or 2 for a rising or falling longitude number,
        // tens 1 or 2 for the latitude. From N47 E008 to N52 E004 it is 12, with a latitude span
        // of 5 and a longitude span of 4.
        g.routeDirection = 0;
        g.routeLatSpan = 0.0f;
        g.routeLonSpan = 0.0f;
        if (depLon < destLon) {
            g.routeLonSpan = static_cast<float>(destLon - depLon);
            g.routeDirection = 1;
        } else if (depLon > destLon) {
            g.routeLonSpan = static_cast<float>(depLon - destLon);
            g.routeDirection = 2;
        }
        if (depLat < destLat) {
            g.routeLatSpan = static_cast<float>(destLat - depLat);
            g.routeDirection += 10;
        } else if (depLat > destLat) {
            g.routeLatSpan = static_cast<float>(depLat - destLat);
            g.routeDirection += 20;
        }
    }
    // A route of no length has nowhere to step to: the point stays and has arrived.
    const double steps = g.routeDistance / 100.0;
    // A routeDistance of 625 gives 6.25 steps, so a latitude span of 5 moves 0.8 degrees a step
    // and a longitude span of 4 moves 0.64.
    const double latStep = steps > 0.0 ? static_cast<double>(g.routeLatSpan) / steps : 0.0;
    const double lonStep = steps > 0.0 ? static_cast<double>(g.routeLonSpan) / steps : 0.0;
    const bool latFalls = g.routeDirection == 21 || g.routeDirection == 22;
    const bool lonFalls = g.routeDirection == 12 || g.routeDirection == 22;

    // Stored as text and read back, so that the arrival test and the route point agree.
    auto step = [](std::string& degrees, double by) {
        // The step adds to the text already there, so both degree texts must hold the departure
        // before the first step.
        degrees = routePointText(Platform::numberAtStart(degrees) + by);
        return Platform::numberAtStart(degrees);
    };
    const double lat = step(a.latitudeDegrees, latFalls ? -latStep : latStep);
    const double lon = step(a.longitudeDegrees, lonFalls ? -lonStep : lonStep);

    const bool latArrived = latFalls ? lat <= g.destLatDegN : lat >= g.destLatDegN;
    const bool lonArrived = lonFalls ? lon <= g.destLonDegN : lon >= g.destLonDegN;
    // One coordinate reaching its destination degree is enough; the other may still be short of
    // it.
    const bool arrived = latArrived || lonArrived || steps <= 0.0;
    if (arrived)
        state.stationSearch.spreadToNearbyStations = 0;
    g.routeStepStarted = 1;
    findStationNearRoutePoint(state);
    return arrived;
}

} // namespace Airports
