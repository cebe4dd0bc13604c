#pragma once
// Region names of positions from a fixed, ordered table of rectangles with hemisphere
// tests; the last matching rule wins, and a position that none matches is " ".
#include <span>
#include <string>
#include <string_view>

namespace State {
struct ProgramState;
} // namespace State

namespace Weather {

// How a range end is taken: (a, b), [a, b], [a, b), or only below b.
enum class RangeKind { Open, Closed, ClosedOpen, Below };

struct DegreeRange {
    RangeKind kind;
    double from;
    double to;
    bool contains(double value) const;
};

struct RegionNameRule {
    std::string_view latLetter; // "N", "S" or "" for any
    std::string_view lonLetter; // "E", "W" or "" for any
    DegreeRange lat;
    DegreeRange lon;
    std::string_view regionName;
};

std::span<const RegionNameRule> regionNameRules();

// The region name of an absolute position with its hemisphere letters; " " when no rule matches.
std::string regionNameAt(std::string_view latLetter, std::string_view lonLetter, double latitude, double longitude);

// regionName for the aircraft's current position.
void regionNameForAircraft(State::ProgramState& state);

// regionName and areaRegionNames for row areaIndex of the weather-area table; a row
// outside the table changes nothing.
void regionNameForZone(State::ProgramState& state);

} // namespace Weather
