/*
 * Feeds the random weather generator chosen draws and compares the record, the shared state and
 * the number of draws with what those numbers must give. Apart from the direction check, the tests
 * build a state from setting letters, push values into the random source, make a record for the
 * same clouds letter and run generateRandomPlaceWeather(), which fills both the record and
 * state.placeWeather. Scripted values are matched by position alone, so a draw added, dropped or
 * moved in the generator shifts the meaning of the values after it. The clouds letter given to
 * stateWith() and to forCloudsSetting() therefore has to agree, as it decides the size and layout
 * of the record.
 */
#include "state/ProgramState.h"
#include "tests/common/TestServices.h"
#include "tests/weather/GeneratorScript.h"
#include "weather/RandomWeather.h"
#include "weather/WeatherRecord.h"
#include "tests/common/PlatformFakes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Weather;
using namespace WeatherTest;

TEST(RandomWeather, ThunderstormWithoutCloudsWritesTheWholeRecord)
{
    TestSupport::TestServices t;
    auto state = stateWith("a", "a", "d");
    // The three numbers are the surface temperature draw: its range, 15 to 28, and the value to
    // return, 20.
    const auto draws = thunderstormScript({15, 28, 20});
    script(t.random, draws);
    auto record = WeatherRecord::forCloudsSetting("a");
    generateRandomPlaceWeather(state, t, record);

    // A draw added or dropped at the very end would shift nothing after it, so the bytes could
    // still match; the count catches that case.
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

namespace {

// Scripted draws that also note how many draws were taken at each re-seed.
class ReseedPositions final : public Platform::Random {
public:
    double next() override { return m_script.next(); }
    // The seed is ignored and the call is not passed on to m_script. The scripted values keep
    // their order, and what gets stored is the number of draws already taken, so 0 means a re-seed
    // before the first draw.
    void reseed(double) override { positions.push_back(m_script.drawsTaken()); }

    Platform::ScriptedRandom& script() { return m_script; }
    std::vector<std::size_t> positions;

private:
    Platform::ScriptedRandom m_script;
};

} // namespace

TEST(RandomWeather, ReseedsBeforeTypePressureTemperatureTurbulenceGustSpeedAndHaze)
{
    // The random season is drawn after the pressure and before the temperature's re-seed.
    for (const bool randomSeason : {false, true}) {
        TestSupport::TestServices t;
        ReseedPositions random;
        // Only the random source is replaced; the other services still come from t, which has to
        // outlive this object.
        State::Services services{t.messages, random, t.clock, t.appExit, t.programFolder, t.winPath};
        auto state = stateWith("a", "a", "d");
        auto draws = thunderstormScript({15, 28, 20});
        if (randomSeason) {
            state.settings.seasonSetting = "e";
            // Fifteen draws, 0 to 14, come first, so the season becomes draw 15 and the
            // temperature moves to 16. Drawing summer leaves the record the same as with the fixed
            // season, which lets both passes compare with one expected record.
            draws.insert(draws.begin() + 15, Draw{0, 3, 2}); // summer
        }
        script(random.script(), draws);
        auto record = WeatherRecord::forCloudsSetting("a");
        generateRandomPlaceWeather(state, services, record);

        EXPECT_EQ(record.bytes(), thunderstormRecord().bytes()) << "random season " << randomSeason;
        // Positions after the season draw move up by one, while 0 and 13 lie before it and stay.
        const std::size_t s = randomSeason ? 1 : 0;
        // Lower type (0), pressure (13), surface temperature (15), surface turbulence (28),
        // gust draw (29), surface speed (30) and haze top (47).
        const std::vector<std::size_t> expected = {0, 13, 15 + s, 28 + s, 29 + s, 30 + s, 47 + s};
        EXPECT_EQ(random.positions, expected) << "random season " << randomSeason;
    }
}

TEST(RandomWeather, RainTurnsToSnowBelowThreeDegrees)
{
    // The two values stand on either side of the limit: 2 gives snow and 3 is still rain.
    for (const auto& [temperature, expected] : {std::pair{2, Precipitation::Snow}, std::pair{3, Precipitation::Rain}}) {
        TestSupport::TestServices t;
        auto state = stateWith("a", "a", "d");
        state.settings.seasonSetting = "a";
        state.climateClassification.climateZone = 0; // no correction
        // With season "a" the range is -5 to 4. Zone 0 adds nothing, so the drawn number is also
        // the final temperature that decides between rain and snow.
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
    // An r of 0 gives the low end of the range and 0.9999 the high end. Zone 33 in season "b" runs
    // from 8 to 21 by day; the hours 22 and 3 count as night and take off 5, giving 3 and 16. In
    // season "c" zone 77 leaves the low end at 15, while zone 36 lowers it by 10 to 5.
    const Case cases[] = {
        {33, "b", 12, 0.0, 8}, {33, "b", 12, 0.9999, 21}, {33, "b", 22, 0.0, 3},   {33, "b", 3, 0.9999, 16},
        {36, "c", 12, 0.0, 5}, {36, "a", 12, 0.0, -15},   {37, "a", 12, 0.0, -15}, {37, "b", 12, 0.0, 5},
        {32, "a", 12, 0.0, 5}, {5, "d", 12, 0.9999, 36},  {1, "c", 12, 0.0, -10},  {77, "c", 12, 0.0, 15},
    };
    for (const auto& c : cases) {
        TestSupport::TestServices t;
        auto state = stateWith("b", "a", "a");
        state.settings.seasonSetting = c.season;
        state.climateClassification.climateZone = c.zone;
        state.placeWeather.flightHour = c.hour;
        // One pushed value serves all the draws of the run, so the test needs no full script and
        // does not depend on the order of draws.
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
    // A count of 1 says the run already has a record. A new season draw with r = 0 would give code
    // 0, so a code that is still 2 shows that nothing was drawn.
    state.flightPlanLeg.weatherRecordCount = 1;
    t.random.push(0.0);
    auto record = WeatherRecord::forCloudsSetting("b");
    generateRandomPlaceWeather(state, t, record);
    EXPECT_EQ(state.placeWeather.seasonCode, 2);
    EXPECT_EQ(state.placeWeather.surfaceTemperatureFinal, 15); // summer from the run's first record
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
    // With a constant source a rejected class would be drawn again with the same result for ever.
    // The bound only has to be large enough to tell a loop that ends from one that does not.
    EXPECT_LT(t.random.drawsTaken(), 20000u);

    // r near 1: type 8, cover 8 + 5 = 13, capped at 8.
    TestSupport::TestServices high;
    auto stormy = stateWith("b", "e", "a");
    high.random.push(0.9999);
    auto second = WeatherRecord::forCloudsSetting("b");
    generateRandomPlaceWeather(stormy, high, second);
    EXPECT_EQ(stormy.placeWeather.cloudType1, 8);
    EXPECT_EQ(stormy.placeWeather.cloudCover1, 8);
    // Byte 168 is the lower cover in the record; it must hold the capped 8 and not the sum of 13.
    EXPECT_EQ(second.bytes()[168], 8);
}

TEST(RandomWeather, DirectionsWrapBy359)
{
    // The step is 359, not 360: 364 - 359 = 5 and -4 + 359 = 355. Both 0 and 359 are left as they
    // are.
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

    // The same state is used again on purpose: the values of the first run are still in it, and
    // the generator has to clear the upper layer itself. The record shrinks by the 44 bytes of the
    // second cloud block, from 316 to 272.
    state.settings.cloudsSetting = "b";
    auto one = WeatherRecord::forCloudsSetting("b");
    generateRandomPlaceWeather(state, t, one);
    EXPECT_EQ(state.placeWeather.cloudBlockOffset, 0);
    EXPECT_EQ(state.placeWeather.cloudBase2, 0);
    EXPECT_EQ(state.placeWeather.cloudTop2, 0);
    EXPECT_EQ(state.placeWeather.cloudCover2, 0);
    EXPECT_EQ(one.bytes().size(), 272u);
}

TEST(RandomWeather, RandomUpperLayerIsKeptUpTo65AndDroppedAbove)
{
    // 65 is the last draw that keeps the upper layer and 66 the first that drops it; the rest of
    // the script is the same in both passes.
    for (const int layer2Draw : {65, 66}) {
        const bool kept = layer2Draw <= 65;
        TestSupport::TestServices t;
        auto state = stateWith("d", "a", "a");
        auto& s = state.settings;
        s.windSetting = "h";
        s.turbulenceSetting = "c";
        s.visibilitySetting = "b";
        s.seasonSetting = "d";
        state.climateClassification.climateZone = 31;
        state.placeWeather.flightHour = 21;
        // Each row holds the two ends of a range and the value to return, in the exact order in
        // which the generator draws.
        const std::vector<Draw> draws = {
            {0, 83, 70}, // stratus
            {100, 1499, 600},
            {30, 599, 300}, // base 1000, top 1300
            {1, 7, 2},
            {0, 3, 1}, // thunderstorm cover and value, drawn everywhere
            {1, 7, 3},
            {4, 8, 7},
            {0, 99, 11},      // cover 7, extra
            {2, 4, 4},        // rain from thick low cloud
            {1, 5, 3},        // upper cirrocumulus
            {800, 9999, 900}, // upper base 1300, equal to the lower top
            {200, 999, 500},
            {5, 299, 100}, // upper thickness by type
            {1, 100, layer2Draw},
            {1, 9, 5},
            {2, 6, 4},
            {0, 99, 22}, // upper cover, extra
            {980, 1039, 1030},
            {5, 18, 10}, // autumn, +5 in zone 31, -5 at night
            {3000, 3999, 3999},
            {2000, 3999, 2001},
            {2000, 3999, 2000},
            {0, 4, 0},
            {0, 4, 0},
            {0, 4, 1},
            {0, 4, 1},
            {0, 4, 2},
            {0, 4, 2},
            {0, 4, 3},
            {0, 4, 3},
            {0, 358, 355},
            {0, 3, 0},
            {2, 3, 3},
            {1, 100, 10},
            {0, 7, 3},
            {15, 19, 17},
            {27, 69, 69},
            {0, 254, 254},
            {0, 2, 2}, // surface gust
            {0, 1, 1},
            {0, 9, 9},
            {0, 3, 2},
            {1, 3, 1},
            {1, 100, 5},
            {0, 16, 16},
            {70, 279, 279},
            {0, 3, 3},
            {0, 1, 0},
            {0, 9, 7},
            {2, 3, 2},
            {0, 16, 0},
            {23, 32, 32},
            {280, 629, 629},
            {0, 5, 5},
            {0, 1, 1},
            {0, 9, 0},
            {2, 3, 3},
            {0, 19, 19},
            {630, 1299, 630},
            {0, 7, 7},
            {0, 16, 16},
            {0, 5, 5},          // visibility class, then "moderate" 7 - 5
            {2000, 4999, 2500}, // haze top draw
        };
        script(t.random, draws);
        auto record = WeatherRecord::forCloudsSetting("d");
        generateRandomPlaceWeather(state, t, record);
        // The count is the same in both passes, so the upper layer's draws are taken even when the
        // layer is then dropped.
        EXPECT_EQ(t.random.drawsTaken(), draws.size());

        RecordBytes e(316);
        e.header(2);
        // Each wind layer builds on the one below. Directions: 355 + 9 = 364 wraps to 5, then 5 -
        // 7 = -2 wraps to 357, and the last draw adds 0. Speeds: 17, 17 + 16 = 33, 33 + 0 + 32 =
        // 65, 65 + 19 = 84. The gust values add 2, 3, 5 and 7 to these, giving 19, 36, 70 and 91.
        e.f32(28, 766).f32(32, 17).f32(36, 19).f32(40, 355).byte(48, 3);
        e.f32(56, 2839).f32(60, 33).f32(64, 36).f32(68, 5).byte(76, 1);
        e.f32(84, 6773).f32(88, 65).f32(92, 70).f32(96, 357).byte(104, 2);
        e.f32(112, 6774).f32(116, 84).f32(120, 91).f32(124, 357).byte(132, 3);
        e.f32(140, 48000).f32(148, kept ? 1300 : 1000); // haze top at the upper base while it exists
        e.byte(152, 8).f32(156, 1000).f32(160, 1300).f32(164, 11).byte(168, 7).byte(180, 1).byte(188, 4);
        // Dropping the layer zeroes its base, top and cover but leaves its type 3 and the extra
        // value 22, and the record keeps its 316 bytes.
        e.byte(196, 3).f32(200, kept ? 1300 : 0).f32(204, kept ? 1400 : 0).f32(208, 22).byte(212, kept ? 4 : 0);
        e.f32(240, 0).f32(244, 10).f32(248, 0).f32(252, 10);
        // Each height adds its draw to the one below: 3999, then 3999 + 2001 = 6000, then 6000 +
        // 2000 = 8000.
        e.f32(256, 3999).f32(260, -9).f32(264, 1).f32(268, -8);
        e.f32(272, 6000).f32(276, -33).f32(280, 2).f32(284, -31);
        e.f32(288, 8000).f32(292, -59).f32(296, 3).f32(300, -56);
        e.f32(308, 1030);
        EXPECT_EQ(record.bytes(), e.bytes()) << "layer-2 draw " << layer2Draw;
        EXPECT_EQ(state.placeWeather.visibilityText, "Visibility 48 km (30 mi)");
        EXPECT_EQ(state.placeWeather.cloudLabel2, "cirrocumulus ");
        EXPECT_EQ(state.weatherAreaTable.areaCloud2Types[3], 3);
        EXPECT_EQ(state.placeWeather.surfaceGusty + state.placeWeather.layer3Gusty, 2);
    }
}
