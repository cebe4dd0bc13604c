/*
 * Names a position by running through one ordered table of latitude and longitude rectangles and
 * keeping the last rule that fits. Broad regions therefore stand before the narrower ones that
 * refine them, and the order of the rows is part of the result. Degrees are absolute, with the
 * hemisphere given by a separate letter. The two state functions feed the aircraft's position or a
 * row of the weather-area table into the same lookup, and both overwrite
 * climateClassification.regionName, so it holds the name of whichever ran last.
 */
#include "RegionNames.h"

#include "state/ProgramState.h"
#include "platform/Numbers.h"

#include <array>

namespace Weather {

namespace {

// Takes neither end: open(45, 58) rejects 45 and 58 themselves, so neighbouring rectangles that
// share a bound do not both claim it.
constexpr DegreeRange open(double a, double b)
{
    return {RangeKind::Open, a, b};
}
constexpr DegreeRange closed(double a, double b)
{
    return {RangeKind::Closed, a, b};
}
constexpr DegreeRange closedOpen(double a, double b)
{
    return {RangeKind::ClosedOpen, a, b};
}
// The 0 is only a filler, as contains() ignores the lower end for this kind.
constexpr DegreeRange below(double b)
{
    return {RangeKind::Below, 0, b};
}

// Order decides between overlapping rules. N 43, W 79 fits "North America", "North-Eastern
// U.S.A./South-eastern Canada", "North-Eastern U.S.A." and the second "Great Lakes Area" row, and
// the last of these wins. Moving "Asia" below "Central Asia" would hide the latter at N 40, E 70.
// European rows with an empty longitude letter reach across the zero meridian. The array size must
// follow the rows: too many do not compile, while a missing one becomes an empty rule whose range
// from 0 to 0 matches nothing.
const std::array<RegionNameRule, 52> kRules = {{
    {"N", "", open(45, 58), below(20), "Central Europe"},
    {"N", "", open(36, 45), below(20), "Southern Europe"},
    {"N", "", open(58, 72), below(20), "Northern Europe"},
    {"N", "E", open(34, 45), open(20, 30), "South-eastern Europe"},
    {"N", "", open(35, 45), below(10), "South-western Europe"},
    {"N", "", open(45, 60), below(7), "Western Europe"},
    {"N", "E", open(45, 70), open(18, 55), "Eastern Europe"},
    {"N", "W", open(24, 70), open(50, 160), "North America"},
    {"N", "W", open(49, 70), open(50, 140), "Canada"},
    {"N", "W", open(40, 50), open(65, 90), "North-Eastern U.S.A./South-eastern Canada"},
    {"N", "W", closed(45, 55), closed(65, 85), "South-eastern Canada"},
    {"N", "W", closed(35, 45), closed(68, 80), "North-Eastern U.S.A."},
    {"N", "W", open(40, 50), open(80, 90), "Great Lakes Area"},
    {"N", "W", open(41, 46), closed(75, 80), "Great Lakes Area"},
    {"N", "W", open(40, 50), open(89, 115), "Northern U.S.A."},
    {"N", "W", open(38, 50), open(114, 130), "North-western U.S.A."},
    {"N", "W", open(31, 39), open(114, 130), "South-western U.S.A."},
    {"N", "W", open(31, 39), open(89, 115), "Southern U.S.A."},
    {"N", "W", open(33, 40), open(70, 100), "Eastern U.S.A."},
    {"N", "W", open(24, 33), open(75, 100), "South-eastern U.S.A."},
    {"N", "W", closed(25, 31), closed(80, 88), "Florida/U.S.A."},
    {"N", "W", closed(28, 31), closed(85, 98), "Gulf Coast"},
    {"N", "W", closed(32, 35), closedOpen(117, 125), "US Southwest Coast"},
    {"N", "W", closed(35, 40), closedOpen(120, 125), "Central US West Coast"},
    {"N", "W", open(0, 23), open(30, 82), "Northern South America"},
    {"S", "W", open(40, 55), open(30, 82), "Southern South America"},
    {"N", "W", open(10, 24), open(59, 85), "Caribbean"},
    {"N", "W", open(10, 24), open(85, 110), "Central America"},
    {"", "W", open(0, 11), open(30, 82), "Tropical South America"},
    {"S", "W", open(11, 40), open(30, 82), "Central South America"},
    {"S", "E", open(10, 20), open(110, 160), "Northern Australia"},
    {"S", "E", open(19, 30), open(110, 143), "Australian Desert"},
    {"S", "E", open(30, 45), open(110, 140), "Southern Australia"},
    {"S", "E", open(33, 43), open(137, 160), "South-eastern Australia"},
    {"S", "E", open(30, 50), open(160, 185), "New Zealand"},
    {"N", "E", open(0, 32), open(0, 51), "Northern Africa"},
    {"N", "W", open(0, 34), open(0, 30), "North-western Africa"},
    {"N", "W", open(0, 15), open(0, 51), "tropical Africa"},
    {"", "E", open(0, 16), open(0, 51), "tropical Africa"},
    {"S", "E", open(16, 40), open(0, 51), "Southern Africa"},
    {"N", "W", open(23, 31), open(11, 20), "Canary Islands"},
    {"N", "W", open(60, 89), open(12, 70), "Greenland/Iceland"},
    {"N", "W", open(55, 75), open(135, 170), "Alaska"},
    {"", "W", open(0, 25), open(130, 179), "Pacific Islands"},
    {"N", "E", open(0, 89), open(40, 179), "Asia"},
    {"N", "E", open(0, 30), open(60, 179), "South Asia"},
    {"", "E", open(0, 10), open(60, 179), "South Asian Islands"},
    {"N", "E", open(29, 50), open(120, 179), "Eastern Asia"},
    {"N", "E", open(49, 89), open(60, 179), "Northern Asia"},
    {"N", "E", open(29, 50), open(50, 119), "Central Asia"},
    {"N", "E", open(11, 35), open(40, 60), "Arabic Desert"},
    {"N", "E", open(34, 42), open(29, 50), "Near East / Eastern Mediterranean"},
}};

// The comparison is exact and case-sensitive. A position with an empty or unknown letter can still
// fit rules that leave that letter open.
bool letterMatches(std::string_view wanted, std::string_view letter)
{
    return wanted.empty() || wanted == letter;
}

} // namespace

bool DegreeRange::contains(double value) const
{
    switch (kind) {
    case RangeKind::Open:
        return value > from && value < to;
    case RangeKind::Closed:
        return value >= from && value <= to;
    case RangeKind::ClosedOpen:
        return value >= from && value < to;
    case RangeKind::Below:
        return value < to;
    }
    // Reached only for a kind outside the enumerators, since each listed case returns.
    return false;
}

std::span<const RegionNameRule> regionNameRules()
{
    // The span views the static table, so it stays valid for the whole run of the program and
    // shows the rules in matching order.
    return kRules;
}

std::string regionNameAt(std::string_view latLetter, std::string_view lonLetter, double latitude, double longitude)
{
    std::string name = " ";
    // There is no early exit, because a later match must replace an earlier one. South and west
    // are passed as positive degrees with their letter; a negative value would miss the open
    // ranges that start at 0 or above.
    for (const auto& rule : kRules) {
        if (letterMatches(rule.latLetter, latLetter) && letterMatches(rule.lonLetter, lonLetter) &&
            rule.lat.contains(latitude) && rule.lon.contains(longitude))
            name = std::string(rule.regionName);
    }
    return name;
}

void regionNameForAircraft(State::ProgramState& state)
{
    const auto& a = state.aircraftPosition;
    state.climateClassification.regionName = regionNameAt(a.aircraftLatHemisphere, a.aircraftLonHemisphere,
                                                          a.aircraftLatDeg, a.aircraftLonDeg);
}

void regionNameForZone(State::ProgramState& state)
{
    auto& table = state.weatherAreaTable;
    // On this return the shared regionName also keeps its previous value, so a caller can't take
    // it as the name of the requested row.
    if (table.areaIndex < 0 || static_cast<std::size_t>(table.areaIndex) >= State::WeatherAreaTable::rowCount)
        return;
    const auto row = static_cast<std::size_t>(table.areaIndex);
    // The table holds its degrees as text, so they are parsed before the lookup. The name goes to
    // the shared field first and is then copied into the row.
    state.climateClassification.regionName = regionNameAt(table.areaLatHemispheres[row], table.areaLonHemispheres[row],
                                                          Platform::numberAtStart(table.areaLatDegs[row]),
                                                          Platform::numberAtStart(table.areaLonDegs[row]));
    table.areaRegionNames[row] = state.climateClassification.regionName;
}

} // namespace Weather
