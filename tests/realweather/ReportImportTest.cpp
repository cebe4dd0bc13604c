/*
 * Drives the import of a real-weather report file from reading it to the finished choice, with the
 * picker and the real-weather window replaced by fakes and the files really written. The import
 * reads the file named in the program state, lists its report lines sorted in the picker and
 * writes the same list to temp.rwx. Each pick then adds a line to temp2.rwx, and finishing the
 * choice fills the window from the picks and makes them the new temp.rwx. An import has to come
 * before the picks, because it also discards picks left in temp2.rwx.
 */
#include "realweather/ReportImport.h"

#include "state/ProgramState.h"
#include "platform/Files.h"
#include "realweather/ReportFiles.h"
#include "standin/fixtures/ReportFileFixture.h"
#include "tests/common/LineEnds.h"
#include "tests/common/RealWeatherFakes.h"
#include "tests/common/TestServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Fixtures::reportFileText;
using Fixtures::ReportLineEnds;
using TestSupport::crlf;
using TestSupport::fileText;

// A report file on drive C:, the picker and the real-weather window as fakes.
struct ReportImportTest : ::testing::Test {
    TestSupport::TestServices t;
    State::ProgramState state;
    RealWeather::FakeReportPicker picker;
    RealWeather::FakeRealWeatherWindow window;

    // Stands in for the file dialog: it sets the name and the kind that the import reads from the
    // state, then writes the file to the same place on the fake drive. The returned path lets a
    // test check that the source was left alone.
    std::filesystem::path reportFile(const std::string& text, int kind)
    {
        state.fileSelection.realWeatherFileName = "C:\\reports\\metar.txt";
        state.fileSelection.reportKind = kind;
        return t.driveC.write("reports/metar.txt", text);
    }
    // temp.rwx has two uses in turn: after an import it holds the whole sorted list, and after
    // finishing the choice only the picked lines.
    std::string workFile() const { return fileText(t.programDir / "temp.rwx"); }
    std::string chosenFile() const { return fileText(t.programDir / "temp2.rwx"); }
    void pick(const std::string& line)
    {
        // A failed ASSERT leaves only this helper, not the calling test. The pick is then skipped,
        // and the checks after it in the test still run.
        ASSERT_TRUE(picker.highlight(line)) << line;
        RealWeather::addChosenReport(t, picker);
    }
};

TEST_F(ReportImportTest, ReportLinesAreListedSortedAndBecomeTheWorkFile)
{
    const std::string page = Fixtures::metarStandardPage();
    const auto source = reportFile(page, 3);
    ASSERT_TRUE(RealWeather::importRealWeatherReports(state, t, picker.reportList()));

    auto expected = Fixtures::metarStandardLines();
    std::sort(expected.begin(), expected.end()); // all codes are upper case: plain order is the list's
    EXPECT_EQ(picker.list().lines(), expected);
    EXPECT_EQ(workFile(), crlf(expected));
    EXPECT_EQ(fileText(source), page); // the report file is only read
    // Nothing is highlighted or picked yet, so neither button may be enabled straight after the
    // import.
    EXPECT_FALSE(picker.useEnabled());
    EXPECT_FALSE(picker.doneEnabled());
}

TEST_F(ReportImportTest, LfOnlyFilesAreRepairedWithoutLosingCharacters)
{
    const std::string text = reportFileText({"Current reports", "EDDF 191250Z 24012KT 9999 FEW030 06/02 Q1012", "",
                                             "EGLL 191250Z 23015KT 9999 SCT012 09/07 Q1003"},
                                            ReportLineEnds::LfOnly);
    const auto source = reportFile(text, 3);
    ASSERT_TRUE(RealWeather::importRealWeatherReports(state, t, picker.reportList()));
    // The heading and the empty line are left out for this kind of file. The report lines are
    // compared whole, so a last character lost along with its LF would show.
    EXPECT_EQ(picker.list().lines(), (std::vector<std::string>{"EDDF 191250Z 24012KT 9999 FEW030 06/02 Q1012",
                                                               "EGLL 191250Z 23015KT 9999 SCT012 09/07 Q1003"}));
    EXPECT_EQ(fileText(source), text);
}

// Report files with lone CRs, or whose line ends change after their first lines (a file
// pasted together on Linux from downloads of both kinds), list every report line as the
// CR LF file does; the work file is written with CR LF.
TEST_F(ReportImportTest, EveryLineEndListsTheSameReports)
{
    const std::vector<std::string> lines{"Current reports", "EDDF 191250Z 24012KT 9999 FEW030 06/02 Q1012",
                                         "EGLL 191250Z 23015KT 9999 SCT012 09/07 Q1003", "",
                                         "LSZH 191250Z 24005KT CAVOK 08/01 Q1020"};
    // The heading and the empty line drop out. The three remaining lines already stand in sorted
    // order, so one vector serves for both the list and the work file.
    const std::vector<std::string> reports{lines[1], lines[2], lines[4]};
    // The same picker and folder serve every pass, so a list that was added to instead of replaced
    // would hold six lines on the second pass.
    for (const auto ends : TestSupport::kEveryLineEnd) {
        SCOPED_TRACE(TestSupport::lineEndsName(ends));
        const std::string text = TestSupport::withLineEnds(lines, ends);
        const auto source = reportFile(text, 3);
        ASSERT_TRUE(RealWeather::importRealWeatherReports(state, t, picker.reportList()));
        EXPECT_EQ(picker.list().lines(), reports);
        EXPECT_EQ(workFile(), crlf(reports));
        EXPECT_EQ(fileText(source), text);
    }
}

TEST_F(ReportImportTest, AFileWithoutReportLinesGivesAnEmptyListAndAnEmptyWorkFile)
{
    reportFile(reportFileText({"<html>", "2000/12/19 12:50", "no reports today"}), 3);
    // Finding no report is still a successful import; only a file that cannot be read makes it
    // return false.
    ASSERT_TRUE(RealWeather::importRealWeatherReports(state, t, picker.reportList()));
    EXPECT_TRUE(picker.list().lines().empty());
    EXPECT_EQ(workFile(), "");
}

TEST_F(ReportImportTest, AFileThatCannotBeReadIsSaidAndNothingIsListed)
{
    state.fileSelection.realWeatherFileName = "C:\\reports\\typed-wrong.txt";
    // A work file of an earlier run lies ready, and its line must not turn up in the picker after
    // the failed read.
    t.programDir.write("temp.rwx", "left from before\r\n");
    EXPECT_FALSE(RealWeather::importRealWeatherReports(state, t, picker.reportList()));
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_NE(t.messages.shown()[0].text.find("typed-wrong.txt"), std::string::npos);
    EXPECT_TRUE(picker.list().lines().empty());
}

TEST_F(ReportImportTest, PicksKeepTheirOrderAndRepetitionsWhileThePickerIsSorted)
{
    reportFile(Fixtures::metarStandardPage(), 3);
    ASSERT_TRUE(RealWeather::importRealWeatherReports(state, t, picker.reportList()));
    const std::string lsz = "LSZH 191250Z 05005KT 4000 BR OVC008 01/00 Q1030 NOSIG";
    const std::string edd = "EDDF 191250Z 24012KT 9999 FEW030 BKN045 06/02 Q1012 NOSIG";
    pick(lsz);
    EXPECT_TRUE(picker.doneEnabled());
    EXPECT_FALSE(picker.useEnabled()); // until the next click
    pick(edd);
    pick(lsz);
    // The picks are written in the order of the clicks, and a line picked twice stands there
    // twice.
    EXPECT_EQ(chosenFile(), crlf({lsz, edd, lsz}));

    // An entry already in the window has to be gone after the choice is finished, as the lists are
    // filled afresh.
    window.addReport("OLD1", "OLD1 entry of an earlier road");
    RealWeather::finishReportChoice(state, t, window);
    EXPECT_EQ(window.codes(), (std::vector<std::string>{"LSZH", "EDDF", "LSZH"}));
    EXPECT_EQ(window.reportLines(), (std::vector<std::string>{edd, lsz, lsz}));
    EXPECT_EQ(workFile(), crlf({lsz, edd, lsz}));
    // With temp2.rwx gone, the next choice starts without these picks.
    EXPECT_FALSE(std::filesystem::exists(t.programDir / "temp2.rwx"));
}

TEST_F(ReportImportTest, PicksOfAnAbandonedChoiceDoNotReachTheNextImport)
{
    // The leftover is removed by the import and not by the first pick: the test of the 12001 line
    // limit plants temp2.rwx after its import, and there the pick leaves it standing.
    t.programDir.write("temp2.rwx", crlf({"DCA SA 1750 250 SCT E120 BKN 7 H 132/65/54/2215/993"}));
    reportFile(Fixtures::metarStandardPage(), 3);
    ASSERT_TRUE(RealWeather::importRealWeatherReports(state, t, picker.reportList()));
    const std::string edd = "EDDF 191250Z 24012KT 9999 FEW030 BKN045 06/02 Q1012 NOSIG";
    pick(edd);
    EXPECT_EQ(chosenFile(), crlf({edd}));
}

TEST_F(ReportImportTest, SaHeadersAreListedButOnlyReportsReachTheWindow)
{
    const std::string header = "SURFACE AVIATION REPORTS 19-DEC 1750Z";
    const std::string indented = " continued line of the report before";
    const std::string jfk = "JFK SA 1750 40 SCT E250 OVC 10 156/41/28/3112/003";
    reportFile(reportFileText({header, "", indented, jfk, "<p>"}), 0);
    ASSERT_TRUE(RealWeather::importRealWeatherReports(state, t, picker.reportList()));
    // Kind 0 lists the empty line, the indented line and the header too; only the HTML line is
    // left out. In sorted order the empty line comes first, then the one beginning with a blank.
    EXPECT_EQ(picker.list().lines(), (std::vector<std::string>{"", indented, jfk, header}));

    pick(indented);
    pick("");
    pick(jfk);
    // A code is made of the first four characters of the line, so a three-letter station keeps its
    // following blank: "JFK SA 1750" gives "JFK ".
    RealWeather::finishReportChoice(state, t, window);
    // The line beginning with a blank is dropped; the empty line has an empty code.
    EXPECT_EQ(window.codes(), (std::vector<std::string>{"", "JFK "}));
}

// The list's order is the one that adding the lines one by one gives: without regard to
// case, lines equal but for case in the order of the file; the lines past the limit are
// the last ones of the file, wherever they sort.
TEST_F(ReportImportTest, TheListsOrderIsThatOfAddingTheLinesOneByOne)
{
    reportFile(reportFileText({"b SA", "B SA", "a SA", "c SA", "A SA", "b SA"}), 0);
    ASSERT_TRUE(RealWeather::importRealWeatherReports(state, t, picker.reportList()));
    // The lines b, B and b stand first, second and sixth in the file and keep that order here,
    // though a plain character comparison would put B before both.
    const std::vector<std::string> expected{"a SA", "A SA", "b SA", "B SA", "b SA", "c SA"};
    EXPECT_EQ(picker.list().lines(), expected);
    EXPECT_EQ(workFile(), crlf(expected));

    // The numbers fall from N200000 to N187998, so file order is the reverse of list order. The
    // first 12001 lines end at N188000, which therefore leads the list. N187999 and N187998 would
    // sort before it but lie past the limit.
    std::vector<std::string> lines;
    for (int i = 0; i < 12003; ++i)
        lines.push_back("EDDF 191250Z 24012KT 9999 FEW030 06/02 Q1012 N" + std::to_string(200000 - i));
    reportFile(reportFileText(lines), 3);
    ASSERT_TRUE(RealWeather::importRealWeatherReports(state, t, picker.reportList()));
    const auto& listed = picker.list().lines();
    ASSERT_EQ(listed.size(), 12001u);
    EXPECT_EQ(listed.front(), lines[12000]);
    EXPECT_EQ(listed.back(), lines[0]);
}

TEST_F(ReportImportTest, AtMost12001ReportLinesAreListedAndPicked)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 12005; ++i)
        lines.push_back("EDDF 191250Z 24012KT 9999 FEW030 06/02 Q1012 N" + std::to_string(100000 + i));
    reportFile(reportFileText(lines), 3);
    ASSERT_TRUE(RealWeather::importRealWeatherReports(state, t, picker.reportList()));
    EXPECT_EQ(picker.list().lines().size(), 12001u);

    // The picks are filled up to the limit directly in the file, which has to happen after the
    // import because the import discards temp2.rwx.
    t.programDir.write("temp2.rwx", crlf(std::vector<std::string>(12001, lines[0])));
    pick(lines[1]); // one more than the run takes: ignored
    EXPECT_EQ(Platform::readTextLines(t.programDir / "temp2.rwx")->size(), 12001u);
    RealWeather::finishReportChoice(state, t, window);
    // Equal picks are not merged: 12001 copies of one line give 12001 stations.
    EXPECT_EQ(window.stationCount(), 12001u);
}

} // namespace
