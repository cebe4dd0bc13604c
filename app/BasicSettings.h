#pragma once
// The basic weather settings dialog ("Form4") as the core sees it: its check boxes by
// name, the letters they store, and what a click does. The window shows `BasicSettingsBoxes`
// and hands every click to `clickBasicSettingsBox`.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace State {
struct Settings;
struct SavedSettings;
struct ProgramState;
struct Services;
} // namespace State

namespace App {

// Check state of every box of the dialog by its name ("Check1"); a box not in the map is clear.
using BasicSettingsBoxes = std::map<std::string, bool, std::less<>>;

struct BasicSettingsBox {
    std::string_view name;
    std::string_view label;
    std::string_view letter;
};

struct BasicSettingsGroup {
    std::string_view frame; // caption of the frame
    std::string State::Settings::*setting;
    std::vector<BasicSettingsBox> boxes;
};

// The exclusive groups in the order the dialog shows them; the last two ("Airports" with its
// hidden box "Check37", "Weather Areas") hold boxes that the dialog hides.
const std::vector<BasicSettingsGroup>& basicSettingsGroups();

// The two columns of the "Winds" frame: strength (Check21 random, Check19 moderate,
// Check20 strong) and kind (Check22 steady, Check23 gusty, Check41 random).
const std::vector<BasicSettingsBox>& windStrengthBoxes();
const std::vector<BasicSettingsBox>& windKindBoxes();
// The wind letter "a".."i" of a strength box and a kind box.
std::string windLetter(std::string_view strengthBox, std::string_view kindBox);

inline constexpr std::string_view kHiddenAirportBox = "Check37";
inline constexpr std::string_view kWeatherAreasFrame = "Weather Areas";

// Checks the box of every letter now in `settings` (one strength and one kind box for the
// wind); never clears a box. Time of day "e" checked afresh also moves the season to
// "f" ("System"), as choosing it does.
void vorchecking(State::Settings& settings, BasicSettingsBoxes& boxes);

// A click of the user on box `name`: the box toggles, then its group's rule runs and the
// letter goes into `settings` at once. Unknown names change nothing.
void clickBasicSettingsBox(State::Settings& settings, BasicSettingsBoxes& boxes, std::string_view name);

// Cancel: the eleven letters and the scenery drive and folder back from the copies of the
// last reading of the settings file.
void cancelConfiguration(State::Settings& settings, const State::SavedSettings& saved);

} // namespace App
