#include "airports/StationList.h"
#include "state/NoticePorts.h"
#include "tests/weather/WeatherRunSupport.h"
#include "weather/RandomWeatherRun.h"
#include "weather/WeatherFile.h"
#include "tests/common/NoticeFakes.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace WeatherRunTest;
using Weather::appendRandomWeatherAreas;
using Weather::writeRandomWeather;

namespace {

const std::string kFrankfurt = "Frankfurt Main,N500200,E0083414,111,,";
const std::string kHeathrow = "London Heathrow,N512814,W0002743,25,,";

struct RandomWeatherRunTest : WeatherRunFixture {
    State::RecordingProgressNotice notice;

    // One run through a writer of its own, closed before the test looks at the files.
    template <typename Steps>
    bool inRun(Steps steps)
    {
        Weather::WeatherFileWriter writer(state, s);
        const bool ok = steps(writer);
        return writer.close() && ok;
    }

    // "&OK" of the airport window outside real-weather mode.
    bool createWeather()
    {
        return inRun([this](Weather::WeatherFileWriter& w) {
            return writeRandomWeather(state, s, w, notice) && appendRandomWeatherAreas(state, s, w, notice);
        });
    }
    bool writeRandom()
    {
        return inRun([this](Weather::WeatherFileWriter& w) { return writeRandomWeather(state, s, w, notice); });
    }
    bool appendAreas()
    {
        return inRun([this](Weather::WeatherFileWriter& w) { return appendRandomWeatherAreas(state, s, w, notice); });
    }

    // The station numbers within the 0.6-degree box of each route point of this request's
    // route, in the order the route stepping visits them (the first point is the departure).
    std::vector<std::vector<int>> copiesAlongRoute() const
    {
        State::ProgramState walk = state;
        walk.routeGeometry.routeStepStarted = 0;
        walk.stationSearch.spreadToNearbyStations = 1;
        const auto list = Airports::readStationList(walk.settings, s);
        EXPECT_TRUE(list);
        std::vector<std::vector<int>> points;
        do {
            points.push_back(Airports::stationsInBox(*list, walk.stationSearch.departureLatDecimal,
                                                     walk.stationSearch.departureLonDecimal, 0.6f));
        } while (!Airports::advanceRoutePoint(walk) && points.size() < 100);
        points.push_back({}); // the point the last step reached: no copies
        return points;
    }
};

} // namespace

// "&Create Weather " from EDDF to EGLL with the airport setting "b": the world record, the
// departure copy, the destination record, then a record per route point stamped with the
// destination station, each followed by the copies for the stations around its point.
TEST_F(RandomWeatherRunTest, CreateWeatherFromFrankfurtToHeathrowWritesTheRouteRecordByRecord)
{
    chooseDeparture(kFrankfurt);
    chooseDestination(kHeathrow);
    ASSERT_GT(state.routeGeometry.routeDistance, 600);
    const int eddf = demoStation("EDDF");
    const int egll = demoStation("EGLL");
    ASSERT_EQ(state.worldRegion.departureStationIndex, eddf);
    ASSERT_EQ(state.worldRegion.destinationStationIndex, egll);
    const auto expectedCopies = copiesAlongRoute();

    ASSERT_TRUE(createWeather());

    std::vector<std::int32_t> expected = {-1, eddf, egll};
    for (const auto& copies : expectedCopies) {
        expected.push_back(egll);
        expected.insert(expected.end(), copies.begin(), copies.end());
    }
    const auto written = records();
    EXPECT_EQ(stationsOf(written), expected);
    for (const auto& r : written)
        EXPECT_EQ(r.size, 272u);
    // The route's first point is Frankfurt, whose only neighbour in 0.6 degree is itself;
    // one of the later points lies near Brussels, Duesseldorf or London.
    EXPECT_EQ(expectedCopies.front(), std::vector<int>{eddf});
    EXPECT_GE(expectedCopies.size(), 6u);

    EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, 3 + static_cast<int>(expectedCopies.size()));
    EXPECT_EQ(state.stationSearch.spreadToNearbyStations, 0);
    EXPECT_EQ(notice.calls().back(), "close");
    EXPECT_FALSE(notice.visible());
    EXPECT_TRUE(s.t.messages.shown().empty());
    // The copy is the world record but for its station field.
    auto world = written[0].bytes;
    auto copy = written[1].bytes;
    for (std::size_t i = 20; i < 24; ++i)
        world[i] = copy[i] = 0;
    EXPECT_EQ(world, copy);
    EXPECT_NE(written[2].bytes, written[1].bytes);
    EXPECT_EQ(flightLine("Latitude="), "Latitude=N050* 02' 00.0000\"");
    EXPECT_EQ(flightLine("Title="), "Title=TORMEL-weather");
}

TEST_F(RandomWeatherRunTest, AirportSettingDecidesTheFirstRecords)
{
    struct Case {
        std::string airports;
        std::vector<std::int32_t> first;
        int count;
        bool positionPatched;
    };
    const int lszh = demoStation("LSZH");
    const int lsgg = demoStation("LSGG");
    for (const Case& c : {Case{"a", {-1}, 1, true}, Case{"", {-1}, 1, true}, Case{"b", {-1, lszh, lsgg}, 3, true},
                          Case{"c", {-1, lszh, lsgg, lsgg}, 3, false}}) {
        SCOPED_TRACE("airport setting \"" + c.airports + "\"");
        const auto settings = state.settings;
        state = State::ProgramState{};
        state.settings = settings;
        state.settings.airportSourceSetting = c.airports;
        EXPECT_TRUE(Fixtures::writeDemoFlightFile(s.t.driveC / "FS2000"));
        chooseDeparture("Zurich Kloten,N472753,E0083257,432,,");
        chooseDestination("Geneva Cointrin,N461417,E0060632,430,,");

        ASSERT_TRUE(writeRandom());
        // "c": the destination record is copied to the stations within 0.9 degree of Geneva.
        EXPECT_EQ(stationsOf(records()), c.first);
        EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, c.count);
        EXPECT_EQ(flightLine("Latitude=") == "Latitude=N047* 27' 53.0000\"", c.positionPatched);
    }
}

TEST_F(RandomWeatherRunTest, ThirtyKilometresIsOneRecordAndThirtyOneAStep)
{
    const int eddf = demoStation("EDDF");
    struct Case {
        int routeKm;
        int spreadBefore; // as an earlier request left it
        std::vector<std::int32_t> expected;
        int spreadAfter;
    };
    for (const Case& c : {// world, departure copy, destination record, then the route records
                          Case{30, 0, {-1, eddf, eddf, eddf}, 0},
                          // the first record copied to Frankfurt around the departure, then the arrived point
                          Case{31, 0, {-1, eddf, eddf, eddf, eddf, eddf}, 0},
                          // exactly 30 km leaves the copies on but takes no step: the destination record
                          // and the one route record, each with its copy, and the flag stays
                          Case{30, 1, {-1, eddf, eddf, eddf, eddf, eddf}, 1}}) {
        SCOPED_TRACE(std::to_string(c.routeKm) + " km, flag " + std::to_string(c.spreadBefore));
        chooseDeparture(kFrankfurt);
        chooseDestination("Near Frankfurt,N500500,E0083414,100,,");
        state.stationSearch.spreadToNearbyStations = c.spreadBefore;
        state.routeGeometry.routeDistance = c.routeKm;
        ASSERT_TRUE(createWeather());
        EXPECT_EQ(stationsOf(records()), c.expected);
        EXPECT_EQ(state.stationSearch.spreadToNearbyStations, c.spreadAfter);
    }
}

TEST_F(RandomWeatherRunTest, AirportSettingCCopiesEveryRouteRecordAroundTheDestination)
{
    state.settings.airportSourceSetting = "c";
    chooseDeparture(kFrankfurt);
    chooseDestination(kHeathrow);
    ASSERT_TRUE(createWeather());
    const int egll = demoStation("EGLL");
    const int egkk = demoStation("EGKK");
    const auto stations = stationsOf(records());
    // World, departure copy, then the destination record and each route record with the
    // copies for Heathrow and Gatwick; the last copy leaves Gatwick as the station that the
    // next record is stamped with.
    ASSERT_GE(stations.size(), 9u);
    EXPECT_EQ((std::vector<std::int32_t>(stations.begin(), stations.begin() + 6)),
              (std::vector<std::int32_t>{-1, demoStation("EDDF"), egll, egll, egkk, egkk}));
    for (auto i = stations.begin() + 5; i + 3 <= stations.end(); i += 3)
        EXPECT_EQ((std::vector<std::int32_t>(i, i + 3)), (std::vector<std::int32_t>{egkk, egll, egkk}));
    EXPECT_EQ(stations.size() % 3, 2u);
}

// A world region with several stations: the first gets the run's first records, every later
// one its own record, with no copies to the stations of an earlier airport choice.
TEST_F(RandomWeatherRunTest, WorldRegionGivesEachStationItsOwnRecord)
{
    // An earlier airport choice that left a long route near Frankfurt.
    chooseDeparture(kFrankfurt);
    chooseDestination(kHeathrow);
    state.stationSearch.spreadToNearbyStations = 1;
    state.settings.cloudsSetting = "d";

    state.flightPlanLeg.waypointCounter = 1;
    state.flightPlanLeg.weatherRecordCount = 0;
    state.worldRegion.regionNorthSouth = "N";
    state.worldRegion.regionEastWest = "E";
    std::vector<std::int32_t> expected;
    for (const char* code : {"EDDF", "EDDM", "EDDT", "EDDH"}) {
        const int number = demoStation(code);
        const auto& a = Fixtures::demoAirports()[static_cast<std::size_t>(number - 1)];
        ++state.worldRegion.worldStationsFound;
        state.worldRegion.departureStationIndex = state.worldRegion.destinationStationIndex = number;
        state.worldRegion.stationLat = static_cast<float>(a.latitude);
        state.worldRegion.stationLon = static_cast<float>(a.longitude);
        if (state.worldRegion.worldStationsFound == 1) {
            ASSERT_TRUE(writeRandom());
            expected = {-1, number, number};
        } else {
            ASSERT_TRUE(appendAreas());
            expected.push_back(number);
        }
    }
    const auto written = records();
    EXPECT_EQ(stationsOf(written), expected);
    for (const auto& r : written)
        EXPECT_EQ(r.size, 316u);
    EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, 6);
    EXPECT_TRUE(notice.visible()); // the region scan closes it
    EXPECT_EQ(state.climateClassification.areaProgressCount, 5);
}

// Each region is a run that opens the weather file anew: a weather file deleted between two
// regions (the emergency button) is started anew by the next region's records, and one
// replaced by another file is appended to as the file it is now.
TEST_F(RandomWeatherRunTest, EachWorldRegionOpensTheWeatherFileAtItsPath)
{
    state.flightPlanLeg.waypointCounter = 1;
    state.worldRegion.regionNorthSouth = "N";
    state.worldRegion.regionEastWest = "E";
    auto region = [&](std::vector<int> numbers) {
        return inRun([&](Weather::WeatherFileWriter& w) {
            for (const int number : numbers) {
                ++state.worldRegion.worldStationsFound;
                state.worldRegion.departureStationIndex = state.worldRegion.destinationStationIndex = number;
                state.worldRegion.stationLat = 50;
                state.worldRegion.stationLon = 8;
                const bool ok = number == 1 ? writeRandomWeather(state, s, w, notice)
                                            : appendRandomWeatherAreas(state, s, w, notice);
                if (!ok)
                    return false;
            }
            return true;
        });
    };
    ASSERT_TRUE(region({1, 2}));
    EXPECT_EQ(stationsOf(records()), (std::vector<std::int32_t>{-1, 1, 1, 2}));

    ASSERT_TRUE(Platform::removeFileIfExists(weatherFile()));
    ASSERT_TRUE(region({3, 4}));
    EXPECT_EQ(stationsOf(records()), (std::vector<std::int32_t>{3, 4}));

    const auto kept = Platform::readFileBytes(weatherFile()).value();
    ASSERT_TRUE(Platform::replaceFile(weatherFile(), kept));
    ASSERT_TRUE(region({5}));
    EXPECT_EQ(stationsOf(records()), (std::vector<std::int32_t>{3, 4, 5}));
    // The scratch record holds the last record, stamped.
    const auto scratch = Platform::readFileBytes(pilots("wtemp.tmp")).value();
    EXPECT_EQ(recordsOf(scratch).at(0).station, 5);
    EXPECT_TRUE(records().back().bytes == scratch);
}

TEST_F(RandomWeatherRunTest, WorldWeatherWithAirportSettingAGivesLaterStationsTheirRecords)
{
    state.settings.airportSourceSetting = "a";
    state.flightPlanLeg.waypointCounter = 1;
    state.worldRegion.regionNorthSouth = "N";
    state.worldRegion.regionEastWest = "E";
    for (int number : {1, 2, 3}) {
        ++state.worldRegion.worldStationsFound;
        state.worldRegion.destinationStationIndex = number;
        state.worldRegion.stationLat = 50;
        state.worldRegion.stationLon = 8;
        if (number == 1)
            ASSERT_TRUE(writeRandom());
        else
            ASSERT_TRUE(appendAreas());
    }
    EXPECT_EQ(stationsOf(records()), (std::vector<std::int32_t>{-1, 2, 3}));
}

TEST_F(RandomWeatherRunTest, SecondRequestReplacesTheFirstAndStepsAlongItsOwnRoute)
{
    chooseDeparture(kFrankfurt);
    chooseDestination(kHeathrow);
    ASSERT_TRUE(createWeather());
    const auto firstLength = records().size();

    chooseDeparture("Zurich Kloten,N472753,E0083257,432,,");
    chooseDestination("Geneva Cointrin,N461417,E0060632,430,,");
    const auto expectedCopies = copiesAlongRoute();
    ASSERT_TRUE(createWeather());
    const auto stations = stationsOf(records());
    std::size_t expectedLength = 3;
    for (const auto& copies : expectedCopies)
        expectedLength += 1 + copies.size();
    EXPECT_EQ(stations.size(), expectedLength);
    EXPECT_NE(stations.size(), firstLength);
    EXPECT_EQ(stations[2], demoStation("LSGG"));
}

TEST_F(RandomWeatherRunTest, AFolderInThePlaceOfTheWeatherFileStopsTheRunWithOneMessage)
{
    chooseDeparture(kFrankfurt);
    chooseDestination(kHeathrow);
    // A folder is never deleted as the weather file, empty or not.
    for (const char* folder : {"FS2000/pilots/tormel.wx/inside", "FS2000/pilots/tormel.wx"}) {
        SCOPED_TRACE(folder);
        std::filesystem::remove_all(weatherFile());
        s.t.driveC.makeFolder(folder);
        s.t.messages.clear();
        notice.show();
        EXPECT_FALSE(createWeather());
        ASSERT_EQ(s.t.messages.shown().size(), 1u);
        EXPECT_EQ(
            s.t.messages.shown()[0].text,
            "TORMEL cannot delete the weather file C:\\FS2000\\pilots\\tormel.wx. TORMEL has stopped writing weather.");
        EXPECT_TRUE(std::filesystem::is_directory(s.t.driveC / folder));
        EXPECT_FALSE(std::filesystem::exists(pilots("wtemp.tmp")));
        EXPECT_FALSE(notice.visible());
    }
}

TEST_F(RandomWeatherRunTest, AScratchRecordThatCannotBeCreatedStopsTheRun)
{
    chooseDeparture(kFrankfurt);
    chooseDestination(kHeathrow);
    s.t.driveC.makeFolder("FS2000/pilots/wtemp.tmp/inside");
    EXPECT_FALSE(createWeather());
    EXPECT_EQ(s.t.messages.shown().size(), 1u);
    // The departure copy is made through the scratch record: only the world record stands.
    EXPECT_EQ(stationsOf(records()), (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(notice.calls().back(), "close");
}

// The route loop ends after a bounded number of records even when the route point never
// arrives (here: a route far longer than the stepping can cover).
TEST_F(RandomWeatherRunTest, RouteRecordsAreBounded)
{
    chooseDeparture(kFrankfurt);
    chooseDestination(kHeathrow);
    state.routeGeometry.routeDistance = 1e9;
    ASSERT_TRUE(createWeather());
    EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, 3 + Weather::kMaxRouteRecords);
    const auto stations = stationsOf(records());
    EXPECT_EQ(std::count(stations.begin(), stations.end(), demoStation("EGLL")), 1 + Weather::kMaxRouteRecords);
    EXPECT_EQ(notice.calls().back(), "close");
}
