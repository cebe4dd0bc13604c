#include "platform/Text.h"
#include "platform/WinPath.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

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
        root.write("FS2000/Fl\xC3\x9CGE/a.txt", "x"); // "FLÜGE" in UTF-8
    }
};

struct Case {
    const char* text;
    const char* onDisk; // below the root, UTF-8
};

// Windows-1252 text of the existing files, and where each lies.
const Case kExisting[] = {
    {"C:\\FS2000\\pilots\\tormel.flt", "FS2000/Pilots/Tormel.flt"},
    {"c:\\fs2000\\weather\\ICAO POS.BIN", "FS2000/WEATHER/Icao Pos.bin"},
    {"C:/FS2000/PILOTS/TORMEL.FLT", "FS2000/Pilots/Tormel.flt"},
    {"C:\\FS2000\\Pilots\\", "FS2000/Pilots"},
    {"C:\\FS2000\\\\pilots\\.\\..\\weather", "FS2000/WEATHER"},
    {"\\FS2000\\pilots\\tormel.flt", "FS2000/Pilots/Tormel.flt"}, // current drive
    {"C:\\FS2000\\fl\xFCge\\A.TXT", "FS2000/Fl\xC3\x9CGE/a.txt"}, // Windows-1252 text
    {"C:\\..\\FS2000", "FS2000"},                                 // no climbing out of the root
};

// The Windows text of a real path: its drive letter (on Linux "C:", which maps to "/"),
// backslashes, Windows-1252.
std::string windowsTextOf(const fs::path& path)
{
    const std::u8string u8 = path.u8string();
    std::string text = utf8ToAnsi(std::string(u8.begin(), u8.end()));
    std::replace(text.begin(), text.end(), '/', '\\');
#ifndef _WIN32
    text = "C:" + text;
#endif
    return text;
}

} // namespace

TEST_F(SimulatorFolder, FindsEveryExistingFileWhateverItsCase)
{
    for (const auto& c : kExisting) {
        std::error_code ec;
        EXPECT_TRUE(fs::equivalent(paths.resolve(c.text), root / c.onDisk, ec)) << c.text;
    }
}

#ifndef _WIN32
// Linux only: its file system tells case apart, so each existing component takes the name
// it has on disk. (Windows matches names without regard to case itself.)
TEST_F(SimulatorFolder, TakesTheNamesOnDisk)
{
    for (const auto& c : kExisting)
        EXPECT_EQ(paths.resolve(c.text), root / c.onDisk) << c.text;
}

TEST_F(SimulatorFolder, NewFilesKeepTheirGivenNameInTheFolderFound)
{
    EXPECT_EQ(paths.resolve("C:\\fs2000\\PILOTS\\tormel.wx"), root.path() / "FS2000/Pilots/tormel.wx");
    EXPECT_EQ(paths.resolve("C:\\fs2000\\New Folder\\Deeper\\f.txt"), root.path() / "FS2000/New Folder/Deeper/f.txt");
}

// Linux only: a drive letter that is not configured maps to "/".
TEST(WinPathDefault, UnconfiguredDrivesMapToTheFileSystemRoot)
{
    const WinPath paths;
    EXPECT_EQ(paths.resolve("C:\\tmp"), fs::path("/tmp"));
    EXPECT_EQ(paths.resolve("/tmp"), fs::path("/tmp"));
}
#else
// Windows: every name stands as given, below the configured root too.
TEST_F(SimulatorFolder, NamesStandAsGiven)
{
    EXPECT_EQ(paths.resolve("C:\\fs2000\\PILOTS\\tormel.wx"), root.path() / "fs2000\\PILOTS\\tormel.wx");
    EXPECT_EQ(paths.resolve("C:/fs2000/New Folder/Deeper/f.txt"), root.path() / "fs2000\\New Folder\\Deeper\\f.txt");
}

// Windows: a drive letter that is not configured is that drive.
TEST(WinPathDefault, UnconfiguredDrivesAreTheRealDrives)
{
    const WinPath paths;
    EXPECT_EQ(paths.resolve("C:\\FS2000\\pilots"), fs::path("C:\\FS2000\\pilots"));
    EXPECT_EQ(paths.resolve("d:/FS2000//pilots\\"), fs::path("D:\\FS2000\\pilots"));
    EXPECT_EQ(paths.resolve("E:\\FS2000\\..\\..\\Weather"), fs::path("E:\\Weather"));
    std::error_code ec;
    EXPECT_EQ(paths.resolve("\\FS2000"), fs::current_path(ec).root_path() / "FS2000");
    // A network path keeps its server and share.
    EXPECT_EQ(paths.resolve("\\\\server\\share\\FS2000\\..\\..\\pilots"), fs::path("\\\\server\\share\\pilots"));
    EXPECT_EQ(paths.resolve("//server/share/FS2000"), fs::path("\\\\server\\share\\FS2000"));
}
#endif

TEST_F(SimulatorFolder, DriveLettersMapToTheirRoots)
{
    EXPECT_EQ(paths.resolve("e:\\data"), other.path() / "data");
    EXPECT_EQ(paths.resolve("D:\\FS2000"), fs::path("/nonexistent-root/FS2000"));
}

// A real folder named by its Windows text, with its real drive letter on Windows: the file
// outside ASCII in it is found, and one made by the resolved name lies beside it.
TEST(WinPathDefault, RealFoldersByTheirWindowsText)
{
    TestSupport::TempDir dir;
    const fs::path existing = dir.write("Fl\xC3\xBCge/Plan \xC3\xA9t\xC3\xA9.pln", "x");
    const std::string folderText = windowsTextOf(dir.path()) + "\\Fl\xFCge";
    const WinPath paths;
    std::error_code ec;
    EXPECT_TRUE(fs::equivalent(paths.resolve(folderText + "\\Plan \xE9t\xE9.pln"), existing, ec)) << folderText;
    const fs::path made = paths.resolve(folderText + "\\Neu \xE4.wx");
    ASSERT_TRUE(fs::equivalent(made.parent_path(), existing.parent_path(), ec)) << made;
    EXPECT_EQ(made.filename(), fs::path(u8"Neu \u00e4.wx"));
}
