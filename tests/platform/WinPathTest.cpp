#include "platform/WinPath.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// A simulator folder copied from Windows keeps its own capitalisation.
struct SimulatorFolder : testing::Test {
    TestSupport::TempDir root;
    TestSupport::TempDir other;
    WinPath paths{WinPath::Config{{{'C', root.path()}, {'E', other.path()}}, "/nonexistent-root", 'C'}};

    void SetUp() override
    {
        root.write("FS2000/Pilots/Tormel.flt", "x");
        root.write("FS2000/WEATHER/Icao Pos.bin", "x");
        root.write("FS2000/Fl\xC3\x9CGE/a.txt", "x");  // "FLÜGE" in UTF-8 on disk
    }
};

} // namespace

TEST_F(SimulatorFolder, MatchesExistingComponentsWithoutRegardToCase)
{
    struct Case {
        const char* text;
        fs::path expected;
    };
    const fs::path r = root.path();
    const Case cases[] = {
        {"C:\\FS2000\\pilots\\tormel.flt", r / "FS2000/Pilots/Tormel.flt"},
        {"c:\\fs2000\\weather\\ICAO POS.BIN", r / "FS2000/WEATHER/Icao Pos.bin"},
        {"C:/FS2000/PILOTS/TORMEL.FLT", r / "FS2000/Pilots/Tormel.flt"},
        {"C:\\FS2000\\Pilots\\", r / "FS2000/Pilots"},
        {"C:\\FS2000\\\\pilots\\.\\..\\weather", r / "FS2000/WEATHER"},
        {"\\FS2000\\pilots\\tormel.flt", r / "FS2000/Pilots/Tormel.flt"},   // current drive
        {"C:\\FS2000\\fl\xFCge\\A.TXT", r / "FS2000/Fl\xC3\x9CGE/a.txt"},   // Windows-1252 text
        {"C:\\..\\FS2000", r / "FS2000"},                                   // no climbing out of the root
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths.resolve(c.text), c.expected) << c.text;
}

TEST_F(SimulatorFolder, NewFilesKeepTheirGivenNameInTheFolderFound)
{
    EXPECT_EQ(paths.resolve("C:\\fs2000\\PILOTS\\tormel.wx"), root.path() / "FS2000/Pilots/tormel.wx");
    EXPECT_EQ(paths.resolve("C:\\fs2000\\New Folder\\Deeper\\f.txt"),
              root.path() / "FS2000/New Folder/Deeper/f.txt");
}

TEST_F(SimulatorFolder, DriveLettersMapToTheirRoots)
{
    EXPECT_EQ(paths.resolve("e:\\data"), other.path() / "data");
    EXPECT_EQ(paths.resolve("D:\\FS2000"), fs::path("/nonexistent-root/FS2000"));
}

TEST(WinPathDefault, UnconfiguredDrivesMapToTheFileSystemRoot)
{
    const WinPath paths;
    EXPECT_EQ(paths.resolve("C:\\tmp"), fs::path("/tmp"));
    EXPECT_EQ(paths.resolve("/tmp"), fs::path("/tmp"));
}

TEST(WinPathText, SplitsFolderAndFileName)
{
    EXPECT_EQ(WinPath::folderOf("C:\\FS2000\\pilots\\a.flt"), "C:\\FS2000\\pilots");
    EXPECT_EQ(WinPath::fileNameOf("C:\\FS2000\\pilots\\a.flt"), "a.flt");
    EXPECT_EQ(WinPath::folderOf("a.flt"), "");
    EXPECT_EQ(WinPath::fileNameOf("a.flt"), "a.flt");
}
