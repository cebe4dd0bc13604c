#include "live/RegionalWeatherLoop.h"
#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "tests/common/FakeLinkApi.h"
#include "tests/common/TestServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Live::PassOutcome;
using Call = LiveLink::FakeLinkApi::Call;
using Calls = std::vector<Call>;

namespace {

constexpr double kStart = 14 * 3600.0 + 30 * 60.0; // the test clock's time of day

// A live run's state with its first weather in the live row, the fake link library, the
// test clock and the recorded event steps of the window.
struct LoopRig {
    TestSupport::TestServices t;
    State::ProgramState state;
    LiveLink::FakeLinkApi link;
    Platform::ScriptedEventPump window;

    LoopRig()
    {
        state.settings.weatherChangeMinutes = 10;
        state.settings.barometerChange = 1;
        state.settings.airportSourceSetting = "a";
        state.runState.savedAirportSource = "b";
        fillLiveRow();
        link.latitude = 47.5;
        link.longitude = 8.25;
        link.trueAirspeed = 150;
    }

    // The first weather of the run, as the start button leaves it.
    void fillLiveRow()
    {
        auto& t0 = state.weatherAreaTable;
        auto set = [](State::WeatherAreaTable::Column<double>& column, double value) { column[0] = value; };
        set(t0.areaSurfaceTempsF, 59);
        set(t0.areaLayer1AltsFt, 3280);
        set(t0.areaLayer1TempsF, 50);
        set(t0.areaLayer2AltsFt, 6560);
        set(t0.areaLayer2TempsF, 41);
        set(t0.areaLayer3AltsFt, 9840);
        set(t0.areaLayer3TempsF, 32);
        set(t0.areaPressuresMb, 1013);
        set(t0.areaCloud1BasesFt, 3280);
        set(t0.areaCloud1TopsFt, 6560);
        set(t0.areaCloud1Covers, 4);
        set(t0.areaCloud1Extras, 17);
        set(t0.areaCloud1Levels, 2);
        set(t0.areaCloud2BasesFt, 13120);
        set(t0.areaCloud2TopsFt, 16400);
        set(t0.areaCloud2Covers, 2);
        set(t0.areaCloud2Extras, 33);
        set(t0.areaCloud2Levels, 1);
        set(t0.areaStormCovers, 170);
        set(t0.areaStormExtras, 144);
        set(t0.areaSurfaceWindTopsFt, 1640);
        set(t0.areaSurfaceWindSpeeds, 12);
        set(t0.areaSurfaceWindDirs, 270);
        set(t0.areaSurfaceTurbulences, 20);
        set(t0.areaSurfaceGusts, 1);
        set(t0.areaLayer1WindTopsFt, 9840);
        set(t0.areaLayer1WindSpeeds, 25);
        set(t0.areaLayer1WindDirs, 280);
        set(t0.areaLayer1Turbulences, 30);
        set(t0.areaLayer1Gusts, 0);
        set(t0.areaLayer2WindTopsFt, 19680);
        set(t0.areaLayer2WindSpeeds, 40);
        set(t0.areaLayer2WindDirs, 290);
        set(t0.areaLayer2Turbulences, 40);
        set(t0.areaLayer2Gusts, 1);
        set(t0.areaLayer3WindTopsFt, 29520);
        set(t0.areaLayer3WindSpeeds, 60);
        set(t0.areaLayer3WindDirs, 300);
        set(t0.areaLayer3Turbulences, 50);
        set(t0.areaLayer3Gusts, 0);
        set(t0.areaVisibilities, 10);
    }

    void start() { Live::startRegionalWeatherLoop(state, t); }

    // One pass, the clock moved on by the seconds first (the sleep does not move the test clock).
    PassOutcome pass(double seconds = 3)
    {
        t.clock.advance(seconds);
        link.clearCalls();
        return Live::runRegionalWeatherPass(state, t, link, window);
    }

    bool changeMade() const { return !link.callsOf("get_TAS").empty(); }

    static Calls upperWindsAndReaders()
    {
        return {{"upd_wind1", {1640, 9840, 25, 280, 30, 0}},
                {"upd_wind2", {9840, 19680, 40, 290, 40, 1}},
                {"upd_wind3", {19680, 29520, 60, 300, 50, 0}},
                {"get_curr_lat", {}},
                {"get_curr_lon", {}}};
    }

    // A pass that sends the live row unchanged, without a change.
    static Calls liveRowPass()
    {
        Calls calls{{"sleep_secs", {3}},
                    {"upd_temps", {0, 59, 3280, 50, 6560, 41, 9840, 32, 1013}},
                    {"upd_cloud1", {3280, 6560, 4, 17, 0, 0, 2}},
                    {"upd_visib", {10}},
                    {"upd_cloud2", {13120, 16400, 2, 33, 0, 0, 1}},
                    {"upd_Tstorm", {0, 0, 0, 0, 0, 0, 0}},
                    {"upd_wind0", {1640, 12, 270, 20, 1}}};
        for (const Call& c : upperWindsAndReaders())
            calls.push_back(c);
        return calls;
    }

    // What a new weather leaves behind, made plain for exact expectations: the row's
    // cloud levels as before and no thunderstorm.
    void keepRowLevelsAndNoStorm()
    {
        state.weatherAreaTable.areaCloud1Levels[0] = 2;
        state.weatherAreaTable.areaCloud2Levels[0] = 1;
        state.placeWeather.thunderstormActive = 0;
    }
};

struct LoopTest : ::testing::Test, LoopRig {};

} // namespace

TEST_F(LoopTest, StartOfTheLoop)
{
    state.liveWeather.liveStepCount = 4;
    state.liveWeather.weatherChangeDue = true;
    start();
    EXPECT_EQ(state.runState.changingWeatherActive, 1);
    EXPECT_EQ(state.liveWeather.lastChangeTime, kStart);
    EXPECT_FALSE(state.liveWeather.weatherChangeDue);
    EXPECT_EQ(state.liveWeather.liveStepCount, 0);
}

// Nine writers, then the two readers: the first weather until the pass after the first
// change, then the glided current values.
TEST_F(LoopTest, ExactCallsBeforeAndAfterTheFirstChange)
{
    start();
    ASSERT_EQ(pass(), PassOutcome::Continue);
    EXPECT_EQ(link.calls(), liveRowPass());
    EXPECT_EQ(window.repaints(), 1); // the pass's own repaint; no glide ran
    EXPECT_EQ(window.steps(), 1);
    EXPECT_EQ(state.liveWeather.currentVisibility, 10);
    EXPECT_EQ(state.liveWeather.currentPressure, 1013);

    // The interval runs out: new weather at the end of the pass, its targets set.
    ASSERT_EQ(pass(600), PassOutcome::Continue);
    Calls changing = liveRowPass();
    changing.push_back({"get_TAS", {}});
    EXPECT_EQ(link.calls(), changing);
    EXPECT_TRUE(state.liveWeather.weatherChangeDue);
    EXPECT_EQ(state.liveWeather.liveStepCount, 0);
    const auto& w = state.placeWeather;
    EXPECT_EQ(state.liveWeather.targetCloudBase1, std::floor(w.cloudBase1 * 3.28));
    EXPECT_EQ(state.liveWeather.targetPressure, std::floor(w.seaLevelPressure / 16.0));
    EXPECT_EQ(state.liveWeather.targetCloudCover2, std::floor(w.cloudCover2 / 32.0));
    EXPECT_EQ(state.liveWeather.targetSurfaceTempF, std::floor(w.surfaceTemperatureFinal * 1.8 + 32));
    EXPECT_EQ(state.liveWeather.targetVisibility, w.visibility);

    // Targets made plain, so that each glide is known.
    keepRowLevelsAndNoStorm();
    auto& live = state.liveWeather;
    live.targetSurfaceTempF = 61;
    live.targetTempLayer1Alt = 3000;
    live.targetTempLayer1F = 49;
    live.targetTempLayer2F = 41;
    live.targetTempLayer3F = 32;
    live.targetPressure = 1012;
    live.targetCloudBase1 = 3500;
    live.targetCloudTop1 = 6560;
    live.targetCloudCover1 = 5;
    live.targetVisibility = 8;
    live.targetCloudBase2 = 13120;
    live.targetCloudTop2 = 16400;
    live.targetCloudCover2 = 2;
    live.targetSurfaceWindTop = 1640;
    live.targetSurfaceWindSpeed = 15;
    live.targetSurfaceWindDir = 100;

    // The pass after the change still sends the first weather, and counts the change.
    ASSERT_EQ(pass(), PassOutcome::Continue);
    EXPECT_EQ(link.calls(), liveRowPass());
    EXPECT_EQ(live.liveStepCount, 1);
    EXPECT_EQ(live.lastChangeTime, kStart + 606);

    const int repaintsBefore = window.repaints();
    ASSERT_EQ(pass(), PassOutcome::Continue);
    Calls gliding{{"sleep_secs", {3}},
                  {"upd_temps", {0, 59, 3180, 49, 6560, 41, 9840, 32, 1012}},
                  {"upd_cloud1", {3380, 6560, 4, 17, 0, 0, 2}},
                  {"upd_visib", {9}},
                  {"upd_cloud2", {13120, 16400, 2, 33, 0, 0, 1}},
                  {"upd_Tstorm", {0, 0, 0, 0, 0, 0, 0}},
                  {"upd_wind0", {1640, 13, 257, 20, 1}}};
    for (const Call& c : upperWindsAndReaders())
        gliding.push_back(c);
    EXPECT_EQ(link.calls(), gliding);
    EXPECT_DOUBLE_EQ(live.currentSurfaceTempF, 59.5);
    EXPECT_NEAR(live.currentPressure, 1012.9, 1e-9);
    EXPECT_NEAR(live.currentCloudCover1, 4.1, 1e-9);
    // The pass, the lower base (its top is there), the cover and the visibility repaint.
    EXPECT_EQ(window.repaints() - repaintsBefore, 4);
}

// The first change in the first pass whose clock reads 600 s after the start of the
// loop; the next 600 s after the pass that counted it.
TEST_F(LoopTest, IntervalOfTenMinutes)
{
    start();
    pass(597);
    EXPECT_FALSE(changeMade());
    pass(3);
    EXPECT_TRUE(changeMade());
    pass(3); // counts the change at kStart + 603
    EXPECT_FALSE(changeMade());
    EXPECT_EQ(state.liveWeather.liveStepCount, 1);
    pass(596);
    EXPECT_FALSE(changeMade());
    pass(4);
    EXPECT_TRUE(changeMade());
    EXPECT_EQ(state.liveWeather.liveStepCount, 1);
    pass(3);
    EXPECT_EQ(state.liveWeather.liveStepCount, 2);
}

// A random 5 to 12 minutes drawn afresh in every pass: never due before 300 s, always
// from 720 s.
TEST(LoopRandomInterval, DrawnEveryPass)
{
    struct Case {
        double r;
        double dueFrom; // seconds: 60 x Int(r x 8 + 5)
    };
    for (const Case c : {Case{0.0, 300}, Case{0.5, 540}, Case{0.999, 720}}) {
        LoopRig rig;
        rig.state.settings.weatherChangeMinutes = 0;
        rig.t.random.push(c.r);
        rig.start();
        const std::size_t drawsBefore = rig.t.random.drawsTaken();
        rig.pass(299.9);
        EXPECT_FALSE(rig.changeMade()) << c.r;
        EXPECT_EQ(rig.t.random.drawsTaken(), drawsBefore + 1) << c.r;
        rig.pass(c.dueFrom - 299.9 - 0.1);
        EXPECT_FALSE(rig.changeMade()) << c.r;
        rig.pass(0.1);
        EXPECT_TRUE(rig.changeMade()) << c.r;
    }
}

// Past midnight the clock reads less than the last change: a change at once, with either
// interval setting, and the run goes on with the new clock.
TEST(LoopMidnight, MakesAChange)
{
    for (const int minutes : {10, 0}) {
        LoopRig rig;
        auto& live = rig.state.liveWeather;
        rig.state.settings.weatherChangeMinutes = minutes;
        rig.t.clock.setTime(23, 58, 30);
        rig.start();
        rig.pass(30);
        EXPECT_FALSE(rig.changeMade()) << minutes;
        rig.pass(61); // 00:00:01
        EXPECT_TRUE(rig.changeMade()) << minutes;
        EXPECT_EQ(live.liveStepCount, 1) << minutes;
        EXPECT_DOUBLE_EQ(live.lastChangeTime, 1.0) << minutes;
        rig.pass(3); // counts the change of the previous pass as well
        EXPECT_EQ(live.liveStepCount, 2) << minutes;
        EXPECT_DOUBLE_EQ(live.lastChangeTime, 4.0) << minutes;
        rig.pass(3);
        EXPECT_FALSE(rig.changeMade()) << minutes;
    }
}

TEST_F(LoopTest, ThunderstormSentInEveryPass)
{
    state.placeWeather.thunderstormActive = 1;
    start();
    for (int i = 0; i < 3; ++i) {
        pass();
        EXPECT_EQ(link.callsOf("upd_Tstorm"), (Calls{{"upd_Tstorm", {3280, 35000, 170, 17, 10, 1, 144}}}));
    }
    // A new weather without a storm: seven zeros from then on.
    state.placeWeather.thunderstormActive = 0;
    for (int i = 0; i < 2; ++i) {
        pass();
        EXPECT_EQ(link.callsOf("upd_Tstorm"), (Calls{{"upd_Tstorm", {0, 0, 0, 0, 0, 0, 0}}}));
    }
}

// A Stop clicked during pass 1 is handled in the event step of pass 2; the loop ends right
// after it and nothing more is sent.
TEST_F(LoopTest, StopEndsTheLoopAfterTheEventStep)
{
    window.atStep(2, [this] { state.runState.stopLiveUpdates = 1; });
    t.clock.advance(3);
    EXPECT_EQ(Live::runRegionalWeatherLoop(state, t, link, window), PassOutcome::Stopped);
    Calls expected = liveRowPass();
    expected.push_back({"sleep_secs", {3}});
    EXPECT_EQ(link.calls(), expected);
    EXPECT_EQ(window.steps(), 2);
}

TEST_F(LoopTest, ExitInTheEventStepEndsTheLoop)
{
    window.atStep(1, [this] { t.appExit.quit(); });
    EXPECT_EQ(Live::runRegionalWeatherLoop(state, t, link, window), PassOutcome::ProgramEnding);
    EXPECT_EQ(link.calls(), (Calls{{"sleep_secs", {3}}}));
}

// New winds at the first change (no change has taken effect yet) and from 200 knots on;
// below that the winds of the last weather stay.
TEST_F(LoopTest, NewWindsOnlyAtTheFirstWeatherOrWhenFast)
{
    start();
    auto changeWithSentinelWinds = [this](double knots) {
        link.trueAirspeed = knots;
        state.placeWeather.surfaceWindSpeed = 77;
        state.placeWeather.surfaceWindDir = 7;
        pass(600);
        EXPECT_TRUE(changeMade()) << knots;
        pass(3); // counts the change
        return state.liveWeather.targetSurfaceWindSpeed != 77 || state.liveWeather.targetSurfaceWindDir != 7;
    };
    EXPECT_TRUE(changeWithSentinelWinds(150)); // first change: liveStepCount still 0
    EXPECT_FALSE(changeWithSentinelWinds(150));
    EXPECT_FALSE(changeWithSentinelWinds(199.9));
    EXPECT_TRUE(changeWithSentinelWinds(250));
    EXPECT_EQ(state.liveWeather.liveStepCount, 4);
}

// Twelve failed exchanges give 9992.0: no reading, the position of the pass before stays.
TEST_F(LoopTest, FailedPositionReadKeepsThePreviousPosition)
{
    start();
    pass();
    EXPECT_EQ(state.routeAirports.departureLatitudeText, "N473000");
    link.latitude = 9992.0;
    link.longitude = 9992.0;
    pass(600);
    EXPECT_TRUE(changeMade());
    EXPECT_EQ(state.routeAirports.departureLatitudeText, "N473000");
    EXPECT_EQ(state.routeAirports.departureLongitudeText, "E0081500");
    EXPECT_EQ(state.aircraftPosition.aircraftLatDeg, 47);
}

TEST_F(LoopTest, MissingLibraryInAPassEndsTheRunAsExitDoes)
{
    start();
    pass();
    link.unavailable = "TORMEL cannot load the link library ORVALINK.";
    EXPECT_EQ(pass(), PassOutcome::LinkUnavailable);
    EXPECT_EQ(window.steps(), 1); // no event step after the failed sleep
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text, "TORMEL cannot load the link library ORVALINK.");
    EXPECT_TRUE(t.appExit.quitRequested());
    State::Settings saved;
    State::readSettingsFile(saved, t.programFolder.file("tormel2k.cfg"));
    EXPECT_EQ(saved.airportSourceSetting, "b");
}

// With barometer changes off the pressure sent stays the first weather's.
TEST_F(LoopTest, BarometerOffHoldsThePressureForTheWholeRun)
{
    state.settings.barometerChange = 0;
    start();
    pass(600);
    pass(3);
    state.liveWeather.targetPressure = 990;
    for (int i = 0; i < 3; ++i) {
        pass();
        ASSERT_EQ(link.callsOf("upd_temps").size(), 1u);
        EXPECT_EQ(link.callsOf("upd_temps")[0].args.back(), 1013);
    }
}

// The targets in the link library's units: feet by 3.28 rounded down, degrees Fahrenheit
// rounded down also below freezing, whole oktas and whole millibars; speed, direction and
// visibility as generated.
TEST(LiveTargets, FromThePlaceWeather)
{
    State::ProgramState state;
    auto& w = state.placeWeather;
    w.cloudBase1 = 1500;
    w.cloudTop1 = 1000;
    w.cloudCover1 = 100;
    w.visibility = 2.58;
    w.cloudBase2 = 3001;
    w.cloudTop2 = 0;
    w.cloudCover2 = 256;
    w.surfaceWindTop = 333;
    w.surfaceWindSpeed = 17;
    w.surfaceWindDir = 359;
    w.surfaceTemperature = 30; // not the final one
    w.surfaceTemperatureFinal = -18;
    w.tempLayer1Alt = 914;
    w.tempLayer1C = 10;
    w.tempLayer2C = -3;
    w.tempLayer3C = -40;
    w.seaLevelPressure = 16213;
    state.liveWeather.currentCloudBase1 = 777;
    Live::takeLiveTargets(state);

    const auto& live = state.liveWeather;
    EXPECT_EQ(live.targetCloudBase1, 4920);
    EXPECT_EQ(live.targetCloudTop1, 3280);
    EXPECT_EQ(live.targetCloudCover1, 3);
    EXPECT_EQ(live.targetVisibility, 2.58);
    EXPECT_EQ(live.targetCloudBase2, 9843); // 9843.28
    EXPECT_EQ(live.targetCloudTop2, 0);
    EXPECT_EQ(live.targetCloudCover2, 8);
    EXPECT_EQ(live.targetSurfaceWindTop, 1092); // 1092.24
    EXPECT_EQ(live.targetSurfaceWindSpeed, 17);
    EXPECT_EQ(live.targetSurfaceWindDir, 359);
    EXPECT_EQ(live.targetSurfaceTempF, -1);    // -0.4
    EXPECT_EQ(live.targetTempLayer1Alt, 2997); // 2997.92
    EXPECT_EQ(live.targetTempLayer1F, 50);
    EXPECT_EQ(live.targetTempLayer2F, 26); // 26.6
    EXPECT_EQ(live.targetTempLayer3F, -40);
    EXPECT_EQ(live.targetPressure, 1013); // 1013.3125
    EXPECT_EQ(live.currentCloudBase1, 777) << "the current values stay";
}
