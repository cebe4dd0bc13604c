/*
 * Constant lookup tables for a random weather generator, with small accessors that turn integer
 * codes into table rows. No random number is drawn here: ranges are handed back as inclusive
 * bounds, and the caller makes the draw. The cloud, visibility and season indexes are clamped
 * before use, so an out-of-range code yields the nearest row instead of an exception from at().
 * The tables are never modified and live for the whole program, so the returned references, views
 * and span stay valid.
 */
#include "WeatherTables.h"

#include <algorithm>

namespace Weather {

namespace {

using Base = CloudTypeInfo::Base;

// The row position is the cloud code, so reordering rows changes the meaning of every code. Labels
// are padded with blanks to 13 characters. A nullopt at the end means the type has no level draw.
constexpr std::array<CloudTypeInfo, 10> kCloudTypes = {{
    {"    haze     ", "jet trails", "clr", Base::None, {0, 0}, {0, 0}, {0, 0}, std::nullopt},
    {"   cirrus    ", "cirrus", "lig", Base::AboveSeaLevel, {4800, 13999}, {3, 99}, {0, 2}, std::nullopt},
    {"cirrostratus ", "cirrostratus", "lig", Base::AboveSeaLevel, {4800, 13999}, {3, 4}, {7, 8}, std::nullopt},
    {"cirrocumulus ", "cirrocumulus", "med", Base::AboveSeaLevel, {4800, 13999}, {5, 299}, {2, 6}, std::nullopt},
    {" altostratus ", "altostratus", "ovc", Base::AboveGround, {1800, 6999}, {15, 314}, {7, 8}, std::nullopt},
    {" altocumulus ", "altocumulus", "med", Base::AboveGround, {1800, 6999}, {30, 999}, {2, 6}, DrawRange{0, 2}},
    {"stratocumulus", "stratocumulus", "med", Base::AboveGround, {100, 1499}, {100, 999}, {2, 8}, DrawRange{0, 2}},
    {"nimbostratus ", "nimbostratus", "ovc", Base::AboveGround, {100, 1499}, {300, 1199}, {6, 8}, DrawRange{1, 4}},
    {"   stratus   ", "stratus", "dns", Base::AboveGround, {100, 1499}, {30, 599}, {4, 8}, std::nullopt},
    {"   cumulus   ", "cumulus", "med", Base::AboveGround, {100, 1499}, {100, 4999}, {2, 8}, DrawRange{1, 4}},
}};

// Ordered from best to worst visibility; class n sits at index n - 1. A row removed without
// lowering kVisibilityClassCount would leave a last entry with 0 metres and empty text.
constexpr std::array<VisibilityClass, kVisibilityClassCount> kVisibilityClasses = {{
    {64000, "Visibility 64 km (40 mi)"},
    {48000, "Visibility 48 km (30 mi)"},
    {32000, "Visibility 32 km (20 mi)"},
    {24000, "Visibility 24 km (15 mi)"},
    {16000, "Visibility 16 km (10 mi)"},
    {12000, "Visibility 12 km (7 mi)"},
    {8000, "Visibility 8 km (5 mi)"},
    {6400, "Visibility 6.4 km (4 mi)"},
    {4800, "Visibility 4.8 km (3 mi)"},
    {3200, "Visibility 3.2 km (2 mi)"},
    {2400, "Visibility 2.4 km (1.5 mi)"},
    {1600, "Visibility 1.6 km (1 mi)"},
    {1200, "Visibility 1.2 km (3/4 mi)"},
    {800, "Visibility 800 m (1/2 mi)"},
    {600, "Visibility 600 m (3/8 mi)"},
    {400, "Visibility 400 m (1/4 mi)"},
    {200, "Visibility 200 m (1/8 mi)"},
    {100, "Visibility 100 m (1/16 mi)"},
}};

struct ZoneCorrections {
    int zone;
    std::array<TemperatureCorrection, 4> seasons; // winter, spring, summer, autumn
};

constexpr TemperatureCorrection add(int n)
{
    return {n, std::nullopt};
}
// The add part stays 0, so a filled draw is what tells a new temperature from an offset.
constexpr TemperatureCorrection draw(int lo, int hi)
{
    return {0, DrawRange{lo, hi}};
}

// Zone numbers have gaps, so rows are found by their zone field and not by position. One zone may
// mix both kinds: zone 32 draws 5 to 12 in winter but adds 7, 13 and 7 in the other seasons.
const std::array<ZoneCorrections, 17> kZoneCorrections = {{
    {1, {add(-25), add(-25), add(-25), add(-25)}},
    {2, {add(-18), add(-8), add(-8), add(-8)}},
    {3, {add(-10), add(5), add(5), add(5)}},
    {31, {add(-4), add(5), add(10), add(5)}},
    {32, {draw(5, 12), add(7), add(13), add(7)}},
    {33, {add(-10), add(3), add(18), add(3)}},
    {34, {add(3), add(10), add(15), add(10)}},
    {35, {add(-5), add(5), add(10), add(5)}},
    {36, {add(-10), add(-10), add(-10), add(-10)}},
    {37, {add(-10), add(0), add(0), add(0)}},
    {38, {add(-2), add(0), add(0), add(0)}},
    {4, {add(10), add(10), add(10), add(10)}},
    {41, {add(5), add(5), add(10), add(10)}},
    {42, {add(3), add(3), add(7), add(7)}},
    {43, {add(17), add(7), add(7), add(7)}},
    {5, {draw(23, 36), draw(23, 36), draw(23, 36), draw(23, 36)}},
    {51, {add(17), add(17), add(17), add(17)}},
}};

using TE = TurbulenceEntry;
constexpr TE keep()
{
    return {TE::Kind::Keep, {}};
}
constexpr TE zero()
{
    return {TE::Kind::Zero, {}};
}
constexpr TE d(int lo, int hi)
{
    return {TE::Kind::Draw, {lo, hi}};
}
using When = TurbulenceRule::When;

// Order matters because a later match replaces an earlier one. With turbulence setting "a" and
// conditions setting "d", the zeros of the second row give way to the draws of the last. Only the
// first row uses keep(), for layers 2 and 3.
const std::array<TurbulenceRule, 6> kTurbulenceRules = {{
    {When::Always, "", {d(0, 3), d(0, 3), keep(), keep()}},
    {When::TurbulenceSetting, "a", {zero(), zero(), zero(), zero()}},
    {When::TurbulenceSetting, "b", {d(1, 2), d(1, 2), d(1, 2), d(1, 2)}},
    {When::TurbulenceSetting, "c", {d(2, 3), d(1, 3), d(2, 3), d(2, 3)}},
    {When::ConditionsSetting, "c", {d(1, 2), d(1, 2), d(1, 2), d(1, 2)}},
    {When::ConditionsSetting, "d", {d(2, 3), d(1, 3), d(1, 2), d(2, 3)}},
}};

} // namespace

const CloudTypeInfo& cloudTypeInfo(int code)
{
    return kCloudTypes.at(static_cast<std::size_t>(std::clamp(code, 0, 9)));
}

std::string_view upperCloudLabel(int code)
{
    return code == 0 ? std::string_view("             ") : cloudTypeInfo(code).label;
}

const VisibilityClass& visibilityClass(int cls)
{
    // Classes count from 1, so the clamp comes before the subtraction: class 5 reads index 4,
    // 16000 m, while 0 or less reads the first row.
    return kVisibilityClasses.at(static_cast<std::size_t>(std::clamp(cls, 1, kVisibilityClassCount) - 1));
}

TemperatureCorrection temperatureCorrection(int climateZone, int seasonCode)
{
    const auto* const zone = std::find_if(kZoneCorrections.begin(), kZoneCorrections.end(),
                                          [&](const ZoneCorrections& z) { return z.zone == climateZone; });
    // An unlisted zone gets an add of 0 and no draw, which leaves the temperature unchanged.
    if (zone == kZoneCorrections.end())
        return {};
    return zone->seasons.at(static_cast<std::size_t>(std::clamp(seasonCode, 0, 3)));
}

DrawRange seasonTemperatureRange(int seasonCode)
{
    switch (seasonCode) {
    case 0:
        return {-5, 4};
    case 2:
        return {15, 28};
    // Codes outside 0 to 3 also land here, whereas temperatureCorrection clamps them to winter or
    // autumn.
    default:
        return {5, 18}; // spring and autumn
    }
}

std::span<const TurbulenceRule> turbulenceRules()
{
    return kTurbulenceRules;
}

} // namespace Weather
