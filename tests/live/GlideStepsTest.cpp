/*
 * Runs single glide steps on a bare program state and checks how far each call moves a value, when
 * the value is held instead, and which calls repaint the window. Live::glideStep supplies pointers
 * to the current and target fields, so one test body can serve different glides. The tests build
 * their own state and a scripted event pump, set the fields, call Live::runGlide and read the same
 * fields back. Cloud bases and tops move only while their layer's target cover is not 0, and
 * pressure heads for its target only with barometer changes on, so these must be set before the
 * call.
 */
#include "live/GlideSteps.h"
#include "state/ProgramState.h"
#include "tests/common/PlatformFakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Live::Glide;

namespace {

// The defaults leave every glide free to move, so a row names the last three fields only when it
// tests a hold.
struct GlideCase {
    const char* what;
    Glide glide;
    double current;
    double target;
    // The starting value is not included. A held row has a single entry, the value after one call.
    std::vector<double> expected; // the values after each call, until the target is reached
    double cover = 8;             // targetCloudCover1 and targetCloudCover2
    int barometerChange = 1;
    double rowPressure = 0; // the live row's pressure
};

// Calls the step while the loop would (target differs), with a safety bound.
std::vector<double> glideUntilThere(State::ProgramState& state, Glide glide, Platform::EventPump& window)
{
    std::vector<double> values;
    const auto& g = Live::glideStep(glide);
    // The bound turns a step that never arrives into a failed length check instead of an endless
    // loop. The longest sequence here has 50 values, well under 200.
    for (int i = 0; i < 200 && Live::glideDue(state.liveWeather, glide); ++i) {
        Live::runGlide(state, glide, window);
        values.push_back(state.liveWeather.*g.current);
    }
    return values;
}

std::vector<double> windFrom0To200()
{
    // From 104 the 3-degree step gives 107 with 93 left, so 10 more are added and 117 follows.
    // From 117 it gives 120 with only 80 left, so the fast part ends.
    std::vector<double> v;
    for (double d = 13; d <= 117; d += 13)
        v.push_back(d);
    for (double d = 120; d <= 198; d += 3)
        v.push_back(d);
    // The step from 198 would give 201, so it is cut to the target.
    v.push_back(200);
    return v;
}

// 337, 324, ... while more than 90 degrees remain after the 3-degree step, then 3 a pass.
std::vector<double> windFrom350To10()
{
    std::vector<double> v;
    for (double d = 337; d >= 103; d -= 13)
        v.push_back(d);
    // From 103 the 3-degree step leaves exactly 90, which is not more than 90, so 100 follows and
    // not 90. The threes then land on 10 without a cut.
    for (double d = 100; d >= 10; d -= 3)
        v.push_back(d);
    return v;
}

} // namespace

TEST(GlideSteps, SequencesTowardsTheTarget)
{
    // A step that would pass the target stops on it: 4300 less 100 is 4200, below 4250, so the
    // result is 4250. Visibility takes tenths up to and including one mile, then whole miles: 1.0,
    // 1.1, 2.1, and 3 in place of 3.1.
    const std::vector<GlideCase> cases = {
        {"clamped to the target", Glide::CloudBase1, 4300, 4250, {4250}},
        {"visibility up, fine then whole miles", Glide::Visibility, 0.5, 3, {0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 2.1, 3}},
        {"visibility down, clamped from 0", Glide::Visibility, 3, 0.25, {2, 1, 0.25}},
        {"exactly one mile rises by a tenth", Glide::Visibility, 1, 1.25, {1.1, 1.25}},
        {"wind far apart: 13 a pass, then 3", Glide::SurfaceWindDirection, 0, 200, windFrom0To200()},
        {"wind falls the long way, never through north", Glide::SurfaceWindDirection, 350, 10, windFrom350To10()},
        {"surface temperature in halves", Glide::SurfaceTemperature, 50, 48.4, {49.5, 49, 48.5, 48.4}},
        {"upper top by 100 ft", Glide::CloudTop2, 2000, 2250, {2100, 2200, 2250}},
        {"cover by tenths", Glide::CloudCover1, 2, 1.7, {1.9, 1.8, 1.7}},
        {"wind speed by knots", Glide::SurfaceWindSpeed, 10, 7, {9, 8, 7}},
        {"pressure by tenths with barometer changes", Glide::Pressure, 1013, 1012.75, {1012.9, 1012.8, 1012.75}},
        {"no target cloud holds the base", Glide::CloudBase1, 3000, 5000, {3000}, 0},
        {"barometer off holds the row's pressure", Glide::Pressure, 1000, 1020, {1013}, 8, 0, 1013},
    };
    for (const GlideCase& c : cases) {
        State::ProgramState state;
        Platform::ScriptedEventPump window;
        const auto& g = Live::glideStep(c.glide);
        state.liveWeather.*g.current = c.current;
        state.liveWeather.*g.target = c.target;
        // For the lower cover glide this field is the target just set, so writing 8 here would
        // replace the row's 1.7.
        if (c.glide != Glide::CloudCover1)
            state.liveWeather.targetCloudCover1 = c.cover;
        state.liveWeather.targetCloudCover2 = c.cover;
        state.settings.barometerChange = c.barometerChange;
        // Row 0 is the live row that the pressure takes its value from when barometer changes are
        // off.
        state.weatherAreaTable.areaPressuresMb[0] = c.rowPressure;
        // A held value never reaches its target: one step shows it stays.
        std::vector<double> got;
        if (c.cover == 0 || c.barometerChange == 0) {
            Live::runGlide(state, c.glide, window);
            got.push_back(state.liveWeather.*g.current);
            // The hold must leave the target alone as well, or the value would only seem to have
            // arrived.
            EXPECT_DOUBLE_EQ(state.liveWeather.*g.target, c.target) << c.what;
        } else {
            got = glideUntilThere(state, c.glide, window);
        }
        // Fatal, because the loop below indexes both lists by the same count and back() needs at
        // least one value.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-9) << c.what << " step " << i;
        EXPECT_EQ(state.liveWeather.*g.current, got.back()) << c.what;
    }
}

// Every step's own size and field pair, upwards and downwards from 1000 by 150: a 100 ft
// step gives 1100, a tenth 1000.1, a half 1000.5, a mile or a knot 1001, and the wind
// direction 3 + 10 while more than 90 degrees remain.
TEST(GlideSteps, EachStepHasItsOwnSize)
{
    struct Expected {
        Glide glide;
        double up;
        double down;
    };
    const std::vector<Expected> table = {
        {Glide::CloudBase1, 1100, 900},
        {Glide::CloudTop1, 1100, 900},
        {Glide::CloudCover1, 1000.1, 999.9},
        {Glide::CloudBase2, 1100, 900},
        {Glide::CloudTop2, 1100, 900},
        {Glide::CloudCover2, 1000.1, 999.9},
        {Glide::Visibility, 1001, 999},
        {Glide::SurfaceWindTop, 1100, 900},
        {Glide::SurfaceWindSpeed, 1001, 999},
        {Glide::SurfaceWindDirection, 1013, 987},
        {Glide::SurfaceTemperature, 1000.5, 999.5},
        {Glide::TempLayer1Alt, 1100, 900},
        {Glide::TempLayer1, 1000.5, 999.5},
        {Glide::TempLayer2, 1000.5, 999.5},
        {Glide::TempLayer3, 1000.5, 999.5},
        {Glide::Pressure, 1000.1, 999.9},
    };
    // A glide added to the program without a row here fails at this point.
    ASSERT_EQ(table.size(), Live::glideSteps().size());
    for (const Expected& e : table) {
        // A distance of 150 is larger than any single step, so no result is cut to the target, and
        // after 3 degrees 147 remain, enough for the extra 10.
        for (const double target : {1150.0, 850.0}) {
            State::ProgramState state;
            Platform::ScriptedEventPump window;
            state.settings.barometerChange = 1;
            auto& live = state.liveWeather;
            const auto& g = Live::glideStep(e.glide);
            if (e.glide != Glide::CloudCover1)
                live.targetCloudCover1 = 8;
            if (e.glide != Glide::CloudCover2)
                live.targetCloudCover2 = 8;
            live.*g.current = 1000;
            live.*g.target = target;
            // Taken after the current and target are set, so the later comparison also catches a
            // step that changes its own target.
            const State::LiveWeather before = live;
            Live::runGlide(state, e.glide, window);
            EXPECT_NEAR(live.*g.current, target > 1000 ? e.up : e.down, 1e-9) << g.name << " to " << target;
            // Nothing else moves.
            State::LiveWeather others = live;
            // Putting the one permitted change back lets the whole record be compared at once.
            others.*g.current = 1000;
            EXPECT_EQ(others, before) << g.name;
        }
    }
}

// Each layer's base and top are held by that layer's own target cover.
TEST(GlideSteps, EachLayerIsHeldByItsOwnCover)
{
    struct Case {
        Glide glide;
        bool held; // with targetCloudCover1 0 and targetCloudCover2 8
    };
    // With the upper layer gone the expectation flips: CloudBase2 is then held at 3000, while
    // CloudBase1 moves to 3100.
    for (const bool lowerGone : {true, false}) {
        for (const Case c : {Case{Glide::CloudBase1, true}, Case{Glide::CloudTop1, true},
                             Case{Glide::CloudBase2, false}, Case{Glide::CloudTop2, false}}) {
            State::ProgramState state;
            Platform::ScriptedEventPump window;
            auto& live = state.liveWeather;
            live.targetCloudCover1 = lowerGone ? 0 : 8;
            live.targetCloudCover2 = lowerGone ? 8 : 0;
            const auto& g = Live::glideStep(c.glide);
            live.*g.current = 3000;
            live.*g.target = 5000;
            Live::runGlide(state, c.glide, window);
            const bool held = lowerGone ? c.held : !c.held;
            EXPECT_EQ(live.*g.current, held ? 3000 : 3100) << g.name << (lowerGone ? " lower gone" : " upper gone");
        }
    }
}

// The hold follows the target cover, not the current one: the base and top stay put from the first
// pass, while 0.3 of cover is still there.
TEST(GlideSteps, TheLowerBaseAndTopStayWhileTheCoverFallsToNothing)
{
    State::ProgramState state;
    Platform::ScriptedEventPump window;
    auto& live = state.liveWeather;
    live.currentCloudBase1 = 3000;
    live.targetCloudBase1 = 1000;
    live.currentCloudTop1 = 6000;
    live.targetCloudTop1 = 2000;
    live.currentCloudCover1 = 0.3;
    live.targetCloudCover1 = 0;
    // Three passes take the cover from 0.3 through 0.2 and 0.1 to 0, and three glides in each pass
    // make the nine repaints expected below.
    for (int pass = 0; pass < 3; ++pass) {
        for (const Glide glide : {Glide::CloudBase1, Glide::CloudTop1, Glide::CloudCover1})
            Live::runGlide(state, glide, window);
    }
    EXPECT_EQ(live.currentCloudBase1, 3000);
    EXPECT_EQ(live.currentCloudTop1, 6000);
    EXPECT_NEAR(live.currentCloudCover1, 0, 1e-12);
    // The lower base and top repaint also when they did nothing.
    EXPECT_EQ(window.repaints(), 9);
}

TEST(GlideSteps, FiveStepsRepaintTheWindow)
{
    std::vector<Glide> repainting;
    for (const auto& g : Live::glideSteps()) {
        State::ProgramState state;
        // A new window for each step keeps the count at 0 or 1.
        Platform::ScriptedEventPump window;
        state.liveWeather.targetCloudCover1 = 8;
        state.liveWeather.targetCloudCover2 = 8;
        // Set after the covers, so a cover glide heads for 5 and not for 8.
        state.liveWeather.*g.target = 5;
        Live::runGlide(state, g.glide, window);
        // Compares the flag in the step table with what the call really did.
        EXPECT_EQ(window.repaints(), g.repaints ? 1 : 0) << g.name;
        if (window.repaints() > 0)
            repainting.push_back(g.glide);
    }
    // The list is gathered in table order, so this also fixes the relative order of these five.
    EXPECT_EQ(repainting, (std::vector<Glide>{Glide::CloudBase1, Glide::CloudTop1, Glide::CloudCover1,
                                              Glide::CloudBase2, Glide::Visibility}));
    EXPECT_EQ(Live::glideSteps().size(), 16u);
}
