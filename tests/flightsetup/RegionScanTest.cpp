#include "flightsetup/RegionScan.h"
#include "flightsetup/WorldWeather.h"
#include "tests/flightsetup/WorldWeatherTestSupport.h"

#include <gtest/gtest.h>

using namespace WorldWeatherTest;

namespace {

const FlightSetup::RegionPreset& preset(std::string_view label)
{
    for (const auto& p : FlightSetup::kRegionPresets)
        if (label == p.label)
            return p;
    ADD_FAILURE() << "no region " << label;
    return FlightSetup::kRegionPresets.front();
}

State::WorldRegion box(State::Value latFrom, State::Value latTo, const char* ns, State::Value lonFrom,
                       State::Value lonTo, const char* ew)
{
    State::WorldRegion r;
    r.regionLatFrom = latFrom;
    r.regionLatTo = latTo;
    r.regionNorthSouth = ns;
    r.regionLonFrom = lonFrom;
    r.regionLonTo = lonTo;
    r.regionEastWest = ew;
    return r;
}

struct RegionScanTest : RegionRunFixture {
    void run(std::string_view label) { FlightSetup::runRegionPreset(state, s, notice, preset(label)); }
};

} // namespace

// The box test on and next to its bounds: every comparison strict, in single precision,
// the southern bounds negated, western longitudes as 360 - v.
TEST(RegionBox, StrictBoundsAndHemispheres)
{
    struct Case {
        State::WorldRegion region;
        float latitude;
        float longitude;
        bool inside;
    };
    const State::WorldRegion europe = box(35, 70, "N", 0, 40, "E");
    const State::WorldRegion west = box(35, 70, "N", 0, 23, "W");
    const State::WorldRegion south = box(66, 0, "S", 0, 97, "E");
    const State::WorldRegion typed = box("10", "40", "N", "5", "6", "E"); // the user's box holds texts
    const Case cases[] = {
        {europe, 35.0f, 10.0f, false},
        {europe, 35.0001f, 10.0f, true},
        {europe, 69.9999f, 39.9999f, true},
        {europe, 50.0f, 0.0f, false},
        {europe, 50.0f, 40.0f, false},
        {west, 50.0f, 0.0f, false},
        {west, 50.0f, 350.0f, true},
        {west, 50.0f, 337.0f, false},
        {west, 50.0f, 337.5f, true},
        {south, -65.9f, 1.0f, true},
        {south, -66.0f, 1.0f, false},
        {south, 0.0f, 1.0f, false},
        {south, 10.0f, 1.0f, false},
        {typed, 20.0f, 5.5f, true},
        {typed, 20.0f, 6.0f, false},
        {box(10, 10, "N", 0, 20, "E"), 10.0f, 10.0f, false},
        {box(10, 20, "X", 0, 20, "E"), 15.0f, 10.0f, false},
    };
    for (const Case& c : cases) {
        const bool inside = FlightSetup::latitudeInRegion(c.region, c.latitude) &&
                            FlightSetup::longitudeInRegion(c.region, c.longitude);
        EXPECT_EQ(inside, c.inside) << c.region.regionLatFrom.text() << ".." << c.region.regionLatTo.text()
                                    << c.region.regionNorthSouth << " " << c.latitude << "/" << c.longitude;
    }
}

// "Europe" scans its eastern box and then the box west of Greenwich, each in station-list
// order; the first station goes to the full writer (world record, its copy, its own
// record), the others are appended. The box keeps the second rectangle afterwards.
TEST_F(RegionScanTest, EuropeScansBothBoxesInStationListOrder)
{
    const std::string latitudeBefore = flightLine("Latitude=");
    state.routeAirports.departureLatitudeText = "N473000"; // an earlier route's departure
    state.routeAirports.departureLongitudeText = "E0083000";
    state.routeAirports.latitudeDegrees = "47";
    state.routeAirports.latitudeMinutes = "30";
    state.routeAirports.latitudeSeconds = "00";
    state.routeAirports.longitudeDegrees = "008";
    state.routeAirports.longitudeMinutes = "30";
    state.routeAirports.longitudeSeconds = "00";
    state.routeAirports.departureElevation = 400;

    run("Europe");

    const auto written = records();
    EXPECT_EQ(stationsOf(written), withWorld({"EIN1", "EIN1", "EIN2", "EIN3", "EW10", "EW05"}));
    expectRecordLayout(written);
    const auto& region = state.worldRegion;
    EXPECT_EQ(region.worldStationsFound, 5);
    EXPECT_EQ(region.regionSecondPass, FlightSetup::kSecondPassDone);
    EXPECT_EQ(region.regionRunDone, 1);
    EXPECT_EQ(region.regionLatFrom.number(), 35);
    EXPECT_EQ(region.regionLonTo.number(), 23);
    EXPECT_EQ(region.regionEastWest, "W");
    EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, 7);
    // The flight file gets the run's title and time, but the aircraft stays where it was.
    EXPECT_EQ(flightLine("Latitude="), latitudeBefore);
    EXPECT_EQ(flightLine("Title="), "Title=TORMEL-weather");
    EXPECT_EQ(notice.calls().back(), "close");
    EXPECT_FALSE(notice.visible());
    EXPECT_TRUE(s.t.messages.shown().empty());
}

// "Africa - Northern part" has a second box too, west to 30 degrees (exclusive).
TEST_F(RegionScanTest, NorthernAfricaAndItsWesternBox)
{
    state.settings.airportSourceSetting = "a"; // the world record alone for the first station
    run("Africa - Northern part");
    EXPECT_EQ(stationsOf(records()), withWorld({"AN34", "NO10", "AW10"}));
    EXPECT_EQ(state.worldRegion.regionSecondPass, FlightSetup::kSecondPassDone);
}

// Two regions in one run share one weather file: one world record, then the stations of
// both in the order found; only the first scan resets the writers' counters, and a
// region without a second box leaves the finished second pass alone.
TEST_F(RegionScanTest, TwoRegionsAccumulateInOneWeatherFile)
{
    run("Europe");
    state.flightPlanLeg.waypointCounter = 7; // not reset again by a later scan
    run("Africa - Southern part");
    const auto written = records();
    EXPECT_EQ(stationsOf(written),
              withWorld({"EIN1", "EIN1", "EIN2", "EIN3", "EW10", "EW05", "AS20", "SB15", "SB10", "SB40"}));
    expectRecordLayout(written);
    EXPECT_EQ(state.flightPlanLeg.waypointCounter, 7);
    EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, 11);
    EXPECT_EQ(state.worldRegion.worldStationsFound, 9);
    EXPECT_EQ(state.worldRegion.regionSecondPass, FlightSetup::kSecondPassDone);
}

// A box that holds no station writes nothing and shows nothing, but counts as the run's
// first scan; the next station found is still the first and starts the weather file.
TEST_F(RegionScanTest, AnEmptyBoxWritesNothingAndTheNextStationStartsTheFile)
{
    s.t.driveC.write("FS2000/pilots/tormel.wx", std::string(316, 'x')); // an earlier weather file
    ASSERT_TRUE(FlightSetup::runUserBox(state, s, notice, {"10", "10", "5", "15", true, true}));
    EXPECT_EQ(Platform::readFileBytes(weatherFile())->size(), 316u);
    EXPECT_EQ(state.worldRegion.regionRunDone, 1);
    EXPECT_EQ(state.worldRegion.worldStationsFound, 0);
    EXPECT_EQ(std::count(notice.calls().begin(), notice.calls().end(), "show"), 0);

    state.flightPlanLeg.weatherRecordCount = 9; // whatever an earlier road left
    ASSERT_TRUE(FlightSetup::runUserBox(state, s, notice, {"9", "11", "5", "15", true, true}));
    EXPECT_EQ(stationsOf(records()), withWorld({"NO10", "NO10"}));
}

// The user's southern box comes with the smaller number first and is exchanged:
// From 10 To 40 "S" accepts latitudes strictly between -40 and -10.
TEST_F(RegionScanTest, UserBoxInTheSouth)
{
    ASSERT_TRUE(FlightSetup::runUserBox(state, s, notice, {"10", "40", "0", "30", false, true}));
    EXPECT_EQ(state.worldRegion.regionLatFrom.text(), "40");
    EXPECT_EQ(state.worldRegion.regionLatTo.text(), "10");
    EXPECT_EQ(stationsOf(records()), withWorld({"AS20", "AS20", "SB15"}));
}

TEST_F(RegionScanTest, UserBoxWithAnEmptyBoundIsRefused)
{
    EXPECT_FALSE(FlightSetup::runUserBox(state, s, notice, {"10", "40", "", "30", true, true}));
    ASSERT_EQ(s.t.messages.shown().size(), 1u);
    const auto& shown = s.t.messages.shown().front();
    EXPECT_EQ(shown.text, "You must have values for north and south latitudes and for east and west longitudes!");
    EXPECT_EQ(shown.title, "ATTENTION!");
    EXPECT_EQ(shown.icon, Platform::MessageIcon::Exclamation);
    EXPECT_FALSE(Platform::isRegularFile(weatherFile()));
    EXPECT_EQ(state.worldRegion.regionRunDone, 0);
}

// A full list of 5852 records is scanned to its end (a station in the last record is
// found) and nothing past it is read.
TEST_F(RegionScanTest, FullListToItsLastRecordAndNoFurther)
{
    std::map<int, Fixtures::StationEntry> placed{{1, {"AAAA", 45.0f, 10.0f, 0.0f}},
                                                 {5852, {"LAST", 46.0f, 11.0f, 0.0f}}};
    Platform::Bytes bytes = Fixtures::stationListBytes(placed);
    const Platform::Bytes beyond = Fixtures::stationListBytes({{1, {"MORE", 47.0f, 12.0f, 0.0f}}}, 1);
    bytes.insert(bytes.end(), beyond.begin() + 16, beyond.end()); // a record 5853
    s.t.driveC.write("FS2000/weather/ICAO POS.BIN", bytes);
    run("Europe");
    EXPECT_EQ(stationsOf(records()), (std::vector<std::int32_t>{-1, 1, 1, 5852}));
}

// The station found is held without sign: latitude -20 as 20, longitude 180.0 as 180 and
// 180.5 as 179.5 (degrees west, as the "W" box tests it).
TEST_F(RegionScanTest, StationPositionWithoutSign)
{
    // One record a list, so the station found is also the last one tested.
    const auto listOf = [this](const Fixtures::StationEntry& station) {
        s.t.driveC.write("FS2000/weather/ICAO POS.BIN",
                         Fixtures::stationListBytes(std::map<int, Fixtures::StationEntry>{{1, station}}, 1));
    };
    listOf({"DATE", -20.0f, 180.5f, 0.0f});
    ASSERT_TRUE(FlightSetup::runUserBox(state, s, notice, {"10", "40", "179", "180", false, false}));
    EXPECT_EQ(state.worldRegion.worldStationsFound, 1);
    EXPECT_EQ(state.worldRegion.destinationStationIndex, 1.0);
    EXPECT_FLOAT_EQ(state.worldRegion.stationLat, 20.0f);
    EXPECT_FLOAT_EQ(state.worldRegion.stationLon, 179.5f);

    listOf({"LINE", 21.0f, 180.0f, 0.0f});
    ASSERT_TRUE(FlightSetup::runUserBox(state, s, notice, {"20", "22", "179", "181", true, true}));
    EXPECT_EQ(state.worldRegion.worldStationsFound, 2);
    EXPECT_FLOAT_EQ(state.worldRegion.stationLat, 21.0f);
    EXPECT_FLOAT_EQ(state.worldRegion.stationLon, 180.0f);
}

TEST_F(RegionScanTest, AMissingStationListIsSaidAndWritesNothing)
{
    std::filesystem::remove(s.t.driveC / "FS2000/weather/ICAO POS.BIN");
    run("Europe");
    ASSERT_EQ(s.t.messages.shown().size(), 1u);
    EXPECT_EQ(s.t.messages.shown().front().text,
              "The weather station list C:\\FS2000\\weather\\ICAO POS.BIN cannot be read. Please check the Flight "
              "Simulator folder in the settings!");
    EXPECT_FALSE(Platform::isRegularFile(weatherFile()));
    EXPECT_EQ(state.worldRegion.regionRunDone, 1);
    EXPECT_EQ(notice.calls().back(), "close");
}

// A region's second box is scanned in that region's run only: "Europe" or "Africa -
// Northern part" without a readable station list leaves none pending, and "Asia - Western
// part" run after the list has been written writes its own station and nothing of the
// box west of Greenwich (EW10 and EW05, or AW10).
struct SecondBoxTest : RegionScanTest, testing::WithParamInterface<const char*> {};

TEST_P(SecondBoxTest, ScannedInItsOwnRunOnly)
{
    const auto list = s.t.driveC / "FS2000/weather/ICAO POS.BIN";
    std::filesystem::remove(list);
    run(GetParam());
    EXPECT_EQ(state.worldRegion.regionSecondPass, FlightSetup::kSecondPassDone);
    EXPECT_FALSE(Platform::isRegularFile(weatherFile()));

    auto stations = scanStations();
    stations.push_back({"ASW1", 45.0f, 70.0f, 100.0f}); // record 22, western Asia alone
    s.t.driveC.write("FS2000/weather/ICAO POS.BIN", Fixtures::stationListBytes(stations, kScanListRecords));
    run("Asia - Western part");
    const auto written = records();
    EXPECT_EQ(stationsOf(written), (std::vector<std::int32_t>{-1, 22, 22}));
    expectRecordLayout(written);
    EXPECT_EQ(state.worldRegion.worldStationsFound, 1);
    EXPECT_EQ(state.worldRegion.regionEastWest, "E");
}

INSTANTIATE_TEST_SUITE_P(TwoBoxRegions, SecondBoxTest, testing::Values("Europe", "Africa - Northern part"));

// The scroll-bar rules, "To" never driving "From" below 0.
TEST(WorldWeatherBars, FromAndToStayInOrder)
{
    EXPECT_EQ(FlightSetup::toBarAfterFromMoved(40, 30), 41);
    EXPECT_EQ(FlightSetup::toBarAfterFromMoved(40, 40), std::nullopt);
    EXPECT_EQ(FlightSetup::toBarAfterFromMoved(88, 0), 89);
    EXPECT_EQ(FlightSetup::fromBarAfterToMoved(20, 40), 19);
    EXPECT_EQ(FlightSetup::fromBarAfterToMoved(41, 40), std::nullopt);
    EXPECT_EQ(FlightSetup::fromBarAfterToMoved(0, 5), 0);
}
