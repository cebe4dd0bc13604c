/*
 * Checks how LinkLibrary loads a link library on demand and passes calls through to it. A new
 * object has nothing loaded; the first function call loads the file, and a call that finds no
 * library or no such function throws LinkUnavailable. The tests use the built library with and
 * without a simulator, a partial library with one function, and folders that lack the file.
 */
#include "livelink/LinkLibrary.h"

#include "platform/ProgramFolder.h"
#include "simlink/Orvalink.h"
#include "tests/common/TempDir.h"
#ifndef _WIN32
#include "standin/simulator/Simulator.h"
#include "tests/simlink/IpcFolder.h"
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using LiveLink::LinkLibrary;
using LiveLink::LinkUnavailable;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(LinkLibrary, NothingIsLoadedBeforeTheFirstCall)
{
    TestSupport::TempDir folder;
    LinkLibrary link(LinkLibrary::fileIn(Platform::ProgramFolder(folder.path())));
    EXPECT_FALSE(link.isLoaded());
    EXPECT_EQ(link.file(), folder.path() / ORVALINK_FILE_NAME);
}

// The built library by its full path, with no simulator window: the library's own answers.
TEST(LinkLibrary, LoadsTheBuiltLibraryAtTheFirstCall)
{
#ifndef _WIN32
    SimlinkTests::IpcFolder ipc;
#endif
    LinkLibrary link(TORMEL_LINK_LIBRARY);
    EXPECT_FALSE(link.isLoaded());
    EXPECT_EQ(link.get_TAS(), 1.0);
    EXPECT_TRUE(link.isLoaded());
    EXPECT_EQ(link.upd_visib(10.0), 1);
    EXPECT_EQ(link.sleep_secs(0), 0);
}

#ifndef _WIN32
// Linux only: the POSIX stand-in simulator runs in this process. (On Windows the test
// program of the library, orvalink-wintest, calls every export against the Windows one.)
TEST(LinkLibrary, ReachesTheSimulatorThroughTheBuiltLibrary)
{
    SimlinkTests::IpcFolder ipc;
    LinkLibrary link(TORMEL_LINK_LIBRARY);
    // No simulator exists yet, so this is the fallback value. The calls below show that the same
    // link object reaches a simulator started later.
    EXPECT_EQ(link.get_TAS(), 1.0);

    Standin::Simulator simulator({true, false});
    ASSERT_TRUE(simulator.ok());
    EXPECT_EQ(link.upd_wind1(3281, 6562.0, 20, 90.0, 2.0, 1), 0);
    EXPECT_EQ(link.upd_temps(0, 59, 3281, 32, 6562, 14, 9843, -40, 1013.25), 0);
    EXPECT_EQ(link.upd_cloud1(3281, 6562, 4.0, 0, 0, 0, 1.0), 0);
    EXPECT_EQ(link.upd_cloud2(3281, 6562, 4.0, 0, 0, 0, 1.0), 0);
    EXPECT_EQ(link.upd_Tstorm(0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(link.upd_wind0(3281, 12, 90.0, 3.0, 1), 0);
    EXPECT_EQ(link.upd_wind2(1, 2.0, 3, 4.0, 5.0, 0), 0);
    EXPECT_EQ(link.upd_wind3(1, 2.0, 3, 4.0, 5.0, 0), 0);
    EXPECT_EQ(link.upd_visib(2.58), 0);
    // The 2.58 passed to upd_visib is stored in hundredths, as 258.
    EXPECT_EQ(simulator.u16At(0x0F8C), 258);
    EXPECT_EQ(simulator.u16At(0x0F68), 20);
    EXPECT_EQ(simulator.u16At(0x0F42), 0x0F00);
    // Only byte 4 of the eight is set: as a little-endian 64-bit number that is 2^32, or 1 in the
    // upper half, which reads back as about 0.000009.
    simulator.writeMemory(0x0560, {0, 0, 0, 0, 1, 0, 0, 0});
    EXPECT_DOUBLE_EQ(link.get_curr_lat(), 8.998425275576774e-6);
    EXPECT_EQ(link.get_curr_lon(), 0.0);
    // Nine updates and two position reads make 11; the get_TAS made before the simulator started
    // is not among them.
    EXPECT_EQ(simulator.log().size(), 11u);
}
#endif

TEST(LinkLibrary, MissingLibraryFailsEveryCallWithItsName)
{
    TestSupport::TempDir folder;
    LinkLibrary link(LinkLibrary::fileIn(Platform::ProgramFolder(folder.path())));
    try {
        link.get_curr_lat();
        FAIL() << "no library, yet the call went through";
    } catch (const LinkUnavailable& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("ORVALINK"), HasSubstr(folder.path().string())));
    }
    EXPECT_FALSE(link.isLoaded());
    EXPECT_THROW(link.sleep_secs(3), LinkUnavailable);
}

// The message names the file in Windows text, also where the folder's name is outside
// ASCII, and outside the Windows code page ("Ω").
TEST(LinkLibrary, MissingLibraryInAFolderNamedOutsideAscii)
{
    TestSupport::TempDir folder;
    const std::filesystem::path named = folder.makeFolder("Fl\xC3\xBCge \xCE\xA9");
    LinkLibrary link(LinkLibrary::fileIn(Platform::ProgramFolder(named)));
    try {
        link.get_TAS();
        FAIL() << "no library, yet the call went through";
    } catch (const LinkUnavailable& error) {
        // In UTF-8 "ü" is the two bytes C3 BC, in the Windows code page the single byte FC. The
        // match ends at the blank, so what stands for "Ω" is left open.
        EXPECT_THAT(error.what(), AllOf(HasSubstr("ORVALINK"), HasSubstr("Fl\xFCge ")));
        EXPECT_THAT(error.what(), Not(HasSubstr("\xC3\xBC")));
    }
}

TEST(LinkLibrary, MissingFunctionIsNamed)
{
    LinkLibrary link(TORMEL_PARTIAL_LINK_LIBRARY);
    EXPECT_EQ(link.get_curr_lat(), 12.5);
    try {
        link.get_TAS();
        FAIL() << "a missing function was called";
    } catch (const LinkUnavailable& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("get_TAS"), HasSubstr("ORVALINK")));
    }
    EXPECT_THROW(link.upd_wind3(0, 0, 0, 0, 0, 0), LinkUnavailable);
    // A missing function does not spoil the loaded library: the one that exists still answers
    // after two failed calls.
    EXPECT_EQ(link.get_curr_lat(), 12.5);
}

TEST(LinkLibrary, LibraryOfTheNameInTheWorkingFolderIsNotTaken)
{
    TestSupport::TempDir planted;
    TestSupport::TempDir programFolder;
    // This copy can be loaded and would answer 12.5, so a search of the working folder would show
    // as a missing exception.
    std::filesystem::copy_file(TORMEL_PARTIAL_LINK_LIBRARY, planted / ORVALINK_FILE_NAME);
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(planted.path());
    LinkLibrary link(LinkLibrary::fileIn(Platform::ProgramFolder(programFolder.path())));
    EXPECT_THROW(link.get_curr_lat(), LinkUnavailable);
    // The working folder is shared by the whole process, so it is put back before the temporary
    // folders go. EXPECT_THROW lets the test reach this line even when it fails.
    std::filesystem::current_path(before);
}

} // namespace
