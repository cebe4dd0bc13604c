#include "app/ProgramState.h"
#include "tests/common/TestServices.h"
#include "tests/weather/GeneratorScript.h"
#include "weather/RandomWeather.h"
#include "weather/WeatherRecord.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Weather;
using namespace WeatherTest;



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

    EXPECT_EQ(record.bytes(), thunderstormRecord().bytes());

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
