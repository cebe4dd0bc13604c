/*
 * Exercises reading and writing of the settings file, a list of 21 header and value pairs whose
 * meaning depends on their position. The fixture's tests put text into a temporary folder, read it
 * into Settings and in some calls SavedSettings too, then compare the fields or write them back
 * and compare the file text. On the way in, minimumVisibility turns from text into a number, which
 * changes how it is written out again. The last test takes the same path through ProgramState and
 * the service object instead of an explicit file path.
 */
#include "state/SettingsFile.h"
#include "state/ProgramState.h"
#include "state/SettingsFileLayout.h"
#include "tests/common/TestServices.h"
#include "platform/Messages.h"
#include "tests/common/LineEnds.h"
#include "tests/common/TempDir.h"
#include "tests/common/PlatformFakes.h"

#include <gtest/gtest.h>

using namespace State;
using TestSupport::crlf;
using TestSupport::fileText;

namespace {

// The value lines of a typical installation, in pair order; pairs 9 and 10 are reserved.
std::vector<std::string> standardLines()
{
    // Pair n has its header at index 2n-2 and its value at 2n-1. The tests rely on this: pair 18,
    // the minimum visibility, has its value at index 35, and the first 20 entries are pairs 1 to
    // 10. Inserting or moving a pair shifts these indices.
    return {"[Time of day]",
            "c",
            "[Season]",
            "f",
            "[Wind]",
            "d",
            "[Haze]",
            "b",
            "[Measure]",
            "b",
            "[Zones]",
            "c",
            "[Difficulty]",
            "a",
            "[Departure Airport]",
            "b",
            "[Reserved 1]",
            "x1",
            "[Reserved 2]",
            "",
            "[Wind Type]",
            "c",
            "[Turbulence]",
            "d",
            "[Thunderstorm]",
            "b",
            "[BGL-Drive]",
            "c:",
            "[BGL-Path]",
            "C:\\FS2000\\Scenery\\Germany",
            "[Weather Update Minutes]",
            "5",
            "[Barometer Update]",
            "1",
            "[Minimum visibility]",
            " 258 ",
            "[Main FS Directory]",
            "C:\\FS2000",
            "[Tormel2000file]",
            "C:\\FS2000\\pilots\\tormel.wx",
            "[Top of visibility]",
            "0"};
}

// GoogleTest builds a new fixture for each test, so the folder and the recorded messages start
// fresh. dir must stay declared before file, because members are initialised in declaration order.
// The settings file does not exist until a test writes it.
struct SettingsFileTest : testing::Test {
    TestSupport::TempDir dir;
    std::filesystem::path file = dir / "tormel2k.cfg";
    Platform::RecordingMessages messages;
};

} // namespace

// Headers and field names do not match one to one: cloudsSetting expects the "d" under [Wind],
// while windSetting expects the "c" under [Wind Type].
TEST_F(SettingsFileTest, ReadsEveryPairByPosition)
{
    dir.write("tormel2k.cfg", crlf(standardLines()));
    Settings s;
    SavedSettings saved;
    readSettingsFile(s, saved, file);
    EXPECT_EQ(s.timeOfDaySetting, "c");
    EXPECT_EQ(s.seasonSetting, "f");
    EXPECT_EQ(s.cloudsSetting, "d");
    EXPECT_EQ(s.airportSourceSetting, "b");
    EXPECT_EQ(s.reservedLines, (std::array<std::string, 4>{"[Reserved 1]", "x1", "[Reserved 2]", ""}));
    EXPECT_EQ(s.windSetting, "c");
    EXPECT_EQ(s.thunderstormSetting, "b");
    EXPECT_EQ(s.sceneryDrive, "c:");
    EXPECT_EQ(s.sceneryPath, "C:\\FS2000\\Scenery\\Germany");
    // The kind of a Value matters as well as its content: the update minutes stay the text "5",
    // while " 258 " becomes the number 258, and the writer formats the two kinds differently.
    EXPECT_TRUE(s.weatherChangeMinutes.isText());
    EXPECT_EQ(s.weatherChangeMinutes.text(), "5");
    EXPECT_TRUE(s.minimumVisibility.isNumber());
    EXPECT_EQ(s.minimumVisibility.number(), 258);
    EXPECT_EQ(s.simulatorFolder, "C:\\FS2000");
    EXPECT_EQ(s.weatherFilePath, "C:\\FS2000\\pilots\\tormel.wx");
    EXPECT_EQ(s.visibilityTopsLayer.text(), "0");
    EXPECT_EQ(saved.savedSeasonSetting, "f");
    EXPECT_EQ(saved.savedAirportSourceSetting, "b");
    EXPECT_EQ(saved.savedThunderstormSetting, "b");
    EXPECT_EQ(saved.savedSceneryPath, "C:\\FS2000\\Scenery\\Germany");
}

TEST_F(SettingsFileTest, HeaderTextsAreNotCompared)
{
    auto lines = standardLines();
    // Steps of two change the header entries 0 to 40 and leave the values alone, so both reads
    // must give equal settings.
    for (std::size_t i = 0; i < lines.size(); i += 2)
        lines[i] = "whatever " + std::to_string(i);
    dir.write("tormel2k.cfg", crlf(standardLines()));
    Settings standard;
    readSettingsFile(standard, file);
    dir.write("tormel2k.cfg", crlf(lines));
    Settings other;
    readSettingsFile(other, file);
    standard.reservedLines = other.reservedLines = {}; // the reserved headers are stored as read
    EXPECT_EQ(other, standard);
}

TEST_F(SettingsFileTest, ShortOrUnreadableFilesLeaveTheRestAsItWas)
{
    // These three values differ from those in standardLines(), so a field overwritten by mistake
    // would show.
    Settings before;
    before.windSetting = "i";
    before.simulatorFolder = "D:\\old";
    before.visibilityTopsLayer = Value(1);

    struct Case {
        const char* name;
        std::string contents; // empty: no file at all
        bool pairsOneToTenRead;
    };
    auto twenty = standardLines();
    // Twenty lines end with the value of pair 10; windSetting, from pair 11, is the first checked
    // field left without a line.
    twenty.resize(20);
    const Case cases[] = {
        {"20 lines", crlf(twenty), true},
        {"no file", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the file of the previous case would still be there for the "no file" case.
        std::filesystem::remove(file);
        if (!c.contents.empty())
            dir.write("tormel2k.cfg", c.contents);
        Settings s = before;
        SavedSettings saved;
        saved.savedWindSetting = "stale";
        readSettingsFile(s, saved, file);
        EXPECT_EQ(s.timeOfDaySetting, c.pairsOneToTenRead ? "c" : "");
        EXPECT_EQ(s.airportSourceSetting, c.pairsOneToTenRead ? "b" : "");
        EXPECT_EQ(s.reservedLines[3], "");
        EXPECT_EQ(s.windSetting, "i");
        EXPECT_EQ(s.simulatorFolder, "D:\\old");
        EXPECT_EQ(s.visibilityTopsLayer, Value(1));
        // Pair 18 is absent in both cases, yet the field ends as the number 0 and not as an empty
        // Value.
        EXPECT_TRUE(s.minimumVisibility.isNumber());
        EXPECT_EQ(s.minimumVisibility.number(), 0);
        EXPECT_EQ(saved.savedWindSetting, "i"); // copies are taken all the same
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST_F(SettingsFileTest, NoFileAtProgramStartLeavesEveryFieldEmpty)
{
    Settings s;
    readSettingsFile(s, file);
    Settings expected;
    // The conversion to a number runs even without a file, so this is the one field that differs
    // from a default Settings.
    expected.minimumVisibility = Value(0);
    EXPECT_EQ(s, expected);
    EXPECT_TRUE(s.weatherChangeMinutes.isEmpty());
}

TEST_F(SettingsFileTest, MinimumVisibilityTakesTheLeadingNumber)
{
    // Leading blanks are skipped and reading stops at the first character that cannot continue the
    // number, so "  25x" gives 25. Text without a leading number gives 0.
    const std::pair<const char*, double> cases[] = {{" 258 ", 258}, {"258", 258}, {"abc", 0}, {"", 0}, {"  25x", 25}};
    for (const auto& [text, expected] : cases) {
        auto lines = standardLines();
        lines[35] = text;
        dir.write("tormel2k.cfg", crlf(lines));
        Settings s;
        readSettingsFile(s, file);
        EXPECT_EQ(s.minimumVisibility.number(), expected) << '"' << text << '"';
    }
}

TEST_F(SettingsFileTest, WriteAfterReadReproducesTheFile)
{
    auto lines = standardLines();
    // The value goes in without blanks, is held as the number 258 and comes out with a blank on
    // either side, so this one line differs from the input.
    lines[35] = "258";
    dir.write("tormel2k.cfg", crlf(lines));
    Settings s;
    readSettingsFile(s, file);
    ASSERT_TRUE(writeSettingsFile(s, file, messages));
    lines[35] = " 258 "; // the number form
    EXPECT_EQ(fileText(file), crlf(lines));
    EXPECT_TRUE(messages.shown().empty());
}

// A file saved by an editor on Linux (LF alone), with lone CRs, or with a mix of the
// three line ends reads as the CR LF file does; written back, every line ends in CR LF.
TEST_F(SettingsFileTest, EveryLineEndReadsAsCrLfAndIsWrittenAsCrLf)
{
    dir.write("tormel2k.cfg", crlf(standardLines()));
    Settings expected;
    SavedSettings expectedSaved;
    readSettingsFile(expected, expectedSaved, file);
    auto written = standardLines();
    written[35] = " 258 ";
    for (const auto ends : TestSupport::kEveryLineEnd) {
        SCOPED_TRACE(TestSupport::lineEndsName(ends));
        // Each round must write its own input, because the write further down leaves the file with
        // CR LF ends.
        dir.write("tormel2k.cfg", TestSupport::withLineEnds(standardLines(), ends));
        Settings s;
        SavedSettings saved;
        readSettingsFile(s, saved, file);
        EXPECT_EQ(s, expected);
        EXPECT_EQ(saved, expectedSaved);
        EXPECT_EQ(s.simulatorFolder, "C:\\FS2000");
        ASSERT_TRUE(writeSettingsFile(s, file, messages));
        EXPECT_EQ(fileText(file), crlf(written));
    }
}

TEST_F(SettingsFileTest, ReservedLinesComeBackWhateverTheyHold)
{
    // The four entries are the header and value of pair 9, then of pair 10. They must survive
    // untrimmed and unconverted: " 5 " stays text here, unlike a minimum visibility.
    const std::array<std::string, 4> cases[] = {{"", "", "", ""},
                                                {"[Old Key]", "  spaced  ", "\t", "[x]"},
                                                {"a,b", "C:\\x", "-", " 5 "}};
    for (const auto& reserved : cases) {
        Settings s;
        s.reservedLines = reserved;
        ASSERT_TRUE(writeSettingsFile(s, file, messages));
        Settings back;
        readSettingsFile(back, file);
        EXPECT_EQ(back.reservedLines, reserved);
    }
}

TEST_F(SettingsFileTest, NumbersWrittenWithBlanksAndEmptyValuesAsEmptyLines)
{
    // A number is written with a trailing blank and a leading one, whose place a minus sign takes:
    // 12 gives " 12 " and -1 gives "-1 ". Value("1") holds text and is written as it stands.
    Settings s;
    s.weatherChangeMinutes = Value(12);
    s.barometerChange = Value("1");
    s.minimumVisibility = Value(4000);
    s.visibilityTopsLayer = Value(-1);
    ASSERT_TRUE(writeSettingsFile(s, file, messages));
    const auto written = settingsFileLines(s);
    // ASSERT ends the test on a wrong size, since the indices up to 41 below would otherwise run
    // past the end.
    ASSERT_EQ(written.size(), SettingsFileLayout::kLineCount);
    EXPECT_EQ(written[0], "[Time of day]");
    EXPECT_EQ(written[1], "");
    EXPECT_EQ(written[31], " 12 ");
    EXPECT_EQ(written[33], "1");
    EXPECT_EQ(written[35], " 4000 ");
    EXPECT_EQ(written[40], "[Top of visibility]");
    EXPECT_EQ(written[41], "-1 ");
    EXPECT_EQ(fileText(file), crlf(written));
}

TEST_F(SettingsFileTest, FailedWriteKeepsTheOldFileAndSaysSo)
{
    dir.write("tormel2k.cfg", crlf(standardLines()));
    Settings s;
    readSettingsFile(s, file);
    // Memory now holds "a" while the file holds "c", which lets the later checks tell the two
    // apart.
    s.timeOfDaySetting = "a";

    // The folder cannot take the temporary file: replace it by a file of that name.
    const std::filesystem::path blocked = dir / "blocked";
    dir.write("blocked", "not a folder");
    EXPECT_FALSE(writeSettingsFile(s, blocked / "tormel2k.cfg", messages));
    // The count must be settled before last() is used, and it also shows that one failed write
    // gives one message.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().icon, Platform::MessageIcon::Exclamation);
    EXPECT_EQ(messages.last().title, "TORMEL 2000 (Version 1.1)");
    EXPECT_EQ(s.timeOfDaySetting, "a"); // the value in memory stays

    // The settings file itself is a folder now: it is not replaced.
    std::filesystem::remove(file);
    // The folder stays empty, so the plain remove() below can take it away again.
    std::filesystem::create_directory(file);
    EXPECT_FALSE(writeSettingsFile(s, file, messages));
    EXPECT_TRUE(std::filesystem::is_directory(file));
    std::filesystem::remove(file);

    // The file says "c" again, so reading back "a" proves that the write replaced it.
    dir.write("tormel2k.cfg", crlf(standardLines()));
    // ... and a working write still replaces the whole file.
    ASSERT_TRUE(writeSettingsFile(s, file, messages));
    Settings back;
    readSettingsFile(back, file);
    EXPECT_EQ(back.timeOfDaySetting, "a");
}

TEST(ProgramSettings, LiveInTheProgramFolderWhateverTheWorkingFolder)
{
    TestSupport::TestServices t;
    TestSupport::TempDir elsewhere;
    const auto previous = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it has to be restored before later tests
    // run. The checks in between use EXPECT, which carries on after a failure; a failing ASSERT
    // would return before the restore.
    std::filesystem::current_path(elsewhere.path());
    t.programDir.write("tormel2k.cfg", crlf(standardLines()));
    ProgramState state;
    readSettingsFile(state, t);
    EXPECT_EQ(state.settings.simulatorFolder, "C:\\FS2000");
    EXPECT_EQ(state.savedSettings.savedCloudsSetting, "d");
    state.settings.cloudsSetting = "a";
    EXPECT_TRUE(writeSettingsFile(state, t));
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "tormel2k.cfg"));
    std::filesystem::current_path(previous);
    // A fresh state shows that "a" came from the file, for both the setting and its saved copy.
    ProgramState back;
    readSettingsFile(back, t);
    EXPECT_EQ(back.settings.cloudsSetting, "a");
    EXPECT_EQ(back.savedSettings.savedCloudsSetting, "a");
}
