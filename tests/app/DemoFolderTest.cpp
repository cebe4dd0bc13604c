/*
 * Makes the demo folder in a temporary directory, then runs the settings reader and the
 * flight-file check against it through services put together by hand. The folder is made a second
 * time after the flight file, the module and one setting have been altered, and those alterations
 * must still be there. Both halves share one state object, so the read after the second run
 * replaces what memory held before.
 */
#include "app/MainWindowLogic.h"
#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "standin/demo/DemoFolder.h"
#include "tests/common/TempDir.h"
#include "tests/common/TestServices.h"
#include "tests/common/PlatformFakes.h"

#include <gtest/gtest.h>

// The run command's demo folder: the program's start-up finds its flight file through the
// settings file written beside the program, and a second run keeps what the user changed.
TEST(DemoFolder, StartUpFindsTheFlightFileAndUserFilesAreKept)
{
    TestSupport::TempDir program;
    const auto result = Demo::makeDemoFolder(program.path());
    EXPECT_TRUE(result.failures.empty());
    EXPECT_TRUE(result.settingsWritten);
    const auto folder = program / "demo/FS2000";
    for (const char* file :
         {"fs2000.exe", "pilots/tormel.flt", "weather/ICAO POS.BIN", "weather/ICAO NAME.CFG",
          "Scenery/Demo/scenery/demo.bgl", "reports/metar.txt", "reports/sa.txt", "pilots/Frankfurt to London.pln"})
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / file)) << file;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "modules"));
    EXPECT_TRUE(std::filesystem::is_regular_file(program / "fsuipc.dll")); // the stand-in module for setuptor

    // The real path mapping of the program, as Tormel2k makes it.
    Platform::RecordingMessages messages;
    Platform::ScriptedRandom random;
    // The last field is the time of day in seconds: 14 * 3600 + 30 * 60 = 52200, so it must change
    // along with the hour and minute before it.
    Platform::FixedClock clock{Platform::LocalDateTime{2000, 6, 15, 14, 30, 0, 52200.0}};
    Platform::RecordingAppExit appExit;
    const Platform::ProgramFolder programFolder{program.path()};
    const Platform::WinPath winPath;
    const State::Services services{messages, random, clock, appExit, programFolder, winPath};
    State::ProgramState state;
    State::readSettingsFile(state, services);
    EXPECT_EQ(services.resolve(state.settings.simulatorFolder), folder);
    // Compared as a path alone; the list of files above does not ask for a weather file.
    EXPECT_EQ(services.resolve(state.settings.weatherFilePath), folder / "pilots/tormel.wx");
    EXPECT_TRUE(App::flightFileExists(state, services));

    program.write("demo/FS2000/pilots/tormel.flt", "patched by the program\r\n");
    program.write("fsuipc.dll", "the user's own module");
    state.settings.airportSourceSetting = "c";
    ASSERT_TRUE(State::writeSettingsFile(state, services));
    const auto again = Demo::makeDemoFolder(program.path());
    // A settings file that already exists is left as it is, and skipping it does not count as a
    // failure.
    EXPECT_FALSE(again.settingsWritten);
    EXPECT_TRUE(again.failures.empty());
    EXPECT_EQ(TestSupport::fileText(folder / "pilots/tormel.flt"), "patched by the program\r\n");
    EXPECT_EQ(TestSupport::fileText(program / "fsuipc.dll"), "the user's own module");
    // Memory holds "c" already, so the read is the real check: had the second run replaced the
    // file, the demo's own letter would come back here.
    State::readSettingsFile(state, services);
    EXPECT_EQ(state.settings.airportSourceSetting, "c");
}
