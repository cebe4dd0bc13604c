#pragma once
// The route between departure and destination and the stepping state of its route point.
#include <cstdint>

namespace State {

struct RouteGeometry {
    std::int32_t depLatDegN = 0;  // departure latitude, whole degrees
    std::int32_t depLatMinN = 0;  // departure latitude, minutes
    std::int32_t depLonDegN = 0;  // departure longitude, whole degrees
    std::int32_t depLonMinN = 0;  // departure longitude, minutes
    double destLatDegN = 0.0;     // destination latitude degrees; arrival bound of the stepping
    double destLatMinN = 0.0;     // destination latitude minutes
    double destLonDegN = 0.0;     // destination longitude degrees; arrival bound of the stepping
    double destLonMinN = 0.0;     // destination longitude minutes
    double depLatRad = 0.0;       // radians, south negative
    double destLatRad = 0.0;      // radians, south negative
    double depLonRad = 0.0;       // radians, west negative
    double destLonRad = 0.0;      // radians, west negative
    double lonDeltaRad = 0.0;     // |longitude difference|, folded to at most 3.1415
    double latDeltaRad = 0.0;     // |latitude difference|
    double centralAngleRad = 0.0; // great-circle angle; kept when the cosine is exactly 1
    int computedDistanceKm = 0;   // great-circle distance, whole kilometres
    double routeDistance = 0.0;   // kilometres, copied from computedDistanceKm by the callers
    int areaDistanceMiles = 0;    // whole statute miles, routeDistance / 1.609 rounded down
    float routeLatSpan = 0.0f;    // whole-degree latitude span of the route
    float routeLonSpan = 0.0f;    // whole-degree longitude span of the route
    int routeDirection = 0;       // 1/2 longitude rising/falling, plus 10/20 latitude rising/falling
    int routeStepStarted = 0;     // 1 once spans and direction of the current route are set

    friend bool operator==(const RouteGeometry&, const RouteGeometry&) = default;
};

} // namespace State
