/*
 * Drives the notice windows through their ports and keeps the matching text, flag and count in
 * ProgramState. For each place, reportPlaceProgress opens the notice if needed, then hands the
 * raised count to setProgressLine.
 */
#include "ProgressNotice.h"

#include "state/NoticePorts.h"
#include "state/ProgramState.h"
#include "platform/Numbers.h"

#include <cmath>
#include <string>

namespace App {

void showProgressNotice(ProgramState& state, ProgressNoticePort& notice)
{
    notice.show();
    // Assigned, not appended, so dots from an earlier showing are dropped.
    state.climateClassification.progressText = "Please wait! TORMEL is creating weather.";
    notice.setProgressText(state.climateClassification.progressText);
    state.worldRegion.progressShown = 1;
}

void setProgressLine(ProgramState& state, ProgressNoticePort& notice, int areaNumber, std::string_view regionName,
                     double latitude, double longitude)
{
    // The sign goes before rounding: -47.9 gives 47, while flooring it directly would give 48.
    const auto wholeDegrees = [](double degrees) {
        return std::to_string(Platform::intFloor(std::fabs(degrees)));
    };
    notice.setAreaLine("Creating weather area #" + std::to_string(areaNumber) + " for " + std::string(regionName) +
                       " , latitude: " + wholeDegrees(latitude) + ", longitude: " + wholeDegrees(longitude));
    // The port gets the whole text each time; after three places it ends in four dots, one from
    // the sentence itself.
    state.climateClassification.progressText += ".";
    notice.setProgressText(state.climateClassification.progressText);
}

void reportPlaceProgress(ProgramState& state, ProgressNoticePort& notice, std::string_view regionName,
                         double latitude, double longitude)
{
    if (state.runState.changingWeatherRun == 1)
        return;
    if (state.worldRegion.progressShown != 1)
        showProgressNotice(state, notice);
    // Raised before use, so a count of 0 makes the first place #1.
    ++state.climateClassification.areaProgressCount;
    setProgressLine(state, notice, state.climateClassification.areaProgressCount, regionName, latitude, longitude);
}

void finishProgressNotice(ProgressNoticePort& notice)
{
    notice.finish();
}

// Leaves progressShown and progressText unchanged.
void closeProgressNotice(ProgressNoticePort& notice)
{
    notice.close();
}

void showWaitNotice(WaitNoticePort& notice)
{
    notice.show();
}

void closeWaitNotice(WaitNoticePort& notice)
{
    notice.close();
}

} // namespace App
