/*
 * Drives reportPlaceProgress and closeProgressNotice against a recording notice and pins when the
 * window appears, what its two lines say and which counters outlive a run. The calls in the first
 * test build on one ProgramState, so their order matters: dots and area numbers carry over from
 * one report to the next, and progressShown decides whether a report may show the window again.
 */
#include "state/NoticePorts.h"
#include "state/ProgramState.h"
#include "app/Notices.h"
#include "tests/common/NoticeFakes.h"

#include <gtest/gtest.h>

using namespace App;
using namespace State;

TEST(ProgressNotice, ShownOncePerRunAndLinesNeverShowIt)
{
    ProgramState state;
    RecordingProgressNotice notice;
    reportPlaceProgress(state, notice, "Central Europe", 50.03, 8.57);
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.progressText(), "Please wait! TORMEL is creating weather..");
    // Coordinates lose their fraction without rounding: 8.57 gives 8 here, and 33.5 and 8.9 give
    // 33 and 8 below.
    EXPECT_EQ(notice.areaLine(), "Creating weather area #1 for Central Europe , latitude: 50, longitude: 8");
    reportPlaceProgress(state, notice, "Central Europe", 33.5, 8.9);
    EXPECT_EQ(notice.areaLine(), "Creating weather area #2 for Central Europe , latitude: 33, longitude: 8");
    closeProgressNotice(notice);

    // A second run of the same program run: lines set, the notice stays hidden, the dots go on.
    reportPlaceProgress(state, notice, "Scandinavia", 60.2, 11.1);
    EXPECT_FALSE(notice.visible());
    EXPECT_TRUE(notice.loaded());
    // One dot per report: two after the first, four after this third one, though the window stayed
    // hidden.
    EXPECT_EQ(state.climateClassification.progressText, "Please wait! TORMEL is creating weather....");
    EXPECT_EQ(state.climateClassification.areaProgressCount, 3);

    // A world-weather run sets progressShown back to 0: shown again with a fresh text.
    state.worldRegion.progressShown = 0;
    reportPlaceProgress(state, notice, "Scandinavia", 60.2, 11.1);
    EXPECT_TRUE(notice.visible());
    EXPECT_EQ(notice.progressText(), "Please wait! TORMEL is creating weather..");
    EXPECT_EQ(notice.areaLine(), "Creating weather area #4 for Scandinavia , latitude: 60, longitude: 11");
}

TEST(ProgressNotice, NothingOnceChangingWeatherHasRun)
{
    ProgramState state;
    state.runState.changingWeatherRun = 1;
    RecordingProgressNotice notice;
    reportPlaceProgress(state, notice, "Alps", 47.0, 11.0);
    EXPECT_TRUE(notice.calls().empty());
    EXPECT_EQ(state.climateClassification.areaProgressCount, 0);
}
