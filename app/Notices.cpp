/*
 * Drives the two notice windows for the weather writers and scenery readers. `reportPlaceProgress`
 * is the entry for each place: it shows the notice if needed, counts the area and lets
 * `setProgressLine` write the line. The progress text, area count and shown mark live in
 * `ProgramState`, and the window is only handed the results.
 */
#include "Notices.h"

#include "state/NoticePorts.h"
#include "state/ProgramState.h"
#include "platform/Numbers.h"

#include <cmath>
#include <string>

namespace App {

void showProgressNotice(State::ProgramState& state, State::ProgressNoticePort& notice)
{
    notice.show();
    // Restarts the text, so dots added by earlier areas are gone.
    state.climateClassification.progressText = "Please wait! TORMEL is creating weather.";
    notice.setProgressText(state.climateClassification.progressText);
    state.worldRegion.progressShown = 1;
}

void setProgressLine(State::ProgramState& state, State::ProgressNoticePort& notice, int areaNumber,
                     std::string_view regionName, double latitude, double longitude)
{
    // The absolute value comes before the floor: -33.9 gives 33, where flooring first would give
    // -34. The hemisphere is not shown.
    const auto wholeDegrees = [](double degrees) { return std::to_string(Platform::intFloor(std::fabs(degrees))); };
    notice.setAreaLine("Creating weather area #" + std::to_string(areaNumber) + " for " + std::string(regionName) +
                       " , latitude: " + wholeDegrees(latitude) + ", longitude: " + wholeDegrees(longitude));
    state.climateClassification.progressText += ".";
    notice.setProgressText(state.climateClassification.progressText);
}

void reportPlaceProgress(State::ProgramState& state, State::ProgressNoticePort& notice, std::string_view regionName,
                         double latitude, double longitude)
{
    if (state.runState.changingWeatherRun == 1)
        return;
    if (state.worldRegion.progressShown != 1)
        showProgressNotice(state, notice);
    // Counted up before use, so a count of 0 makes the first place area #1. Finishing or closing
    // the notice resets neither this count nor `progressShown`; a new run needs both at 0
    // beforehand.
    ++state.climateClassification.areaProgressCount;
    setProgressLine(state, notice, state.climateClassification.areaProgressCount, regionName, latitude, longitude);
}

void finishProgressNotice(State::ProgressNoticePort& notice)
{
    notice.finish();
}

void closeProgressNotice(State::ProgressNoticePort& notice)
{
    notice.close();
}

void showWaitNotice(State::WaitNoticePort& notice)
{
    notice.show();
}

void closeWaitNotice(State::WaitNoticePort& notice)
{
    notice.close();
}

} // namespace App
