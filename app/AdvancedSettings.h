#pragma once
// The advanced weather settings dialog ("Form20") as the core sees it: what its controls
// show, and what each control does to the settings.
#include "state/Settings.h"

#include <array>
#include <string>
#include <string_view>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace App {

// Minimum visibility of the live weather, in hundredths of a statute mile, by the position
// of the dialog's bar. Position 0 is "random": no minimum at all, stored as its own code.
struct MinimumVisibilityStep {
    int code;
    std::string_view text;
};
inline constexpr std::array<MinimumVisibilityStep, 19> kMinimumVisibilitySteps = {{
    {State::kRandomMinimumVisibility, "random"},
    {4000, "64 km (40 mi)"},
    {3000, "48 km (30 mi)"},
    {2000, "32 km (20 mi)"},
    {1500, "24 km (15 mi)"},
    {1000, "16 km (10 mi)"},
    {700, "12 km (7 mi)"},
    {500, "8 km (5 mi)"},
    {400, "6.4 km (4 mi)"},
    {258, "4.8 km (3 mi)"},
    {200, "3.2 km (2 mi)"},
    {150, "2.4 km (1.5 mi)"},
    {100, "1.6 km (1 mi)"},
    {75, "1.2 km (3/4 mi)"},
    {50, "800 m (1/2 mi)"},
    {37, "600 m (3/8 mi)"},
    {25, "400 m (1/4 mi)"},
    {13, "200 m (1/8 mi)"},
    {6, "100 m (1/16 mi)"},
}};

// The dialog's text for a stored code; "" for a code that no position stores.
std::string minimumVisibilityText(double code);

inline constexpr int kIntervalMinimum = 4;
inline constexpr int kIntervalMaximum = 45;
inline constexpr int kIntervalAfterRandom = 10;

// What the dialog's controls show.
struct AdvancedSettingsView {
    std::string intervalText;           // Text1 (never editable)
    int intervalBar = kIntervalMinimum; // HScroll1
    bool intervalBarEnabled = true;
    bool intervalLabelsEnabled = true; // Label1, Label2
    bool randomChange = false;         // Check3 "Random Weather Change"
    bool normalChanges = false;        // Check4
    bool significantChanges = false;   // Check5
    bool barometerChange = false;      // Check6
    bool lowerTops = false;            // Check1: tops at the lower cloud layer
    bool upperTops = false;            // Check2
    int visibilityBar = 0;             // HScroll3, 0 to 18
    std::string visibilityText;        // Text3
};

// Opening: reads the settings file afresh (unsaved changes are dropped; changeStrength is
// kept), then shows the stored values. The visibility bar opens at 0 whatever is stored.
void loadAdvancedSettings(State::ProgramState& state, const State::Services& services, AdvancedSettingsView& view);

// Checks the boxes of the values in memory; never clears "Random Weather Change".
void vorchecking(const State::ProgramState& state, AdvancedSettingsView& view);

// The user's actions. A box click gives the box's state after the click.
void moveIntervalBar(AdvancedSettingsView& view, int value);
void clickRandomWeatherChange(AdvancedSettingsView& view, bool checked);
void chooseChangeStrength(State::ProgramState& state, AdvancedSettingsView& view,
                          int strength); // 0 normal, 1 significant
void clickBarometerChange(State::ProgramState& state, AdvancedSettingsView& view, bool checked);
void chooseVisibilityTops(State::ProgramState& state, AdvancedSettingsView& view, int layer);    // 0 lower, 1 upper
void setMinimumVisibility(State::ProgramState& state, AdvancedSettingsView& view, int position); // 0 to 18, clamped

// Save: the interval (0 when random) into the settings, then the settings file. False when
// the file could not be written (already reported).
bool saveAdvancedSettings(State::ProgramState& state, const State::Services& services,
                          const AdvancedSettingsView& view);

} // namespace App
