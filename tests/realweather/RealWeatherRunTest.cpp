#include "realweather/RealWeatherRun.h"

#include "realweather/ReportDecoder.h"
#include "realweather/ReportFiles.h"
#include "realweather/ReportImport.h"
#include "tests/common/PlatformFakes.h"
#include "tests/common/RealWeatherFakes.h"
#include "tests/weather/WeatherRunSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using WeatherRunTest::demoStation;
using WeatherRunTest::stationsOf;

namespace {

const std::string kEddf = "EDDF 191250Z 24012KT 9999 FEW030 BKN045 06/02 Q1012 NOSIG";
const std::string kLsgg = "LSGG 191250Z 22008KT 6000 BKN012 OVC030 04/02 Q1018";
const std::string kLoww = "LOWW 191300Z 30022G35KT 9999 -SN FEW015 BKN030 M01/M05 Q1015 NOSIG";
const std::string kUnknown = "XXXX 191250Z 24012KT 9999 FEW030 06/02 Q1012";

// The real-weather window over the picked reports, on the demo simulator folder.
struct RealWeatherRunTest : WeatherRunTest::WeatherRunFixture {
    RealWeather::FakeRealWeatherWindow window;
    Platform::RecordingPrinter printer;

    RealWeatherRunTest()
    {
        state.runState.realWeatherMode = 1;
        state.settings.cloudsSetting = "c";
    }

    // "That's all..." with these lines picked.
    void picked(const std::vector<std::string>& lines)
    {
        state.fileSelection.reportKind = 3;
        s.t.programDir.write("temp2.rwx", TestSupport::crlf(lines));
        RealWeather::openRealWeatherWindow(window);
        RealWeather::finishReportChoice(state, s, window);
    }
    void click(int index)
    {
        window.click(index);
        RealWeather::decodeSelectedReport(state, s, window, window);
    }
    void select() { RealWeather::selectAirportWeather(state, s, window); }
    void selectAll() { RealWeather::decodeAllReports(state, s, window); }
};

// Record 0 with another station field: the copy that the second airport adds.
bool sameButStation(const WeatherRunTest::FileRecord& a, const WeatherRunTest::FileRecord& b)
{
    if (a.bytes.size() != b.bytes.size())
        return false;
    for (std::size_t i = 0; i < a.bytes.size(); ++i)
        if ((i < 20 || i >= 24) && a.bytes[i] != b.bytes[i])
            return false;
    return true;
}

TEST_F(RealWeatherRunTest, SelectionsOneByOneWithTheSameStationTwice)
{
    picked({kEddf, kLsgg, kLoww});
    EXPECT_EQ(window.heading(), "Real weather");
    EXPECT_FALSE(window.selectVisible());
    EXPECT_FALSE(window.noMoreVisible());

    click(0);
    EXPECT_TRUE(window.selectVisible());
    EXPECT_TRUE(window.selectEnabled());
    select();
    EXPECT_EQ(window.heading(), "Real weather for other airports");
    EXPECT_TRUE(window.noMoreVisible());
    EXPECT_EQ(window.noMoreCaption(), "&No more airports");
    EXPECT_FALSE(window.selectVisible());
    auto written = records();
    ASSERT_EQ(stationsOf(written), (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(state.decodedReport.firstAirportWritten, 1);
    EXPECT_NE(flightLine("Description=").find("EDDF"), std::string::npos);

    // The second: a copy of the world record, its own record and the copy for itself.
    const int lsgg = demoStation("LSGG");
    click(1);
    select();
    EXPECT_EQ(window.noMoreCaption(), "No more airports");
    written = records();
    ASSERT_EQ(stationsOf(written), (std::vector<std::int32_t>{-1, lsgg, lsgg, lsgg}));
    EXPECT_TRUE(sameButStation(written[0], written[1]));
    EXPECT_FALSE(sameButStation(written[0], written[2]));
    EXPECT_EQ(written[2].bytes, written[3].bytes);

    // The same station again is the third airport: only its own record and its copy.
    click(1);
    select();
    written = records();
    ASSERT_EQ(stationsOf(written), (std::vector<std::int32_t>{-1, lsgg, lsgg, lsgg, lsgg, lsgg}));
    EXPECT_EQ(written[4].bytes, written[5].bytes);
    EXPECT_EQ(state.decodedReport.airportsSelected, 3);
    EXPECT_TRUE(s.t.messages.shown().empty());
}

TEST_F(RealWeatherRunTest, AStationOutsideTheStationListCannotBeSelected)
{
    picked({kUnknown, kEddf});
    click(0);
    EXPECT_TRUE(window.selectVisible());
    EXPECT_FALSE(window.selectEnabled());
    ASSERT_EQ(s.t.messages.shown().size(), 1u);
    EXPECT_EQ(s.t.messages.shown()[0].text, "Airport XXXX is not in FS2000 database. Please select another airport!");
    click(1);
    EXPECT_TRUE(window.selectEnabled());
}

struct AllAirportsCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> expectedStations; // "" for the world record
    std::size_t messages;
};

TEST_F(RealWeatherRunTest, SelectAllAirports)
{
    const AllAirportsCase cases[] = {
        {"one station", {kEddf}, {""}, 0},
        {"two stations", {kEddf, kLsgg}, {"", "LSGG", "LSGG", "LSGG"}, 0},
        {"three stations", {kEddf, kLsgg, kLoww}, {"", "LSGG", "LSGG", "LSGG", "LOWW", "LOWW"}, 0},
        // An unknown station is passed over: the first station found makes the world record.
        {"unknown first", {kUnknown, kEddf, kLsgg}, {"", "LSGG", "LSGG", "LSGG"}, 1},
        {"unknown between", {kEddf, kUnknown, kLsgg}, {"", "LSGG", "LSGG", "LSGG"}, 1},
        {"empty list", {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(weatherFile());
        state.decodedReport.airportsSelected = 0;
        state.decodedReport.firstAirportWritten = 0;
        s.t.messages.clear();
        RealWeather::FakeRealWeatherWindow fresh;
        window = fresh;
        picked(c.lines);
        selectAll();

        std::vector<std::int32_t> expected;
        for (const auto& code : c.expectedStations)
            expected.push_back(code.empty() ? -1 : demoStation(code));
        EXPECT_EQ(stationsOf(records()), expected);
        EXPECT_EQ(s.t.messages.shown().size(), c.messages);
        EXPECT_TRUE(window.noMoreVisible());
        EXPECT_EQ(window.noMoreCaption(), "&No more airports");
        EXPECT_FALSE(window.selectVisible());
        EXPECT_FALSE(window.selectAllVisible());
        EXPECT_EQ(window.redraws(), static_cast<int>(c.lines.size()));
    }
}

TEST_F(RealWeatherRunTest, ASelectionAfterSelectAllIsTheNextAirport)
{
    picked({kEddf, kLsgg});
    selectAll();
    click(0);
    EXPECT_TRUE(window.selectVisible());
    select();
    const int eddf = demoStation("EDDF");
    const int lsgg = demoStation("LSGG");
    EXPECT_EQ(stationsOf(records()), (std::vector<std::int32_t>{-1, lsgg, lsgg, lsgg, eddf, eddf}));
}

TEST_F(RealWeatherRunTest, SelectAllKeepsTheCaptionOfTheSecondSelection)
{
    picked({kEddf, kLsgg});
    click(0);
    select();
    click(1);
    select();
    ASSERT_EQ(window.noMoreCaption(), "No more airports");
    selectAll();
    EXPECT_TRUE(window.noMoreVisible());
    EXPECT_EQ(window.noMoreCaption(), "No more airports");
    EXPECT_EQ(window.heading(), "Real weather for other airports");
}

// The list position decides the writer, not the count of airports selected before: after a
// single selection of LSGG, "Select &all airports" starts a new weather file with the world
// record of its first entry (EDDF), then the second entry's copy and records. The flight
// file stays as the first airport of the road patched it.
TEST_F(RealWeatherRunTest, SelectAllAfterASelectionStartsANewWeatherFileFromItsFirstEntry)
{
    picked({kEddf, kLsgg});
    click(1);
    select();
    ASSERT_EQ(stationsOf(records()), (std::vector<std::int32_t>{-1}));
    const auto lsggWorld = records()[0].bytes;

    selectAll();
    const int lsgg = demoStation("LSGG");
    const auto written = records();
    EXPECT_EQ(stationsOf(written), (std::vector<std::int32_t>{-1, lsgg, lsgg, lsgg}));
    ASSERT_FALSE(written.empty());
    EXPECT_NE(written[0].bytes, lsggWorld);
    EXPECT_NE(flightLine("Description=").find("LSGG"), std::string::npos);
    EXPECT_EQ(state.decodedReport.airportsSelected, 3);
}

// The first airport of a road starts a new run of records: with the random season setting
// a report without a temperature gets the season drawn for this run, not the one that an
// earlier run of the program left.
TEST_F(RealWeatherRunTest, TheFirstAirportDrawsTheSeasonOfItsOwnRun)
{
    state.settings.seasonSetting = "e";
    state.flightPlanLeg.weatherRecordCount = 3; // as a route before left it
    state.placeWeather.seasonCode = 0;          // winter, drawn for that route
    Platform::ScriptedRandom late({0.99});      // every draw at the top of its range: autumn
    const State::Services services{s.t.messages, late, s.t.clock, s.t.appExit, s.t.programFolder, s.t.winPath};
    picked({"EDDF 191250Z 24012KT 9999 FEW030 Q1012"});
    window.click(0);
    RealWeather::decodeSelectedReport(state, services, window, window);
    ASSERT_EQ(state.decodedReport.temperatureReported, 0);
    RealWeather::selectAirportWeather(state, services, window);
    EXPECT_EQ(stationsOf(records()), (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(state.placeWeather.seasonCode, 3);
    EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, 0);
}

// A file as downloaded today: LF line ends, date lines, trends, remarks, AUTO, NIL and a
// report with its groups missing, through the import, the picks and "Select &all airports".
TEST_F(RealWeatherRunTest, AnOddLfOnlyMetarFileAllTheWay)
{
    const std::vector<std::string> file{
        "2000/12/19 12:50",     "EDDF 191250Z 24012KT 0600 FG BKN002 01/01 Q1020 BECMG 9999",
        "2000/12/19 12:50",     "LSGG 191250Z 22008KT 6000 BKN012 OVC030 04/02 Q1018 RMK VIS 1400V9999 OVC080",
        "LSZH 191250Z NIL=",    "LOWW 191300Z AUTO 30022G35KT 9999 -SN FEW015 BKN030 M01/M05 Q1015 TEMPO CAVOK",
        "EDDM 191250Z 07004KT", "",
    };
    std::string text;
    for (const auto& line : file)
        text += line + "\n";
    const auto source = s.t.driveC.write("reports/odd.txt", text);
    state.fileSelection.realWeatherFileName = "C:\\reports\\odd.txt";
    int kind = -1;
    ASSERT_EQ(RealWeather::detectReportFileKind(source, kind), RealWeather::KindDetection::Found);
    EXPECT_EQ(kind, 3);
    state.fileSelection.reportKind = kind;

    RealWeather::FakeReportPicker picker;
    ASSERT_TRUE(RealWeather::importRealWeatherReports(state, s, picker.reportList()));
    EXPECT_EQ(picker.list().lines(), (std::vector<std::string>{file[1], file[6], file[5], file[3]}));
    for (const auto& line : {file[5], file[1], file[6], file[3]}) {
        ASSERT_TRUE(picker.highlight(line));
        RealWeather::addChosenReport(s, picker);
    }
    RealWeather::openRealWeatherWindow(window);
    RealWeather::finishReportChoice(state, s, window);
    EXPECT_EQ(window.codes(), (std::vector<std::string>{"LOWW", "EDDF", "EDDM", "LSGG"}));

    click(1);
    EXPECT_EQ(window.box(RealWeather::ReportBox::Text13), "600"); // the trend's 9999 is no part of it
    click(3);
    EXPECT_EQ(window.box(RealWeather::ReportBox::Text9).substr(0, 8), "Overcast"); // the report's own OVC030
    EXPECT_EQ(window.box(RealWeather::ReportBox::Text10), "3000");

    selectAll();
    const int loww = demoStation("LOWW");
    ASSERT_NE(loww, 0);
    const auto stations = stationsOf(records());
    ASSERT_FALSE(stations.empty());
    EXPECT_EQ(stations[0], -1);
    EXPECT_EQ(state.decodedReport.airportsSelected, 4);
    EXPECT_EQ(stations[1], demoStation("EDDF")); // the second station's copy of the world record
    EXPECT_TRUE(s.t.messages.shown().empty());
}

TEST_F(RealWeatherRunTest, PrintingTheReportsWithTheirWarning)
{
    picked({});
    RealWeather::printReports(s, printer, window);
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.jobs()[0],
              (std::vector<std::string>{"", "", "FOR FS2000 USE ONLY! DO NOT USE FOR REAL FLYING!", ""}));

    picked({kLsgg, kEddf, kLsgg});
    RealWeather::printReports(s, printer, window);
    ASSERT_EQ(printer.jobs().size(), 2u);
    EXPECT_EQ(printer.jobs()[1], (std::vector<std::string>{"", "", "FOR FS2000 USE ONLY! DO NOT USE FOR REAL FLYING!",
                                                           "", kEddf, kLsgg, kLsgg}));
    EXPECT_TRUE(s.t.messages.shown().empty());

    printer.setAvailable(false);
    RealWeather::printReports(s, printer, window);
    EXPECT_EQ(s.t.messages.shown().size(), 1u);
}

TEST_F(RealWeatherRunTest, NoMoreAirportsDeletesTheWorkFile)
{
    picked({kEddf});
    ASSERT_TRUE(std::filesystem::exists(s.t.programDir / "temp.rwx"));
    RealWeather::closeRealWeather(s);
    EXPECT_FALSE(std::filesystem::exists(s.t.programDir / "temp.rwx"));
    RealWeather::closeRealWeather(s); // a missing file is no error
    EXPECT_TRUE(s.t.messages.shown().empty());
}

} // namespace
