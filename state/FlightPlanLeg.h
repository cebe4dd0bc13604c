#pragma once
// Run counters of the weather writers, the airport list's source, and the waypoint
// of a flight plan being processed.
#include <string>

namespace State {

struct FlightPlanLeg {
    int waypointCounter = 0;    // 1 at the start of a plan or world run; +1 per waypoint
    int weatherRecordCount = 0; // records written in the current run, 0 before the first
    int airportSelectMode = 0;  // airport list source: 0 files, 1 "CCCC=name", 2 "name, (CCCC)"
    int stationUnknown = 0;     // 1 after a failed departure lookup by identifier

    // The waypoint being processed.
    std::string waypointLatHemisphere; // "N" or "S"
    double waypointLatDegrees = 0.0;   // whole degrees
    double waypointLatMinutes = 0.0;   // whole minutes
    std::string waypointLonHemisphere; // "E" or "W"
    double waypointLonDegrees = 0.0;   // whole degrees
    double waypointLonMinutes = 0.0;   // whole minutes
    int waypointSeconds = 0;           // always 0
    int waypointElevation = 0;         // whole metres, feet / 3.28 rounded down

    friend bool operator==(const FlightPlanLeg&, const FlightPlanLeg&) = default;
};

} // namespace State
