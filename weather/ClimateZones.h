#pragma once
// Climate zones: a zone code and a region name for the place whose random weather is made,
// from a fixed, ordered table of latitude and longitude rectangles per quadrant.
#include "state/NoticePorts.h"

#include <optional>
#include <span>
#include <string_view>

namespace State {
struct ProgramState;
} // namespace State

namespace Weather {

enum class Quadrant { NorthEast, SouthEast, NorthWest, SouthWest };

// A rule of the climate zone table: absolute degrees, both ends exclusive; no longitude
// range matches every longitude.
struct ClimateZoneRule {
    double latFrom;
    double latTo;
    std::optional<std::pair<double, double>> lon;
    int zone;
    std::string_view regionName;
};

std::span<const ClimateZoneRule> climateZoneRules(Quadrant quadrant);

// The last matching rule of the quadrant, or nothing when none matches.
const ClimateZoneRule* matchClimateZone(Quadrant quadrant, double latitude, double longitude);

// Sets climateZone and regionName for the place (the departure or route point degrees, the
// departure texts in changing weather, the station in world weather); keeps both when no
// rule matches. Outside changing weather it also counts the place in the progress notice.
void classifyClimateZone(State::ProgramState& state, State::ProgressNoticePort& notice);

// Sets climateZone and regionName for the station in the departure fields (its hemisphere
// letters and whole degrees in departureLatitudeText and departureLongitudeText); keeps
// both when no rule matches. Shows no progress.
void classifyDepartureClimateZone(State::ProgramState& state);

} // namespace Weather
