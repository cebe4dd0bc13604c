/*
 * Checks how the basic settings window keeps its boxes and the setting letters in step. Opening
 * the window derives the checked boxes from the letters and may already correct a letter; each
 * click then updates both for its group. Cancel copies back the letters remembered from the last
 * reading or saving, so the order of reading, clicking, saving and cancelling decides which
 * letters survive.
 */
#include "app/BasicSettings.h"
#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "state/SettingsFile.h"
#include "tests/common/TestServices.h"

#include <gtest/gtest.h>

using namespace App;
using namespace State;

namespace {

// Names come out in the order of the container, which sorts them as text: Check43 stands before
// Check5. The expected lists have to be written in that order.
std::vector<std::string> checked(const BasicSettingsBoxes& boxes)
{
    std::vector<std::string> names;
    for (const auto& [name, on] : boxes)
        if (on)
            names.push_back(name);
    return names;
}

// Uses find so that asking for a box does not add it; a box that is not there counts as unchecked.
bool on(const BasicSettingsBoxes& boxes, const std::string& name)
{
    const auto it = boxes.find(name);
    return it != boxes.end() && it->second;
}

} // namespace

TEST(BasicSettings, ClickSequencesStoreTheirLetters)
{
    struct Case {
        const char* name;
        Settings before;
        std::vector<std::string> clicks;
        // The letters expected after the last click, in the order in which the loop compares them.
        std::string time, season, wind, airports, clouds;
        std::vector<std::string> checkedAfter; // the boxes of the groups looked at
    };
    // Clouds are fixed at b, which is why Check43 appears in the expected lists until a case
    // clicks another cloud box.
    auto with = [](std::string time, std::string season, std::string wind, std::string airports) {
        Settings s;
        s.timeOfDaySetting = std::move(time);
        s.seasonSetting = std::move(season);
        s.windSetting = std::move(wind);
        s.airportSourceSetting = std::move(airports);
        s.cloudsSetting = "b";
        return s;
    };
    // Wind letters combine a strength and a kind. From e, moderate and gusty, Strong alone keeps
    // gusty and gives h; Steady after it gives g. With an empty wind letter one click is not
    // enough: Strong is checked, but the letter stays empty until a kind is chosen as well. Time e
    // forces season f, already on opening, and a click on Winter has no effect until another time
    // is chosen. Leaving time e does not bring the earlier season back.
    const std::vector<Case> cases = {
        {"opening with time e moves the season to System",
         with("e", "c", "a", "b"),
         {},
         "e",
         "f",
         "a",
         "b",
         "b",
         {"Check21", "Check22", "Check38", "Check43", "Check48", "Check49"}},
        {"Winter while time e and season f changes nothing",
         with("e", "f", "a", "b"),
         {"Check5"},
         "e",
         "f",
         "a",
         "b",
         "b",
         {"Check21", "Check22", "Check38", "Check43", "Check48", "Check49"}},
        {"System Time, Date and Season moves Summer to System",
         with("a", "c", "a", "b"),
         {"Check49"},
         "e",
         "f",
         "a",
         "b",
         "b",
         {"Check21", "Check22", "Check38", "Check43", "Check48", "Check49"}},
        {"Day after time e keeps the season f",
         with("e", "f", "a", "b"),
         {"Check1"},
         "a",
         "f",
         "a",
         "b",
         "b",
         {"Check1", "Check21", "Check22", "Check38", "Check43", "Check48"}},
        {"then Winter chooses winter",
         with("e", "f", "a", "b"),
         {"Check1", "Check5"},
         "a",
         "a",
         "a",
         "b",
         "b",
         {"Check1", "Check21", "Check22", "Check38", "Check43", "Check5"}},
        {"Strong then Steady from moderate gusty",
         with("a", "a", "e", "b"),
         {"Check20", "Check22"},
         "a",
         "a",
         "g",
         "b",
         "b",
         {"Check1", "Check20", "Check22", "Check38", "Check43", "Check5"}},
        {"Strong alone from moderate gusty",
         with("a", "a", "e", "b"),
         {"Check20"},
         "a",
         "a",
         "h",
         "b",
         "b",
         {"Check1", "Check20", "Check23", "Check38", "Check43", "Check5"}},
        {"empty wind: Strong is checked, the letter stays empty",
         with("a", "a", "", "b"),
         {"Check20"},
         "a",
         "a",
         "",
         "b",
         "b",
         {"Check1", "Check20", "Check38", "Check43", "Check5"}},
        {"empty wind: Strong then Gusty gives h",
         with("a", "a", "", "b"),
         {"Check20", "Check23"},
         "a",
         "a",
         "h",
         "b",
         "b",
         {"Check1", "Check20", "Check23", "Check38", "Check43", "Check5"}},
        {"airport a shows no box; Check39 stores c",
         with("a", "a", "a", "a"),
         {"Check39"},
         "a",
         "a",
         "a",
         "c",
         "b",
         {"Check1", "Check21", "Check22", "Check39", "Check43", "Check5"}},
        {"clicking the checked box keeps it",
         with("a", "a", "a", "b"),
         {"Check43", "Check21"},
         "a",
         "a",
         "a",
         "b",
         "b",
         {"Check1", "Check21", "Check22", "Check38", "Check43", "Check5"}},
        {"a cloud choice clears the other cloud box",
         with("a", "a", "a", "b"),
         {"Check45"},
         "a",
         "a",
         "a",
         "b",
         "d",
         {"Check1", "Check21", "Check22", "Check38", "Check45", "Check5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a copy, because opening and clicking both change the letters.
        Settings s = c.before;
        BasicSettingsBoxes boxes;
        // Has to run before the clicks, since it fills the boxes they start from. In the first
        // case it is the only step and still turns season c into f.
        vorchecking(s, boxes);
        for (const auto& click : c.clicks)
            clickBasicSettingsBox(s, boxes, click);
        EXPECT_EQ(s.timeOfDaySetting, c.time);
        EXPECT_EQ(s.seasonSetting, c.season);
        EXPECT_EQ(s.windSetting, c.wind);
        EXPECT_EQ(s.airportSourceSetting, c.airports);
        EXPECT_EQ(s.cloudsSetting, c.clouds);
        // Comparing the whole list of checked boxes also catches one that should have been cleared
        // and was not.
        EXPECT_EQ(checked(boxes), c.checkedAfter);
    }
}

TEST(BasicSettings, AirportSettingAChecksNoVisibleBox)
{
    Settings s;
    // The letter a is a valid stored value with no box of its own, so neither airport box may be
    // checked for it.
    s.airportSourceSetting = "a";
    BasicSettingsBoxes boxes;
    vorchecking(s, boxes);
    EXPECT_FALSE(on(boxes, "Check38"));
    EXPECT_FALSE(on(boxes, "Check39"));
}

TEST(BasicSettings, EveryLetterOfTheWindTableHasItsTwoBoxes)
{
    // Both arrays follow the order of the letters: three kinds for the first strength, then three
    // for the second, and so on. The letter's index divided by 3 gives the strength and the
    // remainder gives the kind.
    const char* strength[] = {"Check21", "Check19", "Check20"};
    const char* kind[] = {"Check22", "Check23", "Check41"};
    for (int i = 0; i < 9; ++i) {
        Settings s;
        // For i = 5 the letter is f; 5 / 3 = 1 picks Check19 and 5 % 3 = 2 picks Check41.
        s.windSetting = std::string(1, static_cast<char>('a' + i));
        BasicSettingsBoxes boxes;
        vorchecking(s, boxes);
        // The other settings are left unset and check no boxes, so exactly these two names are
        // expected.
        EXPECT_EQ(checked(boxes), (std::vector<std::string>{strength[i / 3], kind[i % 3]})) << s.windSetting;
        // The way back: the two boxes must give the letter they were derived from.
        EXPECT_EQ(windLetter(strength[i / 3], kind[i % 3]), s.windSetting);
    }
}

TEST(BasicSettings, CancelRestoresTheLettersOfTheLastReadingAndSaveTakesThemAgain)
{
    TestSupport::TestServices t;
    ProgramState state;
    Settings stored;
    stored.timeOfDaySetting = "a";
    stored.thunderstormSetting = "b";
    stored.sceneryPath = "C:\\FS2000\\Scenery";
    stored.minimumVisibility = Value(500);
    ASSERT_TRUE(writeSettingsFile(stored, t.programDir / "tormel2k.cfg", t.messages));
    // Reading through the program state also fills savedSettings, which Cancel needs as its
    // source.
    readSettingsFile(state, t);

    BasicSettingsBoxes boxes;
    vorchecking(state.settings, boxes);
    clickBasicSettingsBox(state.settings, boxes, "Check2");  // night
    clickBasicSettingsBox(state.settings, boxes, "Check34"); // always thunderstorms
    state.settings.sceneryPath = "D:\\Other";
    state.settings.minimumVisibility = Value(13); // an advanced setting: Cancel leaves it
    // Takes back the basic letters and the scenery path only. The minimum visibility stays at 13,
    // so this is not a copy of the whole settings object.
    cancelConfiguration(state.settings, state.savedSettings);
    EXPECT_EQ(state.settings.timeOfDaySetting, "a");
    EXPECT_EQ(state.settings.thunderstormSetting, "b");
    EXPECT_EQ(state.settings.sceneryPath, "C:\\FS2000\\Scenery");
    EXPECT_EQ(state.settings.minimumVisibility.number(), 13);

    // Save, then Cancel without a reading in between: the saved letters stay.
    clickBasicSettingsBox(state.settings, boxes, "Check2");
    // Saving through the program state renews the remembered letters too. Without that, the Cancel
    // below would go back to a, the letter of the last reading, and not to the saved b.
    ASSERT_TRUE(writeSettingsFile(state, t));
    // An unsaved click on top of the saved state, so that Cancel has something to undo.
    clickBasicSettingsBox(state.settings, boxes, "Check4");
    cancelConfiguration(state.settings, state.savedSettings);
    EXPECT_EQ(state.settings.timeOfDaySetting, "b");
    Settings reread;
    // Confirms that the file agrees with the memory after the Cancel: the letter b was really
    // written.
    readSettingsFile(reread, t.programDir / "tormel2k.cfg");
    EXPECT_EQ(reread.timeOfDaySetting, "b");
}

TEST(BasicSettings, UnknownBoxChangesNothing)
{
    Settings s;
    s.timeOfDaySetting = "a";
    BasicSettingsBoxes boxes;
    vorchecking(s, boxes);
    // Comparing with this copy would also reveal a new entry for the unknown name, even an
    // unchecked one.
    const auto before = boxes;
    clickBasicSettingsBox(s, boxes, "Check99");
    EXPECT_EQ(boxes, before);
    EXPECT_EQ(s.timeOfDaySetting, "a");
}
