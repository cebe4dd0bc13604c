#include "app/ProgramState.h"
#include "tests/common/TestServices.h"
#include "tests/weather/RecordBytes.h"
#include "weather/RandomWeather.h"
#include "weather/WeatherRecord.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Weather;
using WeatherTest::RecordBytes;

namespace {

struct Draw {
    int lo;
    int hi;
    int value;
};

// The r that makes the draw lo..hi give `value`.
double rFor(const Draw& d)
{
    return (d.value - d.lo + 0.5) / (d.hi - d.lo + 1);
}

void script(Platform::ScriptedRandom& random, const std::vector<Draw>& draws)
{
    for (const auto& d : draws)
        random.push(rFor(d));
}

App::ProgramState stateWith(std::string clouds, std::string conditions, std::string storms)
{
    App::ProgramState state;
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
std::vector<Draw> thunderstormScript(Draw seasonTemperature)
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
        seasonTemperature,
        {3000, 3999, 3500}, {2000, 3999, 3000}, {2000, 3999, 2500},  // temperature layers
        {0, 4, 1}, {0, 4, 2}, {0, 4, 0}, {0, 4, 4}, {0, 4, 2}, {0, 4, 2}, {0, 4, 3}, {0, 4, 1},
        {0, 358, 200},      // surface direction
        {0, 3, 2},          // surface turbulence start
        {1, 100, 70},       // surface gust draw
        {0, 7, 5},          // surface speed
        {27, 69, 40}, {0, 254, 100},  // surface top 356
        {0, 1, 1}, {0, 9, 4}, {0, 3, 1}, {1, 100, 90}, {0, 16, 8}, {70, 279, 100},       // layer 1
        {0, 1, 0}, {0, 9, 6}, {0, 16, 10}, {280, 629, 300},                             // layer 2
        {0, 1, 1}, {0, 9, 9}, {0, 19, 12}, {630, 1299, 1000},                           // layer 3
        {2000, 4999, 3000}, // haze top
    };
}

} // namespace

TEST(RandomWeather, ThunderstormWithoutCloudsWritesTheWholeRecord)
{
    TestSupport::TestServices t;
    auto state = stateWith("a", "a", "d");
    const auto draws = thunderstormScript({15, 28, 20});
    script(t.random, draws);
    auto record = WeatherRecord::forCloudsSetting("a");
    generateRandomPlaceWeather(state, t, record);

    EXPECT_EQ(t.random.drawsTaken(), draws.size());
    EXPECT_EQ(t.random.reseeds().size(), 7u);

    RecordBytes e(272);
    e.header(1);
    e.f32(28, 356).f32(32, 5).f32(36, 0).f32(40, 200).byte(48, 0);
    e.f32(56, 868).f32(60, 13).f32(64, 0).f32(68, 204).byte(76, 0);
    e.f32(84, 3116).f32(88, 23).f32(92, 0).f32(96, 198).byte(104, 0);
    e.f32(112, 10984).f32(116, 35).f32(120, 0).f32(124, 207).byte(132, 0);
    e.f32(140, 0).f32(148, 3000);  // unlimited visibility; clouds "a" keeps the drawn haze top
    e.byte(152, 10).f32(156, 0).f32(160, 12500).f32(164, 42).byte(168, 0).byte(175, 2).byte(180, 1).byte(188, 3);
    e.f32(196, 0).f32(200, 20).f32(204, 1).f32(208, 22);
    e.f32(212, 3500).f32(216, 3).f32(220, 0).f32(224, 7);
    e.f32(228, 6500).f32(232, -23).f32(236, 2).f32(240, -21);
    e.f32(244, 9000).f32(248, -53).f32(252, 3).f32(256, -52);
    e.f32(264, 1000);
    EXPECT_EQ(record.bytes(), e.bytes());

    const auto& w = state.placeWeather;
    EXPECT_EQ(w.cloudType1, 5);
    EXPECT_EQ(w.cloudLabel1, "cumulonimbus ");
    EXPECT_EQ(w.cloudName1, "altocumulus");
    EXPECT_EQ(w.coverWord1, "med");
    EXPECT_EQ(w.visibilityText, "Unlimited visibility");
    EXPECT_EQ(state.weatherAreaTable.areaCloud1Types[3], 10);
    EXPECT_EQ(state.weatherAreaTable.areaCloud1Levels[3], 1);
    EXPECT_EQ(w.layer3WindTop, 10984);
}

TEST(RandomWeather, RainTurnsToSnowBelowThreeDegrees)
{
    for (const auto& [temperature, expected] : {std::pair{2, Precipitation::Snow}, std::pair{3, Precipitation::Rain}}) {
        TestSupport::TestServices t;
        auto state = stateWith("a", "a", "d");
        state.settings.seasonSetting = "a";
        state.climateClassification.climateZone = 0;  // no correction
        script(t.random, thunderstormScript({-5, 4, temperature}));
        auto record = WeatherRecord::forCloudsSetting("a");
        generateRandomPlaceWeather(state, t, record);
        EXPECT_EQ(state.placeWeather.surfaceTemperatureFinal, temperature);
        EXPECT_EQ(record.precipitation(), expected) << temperature;
        EXPECT_EQ(record.bytes()[188], 3) << "the rate stays";
    }
}

TEST(RandomWeather, SurfaceTemperatureBySeasonZoneAndNight)
{
    struct Case {
        int zone;
        const char* season;
        double hour;
        double r;
        int expected;
    };
    const Case cases[] = {
        {33, "b", 12, 0.0, 8},     {33, "b", 12, 0.9999, 21}, {33, "b", 22, 0.0, 3}, {33, "b", 3, 0.9999, 16},
        {36, "c", 12, 0.0, 5},     {36, "a", 12, 0.0, -15},   {37, "a", 12, 0.0, -15}, {37, "b", 12, 0.0, 5},
        {32, "a", 12, 0.0, 5},     {5, "d", 12, 0.9999, 36},  {1, "c", 12, 0.0, -10}, {77, "c", 12, 0.0, 15},
    };
    for (const auto& c : cases) {
        TestSupport::TestServices t;
        auto state = stateWith("b", "a", "a");
        state.settings.seasonSetting = c.season;
        state.climateClassification.climateZone = c.zone;
        state.placeWeather.flightHour = c.hour;
        t.random.push(c.r);
        auto record = WeatherRecord::forCloudsSetting("b");
        generateRandomPlaceWeather(state, t, record);
        EXPECT_EQ(state.placeWeather.surfaceTemperatureFinal, c.expected)
            << "zone " << c.zone << " season " << c.season << " hour " << c.hour;
    }
}

TEST(RandomWeather, RandomSeasonIsDrawnOnlyForTheFirstRecordOfARun)
{
    TestSupport::TestServices t;
    auto state = stateWith("b", "a", "a");
    state.settings.seasonSetting = "e";
    state.climateClassification.climateZone = 0;
    state.placeWeather.seasonCode = 2;
    state.flightPlanLeg.weatherRecordCount = 1;
    t.random.push(0.0);
    auto record = WeatherRecord::forCloudsSetting("b");
    generateRandomPlaceWeather(state, t, record);
    EXPECT_EQ(state.placeWeather.seasonCode, 2);
    EXPECT_EQ(state.placeWeather.surfaceTemperatureFinal, 15);  // summer from the run's first record
}

TEST(RandomWeather, VeryLowCeilingCapsTheCoverAndAConstantSourceCannotHangTheVisibility)
{
    // r = 0: type 6 under "e", cover 2 + 5 = 7, and every class draw gives 0.
    TestSupport::TestServices t;
    auto state = stateWith("b", "e", "a");
    t.random.push(0.0);
    auto record = WeatherRecord::forCloudsSetting("b");
    generateRandomPlaceWeather(state, t, record);
    EXPECT_EQ(state.placeWeather.cloudCover1, 7);
    EXPECT_EQ(state.placeWeather.cloudBase1, 460);
    EXPECT_EQ(state.placeWeather.visibilityClass, 1);
    EXPECT_LT(t.random.drawsTaken(), 20000u);

    // r near 1: type 8, cover 8 + 5 = 13, capped at 8.
    TestSupport::TestServices high;
    auto stormy = stateWith("b", "e", "a");
    high.random.push(0.9999);
    auto second = WeatherRecord::forCloudsSetting("b");
    generateRandomPlaceWeather(stormy, high, second);
    EXPECT_EQ(stormy.placeWeather.cloudType1, 8);
    EXPECT_EQ(stormy.placeWeather.cloudCover1, 8);
    EXPECT_EQ(second.bytes()[168], 8);
}

TEST(RandomWeather, DirectionsWrapBy359)
{
    EXPECT_EQ(wrapDirection(355 + 9), 5);
    EXPECT_EQ(wrapDirection(3 - 7), 355);
    EXPECT_EQ(wrapDirection(359), 359);
    EXPECT_EQ(wrapDirection(0), 0);
}

TEST(RandomWeather, SwitchingFromTwoLayersToOneLeavesNoUpperLayer)
{
    TestSupport::TestServices t;
    auto state = stateWith("c", "a", "a");
    t.random.push(0.5);
    auto two = WeatherRecord::forCloudsSetting("c");
    generateRandomPlaceWeather(state, t, two);
    EXPECT_NE(state.placeWeather.cloudBase2, 0);
    EXPECT_EQ(state.placeWeather.cloudBlockOffset, 44);

    state.settings.cloudsSetting = "b";
    auto one = WeatherRecord::forCloudsSetting("b");
    generateRandomPlaceWeather(state, t, one);
    EXPECT_EQ(state.placeWeather.cloudBlockOffset, 0);
    EXPECT_EQ(state.placeWeather.cloudBase2, 0);
    EXPECT_EQ(state.placeWeather.cloudTop2, 0);
    EXPECT_EQ(state.placeWeather.cloudCover2, 0);
    EXPECT_EQ(one.bytes().size(), 272u);
}
