/*
 * Fills the advanced settings view from the stored values and applies each control's action to it.
 * The interval and its random box change only the view until saveAdvancedSettings copies them into
 * the settings and writes the file; the other controls write their value into the program state at
 * once and update the view beside it. loadAdvancedSettings comes first, because it replaces the
 * view that the later actions build on.
 */
#include "AdvancedSettings.h"

#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace App {

std::string minimumVisibilityText(double code)
{
    if (State::isRandomMinimumVisibility(code))
        return std::string(kMinimumVisibilitySteps[0].text);
    // A code has to equal a step's code exactly; nothing is rounded to the nearest step.
    for (const auto& step : kMinimumVisibilitySteps)
        if (step.code == code)
            return std::string(step.text);
    return {};
}

void loadAdvancedSettings(State::ProgramState& state, const State::Services& services, AdvancedSettingsView& view)
{
    State::readSettingsFile(state, services);
    // The fresh view has to come before vorchecking, which would otherwise leave boxes checked
    // from an earlier opening.
    view = AdvancedSettingsView{};
    vorchecking(state, view);
    view.visibilityText = minimumVisibilityText(state.settings.minimumVisibility.number());
}

namespace {

// The boxes of the stored values; only checks, never clears.
void checkStoredBoxes(const State::ProgramState& state, AdvancedSettingsView& view)
{
    const State::Settings& s = state.settings;
    // A value other than 0 or 1 leaves both boxes of the pair as they were, so callers that change
    // the value clear the pair first.
    const double tops = s.visibilityTopsLayer.number();
    if (tops == 0)
        view.lowerTops = true;
    else if (tops == 1)
        view.upperTops = true;

    const int strength = state.runState.changeStrength;
    if (strength == 0)
        view.normalChanges = true;
    else if (strength == 1)
        view.significantChanges = true;

    // Assigned from the value, so this box also clears when the value is not 1.
    view.barometerChange = s.barometerChange.number() == 1;
}

} // namespace

void vorchecking(const State::ProgramState& state, AdvancedSettingsView& view)
{
    const State::Settings& s = state.settings;
    const double minutes = s.weatherChangeMinutes.number();
    view.intervalText = s.weatherChangeMinutes.isEmpty() ? std::string() : Platform::plainNumberText(minutes);
    if (minutes != 0) {
        // A stored interval outside the bar's range puts the bar at its nearest end.
        const auto whole = Platform::intFloor(minutes);
        // The clamp runs before the narrowing to int. 7.9 gives 7, 0.5 gives 4 and 60 gives 45.
        view.intervalBar = static_cast<int>(std::clamp<std::int64_t>(whole, kIntervalMinimum, kIntervalMaximum));
    } else {
        clickRandomWeatherChange(view, true);
    }
    view.intervalBarEnabled = !view.randomChange;
    checkStoredBoxes(state, view);
}

void moveIntervalBar(AdvancedSettingsView& view, int value)
{
    view.intervalBar = std::clamp(value, kIntervalMinimum, kIntervalMaximum);
    view.intervalText = std::to_string(view.intervalBar);
}

void clickRandomWeatherChange(AdvancedSettingsView& view, bool checked)
{
    view.randomChange = checked;
    view.intervalBarEnabled = !checked;
    view.intervalLabelsEnabled = !checked;
    if (checked) {
        view.intervalText = " ";
    } else {
        // The interval from before the random choice is not brought back; the bar restarts at 10.
        view.intervalBar = kIntervalAfterRandom;
        view.intervalText = std::to_string(kIntervalAfterRandom);
    }
}

void chooseChangeStrength(State::ProgramState& state, AdvancedSettingsView& view, int strength)
{
    state.runState.changeStrength = strength == 1 ? 1 : 0;
    view.normalChanges = false;
    view.significantChanges = false;
    // Only the boxes: an interval moved but not yet saved stays as the user left it.
    checkStoredBoxes(state, view);
}

void clickBarometerChange(State::ProgramState& state, AdvancedSettingsView& view, bool checked)
{
    state.settings.barometerChange = State::Value(checked ? 1 : 0);
    view.barometerChange = checked;
}

void chooseVisibilityTops(State::ProgramState& state, AdvancedSettingsView& view, int layer)
{
    state.settings.visibilityTopsLayer = State::Value(layer == 1 ? 1 : 0);
    view.lowerTops = false;
    view.upperTops = false;
    checkStoredBoxes(state, view);
}

void setMinimumVisibility(State::ProgramState& state, AdvancedSettingsView& view, int position)
{
    // The clamped position is the table index: position 8 stores 400, and 25 is taken as 18, which
    // stores 6.
    const auto index = static_cast<std::size_t>(
        std::clamp(position, 0, static_cast<int>(kMinimumVisibilitySteps.size()) - 1));
    const auto& step = kMinimumVisibilitySteps[index];
    view.visibilityBar = static_cast<int>(index);
    state.settings.minimumVisibility = State::Value(step.code);
    view.visibilityText = std::string(step.text);
}

bool saveAdvancedSettings(State::ProgramState& state, const State::Services& services, const AdvancedSettingsView& view)
{
    // The bar is stored, not the text: a file value of 60, whose bar opened at 45, is saved as 45.
    // The 0 for random is what vorchecking turns back into the checked random box.
    state.settings.weatherChangeMinutes = State::Value(view.randomChange ? 0 : view.intervalBar);
    return State::writeSettingsFile(state, services);
}

} // namespace App
