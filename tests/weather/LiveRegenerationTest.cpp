/*
 * Checks weather that changes during a flight, together with the reading of the aircraft's
 * position that feeds it. A first call reads the position, patches the flight file, draws a full
 * weather and fills row 0 of the area table; later calls drift cover, pressure and visibility from
 * the current values in the live state. Flags in the run state tell the two kinds of call apart,
 * so the helpers set them before calling. A fake link supplies position and airspeed and logs what
 * was asked of it. Random results are checked by gathering many calls into sets or ranges, or by a
 * source that repeats one number.
 */
#include "tests/weather/WeatherRunSupport.h"
#include "livelink/AircraftPositionReader.h"
#include "weather/LiveRegeneration.h"
#include "tests/common/PlatformFakes.h"
#include "tests/common/FakeLinkApi.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

using namespace WeatherRunTest;
using Weather::regenerateLiveWeather;

namespace {

// Sets up the state as it stands just before the first call. A test that wants a plain draw
// without the start's work clears storeForChangingWeather itself, and the airspeed of 150 stays
// below the 200 knots at which winds are drawn anew.
struct LiveRegenerationTest : WeatherRunFixture {
    LiveLink::FakeLinkApi link;

    LiveRegenerationTest()
    {
        // "Create C&hanging Weather": the airport setting "a", the departure from the flight
        // file, the placeholder destination; the start button deletes the weather file.
        state.settings.airportSourceSetting = "a";
        state.runState.changingWeatherRun = 1;
        state.routeAirports.destinationName = "NOWHERE";
        state.routeAirports.destinationElevation = "0";
        state.weatherAreaTable.areaElevations[0] = "111";
        state.runState.storeForChangingWeather = 1;
        link.latitude = 50.0333;
        link.longitude = 8.5706;
        link.trueAirspeed = 150;
    }

    // What a pass of the regional loop does before it asks for new weather.
    void laterCall(double airspeed)
    {
        auto& live = state.liveWeather;
        state.runState.changingWeatherActive = 1;
        ++live.liveStepCount;
        // The drift starts from these current values, not from the weather drawn last. Cover comes
        // from the table row, while pressure and visibility are fixed so that the bounds checked
        // afterwards are known.
        live.currentCloudCover1 = state.weatherAreaTable.areaCloud1Covers[0];
        live.currentPressure = 1013;
        live.currentVisibility = 10;
        link.latitude += 0.5;
        link.trueAirspeed = airspeed;
        // The position is read here because a later call of regenerateLiveWeather does not read
        // it. Clearing the log afterwards leaves just the calls that regenerateLiveWeather makes
        // itself.
        LiveLink::readAircraftPosition(state, link);
        link.clearCalls();
        regenerateLiveWeather(state, s, link);
    }

    std::vector<int> winds() const
    {
        // Twenty values, five for the surface and five for each of three layers, so one comparison
        // tells whether the winds were kept or drawn again.
        const auto& w = state.placeWeather;
        return {w.surfaceWindDir, w.surfaceWindSpeed, w.surfaceWindTop, w.surfaceTurbulence, w.surfaceGusty,
                w.layer1WindDir,  w.layer1WindSpeed,  w.layer1WindTop,  w.layer1Turbulence,  w.layer1Gusty,
                w.layer2WindDir,  w.layer2WindSpeed,  w.layer2WindTop,  w.layer2Turbulence,  w.layer2Gusty,
                w.layer3WindDir,  w.layer3WindSpeed,  w.layer3WindTop,  w.layer3Turbulence,  w.layer3Gusty};
    }

    // A later call from set current values, with a fresh state of the drift each time.
    State::PlaceWeather driftFrom(double cover, double pressure, double visibility)
    {
        // With this flag cleared and changingWeatherActive set, the call counts as a later one and
        // leaves the flight file alone. The weather is returned as a copy, so a result kept by a
        // test does not change with the next call.
        state.runState.storeForChangingWeather = 0;
        state.runState.changingWeatherActive = 1;
        state.liveWeather.liveStepCount = 5;
        state.liveWeather.currentCloudCover1 = cover;
        state.liveWeather.currentPressure = pressure;
        state.liveWeather.currentVisibility = visibility;
        regenerateLiveWeather(state, s, link);
        return state.placeWeather;
    }
};

} // namespace

TEST(AircraftPositionReaderTest, PositionTexts)
{
    struct Case {
        double lat, lon;
        const char* latText;
        const char* lonText;
    };
    // Seconds are cut off, not rounded: 0.9461 degrees is 56.766 minutes, and 0.766 minutes is
    // 45.96 seconds, giving S335645. The value built from 30 minutes and 30 seconds reads 29
    // because its binary form falls just short. Zero counts as north and east, and the limits -90
    // and 180 are accepted.
    for (const Case& c :
         {Case{47.5, -8.25, "N473000", "W0081500"}, Case{1.0, 1.0, "N010000", "E0010000"},
          Case{0.0, 0.0, "N000000", "E0000000"}, Case{-33.9461, 179.99, "S335645", "E1795924"},
          Case{10.0, -0.5, "N100000", "W0003000"}, Case{47.0 + 30.0 / 60 + 30.0 / 3600, 8.0, "N473029", "E0080000"},
          Case{-90.0, 180.0, "S900000", "E1800000"}}) {
        State::ProgramState state;
        LiveLink::FakeLinkApi link;
        link.latitude = c.lat;
        link.longitude = c.lon;
        LiveLink::readAircraftPosition(state, link);
        EXPECT_EQ(state.routeAirports.departureLatitudeText, c.latText) << c.lat;
        EXPECT_EQ(state.routeAirports.departureLongitudeText, c.lonText) << c.lon;
        EXPECT_EQ(link.calls(), (std::vector<LiveLink::FakeLinkApi::Call>{{"get_curr_lat", {}}, {"get_curr_lon", {}}}));
    }
    State::ProgramState state;
    LiveLink::FakeLinkApi link;
    link.latitude = -12.5;
    link.longitude = -77.25;
    LiveLink::readAircraftPosition(state, link);
    const auto& a = state.aircraftPosition;
    // The sign goes into the hemisphere letter alone; degrees, minutes and the absolute value are
    // positive.
    EXPECT_EQ(a.aircraftLatHemisphere, "S");
    EXPECT_EQ(a.aircraftLonHemisphere, "W");
    EXPECT_EQ(a.aircraftLatDeg, 12);
    EXPECT_EQ(a.aircraftLonDeg, 77);
    EXPECT_EQ(a.aircraftLonMin, 15);
    EXPECT_DOUBLE_EQ(a.aircraftLatAbs, 12.5);
}

// A reading off the globe (the library's 9992.0 after twelve failed exchanges) is no
// reading: the position read before stays, and no overlong text is made.
TEST(AircraftPositionReaderTest, ReadingOffTheGlobeKeepsThePreviousPosition)
{
    // One bad coordinate discards the pair, so old and new halves are never mixed into a place the
    // aircraft was not at. NaN needs its own case because every ordered comparison with it is
    // false, and a test for "too low or too high" would let it pass.
    for (const auto& [lat, lon] : std::vector<std::pair<double, double>>{
             {9992.0, 9992.0}, {9992.0, 8.0}, {47.0, 9992.0}, {-90.01, 8.0}, {47.0, -180.5}, {std::nan(""), 8.0}}) {
        State::ProgramState state;
        LiveLink::FakeLinkApi link;
        link.latitude = 47.5;
        link.longitude = -8.25;
        LiveLink::readAircraftPosition(state, link);
        const State::ProgramState before = state;
        link.latitude = lat;
        link.longitude = lon;
        link.clearCalls();
        LiveLink::readAircraftPosition(state, link);
        // The whole state is compared, so a half-done update of any field would show, not just a
        // change in the two texts.
        EXPECT_EQ(state, before) << lat << " " << lon;
        EXPECT_EQ(state.routeAirports.departureLatitudeText, "N473000");
        EXPECT_EQ(link.calls().size(), 2u);
    }
}

// The start button's call, then two calls of the regional loop: the first patches the flight
// file and fills the live row, the later ones drift, keep the winds at 150 knots and draw
// new ones at 250 knots; no weather record is written.
TEST_F(LiveRegenerationTest, FirstCallThenTwoLaterCalls)
{
    state.settings.cloudsSetting = "c";
    regenerateLiveWeather(state, s, link);

    // 50.0333 degrees is 50 degrees and 1.998 minutes; cut off, that is 1 minute and 59 seconds.
    EXPECT_EQ(state.routeAirports.departureLatitudeText, "N500159");
    EXPECT_EQ(state.runState.storeForChangingWeather, 0);
    EXPECT_EQ(link.callsOf("get_TAS").size(), 1u);
    EXPECT_EQ(flightLine("Title="), "Title=TORMEL-weather");
    EXPECT_NE(flightLine("Description=").find("to anywhere in the FS world"), std::string::npos);
    EXPECT_EQ(flightLine("Seconds="), "Seconds=22");
    const int hour = std::stoi(flightLine("Hours=").substr(6));
    EXPECT_TRUE(hour >= 6 && hour <= 17) << hour;
    EXPECT_EQ(state.routeAirports.destinationName, "NOWHERE");

    // These are references into the state, so the checks after laterCall see the newer weather.
    // The values to compare with are copied below as firstWinds and firstRow.
    const auto& w = state.placeWeather;
    const auto& t = state.weatherAreaTable;
    EXPECT_EQ(state.routeAirports.groundElevation, 111);
    // The weather holds metres, degrees Celsius, cover in steps of 32 and pressure in sixteenths
    // of a millibar; the row holds feet, Fahrenheit, eighths and whole millibars. All are rounded
    // down, so a cover of 160 becomes 5 and a pressure of 16208 becomes 1013.
    EXPECT_EQ(t.areaCloud1BasesFt[0], std::floor(w.cloudBase1 * 3.28));
    EXPECT_EQ(t.areaCloud1Covers[0], std::floor(w.cloudCover1 / 32.0));
    EXPECT_EQ(t.areaPressuresMb[0], std::floor(w.seaLevelPressure / 16.0));
    EXPECT_EQ(t.areaSurfaceTempsF[0], std::floor(w.surfaceTemperature * 1.8 + 32));
    EXPECT_EQ(t.areaLayer2TempsF[0], std::floor(w.tempLayer2C * 1.8 + 32));
    EXPECT_EQ(t.areaLayer3AltsFt[0], std::floor(w.tempLayer3Alt * 3.28));
    EXPECT_EQ(t.areaLayer1WindDirs[0], w.layer1WindDir);
    EXPECT_EQ(t.areaLayer3WindTopsFt[0], std::floor(w.layer3WindTop * 3.28));
    EXPECT_EQ(t.areaVisibilities[0], w.visibility);
    // Drawn pressures are whole millibars and covers whole eighths, so the divisions above lose
    // nothing.
    EXPECT_EQ(w.seaLevelPressure % 16, 0);
    EXPECT_EQ(w.cloudCover1 % 32, 0);
    EXPECT_TRUE(w.thunderstormCover == 85 || w.thunderstormCover == 170 || w.thunderstormCover == 255);
    EXPECT_TRUE(w.thunderstormExtra >= 108 && w.thunderstormExtra <= 216 && w.thunderstormExtra % 36 == 0);
    const auto firstWinds = winds();
    const auto firstRow = t;
    const auto flightAfterFirst = flightLines();

    laterCall(150);
    EXPECT_EQ(winds(), firstWinds);
    EXPECT_TRUE(link.callsOf("get_curr_lat").empty());
    EXPECT_EQ(link.callsOf("get_TAS").size(), 1u);
    // 1013 mb is 16208 in the record's unit, and the bounds are 3 mb below and 2 mb above it.
    EXPECT_TRUE(w.seaLevelPressure >= 16208 - 48 && w.seaLevelPressure <= 16208 + 32) << w.seaLevelPressure;
    EXPECT_LE(w.visibility, 41.0);
    // The row keeps its first values; only the cloud levels follow the new clouds.
    auto row = state.weatherAreaTable;
    // The two level columns are overwritten with their first values, so that the comparison covers
    // the rest of the row.
    row.areaCloud1Levels = firstRow.areaCloud1Levels;
    row.areaCloud2Levels = firstRow.areaCloud2Levels;
    EXPECT_EQ(row, firstRow);
    EXPECT_EQ(flightLines(), flightAfterFirst);

    laterCall(250);
    EXPECT_NE(winds(), firstWinds);
    EXPECT_FALSE(std::filesystem::exists(weatherFile()));
    EXPECT_FALSE(std::filesystem::exists(pilots("wtemp.tmp")));
    EXPECT_TRUE(s.t.messages.shown().empty());
}

TEST_F(LiveRegenerationTest, NewWindsOnlyAtTwoHundredKnotsAndAbove)
{
    regenerateLiveWeather(state, s, link);
    // The limit itself counts as fast: 199.9 keeps the winds and 200 draws new ones. A reading of
    // 9992 is handled like any other high speed.
    for (const auto& [airspeed, newWinds] : std::vector<std::pair<double, bool>>{
             {150, false}, {1.0, false}, {199.9, false}, {200, true}, {250, true}, {9992, true}}) {
        // Taken anew in each round, because a fast round leaves other winds behind for the next
        // one to keep or replace.
        const auto before = winds();
        laterCall(airspeed);
        EXPECT_EQ(winds() != before, newWinds) << airspeed;
    }
}

TEST_F(LiveRegenerationTest, CoverAndPressureDrift)
{
    regenerateLiveWeather(state, s, link);
    state.settings.weatherConditionsSetting = "c"; // always a lower layer
    std::set<int> fromFour, fromEight, nearTop;
    // 300 calls make it very unlikely that a possible value is missed, so comparing whole sets
    // checks both that nothing lies outside the range and that each value in it is reached.
    for (int i = 0; i < 300; ++i) {
        fromFour.insert(driftFrom(4, 1013, 10).cloudCover1);
        fromEight.insert(driftFrom(8, 1013, 10).cloudCover1);
        nearTop.insert(driftFrom(4, 1049.5, 10).seaLevelPressure);
    }
    // In eighths, a cover of 4 moves to between 2 and 5, and a cover of 8 to between 5 and 8, so
    // the sky never gets more than full.
    EXPECT_EQ(fromFour, (std::set<int>{64, 96, 128, 160}));
    EXPECT_EQ(fromEight, (std::set<int>{160, 192, 224, 256}));
    // 1049.5 mb is 16792. One millibar more would be 1050.5 and out of range, so the results run
    // from 1046.5 to 1049.5 mb.
    EXPECT_EQ(nearTop, (std::set<int>{16744, 16760, 16776, 16792}));
    // The edges themselves are in range: 1050 mb from 1048, 940 mb from 942 (939 goes back up).
    std::set<int> toTop, nearBottom;
    for (int i = 0; i < 300; ++i) {
        toTop.insert(driftFrom(4, 1048, 10).seaLevelPressure);
        nearBottom.insert(driftFrom(4, 942, 10).seaLevelPressure);
    }
    EXPECT_EQ(toTop, (std::set<int>{16720, 16736, 16752, 16768, 16784, 16800}));
    EXPECT_EQ(nearBottom, (std::set<int>{15040, 15056, 15072, 15088, 15104}));

    // The stronger change widens the step: from 4 eighths the cover now reaches 0 to 7, where the
    // normal change gave 2 to 5. A std::set is sorted, so its first and last elements are the
    // extremes.
    state.runState.changeStrength = 1;
    std::set<int> significant;
    for (int i = 0; i < 300; ++i)
        significant.insert(driftFrom(4, 1013, 10).cloudCover1);
    EXPECT_EQ(*significant.begin(), 0);
    EXPECT_EQ(*significant.rbegin(), 224);
}

TEST_F(LiveRegenerationTest, VisibilityDriftAndMinimum)
{
    regenerateLiveWeather(state, s, link);
    state.settings.weatherConditionsSetting = "c";
    struct Range {
        // The bounds start the wrong way round, so the first value added sets both.
        double lo = 1e9, hi = -1e9;
        void add(double v) { lo = std::min(lo, v), hi = std::max(hi, v); }
    };
    Range fromHalf, fromForty, fromTwenty, fromOne, fromTen, fromEleven;
    for (int i = 0; i < 300; ++i) {
        fromHalf.add(driftFrom(4, 1013, 0.5).visibility);
        fromForty.add(driftFrom(4, 1013, 40).visibility);
        fromTwenty.add(driftFrom(4, 1013, 20).visibility);
        fromOne.add(driftFrom(4, 1013, 1).visibility);
        fromTen.add(driftFrom(4, 1013, 10).visibility);
        fromEleven.add(driftFrom(4, 1013, 11).visibility);
    }
    // 1 and 10 miles are the bounds of the normal drift, -3 to +2; above 10, -5 to +4.
    EXPECT_DOUBLE_EQ(fromOne.lo, 1); // 0 miles and less are drawn again
    EXPECT_DOUBLE_EQ(fromOne.hi, 3);
    EXPECT_DOUBLE_EQ(fromTen.lo, 7);
    EXPECT_DOUBLE_EQ(fromTen.hi, 12);
    EXPECT_DOUBLE_EQ(fromEleven.lo, 6);
    EXPECT_DOUBLE_EQ(fromEleven.hi, 15);
    // Below 1 mile the drift does not go down: 0.5 rises by 0 to 9 miles, which keeps poor
    // visibility from getting stuck near zero.
    EXPECT_DOUBLE_EQ(fromHalf.lo, 0.5);
    EXPECT_DOUBLE_EQ(fromHalf.hi, 9.5);
    EXPECT_DOUBLE_EQ(fromForty.lo, 35);
    EXPECT_DOUBLE_EQ(fromForty.hi, 41); // 42 to 44 are drawn again
    // The wide drift in full, with neither bound in the way: 20 - 5 and 20 + 4.
    EXPECT_DOUBLE_EQ(fromTwenty.lo, 15);
    EXPECT_DOUBLE_EQ(fromTwenty.hi, 24);

    // A minimum of 5 miles lifts every visibility of a first weather; 60 and codes beyond
    // the range of the drift set none (the lowest class of this setting is 1/8 mile).
    state.settings.visibilitySetting = "c"; // low classes
    // The setting is in hundredths of a mile, so 500 stands for 5 miles. Without a minimum the
    // lowest class comes through as 0.13.
    for (const auto& [code, lowest] : std::vector<std::pair<double, double>>{{500, 5}, {60, 0.13}, {6000, 0.13}}) {
        state.settings.minimumVisibility = code;
        Range first;
        for (int i = 0; i < 200; ++i) {
            // With both flags at 0 each call draws a first weather instead of drifting, and skips
            // the work of the start.
            state.runState.changingWeatherActive = 0;
            state.runState.storeForChangingWeather = 0;
            regenerateLiveWeather(state, s, link);
            first.add(state.placeWeather.visibility);
        }
        EXPECT_DOUBLE_EQ(first.lo, lowest) << code;
    }
    // A minimum above the drift's range does not hold the redraw forever.
    state.settings.minimumVisibility = 6000;
    EXPECT_LE(driftFrom(4, 1013, 40).visibility, 41.0);
}

TEST_F(LiveRegenerationTest, RedrawEndsWithAConstantSourceAndACurrentVisibilityOutOfRange)
{
    state.settings.weatherConditionsSetting = "c";
    // A source that repeats 0.99 gives the same rejected value at every redraw, and starting from
    // 100 miles no drift step comes back into range. The call returns only if the redraw has an
    // end other than a lucky number, and the result must still lie within the limits.
    Platform::ScriptedRandom constant({0.99});
    State::Services services{s.t.messages, constant, s.t.clock, s.t.appExit, s.t.programFolder, s.t.winPath};
    state.runState.storeForChangingWeather = 0;
    state.runState.changingWeatherActive = 1;
    state.liveWeather.liveStepCount = 3;
    state.liveWeather.currentVisibility = 100;
    regenerateLiveWeather(state, services, link);
    EXPECT_LE(state.placeWeather.visibility, 41.0);
    EXPECT_GE(state.placeWeather.visibility, 0.06);
}

TEST_F(LiveRegenerationTest, NoLowerCloudsIsUnlimitedVisibility)
{
    state.settings.cloudsSetting = "a";
    regenerateLiveWeather(state, s, link);
    // A current visibility of 0.5 would otherwise drift to 9.5 miles at most. Without a lower
    // layer the drift is passed over and the visibility becomes 40 with its own text.
    const auto w = driftFrom(4, 1013, 0.5);
    EXPECT_EQ(w.cloudBase1, 0);
    EXPECT_EQ(w.cloudCover1, 0);
    EXPECT_EQ(w.visibility, 40);
    EXPECT_EQ(w.visibilityText, "Unlimited visibility");
}

TEST_F(LiveRegenerationTest, SevereConditionsKeepAnUpperLayerWhereTheFileWouldHaveNone)
{
    state.settings.cloudsSetting = "b";
    state.settings.weatherConditionsSetting = "c";
    regenerateLiveWeather(state, s, link);
    EXPECT_GT(state.placeWeather.cloudBase2, 0);
    EXPECT_GT(state.placeWeather.cloudCover2, 0);
    // Conditions are read again at each call, so the upper layer kept under "c" disappears with
    // the next drift under "a".
    state.settings.weatherConditionsSetting = "a";
    driftFrom(4, 1013, 10);
    EXPECT_EQ(state.placeWeather.cloudBase2, 0);
    EXPECT_EQ(state.placeWeather.cloudCover2, 0);
}

TEST_F(LiveRegenerationTest, TimeOfDayFromTheClockAndARandomSeasonKeptForTheRun)
{
    state.settings.timeOfDaySetting = "c";
    state.settings.seasonSetting = "e";
    // An empty elevation gives ground level 0 instead of failing.
    state.weatherAreaTable.areaElevations[0] = State::Value{};
    regenerateLiveWeather(state, s, link);
    EXPECT_EQ(flightLine("Hours="), "Hours=14");
    EXPECT_EQ(flightLine("Minutes="), "Minutes=30");
    EXPECT_EQ(state.routeAirports.groundElevation, 0);
    // Setting "e" draws the season, so a fresh draw at each step could jump from winter to summer
    // in mid-flight. Twenty later calls must keep the first one.
    const int season = state.placeWeather.seasonCode;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(driftFrom(4, 1013, 10).seasonCode, season);
}

// The first temperature layer stands 3000 to 3999 m high, or with small weather areas ("a",
// "b") at the destination's elevation.
TEST_F(LiveRegenerationTest, FirstTemperatureLayerAltitude)
{
    state.runState.storeForChangingWeather = 0;
    state.routeAirports.destinationElevation = "1234";
    // For large areas the height is 3000 plus r x 1000 rounded down, so 0.9999 gives 3999. With
    // "b" and "a" the draw has no influence, and both values of r give 1234.
    for (const auto& [areas, r, altitude] : std::vector<std::tuple<const char*, double, int>>{
             {"c", 0.0, 3000}, {"c", 0.9999, 3999}, {"b", 0.5, 1234}, {"a", 0.0, 1234}}) {
        state.settings.weatherAreasSetting = areas;
        Platform::ScriptedRandom constant({r});
        const State::Services services{s.t.messages, constant, s.t.clock, s.t.appExit, s.t.programFolder, s.t.winPath};
        regenerateLiveWeather(state, services, link);
        EXPECT_EQ(state.placeWeather.tempLayer1Alt, altitude) << areas << " " << r;
    }
}

// The live turbulence of the four wind layers: a first draw (layers 2 and 3 from their
// directions), then the turbulence setting, then the weather conditions, each replacing the
// value before. Every draw here is r = 0.5.
TEST_F(LiveRegenerationTest, TurbulenceBySettingAndConditions)
{
    state.runState.storeForChangingWeather = 0;
    Platform::ScriptedRandom half({0.5});
    const State::Services services{s.t.messages, half, s.t.clock, s.t.appExit, s.t.programFolder, s.t.winPath};
    struct Case {
        const char* turbulence;
        const char* conditions;
        std::array<int, 4> expected; // surface, layers 1 to 3; -1: from the layer's direction
    };
    const Case cases[] = {
        {"a", "a", {0, 0, 0, 0}},        {"b", "a", {36, 54, 54, 54}}, // surface r x 36 + 18, aloft r x 36 + 36
        {"c", "a", {63, 90, 90, 90}},                                  // surface r x 54 + 36, aloft r x 72 + 54
        {"d", "a", {27, 27, -1, -1}},    // the first draw stays: r x 54, direction / 4.7 and / 5
        {"a", "c", {36, 36, 36, 36}},    // r x 36 + 18 on every layer
        {"b", "d", {63, 117, 117, 117}}, // surface r x 54 + 36, aloft r x 90 + 72
    };
    for (const Case& c : cases) {
        state.settings.turbulenceSetting = c.turbulence;
        state.settings.weatherConditionsSetting = c.conditions;
        regenerateLiveWeather(state, services, link);
        const auto& w = state.placeWeather;
        // The wind direction is known only after the call, so a -1 is resolved here: a direction
        // of 200 would give 42 on layer 2 and 40 on layer 3. The last case shows the order of
        // replacement, as conditions "d" turn the 36 and 54 of setting "b" into 63 and 117.
        const std::array<int, 4> expected = {c.expected[0], c.expected[1],
                                             c.expected[2] < 0 ? static_cast<int>(std::floor(w.layer2WindDir / 4.7))
                                                               : c.expected[2],
                                             c.expected[3] < 0 ? static_cast<int>(std::floor(w.layer3WindDir / 5.0))
                                                               : c.expected[3]};
        EXPECT_EQ((std::array<int, 4>{w.surfaceTurbulence, w.layer1Turbulence, w.layer2Turbulence, w.layer3Turbulence}),
                  expected)
            << c.turbulence << " " << c.conditions;
    }
}

TEST_F(LiveRegenerationTest, AMissingLinkLibraryPassesUp)
{
    // A reason set here makes the fake link throw. regenerateLiveWeather must let the exception
    // through, so that its caller can tell a missing library from an ordinary weather step.
    link.unavailable = "ORVALINK.DLL cannot be loaded";
    EXPECT_THROW(regenerateLiveWeather(state, s, link), LiveLink::LinkUnavailable);
}
