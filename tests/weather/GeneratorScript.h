#pragma once
// A scripted generator run: every draw of a thunderstorm over no cloud layer in the
// generator's order, and the record it gives, by hand from the layout.
#include "state/ProgramState.h"
#include "platform/Random.h"
#include "tests/weather/RecordBytes.h"
#include "tests/common/PlatformFakes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WeatherTest {

struct Draw {
    int lo;
    int hi;
    int value;
};

// The r that makes the draw lo..hi give `value`.
inline double rFor(const Draw& d)
{
    return (d.value - d.lo + 0.5) / (d.hi - d.lo + 1);
}

inline void script(Platform::ScriptedRandom& random, const std::vector<Draw>& draws)
{
    for (const auto& d : draws)
        random.push(rFor(d));
}

inline State::ProgramState stateWith(std::string clouds, std::string conditions, std::string storms)
{
    State::ProgramState state;
    auto& s = state.settings;
    s.cloudsSetting = std::move(clouds);
    s.weatherConditionsSetting = std::move(conditions);
    s.thunderstormSetting = std::move(storms);
    s.windSetting = "a";
    s.turbulenceSetting = "a";
    s.visibilitySetting = "a";
    s.seasonSetting = "c";
    s.visibilityTopsLayer = 0;
    state.routeAirports.groundElevation = 400;
    state.placeWeather.flightHour = 12;
    state.climateClassification.climateZone = 38;
    state.weatherAreaTable.areaIndex = 3;
    return state;
}

// A thunderstorm over no cloud layer (clouds "a", conditions "a", thunderstorms "d"),
// every draw in the generator's order.
inline std::vector<Draw> thunderstormScript(Draw seasonTemperature)
{
    return {
        {0, 83, 50},        // lower type bucket: 6
        {1, 10, 3},         // thunderstorm draw
        {5, 8, 5},          // thunderstorm type: altocumulus
        {0, 2, 1},          // level of type 5
        {1800, 6999, 2000}, // base above ground
        {30, 999, 500},     // thickness
        {1, 1000, 500},     // thunderstorm top 12500
        {1, 7, 4},          // thunderstorm cover
        {0, 3, 2},          // thunderstorm value
        {1, 7, 3},          // cover
        {2, 6, 4},          // cover by type
        {0, 99, 42},        // extra
        {0, 4, 3},          // rain rate of the thunderstorm
        {980, 1039, 1020},  // pressure
        {980, 1012, 1000},  // pressure with little cloud
        seasonTemperature,  {3000, 3999, 3500}, {2000, 3999, 3000}, {2000, 3999, 2500}, // temperature layers
        {0, 4, 1},          {0, 4, 2},          {0, 4, 0},          {0, 4, 4},          {0, 4, 2},
        {0, 4, 2},          {0, 4, 3},          {0, 4, 1},          {0, 358, 200}, // surface direction
        {0, 3, 2},                                                                 // surface turbulence start
        {1, 100, 70},                                                              // surface gust draw
        {0, 7, 5},                                                                 // surface speed
        {27, 69, 40},       {0, 254, 100},                                         // surface top 356
        {0, 1, 1},          {0, 9, 4},          {0, 3, 1},          {1, 100, 90},       {0, 16, 8},
        {70, 279, 100},                                                                // layer 1
        {0, 1, 0},          {0, 9, 6},          {0, 16, 10},        {280, 629, 300},   // layer 2
        {0, 1, 1},          {0, 9, 9},          {0, 19, 12},        {630, 1299, 1000}, // layer 3
        {2000, 4999, 3000},                                                            // haze top
    };
}

// The record of thunderstormScript({15, 28, 20}) with zone 38 at noon (stateWith("a", "a", "d")).
inline RecordBytes thunderstormRecord(std::int32_t station = -1)
{
    RecordBytes e(272);
    e.header(1, station);
    e.f32(28, 356).f32(32, 5).f32(36, 0).f32(40, 200).byte(48, 0);
    e.f32(56, 868).f32(60, 13).f32(64, 0).f32(68, 204).byte(76, 0);
    e.f32(84, 3116).f32(88, 23).f32(92, 0).f32(96, 198).byte(104, 0);
    e.f32(112, 10984).f32(116, 35).f32(120, 0).f32(124, 207).byte(132, 0);
    e.f32(140, 0).f32(148, 3000); // unlimited visibility; clouds "a" keeps the drawn haze top
    e.byte(152, 10).f32(156, 0).f32(160, 12500).f32(164, 42).byte(168, 0).byte(175, 2).byte(180, 1).byte(188, 3);
    e.f32(196, 0).f32(200, 20).f32(204, 1).f32(208, 22);
    e.f32(212, 3500).f32(216, 3).f32(220, 0).f32(224, 7);
    e.f32(228, 6500).f32(232, -23).f32(236, 2).f32(240, -21);
    e.f32(244, 9000).f32(248, -53).f32(252, 3).f32(256, -52);
    e.f32(264, 1000);
    return e;
}

} // namespace WeatherTest
