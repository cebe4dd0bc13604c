#pragma once
// Decimal positions and results of the station searches; the nearby-station copies
// compare station positions with these centres.
#include <string>

namespace State {

// Decimal positions follow the station list: latitude south negative, longitude 0 to 360 east.
struct StationSearch {
    float departureLatDecimal = 0.0f; // departure, or the current route point
    float departureLonDecimal = 0.0f;
    float destinationLatDecimal = 0.0f;
    float destinationLonDecimal = 0.0f;
    double stationSearchTolerance = 0.0; // half-size in degrees of the current search box
    std::string foundIcao;               // code of the record last compared by a lookup
    std::string waypointStationIcao;     // code of the station found for the current waypoint
    int spreadToNearbyStations = 0;      // 1: appended records are copied to stations around the route point

    friend bool operator==(const StationSearch&, const StationSearch&) = default;
};

} // namespace State
