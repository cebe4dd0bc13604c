/*
 * Tests the list boxes and the printer of the Qt platform layer through their public calls and,
 * where a click or an activation is needed, by emitting the list widget's own signal. Each test
 * builds its own widgets, so no test depends on another's order. The file, folder and printer
 * tests work on a temporary folder, with paths passed through `qt`; `linesOf` reads a whole sorted
 * box for comparison.
 */
#include "platform/qt/FileBrowserLists.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/SortedListBox.h"
#include "tests/common/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Platform::Ui;

QString qt(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

TEST(SortedListBox, InsertsWhereItsRuleSaysAndReadsSafely)
{
    // A rule that puts every line first shows that the box follows its rule.
    SortedListBox box([](std::string_view) { return std::size_t{0}; });
    box.addLine("b");
    box.addLine("a");
    EXPECT_EQ(box.line(0), "a");
    EXPECT_EQ(box.line(1), "b");
    // Row 2 is one past the end: an index out of range reads as an empty line.
    EXPECT_EQ(box.line(2), "");
    EXPECT_EQ(box.selectedLine(), "");
    box.selectIndex(1);
    EXPECT_EQ(box.selectedLine(), "b");
    // Selecting a row that does not exist drops the earlier selection instead of keeping "b".
    box.selectIndex(9);
    EXPECT_EQ(box.selectedLine(), "");
    int clicks = 0;
    box.setOnLineClicked([&clicks] { ++clicks; });
    emit box.itemClicked(box.item(0));
    EXPECT_EQ(clicks, 1);
    box.clearLines();
    EXPECT_EQ(box.lineCount(), 0u);

    // A rule may answer a position past the end: 99 in an empty box still puts the line in row 0.
    SortedListBox beyond([](std::string_view) { return std::size_t{99}; });
    beyond.addLine("x");
    EXPECT_EQ(beyond.line(0), "x");
}

// Reads each row through both `line` and `lineView`, which must agree. The scratch string is
// shared by all rows, so each view is compared before the next call.
std::vector<std::string> linesOf(const SortedListBox& box)
{
    std::vector<std::string> lines;
    std::string scratch;
    for (std::size_t i = 0; i < box.lineCount(); ++i) {
        lines.push_back(box.line(i));
        EXPECT_EQ(box.lineView(i, scratch), lines.back());
    }
    return lines;
}

// Each row keeps its line's code-page text; rows that other code adds or changes through
// the list widget itself read back as their text converted.
TEST(SortedListBox, ReadsBackTheCodePageTextOfEachRow)
{
    // Sorts by byte value; `<=` steps past equal lines, so a duplicate would land after the one
    // already there.
    SortedListBox box([&box](std::string_view line) {
        std::size_t at = 0;
        while (at < box.lineCount() && box.line(at) <= line)
            ++at;
        return at;
    });
    box.addLine("M\xFCnchen \x80");
    box.addLine("Berlin");
    box.addLine("Z\xFCrich");
    EXPECT_EQ(linesOf(box), (std::vector<std::string>{"Berlin", "M\xFCnchen \x80", "Z\xFCrich"}));
    EXPECT_EQ(box.item(1)->text(), QString::fromUtf8("M\u00FCnchen \u20AC"));

    // From Berlin, München, Zürich: Aachen goes in front and Åre to the end without the rule being
    // asked, row 2 (München) is removed, and row 1 (Berlin) becomes Bonn.
    box.insertItem(0, QStringLiteral("Aachen"));
    box.addItem(QString::fromUtf8("\u00C5re"));
    // `takeItem` hands ownership to the caller, hence the delete.
    delete box.takeItem(2);
    box.item(1)->setText(QStringLiteral("Bonn"));
    EXPECT_EQ(linesOf(box), (std::vector<std::string>{"Aachen", "Bonn", "Z\xFCrich", "\xC5re"}));
    box.selectIndex(2);
    EXPECT_EQ(box.selectedLine(), "Z\xFCrich");
    box.selectIndex(3);
    EXPECT_EQ(box.selectedLine(), "\xC5re");
}

TEST(FileListBox, MatchesThePatternWithoutRegardToCase)
{
    TestSupport::TempDir dir;
    for (const char* name : {"b.BGL", "a.tml", "C.bgl", "d.txt", "e.bglx"})
        dir.write(name, "x");
    // A folder whose name fits the pattern must not be listed as a file.
    dir.makeFolder("f.bgl");
    FileListBox files;
    files.setPattern(QStringLiteral("*.bgl;*.tml"));
    files.setFolder(qt(dir.path()));
    ASSERT_EQ(files.entryCount(), 3u);
    EXPECT_EQ(files.entry(0), "a.tml");
    EXPECT_EQ(files.entry(1), "b.BGL");
    // "C.bgl" comes last because the order ignores case too; by byte value it would be first.
    EXPECT_EQ(files.entry(2), "C.bgl");
    EXPECT_EQ(files.entry(3), "");
    EXPECT_EQ(files.clickedFileName(), "");
    files.setFolder(qt(dir.path() / "missing"));
    EXPECT_EQ(files.entryCount(), 0u);
}

TEST(FolderListBox, ShowsTheChainAndTheSubfoldersAndOpensOne)
{
    TestSupport::TempDir dir;
    dir.makeFolder("Scenery/Alps");
    FolderListBox folders;
    EXPECT_FALSE(folders.setPath(qt(dir.path() / "missing")));
    ASSERT_TRUE(folders.setPath(qt(dir.path() / "Scenery")));
    EXPECT_EQ(folders.item(0)->text(), QStringLiteral("/"));
    EXPECT_TRUE(folders.item(folders.count() - 1)->text().endsWith(QStringLiteral("Alps")));
    int changes = 0;
    // Set after `setPath`, so the count covers the activation alone.
    folders.setOnChanged([&changes] { ++changes; });
    emit folders.itemActivated(folders.item(folders.count() - 1));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(folders.path(), qt(dir.path() / "Scenery" / "Alps"));
}

TEST(DriveListBox, ListsTheRootAndKnowsWhatCannotBeRead)
{
    DriveListBox drives;
    EXPECT_GE(drives.findText(QStringLiteral("/")), 0);
    EXPECT_TRUE(drives.setDrive(QStringLiteral("/")));
    EXPECT_FALSE(drives.setDrive(QStringLiteral("/no/such/drive")));
    // The refused drive has left the earlier choice in place.
    EXPECT_EQ(drives.drive(), QStringLiteral("/"));
    EXPECT_TRUE(DriveListBox::isReady(QStringLiteral("/")));
    EXPECT_FALSE(DriveListBox::isReady(QStringLiteral("/no/such/drive")));
    EXPECT_FALSE(DriveListBox::isReady(QStringLiteral("")));
    TestSupport::TempDir dir;
    EXPECT_GE(drives.findText(DriveListBox::driveOf(qt(dir.path()))), 0);
}

TEST(QtPrinter, PrintsAJobIntoAFile)
{
    TestSupport::TempDir dir;
    const auto pdf = dir.path() / "list.pdf";
    QtPrinter printer(qt(pdf));
    std::vector<std::string> lines{"", ""};
    for (int i = 0; i < 150; ++i)
        lines.push_back("Zurich Kloten,N472752,E0083257,432,128.50,160");
    EXPECT_TRUE(printer.printJob(lines));
    // `file_size` throws when the file is missing, so this also fails if nothing was written.
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

} // namespace
