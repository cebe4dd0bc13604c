/*
 * Checks the round trip of the advanced settings from file to window view and back. A test stores
 * a settings file, loads it into the program state and the view, works the controls, saves, and
 * reads the file again. The controls differ in when they take effect: visibility, tops and
 * barometer write to the settings in memory at once, while the weather interval stays in the view
 * until it is saved.
 */
#include "app/AdvancedSettings.h"
#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "tests/common/TestServices.h"

#include <gtest/gtest.h>

using namespace App;
using namespace State;

namespace {

struct AdvancedSettingsTest : testing::Test {
    TestSupport::TestServices t;
    ProgramState state;
    AdvancedSettingsView view;

    // The defaults give a visibility code that has a text and both boxes switched on, so a test
    // names only what it varies. The assertion inside leaves just this helper when it fails, not
    // the calling test.
    void store(Value minutes, Value minimumVisibility = Value(500), Value barometer = Value("1"),
               Value tops = Value("1"))
    {
        Settings s;
        // A setting that the advanced window does not show. It is stored so that a test can see
        // saving carry it through unchanged.
        s.timeOfDaySetting = "c";
        s.weatherChangeMinutes = std::move(minutes);
        s.barometerChange = std::move(barometer);
        s.minimumVisibility = std::move(minimumVisibility);
        s.visibilityTopsLayer = std::move(tops);
        ASSERT_TRUE(writeSettingsFile(s, t.programDir / "tormel2k.cfg", t.messages));
    }
    // Reads into a fresh object, so the result is what the file holds and not what is still in
    // memory.
    Settings stored()
    {
        Settings s;
        readSettingsFile(s, t.programDir / "tormel2k.cfg");
        return s;
    }
};

} // namespace

TEST_F(AdvancedSettingsTest, StoredIntervalOf30IsShownAndSavedAgain)
{
    store(Value(30));
    loadAdvancedSettings(state, t, view);
    EXPECT_EQ(view.intervalText, "30");
    EXPECT_EQ(view.intervalBar, 30);
    EXPECT_FALSE(view.randomChange);
    EXPECT_TRUE(view.intervalBarEnabled);
    EXPECT_TRUE(view.upperTops);
    EXPECT_FALSE(view.lowerTops);
    EXPECT_TRUE(view.barometerChange);
    EXPECT_EQ(view.visibilityText, "8 km (5 mi)");
    EXPECT_EQ(view.visibilityBar, 0); // the bar never follows the stored code
    // Nothing was touched since loading, so this save must write back the same interval, and the
    // time of day along with it.
    ASSERT_TRUE(saveAdvancedSettings(state, t, view));
    EXPECT_EQ(stored().weatherChangeMinutes.number(), 30);
    EXPECT_EQ(stored().timeOfDaySetting, "c");
}

TEST_F(AdvancedSettingsTest, StoredZeroIsRandomAndClearingItGivesTen)
{
    store(Value(0));
    loadAdvancedSettings(state, t, view);
    EXPECT_TRUE(view.randomChange);
    // Random is shown as a single blank, not as an empty text or a 0.
    EXPECT_EQ(view.intervalText, " ");
    EXPECT_FALSE(view.intervalBarEnabled);
    EXPECT_FALSE(view.intervalLabelsEnabled);
    clickRandomWeatherChange(view, false);
    EXPECT_EQ(view.intervalText, "10");
    EXPECT_EQ(view.intervalBar, 10);
    EXPECT_TRUE(view.intervalBarEnabled);
    EXPECT_TRUE(view.intervalLabelsEnabled);
    // A box click afterwards keeps the interval the user set.
    chooseChangeStrength(state, view, 1);
    EXPECT_FALSE(view.randomChange);
    ASSERT_TRUE(saveAdvancedSettings(state, t, view));
    EXPECT_EQ(stored().weatherChangeMinutes.number(), 10);
}

TEST_F(AdvancedSettingsTest, NoSettingsFileShowsTheFirstChoices)
{
    // With no file to read, the view still gets a full set of choices. An interval without a value
    // counts as random, and a visibility without a code has no text.
    loadAdvancedSettings(state, t, view);
    EXPECT_TRUE(view.randomChange);
    EXPECT_TRUE(view.normalChanges);
    EXPECT_FALSE(view.significantChanges);
    EXPECT_TRUE(view.lowerTops);
    EXPECT_FALSE(view.barometerChange);
    EXPECT_EQ(view.intervalText, " ");
    EXPECT_EQ(view.visibilityText, "");
}

TEST_F(AdvancedSettingsTest, VisibilityBarStoresItsCodeAtOnceAndCancelKeepsItUntilTheNextReading)
{
    store(Value(20));
    loadAdvancedSettings(state, t, view);
    // Bar position 9 stands for code 258. No save follows, so only the settings in memory change.
    setMinimumVisibility(state, view, 9);
    EXPECT_EQ(state.settings.minimumVisibility.number(), 258);
    EXPECT_EQ(view.visibilityText, "4.8 km (3 mi)");
    // Cancel is just closing: the code stays in memory, the file keeps the old one.
    EXPECT_EQ(stored().minimumVisibility.number(), 500);
    // Reading the file again is what discards the unsaved code.
    readSettingsFile(state, t);
    EXPECT_EQ(state.settings.minimumVisibility.number(), 500);
}

TEST_F(AdvancedSettingsTest, RandomMinimumVisibilityHasItsOwnCodeThatSurvivesSaving)
{
    store(Value(20));
    loadAdvancedSettings(state, t, view);
    // Moving to 18 first makes the return to 0 a real change. Position 0 is also where loading
    // leaves the bar, so the position alone would not show that random was chosen.
    setMinimumVisibility(state, view, 18);
    setMinimumVisibility(state, view, 0);
    EXPECT_EQ(view.visibilityText, "random");
    ASSERT_TRUE(saveAdvancedSettings(state, t, view));
    EXPECT_EQ(stored().minimumVisibility.number(), kRandomMinimumVisibility);
    loadAdvancedSettings(state, t, view);
    EXPECT_EQ(view.visibilityText, "random");
    EXPECT_TRUE(isRandomMinimumVisibility(state.settings.minimumVisibility.number()));

    struct Case {
        double code;
        const char* text;
        bool random;
    };
    // Codes 6000 and 60 also count as random, while the similar looking 6 and 4000 are plain
    // distances. A code outside the table, such as 0 or 123, gives an empty text and is not
    // random.
    for (const Case& c : {Case{6000, "random", true}, Case{60, "random", true}, Case{6, "100 m (1/16 mi)", false},
                          Case{4000, "64 km (40 mi)", false}, Case{0, "", false}, Case{123, "", false}}) {
        EXPECT_EQ(minimumVisibilityText(c.code), c.text) << c.code;
        EXPECT_EQ(isRandomMinimumVisibility(c.code), c.random) << c.code;
    }
}

TEST_F(AdvancedSettingsTest, BoxesStoreTheirValuesAndStayExclusive)
{
    // Empty texts for barometer and tops are read as switched off.
    store(Value(12), Value(500), Value(""), Value(""));
    loadAdvancedSettings(state, t, view);
    EXPECT_FALSE(view.barometerChange);
    // 1 chooses the upper tops and 0 the lower ones. Each choice has to clear the other box, so
    // both directions are tried.
    chooseVisibilityTops(state, view, 1);
    EXPECT_TRUE(view.upperTops);
    EXPECT_FALSE(view.lowerTops);
    chooseVisibilityTops(state, view, 0);
    EXPECT_TRUE(view.lowerTops);
    EXPECT_FALSE(view.upperTops);
    EXPECT_EQ(state.settings.visibilityTopsLayer.number(), 0);
    chooseChangeStrength(state, view, 1);
    EXPECT_TRUE(view.significantChanges);
    EXPECT_FALSE(view.normalChanges);
    clickBarometerChange(state, view, true);
    EXPECT_EQ(state.settings.barometerChange.number(), 1);
    // Takes only the view, so the 33 reaches the settings through the save that follows.
    moveIntervalBar(view, 33);
    EXPECT_EQ(view.intervalText, "33");
    ASSERT_TRUE(saveAdvancedSettings(state, t, view));
    const Settings s = stored();
    EXPECT_EQ(s.weatherChangeMinutes.number(), 33);
    EXPECT_EQ(s.barometerChange.number(), 1);
    EXPECT_EQ(s.visibilityTopsLayer.number(), 0);

    // The change strength lives for the program run only; reopening keeps it.
    loadAdvancedSettings(state, t, view);
    EXPECT_TRUE(view.significantChanges);
}

TEST_F(AdvancedSettingsTest, IntervalOutsideTheBarPutsTheBarAtItsEnd)
{
    store(Value(50));
    loadAdvancedSettings(state, t, view);
    EXPECT_EQ(view.intervalText, "50");
    // The bar ends at 45, but the text keeps the stored 50, so the user still sees the real
    // interval.
    EXPECT_EQ(view.intervalBar, 45);
    EXPECT_FALSE(view.randomChange);
}
