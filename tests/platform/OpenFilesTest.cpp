#include "platform/Files.h"
#include "platform/OpenFiles.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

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
