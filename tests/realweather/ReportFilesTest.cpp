/*
 * Checks how a downloaded report file is recognised and cut into report lines. Detection finds the
 * kind, a number from 0 to 3 for SA reports, METAR without a time group, METAR with the time first
 * and standard METAR; that number then decides which lines count as reports and where the station
 * code stands. Line-end repair turns LF files into the CR LF form. Several tests run tables of
 * cases over plain strings, others use files in temporary folders.
 */
#include "realweather/ReportFiles.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "standin/fixtures/ReportFileFixture.h"
#include "tests/common/TempDir.h"
#include "tests/common/TestServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fixtures::ReportLineEnds;
using RealWeather::KindDetection;

struct KindCase {
    const char* name;
    std::string text;
    KindDetection outcome;
    int kind; // reportKind afterwards; it starts at 7
};

// The first line that fits one of the kinds decides, so an SA line before a METAR line gives 0. A
// file of zero bytes is told apart from one with lines but no report, such as a single CR LF.
TEST(ReportFiles, KindOfTheFirstLineThatPassesATest)
{
    using Fixtures::reportFileText;
    const std::string junk = reportFileText({"<html>", "2000/12/19 12:50", "Some header"});
    const KindCase cases[] = {
        {"SA file with headers", Fixtures::saReportFile(), KindDetection::Found, 0},
        {"METAR without time group", Fixtures::metarNoTimeGroupFile(), KindDetection::Found, 1},
        {"METAR time first", Fixtures::metarTimeFirstFile(), KindDetection::Found, 2},
        {"web page of standard METAR", Fixtures::metarStandardPage(), KindDetection::Found, 3},
        {"dated standard METAR", Fixtures::metarStandardDatedFile(), KindDetection::Found, 3},
        {"gust group", reportFileText({"EGLL 191250Z 23015G27KT 9999 SCT012 Q1003"}), KindDetection::Found, 3},
        {"automatic station", reportFileText({"KIAD 191252Z AUTO 32009 10SM CLR"}), KindDetection::Found, 3},
        {"SA first, METAR after", reportFileText({"DCA SA 1750 CLR 10", "EDDF 191250Z 24012KT 9999"}),
         KindDetection::Found, 0},
        {"LF-only file starting with a report", reportFileText(Fixtures::metarStandardLines(), ReportLineEnds::LfOnly),
         KindDetection::Found, 3},
        // An LF alone ends a line too: a file downloaded today is read line by line.
        {"LF-only file starting with a date line",
         Fixtures::reportFileText({"2000/12/19 12:50", "EDDF 191250Z 24012KT 9999"}, ReportLineEnds::LfOnly),
         KindDetection::Found, 3},
        {"LF-only SA file with a header",
         Fixtures::reportFileText({"SURFACE AVIATION REPORTS", "", "JFK SA 1750 CLR 10"}, ReportLineEnds::LfOnly),
         KindDetection::Found, 0},
        {"LF-only file without reports", Fixtures::reportFileText({"<html>", "Some header"}, ReportLineEnds::LfOnly),
         KindDetection::NoReportLine, 7},
        {"no report line", junk, KindDetection::NoReportLine, 7},
        {"empty file", "", KindDetection::EmptyFile, 7},
        {"one empty line", "\r\n", KindDetection::NoReportLine, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 7 is no kind, so finding it again after a failing case shows that the output was left
        // alone.
        int kind = 7;
        EXPECT_EQ(RealWeather::detectReportKind(c.text, kind), c.outcome);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST(ReportFiles, KindDetectionLooksAtTheFirst12001LinesOnly)
{
    std::vector<std::string> lines(12000, "no report here");
    lines.push_back("EDDF 191250Z 24012KT 9999");
    int kind = 0;
    EXPECT_EQ(RealWeather::detectReportKind(Fixtures::reportFileText(lines), kind), KindDetection::Found);
    EXPECT_EQ(kind, 3);

    lines.insert(lines.begin(), "one more line");
    kind = 0;
    EXPECT_EQ(RealWeather::detectReportKind(Fixtures::reportFileText(lines), kind), KindDetection::NoReportLine);
    EXPECT_EQ(kind, 0);
}

TEST(ReportFiles, KindDetectionOfAFile)
{
    TestSupport::TempDir dir;
    int kind = 5;
    // A missing file counts as one without reports, not as an empty file, and keeps the caller's
    // kind.
    EXPECT_EQ(RealWeather::detectReportFileKind(dir / "missing.txt", kind), KindDetection::NoReportLine);
    EXPECT_EQ(kind, 5);
    EXPECT_EQ(RealWeather::detectReportFileKind(dir.write("sa.txt", Fixtures::saReportFile()), kind),
              KindDetection::Found);
    EXPECT_EQ(kind, 0);
}

struct RepairCase {
    const char* name;
    std::string bytes;
    std::string repaired;
};

// The repair works up to the first CR and copies the rest as it stands. In the mixed case the LF
// after "a" gets a CR, but those after "c" and "d" stay alone because a CR came before them. A CR
// LF file therefore passes unchanged, and a last line without an end is not given one.
TEST(ReportFiles, LineEndRepairPutsACrBeforeEachLf)
{
    const RepairCase cases[] = {
        {"CR LF file", "EDDF 1\r\nEDDM 2\r\n", "EDDF 1\r\nEDDM 2\r\n"},
        {"LF file keeps every character", "EDDF 1\nEDDM 2\n", "EDDF 1\r\nEDDM 2\r\n"},
        {"empty lines stay", "a\n\nb\n", "a\r\n\r\nb\r\n"},
        {"file beginning with an LF", "\nabc\n", "\r\nabc\r\n"},
        {"last line without line end", "a\nb", "a\r\nb"},
        {"nothing changes from the first CR on", "a\nb\r\nc\nd\n", "a\r\nb\r\nc\nd\n"},
        {"empty file", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RealWeather::repairLineEnds(c.bytes), c.repaired);
    }
}

TEST(ReportFiles, RepairedLfFileReadsAsItsLines)
{
    TestSupport::TempDir dir;
    const auto lines = Fixtures::metarStandardLines();
    const auto file = dir.write("temp.rwx", Fixtures::reportFileText(lines, ReportLineEnds::LfOnly));
    ASSERT_TRUE(RealWeather::repairLineEndsOfFile(file));
    EXPECT_EQ(TestSupport::fileText(file), Fixtures::reportFileText(lines));
    EXPECT_EQ(Platform::readTextLines(file), lines);

    EXPECT_FALSE(RealWeather::repairLineEndsOfFile(dir / "missing.rwx"));
}

struct LineCase {
    const char* line;
    int kind;
    bool report;
    bool listed; // by the picker
};

// Both tests agree here for kinds 1 to 3 and part for kind 0, where a line with a leading blank is
// listed but is no report. Kind 0 takes headers and even empty lines. Kind 2 needs the station
// code from the eighth character on, so a blank there rejects the line. For kind 3 the wind groups
// 24012KT and 23015G27KT pass and 270105KT fails, while MPS passes for EDDM but not for UUEE.
TEST(ReportFiles, OneRuleForReportLines)
{
    const LineCase cases[] = {
        {"EDDF 24012KT 9999 FEW030 06/02 Q1012", 1, true, true},
        {"KTEB 9999", 1, false, false}, // its only KT stands in the station code
        {"<pre>EDDF 24012KT 9999", 1, false, false},
        {" EDDF 24012KT 9999", 1, false, false},
        {"2000/12/19 12:50", 1, false, false},
        {"191250 EDDF 24012KT 9999 FEW030", 2, true, true},
        {"191250      24012KT 9999 FEW030", 2, false, false},
        {"191250  DDF 24012KT 9999 FEW030", 2, false, false},
        {"2000/12/19 12:50", 2, false, false},
        {"EDDF 191250Z 24012KT 9999 FEW030", 3, true, true},
        {"EGLL 191250Z 23015G27KT 9999 SCT012", 3, true, true},
        {"KIAD 191252Z AUTO 32009KT 10SM CLR", 3, true, true},
        {"EDDM 191250Z 07004MPS 0300 FG", 3, true, true}, // "ED" stations need no knots
        {"UUEE 191300Z 21007MPS 9999 -SN", 3, false, false},
        {"KXYZ 191250Z 270105KT 1SM", 3, false, false},
        {"2000/12/19 12:50", 3, false, false},
        {"DCA SA 1750 250 SCT E120 BKN 7 H 132/65/54/2215/993", 0, true, true},
        {"", 0, true, true},
        {"SURFACE AVIATION REPORTS", 0, true, true},
        {" DCA SA 1750", 0, false, true},
        {"<br>", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RealWeather::isReportLine(c.line, c.kind), c.report);
        EXPECT_EQ(RealWeather::isPickerLine(c.line, c.kind), c.listed);
    }
}

TEST(ReportFiles, StationCodeByKind)
{
    EXPECT_EQ(RealWeather::stationCodeOf("191250 EDDF 24012KT", 2), "EDDF");
    EXPECT_EQ(RealWeather::stationCodeOf("EDDF 191250Z 24012KT", 3), "EDDF");
    // Four characters are taken, so a three-letter code keeps the blank after it; the decoder
    // tests pass the entry in the same form.
    EXPECT_EQ(RealWeather::stationCodeOf("DCA SA 1750", 0), "DCA ");
    // An empty line counts as a report for kind 0, so asking for its code has to work and gives an
    // empty string.
    EXPECT_EQ(RealWeather::stationCodeOf("", 0), "");
}

TEST(ReportFiles, ReportLinesOfDownloadedFiles)
{
    struct FileCase {
        const char* name;
        std::string text;
        int kind;
        std::vector<std::string> reports;
    };
    auto sa = Fixtures::saReportLines();
    // The reader keeps the header, the column titles and the empty line of an SA file, because
    // kind 0 lets them pass. The fixture's list leaves them out, so they go in front here, in file
    // order.
    sa.insert(sa.begin(), {"SURFACE AVIATION REPORTS 19-DEC 1750Z", "STN TYP TIME SKY VSBY WX SLP/T/TD/WIND/ALTM", ""});
    // For the METAR kinds, page tags and date lines drop out and the bare reports remain.
    const FileCase cases[] = {
        {"SA", Fixtures::saReportFile(), 0, sa},
        {"no time group", Fixtures::metarNoTimeGroupFile(), 1, Fixtures::metarNoTimeGroupLines()},
        {"time first", Fixtures::metarTimeFirstFile(), 2, Fixtures::metarTimeFirstLines()},
        {"web page", Fixtures::metarStandardPage(), 3, Fixtures::metarStandardLines()},
        {"dated", Fixtures::metarStandardDatedFile(), 3, Fixtures::metarStandardLines()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RealWeather::reportLinesOf(c.text, c.kind), c.reports);
    }
}

TEST(ReportFiles, WorkFilesLieInTheProgramFolder)
{
    TestSupport::TestServices t;
    EXPECT_EQ(RealWeather::reportWorkFile(t), t.programDir / "temp.rwx");
    EXPECT_EQ(RealWeather::chosenReportsFile(t), t.programDir / "temp2.rwx");
    const auto file = t.programDir.write("temp.rwx", Fixtures::demoReportFile());
    EXPECT_EQ(RealWeather::readReportLines(file, 3), Fixtures::metarStandardLines());
    // No value, rather than an empty list, stands for a file that is missing.
    EXPECT_FALSE(RealWeather::readReportLines(t.programDir / "temp2.rwx", 3).has_value());
}

TEST(ReportFiles, MetarReportTextEndsAtTheFirstComma)
{
    // Two reports can share a line; the first is kept, without the comma, and a line that has no
    // comma stays whole.
    EXPECT_EQ(RealWeather::metarReportText("EDDF 191250Z 24012KT,EDDM 191250Z"), "EDDF 191250Z 24012KT");
    EXPECT_EQ(RealWeather::metarReportText("EDDF 191250Z 24012KT"), "EDDF 191250Z 24012KT");
}

} // namespace
