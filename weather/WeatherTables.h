#pragma once
// Fixed tables of the random weather generator: cloud types, visibility classes, the
// temperature corrections of the climate zones and the turbulence rules.
#include "weather/WeatherRecordLayout.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace Weather {

// A draw a..b of the random source, both ends included.
struct DrawRange {
    int lo = 0;
    int hi = 0;
};

struct CloudTypeInfo {
    std::string_view label;     // 13 characters, as the lower layer shows it
    std::string_view name;      // plain name
    std::string_view coverWord; // three letters
    enum class Base { None, AboveSeaLevel, AboveGround } baseKind;
    DrawRange base;                 // metres
    DrawRange thickness;            // metres
    DrawRange cover;                // oktas
    std::optional<DrawRange> level; // level draw of the weather-area table
};

// Codes 0 to 9.
const CloudTypeInfo& cloudTypeInfo(int code);
// The upper layer's label: the same as the lower one but for code 0, which is 13 blanks.
std::string_view upperCloudLabel(int code);
inline constexpr std::string_view kThunderstormLabel = "cumulonimbus ";

// Lower cloud type from the first draw 0..83: the highest bucket whose start the draw reaches.
inline constexpr std::array<int, 10> kLowerTypeBucketStarts = {0, 10, 14, 20, 25, 31, 42, 53, 64, 74};

struct VisibilityClass {
    int metres;
    std::string_view text;
};
// Classes 1 to 18.
const VisibilityClass& visibilityClass(int cls);
inline constexpr int kVisibilityClassCount = 18;
inline constexpr std::string_view kUnlimitedVisibility = "Unlimited visibility";

// Region names whose random visibility is that of a dry climate.
inline constexpr std::array<std::string_view, 7> kDryRegions = {"Canary Islands",    "Southern U.S.A.",
                                                                "Northern Africa",   "South-western U.S.A.",
                                                                "Australian Desert", "North-western Africa",
                                                                "Arabic Desert"};

// Surface temperature correction of a climate zone in one season: added, or a new draw.
struct TemperatureCorrection {
    int add = 0;
    std::optional<DrawRange> draw;
};
// Season codes 0 winter, 1 spring, 2 summer, 3 autumn; a zone not in the table gives 0.
TemperatureCorrection temperatureCorrection(int climateZone, int seasonCode);

// Surface temperature draw by season code.
DrawRange seasonTemperatureRange(int seasonCode);

// Turbulence rules, applied in order, each replacing the value before it. A layer's entry
// is a draw, a fixed 0, or (start row of layers 2 and 3) the value of the previous call.
struct TurbulenceEntry {
    enum class Kind { Keep, Zero, Draw } kind = Kind::Keep;
    DrawRange draw{};
};
struct TurbulenceRule {
    enum class When { Always, TurbulenceSetting, ConditionsSetting } when;
    std::string_view letter;               // empty for Always
    std::array<TurbulenceEntry, 4> layers; // surface, layers 1 to 3
};
std::span<const TurbulenceRule> turbulenceRules();

} // namespace Weather
