#include "platform/Files.h"
#include "platform/OpenFiles.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace Platform;
namespace fs = std::filesystem;

// The appended file stays open between appends, and a file deleted or replaced by its path
// in the meantime is not written into: the next append starts the file at its path anew.
TEST(OpenFiles, AppendingFileFollowsTheFileAtItsPath)
{
    TestSupport::TempDir dir;
    const fs::path file = dir / "tormel.wx";
    AppendingFile weather(file);
    EXPECT_EQ(weather.open(), 0u);
    ASSERT_TRUE(weather.append(Bytes{1, 2}));
    ASSERT_TRUE(weather.append(Bytes{3}));
    EXPECT_EQ(weather.open(), 3u);
    EXPECT_EQ(readFileBytes(file).value(), (Bytes{1, 2, 3}));

    ASSERT_TRUE(removeFileIfExists(file));
    ASSERT_TRUE(weather.append(Bytes{4}));
    EXPECT_EQ(readFileBytes(file).value(), Bytes{4});

    ASSERT_TRUE(replaceFile(file, Bytes{7, 7}));
    EXPECT_EQ(weather.open(), 2u);
    ASSERT_TRUE(weather.append(Bytes{8}));
    EXPECT_EQ(readFileBytes(file).value(), (Bytes{7, 7, 8}));

    // A folder in the file's place: nothing opens, nothing is written.
    AppendingFile folder(dir.makeFolder("taken.wx"));
    EXPECT_FALSE(folder.open());
    EXPECT_FALSE(folder.append(Bytes{1}));
}

// The rewritten file holds exactly the last bytes written, shorter or longer, also after
// it was replaced by its path or made read-only.
TEST(OpenFiles, RewrittenFileHoldsTheLastBytes)
{
    TestSupport::TempDir dir;
    const fs::path file = dir / "wtemp.tmp";
    RewrittenFile scratch(file);
    ASSERT_TRUE(scratch.replace(Bytes(316, 1)));
    ASSERT_TRUE(scratch.replace(Bytes(272, 2)));
    EXPECT_EQ(readFileBytes(file).value(), Bytes(272, 2));
    ASSERT_TRUE(scratch.replace(Bytes(316, 3)));
    EXPECT_EQ(readFileBytes(file).value(), Bytes(316, 3));

    ASSERT_TRUE(replaceFile(file, Bytes(5, 9)));
    ASSERT_TRUE(scratch.replace(Bytes(4, 4)));
    EXPECT_EQ(readFileBytes(file).value(), Bytes(4, 4));

    scratch.close();
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
    ASSERT_TRUE(scratch.replace(Bytes(3, 5)));
    EXPECT_EQ(readFileBytes(file).value(), Bytes(3, 5));

    RewrittenFile folder(dir.makeFolder("taken.tmp/inside").parent_path());
    EXPECT_FALSE(folder.replace(Bytes{1}));
}

namespace {

// Another program's change, made behind the program's back: no path change is counted, so
// the open file notices it only at its next look, a moment later.
void waitForTheNextLook()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
}

void writeInPlace(const fs::path& file, const Bytes& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

#ifndef _WIN32
// Linux only: a link (Windows makes links only with a privilege). The link the settings
// name deleted: the next append goes to a file of its own at the path, and the file the
// link led to keeps its bytes.
TEST(OpenFiles, AppendingFileLeavesTheFileALinkLedTo)
{
    TestSupport::TempDir dir;
    const fs::path file = dir / "tormel.wx";
    const fs::path other = dir / "elsewhere.wx";
    ASSERT_TRUE(replaceFile(other, Bytes{1}));
    fs::create_symlink(other, file);
    AppendingFile weather(file);
    ASSERT_TRUE(weather.append(Bytes{2}));
    ASSERT_TRUE(removeFileIfExists(file));
    ASSERT_TRUE(weather.append(Bytes{3}));
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(readFileBytes(file).value(), Bytes{3});
    EXPECT_EQ(readFileBytes(other).value(), (Bytes{1, 2}));
}
#endif

// A file that lives on under another name is no longer the file at the path: one of two
// names deleted, or the file renamed away by another program and a new one made in its
// place. Each append goes to the file the path names, and the file left under the other
// name keeps its bytes.
TEST(OpenFiles, AppendingFileLeavesAFileThatLivesOnUnderAnotherName)
{
    TestSupport::TempDir dir;
    const fs::path file = dir / "tormel.wx";
    const fs::path other = dir / "elsewhere.wx";

    {  // the file has a second name
        AppendingFile weather(file);
        ASSERT_TRUE(weather.append(Bytes{1}));
        fs::create_hard_link(file, other);
        ASSERT_TRUE(removeFileIfExists(file));
        EXPECT_EQ(weather.open(), 0u);
        ASSERT_TRUE(weather.append(Bytes{2}));
        EXPECT_EQ(readFileBytes(file).value(), Bytes{2});
        EXPECT_EQ(readFileBytes(other).value(), Bytes{1});
    }
    ASSERT_TRUE(removeFileIfExists(file));
    ASSERT_TRUE(removeFileIfExists(other));

    {  // renamed away by another program, a new file made at the path
        AppendingFile weather(file);
        ASSERT_TRUE(weather.append(Bytes{1, 1}));
        fs::rename(file, other);
        writeInPlace(file, Bytes{5, 5, 5});
        waitForTheNextLook();
        EXPECT_EQ(weather.open(), 3u);
        ASSERT_TRUE(weather.append(Bytes{6}));
        EXPECT_EQ(readFileBytes(file).value(), (Bytes{5, 5, 5, 6}));
        EXPECT_EQ(readFileBytes(other).value(), (Bytes{1, 1}));
    }
}

// The rewritten file follows the file at its path the same way, and holds exactly the
// bytes written also after another program rewrote it longer in place.
TEST(OpenFiles, RewrittenFileFollowsTheFileAtItsPath)
{
    TestSupport::TempDir dir;
    const fs::path file = dir / "wtemp.tmp";
    const fs::path other = dir / "wtemp.old";
    RewrittenFile scratch(file);
    ASSERT_TRUE(scratch.replace(Bytes(4, 1)));

    writeInPlace(file, Bytes(9, 2));
    waitForTheNextLook();
    ASSERT_TRUE(scratch.replace(Bytes(5, 3)));
    EXPECT_EQ(readFileBytes(file).value(), Bytes(5, 3));

    fs::create_hard_link(file, other);
    ASSERT_TRUE(removeFileIfExists(file));
    ASSERT_TRUE(scratch.replace(Bytes(2, 4)));
    EXPECT_EQ(readFileBytes(file).value(), Bytes(2, 4));
    EXPECT_EQ(readFileBytes(other).value(), Bytes(5, 3));
}

#ifndef _WIN32
// Linux only: a link. A link in the rewritten file's place is replaced by a file of its
// own, as a file written whole through a temporary file would be; the file the link led to
// keeps its bytes.
TEST(OpenFiles, RewrittenFileReplacesALinkInItsPlace)
{
    TestSupport::TempDir dir;
    const fs::path file = dir / "wtemp.tmp";
    const fs::path other = dir / "wtemp.old";
    ASSERT_TRUE(replaceFile(other, Bytes(5, 3)));
    RewrittenFile scratch(file);
    ASSERT_TRUE(scratch.replace(Bytes(2, 4)));
    scratch.close();
    ASSERT_TRUE(removeFileIfExists(file));
    fs::create_symlink(other, file);
    ASSERT_TRUE(scratch.replace(Bytes(3, 6)));
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(readFileBytes(file).value(), Bytes(3, 6));
    EXPECT_EQ(readFileBytes(other).value(), Bytes(5, 3));
}
#endif

// A file rewritten in place with the same length and given back its old time of change
// (as a copy that keeps times does) is told apart from what it was.
TEST(OpenFiles, FileStampTellsASameSizedRewriteWithItsOldTime)
{
    TestSupport::TempDir dir;
    const fs::path file = dir / "ICAO POS.BIN";
    ASSERT_TRUE(replaceFile(file, Bytes(64, 1)));
    // A whole second, which every system sets back exactly (the C runtime of Windows sets
    // times in seconds).
    const auto time = std::chrono::floor<std::chrono::seconds>(fs::last_write_time(file));
    fs::last_write_time(file, time);
    const auto before = fileStamp(file);
    ASSERT_TRUE(before);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    writeInPlace(file, Bytes(64, 2));
    fs::last_write_time(file, time);
    const auto after = fileStamp(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->size, before->size);
    EXPECT_EQ(after->changed, before->changed);
    EXPECT_NE(*after, *before);
    EXPECT_FALSE(fileStamp(dir / "missing.bin"));
    EXPECT_FALSE(fileStamp(dir.path()));  // a folder is no file
}
