#pragma once
// The aircraft position as the live run reads it from the simulator (or from the
// flight file), split into hemisphere letters, degrees, minutes and seconds.
#include <string>

namespace State {

struct AircraftPosition {
    double aircraftLatAbs = 0.0; // degrees: the signed value read, then its absolute value
    double aircraftLonAbs = 0.0;
    std::string aircraftLatHemisphere; // "N" or "S"
    std::string aircraftLonHemisphere; // "E" or "W"
    int aircraftLatDeg = 0;            // whole degrees, 0 to 90
    int aircraftLatMin = 0;
    int aircraftLatSec = 0;
    int aircraftLonDeg = 0; // whole degrees, 0 to 180
    int aircraftLonMin = 0;
    int aircraftLonSec = 0;
    std::string aircraftLatDegText; // decimal digits without sign or blank
    std::string aircraftLatMinText;
    std::string aircraftLatSecText;
    std::string aircraftLonDegText;
    std::string aircraftLonMinText;
    std::string aircraftLonSecText;

    friend bool operator==(const AircraftPosition&, const AircraftPosition&) = default;
};

} // namespace State
