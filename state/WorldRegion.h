#pragma once
// The world-weather scan: its box and hemisphere letters, its run counters and the
// station numbers that the weather writers stamp.
#include "state/Value.h"

#include <string>

namespace State {

struct WorldRegion {
    Value regionLatFrom;                  // whole degrees: a number from a region button, or text from the user's box
    Value regionLatTo;                    // whole degrees, as above
    Value regionLonFrom;                  // whole degrees, the smaller bound
    Value regionLonTo;                    // whole degrees, the larger bound
    std::string regionNorthSouth;         // "N" or "S": box, waypoint or looked-up station
    std::string regionEastWest;           // "E" or "W"
    int regionSecondPass = 0;             // 1 Europe, 2 northern Africa: a second box follows; 10 it was scanned
    int regionRunDone = 0;                // 1 once the first scan of the run has finished
    int progressShown = 0;                // 1 once the progress notice has been shown
    int worldStationsFound = 0;           // stations found by all scans of the run; never reset
    int stationRecord = 0;                // record number being tested, 1 to 5852
    float stationLat = 0.0f;              // latitude of the station found, degrees without sign
    float stationLon = 0.0f;              // longitude of the station found, degrees east or west without sign
    double departureStationIndex = 0.0;   // station number stamped into copied records
    double destinationStationIndex = 0.0; // station number stamped into appended records

    friend bool operator==(const WorldRegion&, const WorldRegion&) = default;
};

} // namespace State
