/*
 * Turns a place's coordinates into a climate zone code and region name by searching one of four
 * ordered rule tables, one per hemisphere pair. The classify functions pick the degrees and the
 * quadrant from the program state, and applyClimateZone stores the degrees and the result in
 * climateClassification. Within a table the last match wins, so broad bands are refined by later,
 * smaller rectangles and the order of the rows is part of the data. When no rule matches, the zone
 * and name of the previous place stay in force.
 */
#include "ClimateZones.h"

#include "state/ProgramState.h"
#include "app/Notices.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <array>

namespace Weather {

namespace {

using Lon = std::optional<std::pair<double, double>>;
constexpr Lon kAny = std::nullopt;
// Both ends are absolute degrees within one quadrant, from 0 to 180, so a range does not wrap and
// `from` must be the smaller number; otherwise the rule could not match.
constexpr Lon lon(double from, double to)
{
    return std::pair<double, double>{from, to};
}

// Latitude 50, longitude 8 first matches "Europe" (zone 3), then "Central Europe" (zone 38), and
// 38 is kept. Since ends are exclusive, neighbouring bands overlap by a degree: whole degree 66
// falls in the cold band that ends at 67, and 67 is the first in the polar band that starts at 66.
const std::array<ClimateZoneRule, 27> kNorthEast = {{
    {66, 90, kAny, 1, "Polar Area"},
    {66, 80, lon(0, 40), 2, "Northern Scandinavia"},
    {55, 67, kAny, 2, "Cold Area"},
    {55, 67, lon(60, 180), 2, "Sibiria"},
    {60, 67, lon(0, 30), 2, "Scandinavia"},
    {40, 60, lon(0, 60), 3, "Europe"},
    {55, 61, lon(0, 20), 3, "Southern Scandinavia"},
    {46, 56, lon(0, 20), 38, "Central Europe"},
    {46, 61, lon(21, 60), 35, "Eastern Europe"},
    {35, 61, lon(50, 110), 35, "Asia"},
    {40, 50, lon(110, 180), 36, "Eastern Asia"},
    {33, 41, lon(105, 180), 37, "South Eastern Asia"},
    {21, 41, lon(0, 70), 4, "Subtropical Area"},
    {21, 41, lon(69, 100), 5, "Northern India"},
    {21, 41, lon(99, 180), 43, "South Eastern Asia"},
    {35, 46, lon(0, 27), 4, "Mediterranean Area"},
    {35, 43, lon(26, 36), 41, "Orient"},
    {21, 36, lon(0, 60), 41, "North African Desert"},
    {21, 36, lon(33, 60), 41, "Arabic Desert"},
    {0, 22, kAny, 5, "Tropical Zone"},
    {0, 20, lon(0, 30), 5, "Central Africa"},
    {0, 20, lon(29, 50), 5, "East Africa"},
    {14, 20, lon(40, 60), 5, "South Arabia"},
    {0, 22, lon(69, 90), 5, "South India"},
    {0, 22, lon(68, 180), 5, "South Asia"},
    {0, 22, lon(125, 180), 5, "Pacific Ocean Islands"},
    {0, 7, lon(50, 95), 5, "Indian Ocean Islands"},
}};

// Sorting these rows would change results: latitude 20, longitude 130 matches the tropical rows,
// then "Northern Australia" (51), and ends as "Australian Desert" (41) because that row comes
// later.
const std::array<ClimateZoneRule, 19> kSouthEast = {{
    {0, 23, kAny, 5, "Tropical Area"},
    {0, 23, lon(0, 42), 5, "Central South Africa"},
    {0, 23, lon(41, 55), 5, "Madagascar"},
    {0, 23, lon(54, 130), 5, "Southern Indian Ocean"},
    {0, 23, lon(129, 180), 5, "Southern Pacific Ocean"},
    {0, 23, lon(110, 155), 51, "Northern Australia"},
    {22, 40, kAny, 4, "Subtropical Area"},
    {22, 40, lon(0, 60), 43, "South Africa"},
    {22, 40, lon(61, 110), 43, "Southern Indian Ocean"},
    {19, 30, lon(61, 140), 41, "Australian Desert"},
    {22, 40, lon(110, 119), 43, "Southwest Australian Coast"},
    {30, 40, lon(118, 140), 43, "South Australian Coast"},
    {22, 42, lon(151, 160), 43, "Southeast Australian Coast"},
    {30, 41, lon(165, 180), 43, "Northern New Zealand"},
    {41, 60, kAny, 3, "Southern Australia"},
    {44, 50, lon(135, 155), 38, "Southern Australia / Tasmania"},
    {40, 60, lon(165, 180), 38, "Southern New Zealand"},
    {59, 63, kAny, 2, "Subpolar Area"},
    {62, 90, kAny, 2, "South Polar Area"},
}};

// At latitude 52, longitude 1 the band "Cold Area" gives zone 2 until the later "British Isles /
// Ireland" row replaces it with 31. A new local rule must therefore stand below the bands it
// refines.
const std::array<ClimateZoneRule, 36> kNorthWest = {{
    {66, 90, kAny, 1, "Polar Area"},
    {60, 90, lon(0, 100), 1, "North Eastern Canada"},
    {59, 90, lon(20, 70), 1, "Greenland"},
    {60, 66, lon(10, 30), 1, "Iceland"},
    {66, 80, lon(135, 170), 1, "Northern Alaska"},
    {49, 67, kAny, 2, "Cold Area"},
    {49, 67, lon(40, 140), 2, "Canada"},
    {49, 67, lon(110, 140), 2, "Western Canada"},
    {49, 67, lon(80, 111), 2, "Central Canada"},
    {49, 67, lon(50, 81), 2, "Eastern Canada"},
    {35, 50, kAny, 3, "USA"},
    {35, 50, lon(70, 130), 3, "USA"},
    {40, 50, lon(123, 126), 31, "US Northwest Coast"},
    {35, 41, lon(119, 126), 32, "Central US West Coast"},
    {40, 50, lon(105, 120), 33, "USA Great Basin"},
    {35, 41, lon(105, 120), 34, "South Western USA"},
    {35, 50, lon(95, 106), 35, "USA Great Plains"},
    {35, 50, lon(65, 96), 36, "Northeastern USA"},
    {42, 50, lon(76, 93), 37, "Great Lakes Area"},
    {49, 61, lon(0, 12), 31, "British Isles / Ireland"},
    {43, 50, lon(0, 6), 31, "Western France"},
    {36, 44, lon(0, 10), 4, "Spain / Portugal"},
    {25, 36, kAny, 4, "Subtropical Area"},
    {33, 36, lon(117, 120), 4, "US Southwest Coast"},
    {31, 36, lon(105, 118), 41, "South Western USA"},
    {26, 36, lon(95, 106), 42, "Southern USA"},
    {25, 36, lon(75, 96), 43, "Southeast USA / Gulf Coast"},
    {30, 35, lon(61, 65), 4, "Bermuda Islands"},
    {35, 40, lon(20, 35), 4, "Azores Islands"},
    {30, 35, lon(15, 19), 4, "Madeira Island"},
    {25, 30, lon(12, 20), 41, "Canary Islands"},
    {25, 37, lon(0, 12), 41, "Northern Africa"},
    {0, 26, kAny, 5, "Tropical Zone"},
    {10, 26, lon(55, 115), 5, "Central America"},
    {10, 26, lon(55, 85), 5, "Caribbean"},
    {0, 11, lon(55, 115), 5, "Northern South America"},
}};

// A row without a longitude range also overrides what precedes it: latitude 24.5, longitude 70
// passes through zones 5 and 41 and ends at 42, as the band from 24 to 40 comes after the coast
// row.
const std::array<ClimateZoneRule, 7> kSouthWest = {{
    {0, 25, kAny, 5, "Central South America"},
    {19, 25, lon(69, 75), 41, "Pacific Coast South America"},
    {24, 40, kAny, 42, "Chile / Argentina"},
    {24, 40, lon(40, 63), 43, "Pampa Area"},
    {40, 55, kAny, 3, "Southern South America"},
    {54, 63, kAny, 2, "Subpolar Area"},
    {62, 90, kAny, 2, "South Polar Area"},
}};

// The longitude letter decides whether there is a quadrant at all. For latitude only "S" is
// tested, so an empty latitude letter counts as north: "" with "E" gives NorthEast, while "N" with
// "" gives nothing and lets the caller fall back.
std::optional<Quadrant> quadrantOf(const std::string& latLetter, const std::string& lonLetter)
{
    const bool south = latLetter == "S";
    if (lonLetter == "E")
        return south ? Quadrant::SouthEast : Quadrant::NorthEast;
    if (lonLetter == "W")
        return south ? Quadrant::SouthWest : Quadrant::NorthWest;
    return std::nullopt;
}

} // namespace

std::span<const ClimateZoneRule> climateZoneRules(Quadrant quadrant)
{
    switch (quadrant) {
    case Quadrant::NorthEast:
        return kNorthEast;
    case Quadrant::SouthEast:
        return kSouthEast;
    case Quadrant::NorthWest:
        return kNorthWest;
    case Quadrant::SouthWest:
        return kSouthWest;
    }
    // Reached only with a value outside the four enumerators; the empty span then makes
    // matchClimateZone return null.
    return {};
}

// The pointer leads into the constant tables, so it stays valid for the whole run and the caller
// must not free it. Degrees must be absolute: no rule starts below 0, so a negative value lies
// outside the latitude bands and the longitude ranges.
const ClimateZoneRule* matchClimateZone(Quadrant quadrant, double latitude, double longitude)
{
    const ClimateZoneRule* match = nullptr;
    for (const auto& rule : climateZoneRules(quadrant)) {
        const bool latInside = latitude > rule.latFrom && latitude < rule.latTo;
        const bool lonInside = !rule.lon || (longitude > rule.lon->first && longitude < rule.lon->second);
        // No early exit here, because a later row may still replace this match.
        if (latInside && lonInside)
            match = &rule;
    }
    return match;
}

namespace {

// Sets the zone and region of the place by the last matching rule of its quadrant; keeps
// both when none matches.
void applyClimateZone(State::ClimateClassification& c, Quadrant quadrant, double latitude, double longitude)
{
    // The degrees are stored before the search, so they describe the new place even when zone and
    // name remain those of the previous one.
    c.placeLatDeg = latitude;
    c.placeLonDeg = longitude;
    if (const auto* rule = matchClimateZone(quadrant, latitude, longitude)) {
        c.climateZone = rule->zone;
        c.regionName = std::string(rule->regionName);
    }
}

// The letters of the chosen world-weather box or of the station found last; north-west
// without them.
Quadrant regionQuadrant(const State::WorldRegion& region)
{
    return quadrantOf(region.regionNorthSouth, region.regionEastWest).value_or(Quadrant::NorthWest);
}

// Takes the two digits after the hemisphere letter, so "N500200" gives 50; minutes and seconds are
// dropped. Longitude has three degree digits, and "E0083414" gives 8.
double departureLatDegrees(const State::RouteAirports& route)
{
    return Platform::numberAtStart(Platform::mid(route.departureLatitudeText, 2, 2));
}

double departureLonDegrees(const State::RouteAirports& route)
{
    return Platform::numberAtStart(Platform::mid(route.departureLongitudeText, 2, 3));
}

} // namespace

// The sources of the degrees are applied in rising priority: the split degree fields, then the
// departure texts in changing weather, then the station of a world-weather run, which overrides
// both.
void classifyClimateZone(State::ProgramState& state, State::ProgressNoticePort& notice)
{
    auto& c = state.climateClassification;
    const auto& route = state.routeAirports;
    const bool changingWeather = state.runState.changingWeatherRun == 1;

    double latitude = Platform::numberAtStart(route.latitudeDegrees);
    double longitude = Platform::numberAtStart(route.longitudeDegrees);
    if (changingWeather) {
        latitude = departureLatDegrees(route);
        longitude = departureLonDegrees(route);
        c.placeLatHemisphere = state.aircraftPosition.aircraftLatHemisphere;
        c.placeLonHemisphere = Platform::left(route.departureLongitudeText, 1);
    }
    // Station coordinates keep their fraction, unlike the whole degrees above, so a latitude of
    // 66.5 can lie in two overlapping bands at once and the later row decides.
    if (state.worldRegion.worldStationsFound > 0) {
        latitude = static_cast<double>(state.worldRegion.stationLat);
        longitude = static_cast<double>(state.worldRegion.stationLon);
    }

    // A positive waypoint counter leaves the quadrant empty on purpose: the letters then come from
    // worldRegion, not from the place's hemisphere letters. The same fallback applies when the
    // place has no usable longitude letter.
    std::optional<Quadrant> quadrant;
    if (state.flightPlanLeg.waypointCounter <= 0)
        quadrant = quadrantOf(c.placeLatHemisphere, c.placeLonHemisphere);
    applyClimateZone(c, quadrant.value_or(regionQuadrant(state.worldRegion)), latitude, longitude);

    // Must follow applyClimateZone, which sets the region name reported here.
    App::reportPlaceProgress(state, notice, c.regionName, latitude, longitude);
}

// Reads the hemisphere letters from the departure texts and ignores the waypoint counter and the
// world station count, so it can classify a departure station during those runs too. The stored
// hemisphere letters are left alone, but placeLatDeg and placeLonDeg are overwritten.
void classifyDepartureClimateZone(State::ProgramState& state)
{
    const auto& route = state.routeAirports;
    const auto quadrant = quadrantOf(Platform::left(route.departureLatitudeText, 1),
                                     Platform::left(route.departureLongitudeText, 1));
    applyClimateZone(state.climateClassification, quadrant.value_or(regionQuadrant(state.worldRegion)),
                     departureLatDegrees(route), departureLonDegrees(route));
}

} // namespace Weather
