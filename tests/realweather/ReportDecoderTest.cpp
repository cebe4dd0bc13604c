/*
 * Runs the decoder from a selected list entry to the values the window shows. The fixture writes a
 * station list, an airport name database and a work file into fake folders, selects an entry and
 * lets decodeSelectedReport fill the program state, the recorded boxes and the messages. The
 * report kind and the work file have to be in place before the click, because the entry's index
 * picks a report line out of that file. The last test takes two demo files through line-end
 * repair, kind detection, line reading and decoding.
 */
#include "realweather/ReportDecoder.h"

#include "state/ProgramState.h"
#include "platform/Files.h"
#include "realweather/RealWeatherPorts.h"
#include "realweather/ReportFiles.h"
#include "standin/fixtures/ReportFileFixture.h"
#include "standin/fixtures/StationListFixture.h"
#include "tests/common/TestServices.h"
#include "tests/realweather/RealWeatherTestSupport.h"
#include "tests/common/RealWeatherFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RealWeather::ReportBox;
using RealWeatherTest::nameRecord;

// The real-weather window over a work file, a name database and a simulator folder.
class DecodeSelectedReportTest : public ::testing::Test {
protected:
    TestSupport::TestServices t;
    State::ProgramState state;
    RealWeather::FakeStationEntries entries;
    RealWeather::RecordingReportValues boxes;

    void SetUp() override
    {
        state.settings.simulatorFolder = "C:\\FS2000";
        state.runState.realWeatherMode = 1;
        state.fileSelection.airportDatabaseName = "airporta.tmd";
        // The position in this list, counted from 1, is what departureStationIndex is checked
        // against: EGLL gives 2 and KDCA gives 4, so reordering the entries breaks tests. LFPG has
        // to stay absent for the test of a missing station. Longitudes run eastward up to 360, so
        // 0.4619 west is 359.5381.
        t.driveC.write("FS2000/weather/ICAO POS.BIN",
                       Fixtures::stationListBytes(
                           std::vector<Fixtures::StationEntry>{{"EDDF", 50.0333f, 8.5706f, 111},
                                                               {"EGLL", 51.4706f, 359.5381f, 25},
                                                               {"EDDM", 48.3538f, 11.7861f, 453},
                                                               {"KDCA", 38.8521f, 282.9625f, 5}}));
        // Records of 30 characters follow one another without line ends: a code of 4, a name
        // padded to 19 and 7 more. The padding shows up again as trailing blanks in Text1.
        t.programDir.write("airporta.tmd", nameRecord("EDDF", "Frankfurt Main") +
                                               nameRecord("EGLL", "London Heathrow") +
                                               nameRecord("KDCA", "Washington National"));
    }

    void workFile(const std::vector<std::string>& lines, int kind)
    {
        state.fileSelection.reportKind = kind;
        t.programDir.write("temp.rwx", Fixtures::reportFileText(lines));
    }

    // The index chooses the report line and the entry text supplies the code for the station
    // lookup, so a test has to pass a matching pair.
    void click(int index, const std::string& entry)
    {
        entries.select(index, entry);
        RealWeather::decodeSelectedReport(state, t, entries, boxes);
    }
};

TEST_F(DecodeSelectedReportTest, DecodesTheEntrysReportNamesAndLooksUpTheStation)
{
    workFile({"<pre>", "EDDF 191250Z 24012KT 9999 FEW030 BKN045 06/02 Q1012 NOSIG",
              "EGLL 191250Z 23015G27KT 3000 +RA SCT012 BKN020 09/07 Q1003", "</pre>"},
             3);
    // The page tag in front is no report line, so EDDF is entry 0 and EGLL entry 1.
    click(1, "EGLL");
    EXPECT_EQ(boxes.text(ReportBox::Text1), "EGLL - London Heathrow    ");
    EXPECT_EQ(boxes.text(ReportBox::Text3), "METAR");
    EXPECT_EQ(boxes.text(ReportBox::Text19), "heavy rain");
    const auto& r = state.decodedReport;
    // Pressure is held in sixteenths of a hectopascal: Q1003 becomes 16 * 1003 = 16048.
    EXPECT_EQ(r.reportPressure16, 16 * 1003);
    // The group 23015G27KT has a mean of 15 and gusts of 27; the gust value is the one kept.
    EXPECT_EQ(r.reportWindSpeed, 27);
    EXPECT_EQ(r.rainLevel, 5);
    EXPECT_EQ(state.worldRegion.departureStationIndex, 2);
    EXPECT_EQ(state.flightPlanLeg.stationUnknown, 0);
    EXPECT_TRUE(boxes.selectShown());
    EXPECT_TRUE(boxes.selectEnabled());
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(DecodeSelectedReportTest, AStationMissingFromTheStationListDisablesTheSelection)
{
    workFile({"LFPG 191300Z 22010KT 7000 BKN011 OVC025 08/06 Q1008 NOSIG"}, 3);
    click(0, "LFPG");
    EXPECT_EQ(boxes.text(ReportBox::Text1), "? ? ? (Airport name not in TORMEL database...) ");
    EXPECT_EQ(state.decodedReport.reportPressure16, 16 * 1008);
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text, "Airport LFPG is not in FS2000 database. Please select another airport!");
    EXPECT_EQ(state.flightPlanLeg.stationUnknown, 1);
    EXPECT_TRUE(boxes.selectShown());
    EXPECT_FALSE(boxes.selectEnabled());
}

TEST_F(DecodeSelectedReportTest, EntryIStaysReportLineIWhateverTheLinesHold)
{
    // An "ED" line without knots and a line with two reports would put the old rules out
    // of step with the station list.
    workFile({"EDDM 191250Z 07004MPS 0300 FG VV001 M02/M02 Q1027 NOSIG",
              "EDDF 191250Z 24012KT 9999 FEW030 06/02 Q1012,EDDH 191250Z 27010KT 9999 Q1010",
              "Header line of the service", "EGLL 191250Z 23015G27KT 3000 +RA SCT012 BKN020 09/07 Q1003"},
             3);
    t.random.push(0.5);
    // The header is passed over, so EGLL, the fourth line, is entry 2. Clicking 2, 1, 0 also shows
    // that the result does not depend on going through the list in order.
    click(2, "EGLL");
    EXPECT_EQ(state.decodedReport.reportPressure16, 16 * 1003);
    EXPECT_EQ(state.worldRegion.departureStationIndex, 2);
    click(1, "EDDF");
    // The line is cut at its comma: 1012 belongs to EDDF, and the 1010 of the second report must
    // not replace it.
    EXPECT_EQ(state.decodedReport.reportPressure16, 16 * 1012);
    EXPECT_EQ(boxes.text(ReportBox::Text4), "12:22");
    // The wind of EDDM is in MPS; if the missing KT dropped the line, entry 0 would be EDDF and
    // give 1012.
    click(0, "EDDM");
    EXPECT_EQ(state.decodedReport.reportPressure16, 16 * 1027);
    EXPECT_EQ(state.decodedReport.fogReported, 1);
    EXPECT_EQ(boxes.text(ReportBox::Text19), "fog");
}

TEST_F(DecodeSelectedReportTest, SaStationsAreNamedAndFoundWithTheirUsCode)
{
    workFile({"SURFACE AVIATION REPORTS", "DCA SA 1750 250 SCT E120 BKN 7 H 132/65/54/2215/993"}, 0);
    // The header counts as a line for kind 0, which makes DCA entry 1. The name database and the
    // station list hold KDCA, so the code needs a K in front to match.
    click(1, "DCA ");
    EXPECT_EQ(boxes.text(ReportBox::Text1), "KDCA - Washington National");
    EXPECT_EQ(boxes.text(ReportBox::Text3), "SA");
    // 65 degrees Fahrenheit: (65 - 32) * 5 / 9 = 18.3, kept as 18.
    EXPECT_EQ(state.decodedReport.reportTemperature, 18);
    EXPECT_EQ(state.worldRegion.departureStationIndex, 4);
    EXPECT_TRUE(boxes.selectEnabled());
}

TEST_F(DecodeSelectedReportTest, MissingFilesDecodeNothingAndCreateNothing)
{
    std::filesystem::remove(t.programDir / "airporta.tmd");
    state.fileSelection.reportKind = 3;
    click(0, "EDDF");
    EXPECT_EQ(boxes.text(ReportBox::Text1), "? ? ? (Airport name not in TORMEL database...) ");
    EXPECT_FALSE(Platform::isRegularFile(t.programDir / "airporta.tmd"));
    EXPECT_FALSE(Platform::isRegularFile(t.programDir / "temp.rwx"));
    // With no report line the pressure is the standard 1013: 16 * 1013 = 16208.
    EXPECT_EQ(state.decodedReport.reportPressure16, 16208);
    EXPECT_EQ(state.decodedReport.reportHour, "18");
    // The lookup still runs for the entry.
    EXPECT_EQ(state.worldRegion.departureStationIndex, 1);
    EXPECT_TRUE(boxes.selectEnabled());
}

TEST_F(DecodeSelectedReportTest, NothingSelectedDecodesAnEmptyReport)
{
    workFile(Fixtures::metarStandardLines(), 3);
    // The work file does hold reports, so the default pressure below shows that index -1 takes
    // none of them.
    click(-1, "");
    EXPECT_EQ(state.decodedReport.reportPressure16, 16208);
    EXPECT_EQ(state.flightPlanLeg.stationUnknown, 1);
    EXPECT_FALSE(boxes.selectEnabled());
}

} // namespace

namespace {

// The demo simulator folder's reports, decoded one by one as the window's list holds them,
// with the shipped name database.
TEST(DemoReports, EveryDemoReportIsNamedDecodedAndFound)
{
    TestSupport::TestServices t;
    State::ProgramState state;
    state.settings.simulatorFolder = "C:\\FS2000";
    state.runState.realWeatherMode = 1;
    state.fileSelection.airportDatabaseName = "airporta.tmd";
    ASSERT_TRUE(Fixtures::writeDemoStationFiles(t.driveC / "FS2000/weather"));
    // The names come from the source tree's own database, so the test fails if a demo station
    // loses its record there.
    ASSERT_TRUE(std::filesystem::copy_file(std::string(TORMEL_SOURCE_DIR) + "/data/airporta.tmd",
                                           t.programDir / "airporta.tmd"));
    ASSERT_TRUE(Fixtures::writeDemoReportFiles(t.driveC / "reports"));

    struct DemoFile {
        const char* name;
        int kind;
        std::size_t reports;
    };
    for (const DemoFile& file : {DemoFile{"metar.txt", 3, Fixtures::metarStandardLines().size()},
                                 DemoFile{"sa.txt", 0, Fixtures::demoSaReportLines().size() + 2}}) {
        SCOPED_TRACE(file.name);
        // As the import leaves it: the line ends repaired.
        const auto text = Platform::readFileText(t.driveC / "reports" / file.name);
        ASSERT_TRUE(text.has_value());
        ASSERT_TRUE(
            Platform::replaceFile(t.programDir / "temp.rwx", std::string_view(RealWeather::repairLineEnds(*text))));
        // Starts at a value that is no kind, so an untouched result can't pass for a detected one.
        int kind = 7;
        ASSERT_EQ(RealWeather::detectReportKind(*text, kind), RealWeather::KindDetection::Found);
        ASSERT_EQ(kind, file.kind);
        state.fileSelection.reportKind = kind;
        auto lines = RealWeather::readReportLines(t.programDir / "temp.rwx", kind);
        ASSERT_TRUE(lines.has_value());
        ASSERT_EQ(lines->size(), file.reports); // the SA file's header and empty line are lines too

        RealWeather::FakeStationEntries entries;
        RealWeather::RecordingReportValues boxes;
        t.random.push(0.5);
        for (std::size_t i = 0; i < lines->size(); ++i) {
            const std::string code = RealWeather::stationCodeOf((*lines)[i], kind);
            // Skipped lines still advance i, because i has to stay the line's position among the
            // report lines.
            if (code.empty() || code.starts_with("SURF"))
                continue; // the SA file's header and empty line
            SCOPED_TRACE(code);
            entries.select(static_cast<int>(i), code);
            RealWeather::decodeSelectedReport(state, t, entries, boxes);
            const std::string icao = kind == 0 ? "K" + code.substr(0, 3) : code;
            EXPECT_EQ(boxes.text(ReportBox::Text1).substr(0, 7), icao + " - ");
            EXPECT_EQ(state.flightPlanLeg.stationUnknown, 0);
            EXPECT_TRUE(boxes.selectEnabled());
            EXPECT_EQ(state.decodedReport.temperatureReported, 1);
            // 16208 is also the value when no pressure was decoded, so a demo report of exactly
            // 1013 would fail here.
            EXPECT_NE(state.decodedReport.reportPressure16, 16208);
        }
    }
    EXPECT_TRUE(t.messages.shown().empty());
}

} // namespace
