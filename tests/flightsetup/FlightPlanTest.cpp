#include "flightsetup/FlightPlan.h"
#include "standin/fixtures/FlightPlanFixture.h"
#include "tests/common/LineEnds.h"
#include "tests/flightsetup/WorldWeatherTestSupport.h"

#include <gtest/gtest.h>

using namespace WeatherRunTest;

namespace {

// A waypoint line as the table gives it: the record it yields, or empty when it is skipped.
struct LineCase {
    const char* line;
    const char* record;
};

class FakePicker final : public FlightSetup::FlightPlanPickerPort {
public:
    void closeMainWindow() override { ++mainWindowCloses; }
    std::string planText() const override { return text; }
    void closePicker() override { ++pickerCloses; }

    std::string text;
    int mainWindowCloses = 0;
    int pickerCloses = 0;
};

struct FlightPlanRunTest : WeatherRunFixture {
    State::RecordingProgressNotice notice;
    FakePicker picker;

    // Writes the plan into the pilots folder and names it in the picker's text box.
    void choosePlan(const Fixtures::FlightPlanFixture& plan, std::string_view name = "route.pln")
    {
        ASSERT_TRUE(plan.writeTo(pilots(name)));
        picker.text = "C:\\FS2000\\pilots\\" + std::string(name);
    }
    FlightSetup::PlanRun press() { return FlightSetup::createWeatherFromFlightPlan(state, s, picker, notice); }
};

// Frankfurt, Brussels, Paris, London, Manchester, as the simulator writes them.
Fixtures::FlightPlanFixture fivePoints(int count = 5)
{
    const std::vector<Fixtures::PlanWaypoint> points = {
        {"EDDF", 50.0333, 8.5706, 364},    {"BUB", 50.9014, 4.4844, 24000},  {"LFPG", 49.0097, 2.5479, 33000},
        {"EGLL", 51.4706, -0.4619, 12000}, {"EGCC", 53.3537, -2.2750, 4000},
    };
    Fixtures::FlightPlanFixture plan("Five points");
    for (int i = 0; i < count; ++i)
        plan.add(points[static_cast<std::size_t>(i)]);
    return plan;
}

} // namespace

TEST(WaypointLine, FieldsByPosition)
{
    const LineCase cases[] = {
        // Minutes lose their decimals; 433 ft / 3.28 = 132.01 m.
        {"waypoint.0=KSEA, A, N47* 26.98', W122* 18.52', +000433.00, ", "VOID,N472600,W1221800,132,,"},
        {"waypoint.1=WPT, I, N47* 30.00', E008* 30.00', +010000.00, ", "VOID,N473000,E0083000,3048,,"},
        {"waypoint.2=SCEL, A, S33* 23.58', W070* 47.15', +001555.00, ", "VOID,S332300,W0704700,474,,"},
        // A sign in front of the six digits is not read.
        {"waypoint.3=DEAD, A, N31* 30.00', E035* 30.00', -001300.00, ", "VOID,N313000,E0353000,396,,"},
        // A one-digit minute stands after a blank.
        {"waypoint.4=ONE, V, N47*  6.50', E008*  5.25', +005000.00, ", "VOID,N470600,E0080500,1524,,"},
        {"waypoint.12=ID, A, N01* 02.00', E003* 04.00', +000000.00, ", "VOID,N010200,E0030400,0,,"},
        // Not waypoint lines.
        {"Waypoint.5=KSEA, A, N47* 26.98', W122* 18.52', +000433.00, ", ""},
        {" waypoint.6=KSEA, A, N47* 26.98', W122* 18.52', +000433.00, ", ""},
        {"title=KSEA, A, N47* 26.98', W122* 18.52', +000433.00, ", ""},
        // Too short for their commas and points, or garbled.
        {"waypoint.", ""},
        {"waypoint.7=KSEA", ""},
        {"waypoint.8=KSEA, A, N47* 26", ""},
        {"waypoint.9=KSEA, A, N47* 26.98', W122* 18.52', +000433", ""},
        {"waypoint.10=KSEA, A, X47* 26.98', W122* 18.52', +000433.00, ", ""},
        {"waypoint.11=KSEA, A, N-7* 26.98', W122* 18.52', +000433.00, ", ""},
        {"waypoint.,,.,..", ""},
        {"waypoint.0=A, A, N4", ""},
    };
    for (const LineCase& c : cases) {
        const auto fields = FlightSetup::readWaypointLine(c.line);
        EXPECT_EQ(fields ? FlightSetup::waypointRecord(*fields) : std::string(), c.record) << c.line;
    }
}

// The plan's lines end at CR LF or a lone CR; every waypoint line counts, far beyond 501.
TEST(WaypointLine, EveryWaypointOfThePlanInFileOrder)
{
    const std::string text = "[flightplan]\r\nwaypoint.0=A, A, N47* 26.98', W122* 18.52', +000433.00, \r"
                             "waypoint.1=B, A, S01* 02.00', E003* 04.00', +000100.00, \r\n";
    const auto two = FlightSetup::readFlightPlanWaypoints(text);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].latitudeLetter, 'S');
    EXPECT_EQ(two[1].longitudeDegrees, 3);

    Fixtures::FlightPlanFixture plan;
    for (int i = 0; i < 600; ++i)
        plan.add({"P" + std::to_string(i), 10.0 + i * 0.01, 20.0, 1000.0 + i});
    const auto many = FlightSetup::readFlightPlanWaypoints(plan.text());
    ASSERT_EQ(many.size(), 600u);
    EXPECT_EQ(many.back().altitudeFeet, 1599.0);
}

// A plan saved with LF alone, lone CRs or a mix of line ends gives the waypoints of the
// CR LF plan: LF-only, it would otherwise be one line, a single waypoint with the
// position of the first.
TEST(WaypointLine, EveryLineEndGivesTheSameWaypoints)
{
    const auto plan = Fixtures::demoFlightPlan();
    const auto expected = FlightSetup::readFlightPlanWaypoints(plan.text());
    ASSERT_EQ(expected.size(), 6u);
    for (const auto ends : TestSupport::kEveryLineEnd) {
        SCOPED_TRACE(TestSupport::lineEndsName(ends));
        EXPECT_EQ(FlightSetup::readFlightPlanWaypoints(TestSupport::withLineEnds(plan.lines(), ends)), expected);
    }
}

// Five waypoints: the world record drawn for the first, a copy of it for the first
// waypoint's station, then one record for each further waypoint's nearest station. The
// flight file and the settings stay as they were; the closing notice ends the road.
TEST_F(FlightPlanRunTest, FiveWaypointsRecordByRecord)
{
    state.settings.cloudsSetting = "d";
    state.worldRegion.departureStationIndex = demoStation("KJFK"); // left by an earlier route
    s.t.driveC.write("FS2000/pilots/tormel.wx", std::string(5000, 'x'));
    const auto flightBefore = flightLines();
    choosePlan(fivePoints());

    EXPECT_EQ(press(), FlightSetup::PlanRun::Finished);

    const auto written = records();
    EXPECT_EQ(stationsOf(written), (std::vector<std::int32_t>{-1, demoStation("EDDF"), demoStation("LFPG"),
                                                              demoStation("EGLL"), demoStation("EGCC")}));
    WorldWeatherTest::expectRecordLayout(written);
    for (std::size_t i = 0; i < written[0].size; ++i) {
        if (i < 20 || i > 23) {
            EXPECT_EQ(written[0].bytes[i], written[1].bytes[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(state.flightPlanLeg.waypointCounter, 6);
    EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, 5);
    EXPECT_EQ(state.routeAirports.currentAirportRecord, "VOID,N532100,W0021600,1219,,");
    EXPECT_EQ(state.worldRegion.regionEastWest, "W");
    EXPECT_EQ(state.fileSelection.flightPlanFile, "C:\\FS2000\\pilots\\route.pln");
    EXPECT_EQ(flightLines(), flightBefore);
    EXPECT_EQ(picker.mainWindowCloses, 1);
    EXPECT_EQ(picker.pickerCloses, 1);
    EXPECT_TRUE(notice.finished());
    EXPECT_TRUE(s.t.messages.shown().empty());
}

TEST_F(FlightPlanRunTest, OneAndTwoWaypoints)
{
    choosePlan(fivePoints(1));
    press();
    auto written = records();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].station, -1);
    WorldWeatherTest::expectRecordLayout(written);

    choosePlan(fivePoints(2));
    press();
    written = records();
    EXPECT_EQ(stationsOf(written), (std::vector<std::int32_t>{-1, demoStation("EDDF")}));
    WorldWeatherTest::expectRecordLayout(written);
}

// The first press with no plan named closes the main window only; the second runs it.
TEST_F(FlightPlanRunTest, PressedTwiceTheFirstTimeWithNothingChosen)
{
    EXPECT_EQ(press(), FlightSetup::PlanRun::NothingChosen);
    EXPECT_EQ(picker.mainWindowCloses, 1);
    EXPECT_EQ(picker.pickerCloses, 0);
    EXPECT_FALSE(Platform::isRegularFile(weatherFile()));
    EXPECT_TRUE(notice.calls().empty());

    choosePlan(fivePoints(3));
    EXPECT_EQ(press(), FlightSetup::PlanRun::Finished);
    EXPECT_EQ(picker.pickerCloses, 1);
    EXPECT_EQ(records().size(), 3u);
}

// A plan without a waypoint line leaves an earlier weather file alone; the closing notice
// is shown all the same.
TEST_F(FlightPlanRunTest, APlanWithoutWaypointsLeavesTheWeatherFileAlone)
{
    s.t.driveC.write("FS2000/pilots/tormel.wx", std::string(316, 'x'));
    Fixtures::FlightPlanFixture plan;
    plan.lines().push_back("Waypoint.0=EDDF, A, N50* 02.00', E008* 34.24', +000364.00, ");
    choosePlan(plan);
    EXPECT_EQ(press(), FlightSetup::PlanRun::Finished);
    EXPECT_EQ(TestSupport::fileText(weatherFile()), std::string(316, 'x'));
    EXPECT_TRUE(notice.finished());
}

// A typed name of no readable file, or a station list that cannot be read, is said and
// the picker stays open, with the weather file as it was.
TEST_F(FlightPlanRunTest, AnUnreadablePlanOrStationListKeepsThePickerOpen)
{
    s.t.driveC.write("FS2000/pilots/tormel.wx", std::string(316, 'x'));
    picker.text = "C:\\FS2000\\pilots\\missing.pln";
    EXPECT_EQ(press(), FlightSetup::PlanRun::Refused);
    ASSERT_EQ(s.t.messages.shown().size(), 1u);
    EXPECT_EQ(s.t.messages.shown()[0].text,
              "TORMEL cannot read the flight plan C:\\FS2000\\pilots\\missing.pln. Please select another flight plan!");
    EXPECT_EQ(s.t.messages.shown()[0].title, "TORMEL 2000 (Version 1.1)");
    EXPECT_EQ(s.t.messages.shown()[0].icon, Platform::MessageIcon::Exclamation);
    EXPECT_EQ(state.fileSelection.flightPlanFile, "");

    choosePlan(fivePoints(2));
    std::filesystem::remove(s.t.driveC / "FS2000/weather/ICAO POS.BIN");
    EXPECT_EQ(press(), FlightSetup::PlanRun::Refused);
    EXPECT_EQ(s.t.messages.shown().size(), 2u);
    EXPECT_EQ(picker.pickerCloses, 0);
    EXPECT_TRUE(notice.calls().empty());
    EXPECT_EQ(TestSupport::fileText(weatherFile()), std::string(316, 'x'));
}

// Every waypoint gets its record, also past the 501st.
TEST_F(FlightPlanRunTest, EveryWaypointOfALongPlan)
{
    Fixtures::FlightPlanFixture plan;
    for (int i = 0; i < 505; ++i)
        plan.add({"P" + std::to_string(i), 47.0 + (i % 50) * 0.1, 8.0 + (i % 40) * 0.1, 5000});
    choosePlan(plan);
    press();
    const auto written = records();
    EXPECT_EQ(written.size(), 505u);
    EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, 505);
}

// The demo plan finds the demo stations along its way.
TEST_F(FlightPlanRunTest, TheDemoPlan)
{
    ASSERT_TRUE(Fixtures::writeDemoFlightPlan(s.t.driveC / "FS2000"));
    picker.text = std::string("C:\\FS2000\\PILOTS\\") + Fixtures::kDemoFlightPlanName;
    EXPECT_EQ(press(), FlightSetup::PlanRun::Finished);
    const auto written = records();
    ASSERT_EQ(written.size(), 6u);
    EXPECT_EQ(written[1].station, demoStation("EDDF"));
    EXPECT_EQ(written.back().station, demoStation("EGLL"));
    WorldWeatherTest::expectRecordLayout(written);
}
