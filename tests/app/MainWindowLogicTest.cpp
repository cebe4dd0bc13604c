/*
 * Exercises the decisions behind the main window's start-up and buttons with no widget involved. A
 * fake window port notes the calls it gets, while the test services supply recorded messages,
 * temporary folders for the program and drive C, and an exit that can be queried. A typical test
 * stores a settings file, calls one function, then compares the calls, the messages, the state in
 * memory and the files on disk. Settings can differ between file and memory, and several tests set
 * them apart on purpose to show which one a mode goes by.
 */
#include "app/MainWindowLogic.h"
#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "platform/Files.h"
#include "tests/common/LineEnds.h"
#include "tests/common/TestServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>

using namespace App;
using namespace State;
using Platform::MessageAnswer;
using Platform::MessageButtons;
using Platform::MessageIcon;

namespace {

// Records what the core did to the windows; each mode window can be taken out of the program.
struct FakeMainWindow final : MainWindowPort {
    // Kept in order of arrival, so comparing the whole list checks the sequence and also that
    // nothing else was called.
    std::vector<std::string> calls;
    // This flag and the next are what the matching open method returns; false plays a program
    // without that window. The call is recorded all the same, so a refused attempt still shows in
    // the list.
    bool hasSourceFileDialog = true;
    bool hasAirportWindow = true;
    bool failOpeningAirportWindow = false;
    std::filesystem::path picture;

    void centreMainWindow() override { calls.push_back("centre"); }
    void hideMainWindow() override { calls.push_back("hide"); }
    void closeMainWindow() override { calls.push_back("close"); }
    bool loadBackgroundPicture(const std::filesystem::path& file) override
    {
        picture = file;
        calls.push_back("picture");
        // Existence is enough here and nothing is decoded, which is why a test can use a text file
        // as the picture.
        return std::filesystem::exists(file);
    }
    bool openSourceFileDialog() override
    {
        calls.push_back("sourceFileDialog");
        return hasSourceFileDialog;
    }
    bool openAirportInformationWindow() override
    {
        // Thrown before the call is recorded, so a failed opening leaves no "airportWindow" in the
        // list.
        if (failOpeningAirportWindow)
            throw std::runtime_error("scenery folder list failed");
        calls.push_back("airportWindow");
        return hasAirportWindow;
    }
    bool loadAirportInformationWindowHidden() override
    {
        calls.push_back("airportWindowHidden");
        return true;
    }
    bool prepareChangingWeatherRoute() override
    {
        calls.push_back("beidepaira");
        return true;
    }
    bool openLiveWeatherWindow() override
    {
        calls.push_back("liveWindow");
        return true;
    }
};

struct MainWindowLogicTest : testing::Test {
    TestSupport::TestServices t;
    ProgramState state;
    FakeMainWindow window;

    // The weather path is built from the folder: "C:\\FS2000" gives
    // "C:\\FS2000\\pilots\\tormel.wx", and an empty folder gives a path that starts with a
    // backslash and has no drive. The helper returns void because a fatal assertion leaves its
    // function by a plain return.
    void storeSettings(const std::string& airportSource, const std::string& simulatorFolder = "C:\\FS2000")
    {
        Settings s;
        s.airportSourceSetting = airportSource;
        s.simulatorFolder = simulatorFolder;
        s.weatherFilePath = simulatorFolder + "\\pilots\\tormel.wx";
        ASSERT_TRUE(writeSettingsFile(s, t.programDir / "tormel2k.cfg", t.messages));
    }
    std::string storedAirportSource()
    {
        // A fresh object, so the letter comes from the file and not from the state in memory.
        Settings s;
        readSettingsFile(s, t.programDir / "tormel2k.cfg");
        return s.airportSourceSetting;
    }
};

} // namespace

TEST_F(MainWindowLogicTest, StartUpWithTheFlightFileShowsTheWindowAndNoMessage)
{
    storeSettings("b");
    t.driveC.write("FS2000/Pilots/TORMEL.FLT", "[sim]\r\n"); // capitalised as copied from Windows
    t.programDir.write("tbg20002.jpg", "picture");
    // Both flags are set as if left over from an earlier run; starting from 0, the test could not
    // tell a reset from no change.
    state.runState.changingWeatherActive = 1;
    state.runState.storeForChangingWeather = 1;

    EXPECT_TRUE(startMainWindow(state, t, window));
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_EQ(window.calls, (std::vector<std::string>{"centre", "picture"}));
    EXPECT_EQ(window.picture, t.programDir / "tbg20002.jpg");
    EXPECT_EQ(state.fileSelection.airportDatabaseName, "airporta.tmd");
    EXPECT_EQ(state.runState.simulatorGeneration, 2);
    EXPECT_EQ(state.runState.changingWeatherActive, 0);
    EXPECT_EQ(state.runState.storeForChangingWeather, 0);
    EXPECT_EQ(state.settings.airportSourceSetting, "b");
    // The saved copy has to follow the file read at start-up, since it is what a Cancel goes back
    // to.
    EXPECT_EQ(state.savedSettings.savedAirportSourceSetting, "b");
}

TEST_F(MainWindowLogicTest, StartUpWithoutTheFlightFileSendsTheUserToTheChooser)
{
    storeSettings("b"); // no flight file, no picture
    // False tells the caller not to show the main window, as the chooser has taken its place.
    EXPECT_FALSE(startMainWindow(state, t, window));
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text,
              "You must have a file named TORMEL.FLT in your Flight Simulator's PILOTS folder! You may now create "
              "such a file....");
    EXPECT_EQ(t.messages.last().title, "TORMEL 2000 (Version 1.1)");
    EXPECT_EQ(t.messages.last().icon, MessageIcon::Exclamation);
    EXPECT_EQ(t.messages.last().buttons, MessageButtons::Ok);
    // The hiding comes after the chooser has opened, so a chooser that cannot open leaves the
    // window up. The picture is tried even for a hidden window, which appears again later.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"centre", "sourceFileDialog", "hide", "picture"}));
    EXPECT_EQ(state.runState.simulatorGeneration, 2);
}

// A settings file saved with LF alone (an editor on Linux), lone CRs or a mix names the
// simulator folder as the CR LF file does: the start finds the flight file and asks for
// no other.
TEST_F(MainWindowLogicTest, StartUpReadsTheSettingsFileWhateverItsLineEnds)
{
    storeSettings("b", "C:\\Sim");
    t.driveC.write("Sim/pilots/tormel.flt", "[sim]\r\n");
    // The lines are taken from a file the program wrote itself, then joined again with the line
    // ends of the current round.
    const auto lines = Platform::readTextLines(t.programDir / "tormel2k.cfg").value();
    for (const auto ends : TestSupport::kEveryLineEnd) {
        SCOPED_TRACE(TestSupport::lineEndsName(ends));
        t.programDir.write("tormel2k.cfg", TestSupport::withLineEnds(lines, ends));
        // State and window are new in every round, so a value read in an earlier round cannot hide
        // a failed read in this one.
        ProgramState fresh;
        FakeMainWindow shown;
        EXPECT_TRUE(startMainWindow(fresh, t, shown));
        EXPECT_EQ(shown.calls, (std::vector<std::string>{"centre", "picture"}));
        EXPECT_EQ(fresh.settings.simulatorFolder, "C:\\Sim");
        EXPECT_EQ(fresh.settings.weatherFilePath, "C:\\Sim\\pilots\\tormel.wx");
        EXPECT_EQ(fresh.settings.airportSourceSetting, "b");
    }
    // Checked once after the loop, as the messages of all rounds collect in the same list.
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(MainWindowLogicTest, StartUpWithNoChooserInTheProgramKeepsTheWindowShown)
{
    window.hasSourceFileDialog = false;
    // With the chooser refused there is no "hide" in the list and the result is true; otherwise
    // the user would be left with no window at all.
    EXPECT_TRUE(startMainWindow(state, t, window)); // no settings file at all
    EXPECT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"centre", "sourceFileDialog", "picture"}));
}

TEST_F(MainWindowLogicTest, EmptySimulatorFolderLooksAtTheRootOfTheCurrentDrive)
{
    storeSettings("b", "");
    // The path made from an empty folder has no drive letter, so it is looked up from the root of
    // the current drive, which is the test's drive C.
    t.driveC.write("pilots/tormel.flt", "[sim]\r\n");
    EXPECT_TRUE(startMainWindow(state, t, window));
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(MainWindowLogicTest, CreateWeatherOpensTheAirportWindowUnlessTheSettingIsA)
{
    storeSettings("a");
    // The values 1, 3 and 1 play the leftovers of an earlier run. They must be reset even though
    // the setting "a" then opens no window.
    state.runState.realWeatherMode = 1;
    state.decodedReport.airportsSelected = 3;
    state.runState.initialCloudsSent = 1;
    createWeather(state, t, window);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_EQ(state.runState.realWeatherMode, 0);
    EXPECT_EQ(state.decodedReport.airportsSelected, 0);
    EXPECT_EQ(state.runState.initialCloudsSent, 0);

    // The settings file is read again: its "c" counts, not the "a" in memory.
    storeSettings("c");
    createWeather(state, t, window);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"airportWindow"}));
    EXPECT_EQ(state.settings.airportSourceSetting, "c");
}

TEST_F(MainWindowLogicTest, CreateWeatherEndsTheProgramOnAnUnexpectedFailure)
{
    storeSettings("b");
    window.failOpeningAirportWindow = true;
    // The window's own exception does not reach the caller. It is turned into a message, the
    // program is asked to end, and ProgramEnded unwinds the call so that nothing after it runs.
    EXPECT_THROW(createWeather(state, t, window), Platform::ProgramEnded);
    EXPECT_TRUE(t.appExit.ended());
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().title, "");
    EXPECT_EQ(t.messages.last().icon, MessageIcon::Exclamation);
    EXPECT_NE(t.messages.last().text.find("will end now"), std::string::npos);
}

TEST_F(MainWindowLogicTest, RealWeatherUsesTheSettingsInMemoryAndWarnsWithA)
{
    storeSettings("b"); // not read again by this mode
    // File and memory disagree on purpose: the warning belongs to "a", so its appearance shows
    // that memory was used.
    state.settings.airportSourceSetting = "a";
    t.programDir.write("temp.rwx", "old reports");
    state.decodedReport.firstAirportWritten = 1;
    state.decodedReport.reportsLoaded = 1;
    startRealWeather(state, t, window);
    // Reports of an earlier run must be gone before new ones are loaded, and the two report flags
    // below are reset for the same reason.
    EXPECT_FALSE(std::filesystem::exists(t.programDir / "temp.rwx"));
    // The warning does not stop the mode; the airport window opens as well.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"airportWindow"}));
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text,
              "With Real Weather you must have departure and destination airports! Please change configuration!");
    EXPECT_EQ(t.messages.last().title, "");
    EXPECT_EQ(t.messages.last().icon, MessageIcon::Exclamation);
    EXPECT_EQ(state.runState.realWeatherMode, 1);
    EXPECT_EQ(state.decodedReport.firstAirportWritten, 0);
    EXPECT_EQ(state.decodedReport.reportsLoaded, 0);

    // No work file and setting "b": no message at all.
    t.messages.clear();
    // The first call deleted the work file, so this one also covers a start with nothing to
    // delete.
    state.settings.airportSourceSetting = "b";
    startRealWeather(state, t, window);
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(MainWindowLogicTest, ChangingWeatherStoresAAndKeepsTheUsersSetting)
{
    storeSettings("c");
    // Three letters keep the sources apart: "c" in the file, "b" in memory and "a" as the result.
    // A saved source of "b" would mean that the file had not been read again.
    state.settings.airportSourceSetting = "b"; // unsaved; the file counts
    createChangingWeather(state, t, window);
    // The main window closes first; the airport window is then loaded hidden, the route prepared,
    // and the live window opened last.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"close", "airportWindowHidden", "beidepaira", "liveWindow"}));
    // The user's letter has to be kept here, because "a" now replaces it both in memory and in the
    // file.
    EXPECT_EQ(state.runState.savedAirportSource, "c");
    EXPECT_EQ(state.settings.airportSourceSetting, "a");
    EXPECT_EQ(storedAirportSource(), "a");
    EXPECT_EQ(state.runState.changingWeatherMode, 1);
    EXPECT_EQ(state.runState.changingWeatherRun, 1);
    // The copies follow the save, so a later Cancel cannot bring back the older letter.
    EXPECT_EQ(state.savedSettings.savedAirportSourceSetting, "a");
}

TEST_F(MainWindowLogicTest, EmergencyNoDoesNothing)
{
    storeSettings("b");
    const auto weather = t.driveC.write("FS2000/pilots/tormel.wx", "records");
    // Answers are queued before the call, since the question is asked and answered inside it.
    t.messages.answerNext(MessageAnswer::No);
    clearAllWeather(state, t);
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().title, "TORMEL 2000 (Version 1.1)");
    EXPECT_EQ(t.messages.last().icon, MessageIcon::None);
    EXPECT_EQ(t.messages.last().buttons, MessageButtons::YesNo);
    EXPECT_TRUE(std::filesystem::exists(weather));
    // The path is still empty, so the settings file is not read before the user has agreed.
    EXPECT_EQ(state.settings.weatherFilePath, ""); // not even read
}

TEST_F(MainWindowLogicTest, EmergencyYesReportsClearedOnlyWhenNoWeatherFileIsLeft)
{
    const std::string cleared =
        "All weather has been cleared! Please select other settings if you still have errors with WEATHER.DLL in "
        "FS 2000!";
    struct Case {
        const char* name;
        // Gets the fixture as an argument, so the lambdas need no capture to reach its drives.
        std::function<void(MainWindowLogicTest&)> arrange;
        bool clearedExpected;
    };
    const std::vector<Case> cases = {
        {"no weather file", [](MainWindowLogicTest&) {}, true},
        {"deletable file", [](MainWindowLogicTest& f) { f.t.driveC.write("FS2000/Pilots/Tormel.WX", "records"); },
         true},
#ifndef _WIN32 // links are a Linux fact here
        {"a link in its place",
         [](MainWindowLogicTest& f) {
             std::filesystem::create_symlink(f.t.driveC.write("elsewhere.wx", "records"),
                                             f.t.driveC.makeFolder("FS2000/Pilots") / "Tormel.WX");
         },
         true},
#endif
        {"an empty folder in its place",
         [](MainWindowLogicTest& f) { f.t.driveC.makeFolder("FS2000/pilots/tormel.wx"); }, false},
        {"a folder with a file in its place",
         [](MainWindowLogicTest& f) { f.t.driveC.write("FS2000/pilots/tormel.wx/inside", "x"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowLogicTest& f = *this;
        // Cleared in every round so that the count of two below means the question and the report.
        // No answer is queued, so the fake's default answer is what lets the clearing go on.
        f.t.messages.clear();
        // Takes away whatever the previous round put in place of the weather file. For a link,
        // just the link goes and not its target.
        std::filesystem::remove_all(f.t.driveC / "FS2000");
        f.storeSettings("b");
        c.arrange(f);
        clearAllWeather(f.state, f.t);
        ASSERT_EQ(f.t.messages.shown().size(), 2u);
        const auto& report = f.t.messages.last();
        EXPECT_EQ(report.title, "");
        EXPECT_EQ(report.icon, MessageIcon::Exclamation);
        if (c.clearedExpected) {
            EXPECT_EQ(report.text, cleared);
            // symlink_status looks at the entry itself. A plain exists follows links and would
            // miss one that was left behind with its target gone.
            EXPECT_FALSE(
                std::filesystem::exists(std::filesystem::symlink_status(f.t.driveC / "FS2000/Pilots/Tormel.WX")));
            // A link goes, not the file it leads to.
            if (std::string(c.name) == "a link in its place") {
                EXPECT_TRUE(std::filesystem::exists(f.t.driveC / "elsewhere.wx"));
            }
        } else {
            EXPECT_NE(report.text.find("could not be deleted"), std::string::npos);
            // Even the empty folder has to stay. The standard remove would delete an empty folder,
            // so a folder must be told from a file before deleting, and it counts as weather not
            // cleared.
            EXPECT_TRUE(std::filesystem::is_directory(f.t.driveC / "FS2000/pilots/tormel.wx"));
        }
    }
}

#ifndef _WIN32
// Linux only: /proc holds files that nobody may delete, also not the super-user.
TEST_F(MainWindowLogicTest, EmergencyYesWithAnUndeletableFileSaysSo)
{
    if (!std::filesystem::is_regular_file("/proc/version"))
        GTEST_SKIP() << "no /proc here";
    // Drive P leads to /proc, which turns "P:\\version" into /proc/version, while C stays the
    // current drive.
    Platform::WinPath winPath{
        Platform::WinPath::Config{{{'C', t.driveC.path()}, {'P', "/proc"}}, t.driveC.path(), 'C'}};
    // A second set of services that differs in its path mapping alone; it uses the fakes of the
    // fixture, so the messages still arrive in t.messages.
    const Services services{t.messages, t.random, t.clock, t.appExit, t.programFolder, winPath};
    Settings s;
    s.weatherFilePath = "P:\\version";
    ASSERT_TRUE(writeSettingsFile(s, t.programDir / "tormel2k.cfg", t.messages));
    clearAllWeather(state, services);
    ASSERT_EQ(t.messages.shown().size(), 2u);
    EXPECT_NE(t.messages.last().text.find("could not be deleted, so the weather has not been cleared!"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists("/proc/version"));
}
#else
// Windows: a weather file that the simulator holds open cannot be deleted.
TEST_F(MainWindowLogicTest, EmergencyYesWithAWeatherFileHeldOpenSaysSo)
{
    storeSettings("b");
    const auto weather = t.driveC.write("FS2000/pilots/tormel.wx", "records");
    // The stream has to stay open until the clearing is over. Closed earlier, it would let the
    // file be deleted and the test would take the other branch.
    std::ifstream simulator(weather, std::ios::binary);
    ASSERT_TRUE(simulator);
    clearAllWeather(state, t);
    ASSERT_EQ(t.messages.shown().size(), 2u);
    EXPECT_NE(t.messages.last().text.find("could not be deleted, so the weather has not been cleared!"),
              std::string::npos);
    EXPECT_EQ(TestSupport::fileText(weather), "records");
}
#endif

TEST_F(MainWindowLogicTest, ExitEndsTheProgramAtOnce)
{
    // This call returns normally, unlike the failure path of createWeather, which leaves by
    // ProgramEnded.
    exitProgram(t);
    EXPECT_TRUE(t.appExit.ended());
}
