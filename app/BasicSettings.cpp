/*
 * Keeps the check boxes of the basic settings and the letters stored in the settings in step. A
 * table ties each settings member to its boxes and their letters; the wind is apart, since one
 * letter there stands for a pair of boxes from two columns. A click stores the letter, clears the
 * other boxes of its group or column and ends in vorchecking, which checks boxes from the stored
 * letters but does not clear stale ones outside the season group. cancelConfiguration puts the
 * saved values back into the settings without touching the boxes.
 */
#include "BasicSettings.h"

#include "state/Settings.h"

#include <algorithm>

namespace App {

namespace {

constexpr std::string_view kTimeEBox = "Check49";   // "System Time, Date and Season"
constexpr std::string_view kSeasonFBox = "Check48"; // "System"

const BasicSettingsGroup& group(std::size_t index)
{
    return basicSettingsGroups()[index];
}

// Position of "Season" in the table of basicSettingsGroups; it has to change with the order of the
// groups there.
constexpr std::size_t kSeasonGroup = 1;

// Gives nullptr for the wind boxes too, because they are not in the group table.
const BasicSettingsGroup* groupOf(std::string_view box)
{
    for (const auto& g : basicSettingsGroups())
        for (const auto& b : g.boxes)
            if (b.name == box)
                return &g;
    return nullptr;
}

// The result points into the vector passed in, so it lasts no longer than that vector.
const BasicSettingsBox* findBox(const std::vector<BasicSettingsBox>& boxes, std::string_view name)
{
    const auto it = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.name == name; });
    return it == boxes.end() ? nullptr : &*it;
}

bool isChecked(const BasicSettingsBoxes& boxes, std::string_view name)
{
    const auto it = boxes.find(name);
    // A box with no entry in the map counts as unchecked, and asking does not add one.
    return it != boxes.end() && it->second;
}

// Leaves the entry of `keep` untouched, whether checked or not.
void clearOthers(BasicSettingsBoxes& boxes, const std::vector<BasicSettingsBox>& group, std::string_view keep)
{
    for (const auto& b : group)
        if (b.name != keep)
            boxes[std::string(b.name)] = false;
}

// The season follows "System Time, Date and Season": "System" checked, the rest cleared.
void seasonFromSystem(State::Settings& settings, BasicSettingsBoxes& boxes)
{
    boxes[std::string(kSeasonFBox)] = true;
    clearOthers(boxes, group(kSeasonGroup).boxes, kSeasonFBox);
    // The letter is set along with the boxes; with the old one left, the loop in vorchecking would
    // check the former season again beside "System".
    settings.seasonSetting = "f";
}

// The column letter pairs of the wind table: rows random, moderate, strong; columns
// steady, gusty, random.
int windIndex(const std::vector<BasicSettingsBox>& column, std::string_view box)
{
    for (std::size_t i = 0; i < column.size(); ++i)
        if (column[i].name == box)
            return static_cast<int>(i);
    return -1;
}

const BasicSettingsBox* checkedBox(const BasicSettingsBoxes& boxes, const std::vector<BasicSettingsBox>& column)
{
    for (const auto& b : column)
        if (isChecked(boxes, b.name))
            return &b;
    return nullptr;
}

} // namespace

const std::vector<BasicSettingsGroup>& basicSettingsGroups()
{
    // Built once and kept, so pointers to groups and boxes stay valid and a group can be
    // recognised by its address. The letter is what counts in storing, not the place in the list:
    // "Check37" stands third among the airport boxes and stores "a".
    static const std::vector<BasicSettingsGroup> groups = {
        {"Time of Day",
         &State::Settings::timeOfDaySetting,
         {{"Check1", "Day", "a"},
          {"Check2", "Night", "b"},
          {"Check3", "System Time", "c"},
          {"Check4", "Random", "d"},
          {"Check49", "System Time, Date and Season", "e"}}},
        {"Season",
         &State::Settings::seasonSetting,
         {{"Check5", "Winter", "a"},
          {"Check6", "Spring", "b"},
          {"Check7", "Summer", "c"},
          {"Check8", "Autumn", "d"},
          {"Check9", "Random", "e"},
          {"Check48", "System", "f"}}},
        {"Visibility",
         &State::Settings::visibilitySetting,
         {{"Check10", "Very good", "a"},
          {"Check11", "Moderate", "b"},
          {"Check12", "Poor", "c"},
          {"Check13", "Random", "d"}}},
        {"Weather conditions",
         &State::Settings::weatherConditionsSetting,
         {{"Check14", "Random", "a"},
          {"Check15", "Fine", "b"},
          {"Check16", "Severe", "c"},
          {"Check17", "Better stay at home", "d"},
          {"Check18", "Very low ceiling", "e"}}},
        {"Turbulence",
         &State::Settings::turbulenceSetting,
         {{"Check24", "None", "a"}, {"Check25", "Light", "b"}, {"Check26", "Heavy", "c"}, {"Check27", "Random", "d"}}},
        {"Thunderstorms",
         &State::Settings::thunderstormSetting,
         {{"Check31", "None", "a"},
          {"Check32", "Sometimes", "b"},
          {"Check33", "Often", "c"},
          {"Check34", "Always", "d"}}},
        {"Clouds",
         &State::Settings::cloudsSetting,
         {{"Check42", "No Clouds", "a"},
          {"Check43", "One Cloud Layer", "b"},
          {"Check44", "Two Cloud Layers", "c"},
          {"Check45", "Random", "d"}}},
        {"Units of Measure", &State::Settings::unitsSetting, {{"Check35", "Meters", "a"}, {"Check36", "Feet", "b"}}},
        {"Airports",
         &State::Settings::airportSourceSetting,
         {{"Check38", "Departure/Destination from list", "b"},
          {"Check39", "Departure from flight file / Destination from list", "c"},
          {"Check37", "Departure from flight file", "a"}}},
        {"Weather Areas",
         &State::Settings::weatherAreasSetting,
         {{"Check28", "One", "a"}, {"Check29", "Two", "b"}, {"Check30", "Three", "c"}}},
    };
    return groups;
}

const std::vector<BasicSettingsBox>& windStrengthBoxes()
{
    // The order here is the row number in windLetter, so moving an entry changes the meaning of
    // stored wind letters. The letters are empty because one box alone does not make a wind
    // setting.
    static const std::vector<BasicSettingsBox> boxes = {{"Check21", "Random", ""},
                                                        {"Check19", "Moderate", ""},
                                                        {"Check20", "Strong", ""}};
    return boxes;
}

const std::vector<BasicSettingsBox>& windKindBoxes()
{
    static const std::vector<BasicSettingsBox> boxes = {{"Check22", "Steady", ""},
                                                        {"Check23", "Gusty", ""},
                                                        {"Check41", "Random", ""}};
    return boxes;
}

std::string windLetter(std::string_view strengthBox, std::string_view kindBox)
{
    const int row = windIndex(windStrengthBoxes(), strengthBox);
    const int column = windIndex(windKindBoxes(), kindBox);
    if (row < 0 || column < 0)
        return {};
    // Row times 3 plus column: "Check19" (row 1) with "Check41" (column 2) gives 5, the letter
    // "f". vorchecking takes it apart again with / 3 and % 3.
    return std::string(1, static_cast<char>('a' + row * 3 + column));
}

void vorchecking(State::Settings& settings, BasicSettingsBoxes& boxes)
{
    // This can change the settings, not only the boxes: a stored "e" whose box is not yet checked
    // forces the season to "f". It runs before the loop below so that the loop sees the new season
    // letter.
    if (settings.timeOfDaySetting == "e" && !isChecked(boxes, kTimeEBox)) {
        boxes[std::string(kTimeEBox)] = true;
        seasonFromSystem(settings, boxes);
    }
    for (const auto& g : basicSettingsGroups())
        for (const auto& b : g.boxes)
            if (settings.*g.setting == b.letter)
                boxes[std::string(b.name)] = true;

    const std::string& wind = settings.windSetting;
    // The check keeps the index within 0 to 8, so both lookups stay inside their three entries.
    // "h" is 7: row 2 "Strong", column 1 "Gusty". Other text checks no wind box.
    if (wind.size() == 1 && wind[0] >= 'a' && wind[0] <= 'i') {
        const auto index = static_cast<std::size_t>(wind[0] - 'a');
        boxes[std::string(windStrengthBoxes()[index / 3].name)] = true;
        boxes[std::string(windKindBoxes()[index % 3].name)] = true;
    }
}

void clickBasicSettingsBox(State::Settings& settings, BasicSettingsBoxes& boxes, std::string_view name)
{
    const auto& strength = windStrengthBoxes();
    const auto& kind = windKindBoxes();
    const bool isStrength = findBox(strength, name) != nullptr;
    const bool isKind = findBox(kind, name) != nullptr;
    const BasicSettingsGroup* g = groupOf(name);
    // An unknown name leaves before the map gains an entry for it. Past this point a box that is
    // not a wind box has a group, which the code below the wind branch relies on.
    if (!g && !isStrength && !isKind)
        return;

    const std::string key(name);
    // Clicking a group box that is already checked clears it here, but its letter is stored again
    // below and vorchecking checks it once more, so a choice cannot be clicked away.
    boxes[key] = !isChecked(boxes, name); // the click's own toggle

    if (isStrength || isKind) {
        const auto& column = isStrength ? strength : kind;
        const auto* other = checkedBox(boxes, isStrength ? kind : strength);
        // A wind letter needs both columns. With "Gusty" checked, a click on "Strong" gives 2 * 3
        // + 1 = 7, the letter "h"; with nothing checked in the other column the stored letter
        // stays.
        if (other)
            settings.windSetting = isStrength ? windLetter(name, other->name) : windLetter(other->name, name);
        clearOthers(boxes, column, name);
        vorchecking(settings, boxes);
        return;
    }

    settings.*g->setting = std::string(findBox(g->boxes, name)->letter);
    // The former choice has to be cleared here, since vorchecking would leave it checked beside
    // the new one.
    clearOthers(boxes, g->boxes, name);
    if (name == kTimeEBox) {
        seasonFromSystem(settings, boxes);
    } else if (g == &group(kSeasonGroup) && name != kSeasonFBox) {
        // Clearing "System Time, Date and Season" chooses it again while time of day is
        // "e" (vorchecking below), which puts the season back to "System".
        boxes[std::string(kTimeEBox)] = false;
    }
    vorchecking(settings, boxes);
}

// A setting added to the group table needs its line here too, or cancelling would keep the clicked
// value.
void cancelConfiguration(State::Settings& settings, const State::SavedSettings& saved)
{
    settings.timeOfDaySetting = saved.savedTimeOfDaySetting;
    settings.seasonSetting = saved.savedSeasonSetting;
    settings.cloudsSetting = saved.savedCloudsSetting;
    settings.visibilitySetting = saved.savedVisibilitySetting;
    settings.unitsSetting = saved.savedUnitsSetting;
    settings.weatherAreasSetting = saved.savedWeatherAreasSetting;
    settings.weatherConditionsSetting = saved.savedWeatherConditionsSetting;
    settings.airportSourceSetting = saved.savedAirportSourceSetting;
    settings.windSetting = saved.savedWindSetting;
    settings.turbulenceSetting = saved.savedTurbulenceSetting;
    settings.thunderstormSetting = saved.savedThunderstormSetting;
    settings.sceneryDrive = saved.savedSceneryDrive;
    settings.sceneryPath = saved.savedSceneryPath;
}

} // namespace App
