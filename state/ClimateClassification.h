#pragma once
// Climate zone and region of the place being generated, and the progress count.
#include <string>

namespace State {

struct ClimateClassification {
    int climateZone = 0;            // zone code of the last matching rule; 0 until one matches
    std::string regionName;         // region name of the last matching rule
    std::string placeLatHemisphere; // "N" or "S"
    std::string placeLonHemisphere; // "E" or "W"
    double placeLatDeg = 0.0;       // absolute latitude being classified, 0 to 90
    double placeLonDeg = 0.0;       // absolute longitude being classified, 0 to 180
    int areaProgressCount = 0;      // places classified outside changing weather; never reset
    std::string progressText;       // dots line of the progress notice

    friend bool operator==(const ClimateClassification&, const ClimateClassification&) = default;
};

} // namespace State
