#include "platform/Files.h"
#include "platform/OpenFiles.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace Platform;
namespace fs = std::filesystem;

TEST(Files, ReplaceLeavesNoTemporaryAndKeepsOldFileOnFailure)
{
    TestSupport::TempDir dir;
    const fs::path file = dir / "list.tml";
    ASSERT_TRUE(replaceTextLines(file, {"A", "end"}));
    EXPECT_EQ(TestSupport::fileText(file), "A\r\nend\r\n");
    ASSERT_TRUE(replaceFile(file, std::string_view("new")));
    EXPECT_EQ(TestSupport::fileText(file), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // A target that is a folder cannot be replaced: false, and the folder is untouched.
    const fs::path folder = dir.makeFolder("taken");
    dir.write("taken/inside", "keep");
    EXPECT_FALSE(replaceFile(folder, std::string_view("x")));
    EXPECT_EQ(TestSupport::fileText(folder / "inside"), "keep");
    EXPECT_FALSE(replaceFile(dir / "no/such/folder/f", std::string_view("x")));
}

TEST(Files, ReadAppendAndRemove)
{
    TestSupport::TempDir dir;
    EXPECT_FALSE(readFileBytes(dir / "missing").has_value());
    EXPECT_FALSE(readFileBytes(dir.path()).has_value());  // a folder is no file
    const fs::path file = dir / "w.wx";
    ASSERT_TRUE(appendFileBytes(file, Bytes{1, 2}));
    ASSERT_TRUE(appendFileBytes(file, Bytes{3}));
    EXPECT_EQ(readFileBytes(file).value(), (Bytes{1, 2, 3}));
    EXPECT_TRUE(removeFileIfExists(file));
    EXPECT_FALSE(isRegularFile(file));
    EXPECT_TRUE(removeFileIfExists(file));  // already gone: no error
    dir.write("t.txt", "a\r\nb");
    EXPECT_EQ(readTextLines(dir / "t.txt").value(), (std::vector<std::string>{"a", "b"}));
}

// Bytes go to and from files unchanged, the ones that a text mode would take (CR LF, LF,
// the end-of-file mark 0x1A) too, through every way of writing.
TEST(Files, BytesAreKeptAsTheyAre)
{
    TestSupport::TempDir dir;
    const Bytes bytes{'a', '\r', '\n', 'b', '\n', 0x1A, 'c', 0, 0xFF, '\r'};
    const fs::path file = dir / "bytes.bin";
    ASSERT_TRUE(replaceFile(file, bytes));
    EXPECT_EQ(readFileBytes(file).value(), bytes);
    ASSERT_TRUE(appendFileBytes(file, bytes));
    Bytes twice = bytes;
    twice.insert(twice.end(), bytes.begin(), bytes.end());
    EXPECT_EQ(readFileBytes(file).value(), twice);
    EXPECT_EQ(readFileText(file).value(), std::string(twice.begin(), twice.end()));

    AppendingFile appended(dir / "appended.wx");
    ASSERT_TRUE(appended.append(bytes));
    ASSERT_TRUE(appended.append(bytes));
    appended.close();
    EXPECT_EQ(readFileBytes(dir / "appended.wx").value(), twice);
    RewrittenFile rewritten(dir / "rewritten.tmp");
    ASSERT_TRUE(rewritten.replace(twice));
    ASSERT_TRUE(rewritten.replace(bytes));
    rewritten.close();
    EXPECT_EQ(readFileBytes(dir / "rewritten.tmp").value(), bytes);
}

// A file that another program holds open (the simulator reading the weather file): Linux
// replaces and deletes it by its name while the reader keeps reading the old bytes; Windows
// refuses both, and the file stays whole as it was, with no temporary file left beside it.
TEST(Files, AFileHeldOpenElsewhere)
{
    TestSupport::TempDir dir;
    const fs::path file = dir.write("tormel.wx", "old");
    std::ifstream reader(file, std::ios::binary);
    ASSERT_TRUE(reader);
#ifdef _WIN32
    EXPECT_FALSE(replaceFile(file, std::string_view("new")));
    EXPECT_FALSE(removeFileIfExists(file));
    EXPECT_EQ(TestSupport::fileText(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    reader.close();
    EXPECT_TRUE(replaceFile(file, std::string_view("new")));
    EXPECT_EQ(TestSupport::fileText(file), "new");
#else
    EXPECT_TRUE(replaceFile(file, std::string_view("new")));
    EXPECT_EQ(TestSupport::fileText(file), "new");
    EXPECT_TRUE(removeFileIfExists(file));
    EXPECT_FALSE(fs::exists(file));
    const std::string kept((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "old");
#endif
}
