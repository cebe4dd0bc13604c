#include "platform/Files.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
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

TEST(Files, ReadAndRemove)
{
    TestSupport::TempDir dir;
    EXPECT_FALSE(readFileBytes(dir / "missing").has_value());
    EXPECT_FALSE(readFileBytes(dir.path()).has_value()); // a folder is no file
    const fs::path file = dir / "w.wx";
    ASSERT_TRUE(replaceFile(file, Bytes{1, 2, 3}));
    EXPECT_EQ(readFileBytes(file).value(), (Bytes{1, 2, 3}));
    EXPECT_TRUE(removeFileIfExists(file));
    EXPECT_FALSE(isRegularFile(file));
    EXPECT_TRUE(removeFileIfExists(file)); // already gone: no error
    dir.write("t.txt", "a\r\nb");
    EXPECT_EQ(readTextLines(dir / "t.txt").value(), (std::vector<std::string>{"a", "b"}));
}

// Bytes go to and from files unchanged, the ones that a text mode would take (CR LF, LF,
// the end-of-file mark 0x1A) too.
TEST(Files, BytesAreKeptAsTheyAre)
{
    TestSupport::TempDir dir;
    const Bytes bytes{'a', '\r', '\n', 'b', '\n', 0x1A, 'c', 0, 0xFF, '\r'};
    const fs::path file = dir / "bytes.bin";
    ASSERT_TRUE(replaceFile(file, bytes));
    EXPECT_EQ(readFileBytes(file).value(), bytes);
    EXPECT_EQ(readFileText(file).value(), std::string(bytes.begin(), bytes.end()));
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

// The weather file's rule: a file or a link goes (the file a link leads to stays); a folder,
// empty or not, stays and gives false; nothing at the path is no error.
TEST(Files, RemoveFileOrLinkDeletesNoFolder)
{
    TestSupport::TempDir dir;
    const fs::path target = dir.write("target.wx", "kept");
    const fs::path folderTarget = dir.makeFolder("folder-target");
    struct Case {
        const char* name;
        std::function<fs::path()> arrange;
        bool removed;
        bool gone;
    };
    const std::vector<Case> cases = {
        {"nothing", [&] { return dir / "missing.wx"; }, true, true},
        {"a file", [&] { return dir.write("file.wx", "records"); }, true, true},
#ifndef _WIN32 // links are a Linux fact here
        {"a link to a file",
         [&] {
             fs::create_symlink(target, dir / "link.wx");
             return dir / "link.wx";
         },
         true, true},
        {"a link to a folder",
         [&] {
             fs::create_symlink(folderTarget, dir / "folder-link.wx");
             return dir / "folder-link.wx";
         },
         true, true},
        {"a link that leads nowhere",
         [&] {
             fs::create_symlink(dir / "nowhere", dir / "dangling.wx");
             return dir / "dangling.wx";
         },
         true, true},
#endif
        {"an empty folder", [&] { return dir.makeFolder("empty.wx"); }, false, false},
        {"a folder with a file", [&] { return dir.write("full.wx/inside", "x").parent_path(); }, false, false},
        {"below a file", [&] { return dir.write("plain", "x") / "under.wx"; }, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = c.arrange();
        EXPECT_EQ(removeFileOrLink(path), c.removed);
        std::error_code ec;
        EXPECT_EQ(!fs::exists(fs::symlink_status(path, ec)), c.gone);
    }
    EXPECT_EQ(TestSupport::fileText(target), "kept");
    EXPECT_TRUE(fs::is_directory(folderTarget));
    EXPECT_TRUE(fs::is_directory(dir / "empty.wx"));
}
