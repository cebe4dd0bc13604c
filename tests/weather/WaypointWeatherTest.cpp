#include "state/NoticePorts.h"
#include "app/Notices.h"
#include "tests/weather/WeatherRunSupport.h"
#include "weather/RandomWeatherRun.h"
#include "tests/common/NoticeFakes.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace WeatherRunTest;

namespace {

struct Waypoint {
    char ns;
    int latDeg;
    int latMin;
    char ew;
    int lonDeg;
    int lonMin;
    int feet;
};

std::string twoDigits(int value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string threeDigits(int value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%03d", value);
    return buffer;
}

struct WaypointWeatherTest : WeatherRunFixture {
    State::RecordingProgressNotice notice;

    // createWeatherFromFlightPlan over the waypoint lines of a plan.
    void runPlan(const std::vector<Waypoint>& plan)
    {
        auto& leg = state.flightPlanLeg;
        auto& r = state.routeAirports;
        leg.weatherRecordCount = 0;
        leg.waypointCounter = 1;
        Weather::WeatherFileWriter writer(state, s);
        for (const Waypoint& w : plan) {
            state.worldRegion.regionNorthSouth = std::string(1, w.ns);
            state.worldRegion.regionEastWest = std::string(1, w.ew);
            const std::string lat = std::string(1, w.ns) + twoDigits(w.latDeg) + twoDigits(w.latMin) + "00";
            const std::string lon = std::string(1, w.ew) + threeDigits(w.lonDeg) + twoDigits(w.lonMin) + "00";
            const int metres = static_cast<int>(w.feet / 3.28);
            r.currentAirportRecord = "VOID," + lat + "," + lon + "," + std::to_string(metres) + ",,";
            r.departureLatitudeText = lat;
            r.departureLongitudeText = lon;
            r.latitudeDegrees = twoDigits(w.latDeg);
            r.latitudeMinutes = twoDigits(w.latMin);
            r.latitudeSeconds = "00";
            r.longitudeDegrees = threeDigits(w.lonDeg);
            r.longitudeMinutes = twoDigits(w.lonMin);
            r.longitudeSeconds = "00";
            r.departureElevation = metres;
            ASSERT_NE(Airports::findStationNearDeparture(state, s, writer.stationList(), nullptr),
                      Airports::SearchOutcome::ListUnreadable);
            ++leg.waypointCounter;
            ASSERT_TRUE(Weather::generateWaypointWeather(state, s, writer, notice));
        }
        ASSERT_TRUE(writer.close());
        App::finishProgressNotice(notice);
    }
};

// Frankfurt, Brussels, Paris, London, Manchester at cruise levels.
const std::vector<Waypoint> kFivePoints = {
    {'N', 50, 2, 'E', 8, 34, 3000},   {'N', 50, 54, 'E', 4, 29, 24000}, {'N', 49, 0, 'E', 2, 33, 33000},
    {'N', 51, 28, 'W', 0, 28, 12000}, {'N', 53, 21, 'W', 2, 16, 4000},
};

} // namespace

// Five waypoints: the world record drawn for the first, its copy for the first waypoint's
// station (not for what an earlier run left in departureStationIndex), then one record for
// each further waypoint's station, with no copies to the stations of an earlier route or
// destination.
TEST_F(WaypointWeatherTest, FiveWaypointsGiveFiveRecordsForTheirStations)
{
    state.settings.cloudsSetting = "d";
    state.settings.airportSourceSetting = "c";
    state.worldRegion.departureStationIndex = demoStation("KJFK");
    state.stationSearch.spreadToNearbyStations = 1;
    state.stationSearch.destinationLatDecimal = 51.47f; // an earlier destination at Heathrow
    state.stationSearch.destinationLonDecimal = 359.54f;
    s.t.driveC.write("FS2000/pilots/tormel.wx", std::string(5000, 'x')); // an earlier weather file
    const auto flightBefore = flightLines();

    runPlan(kFivePoints);

    const auto written = records();
    EXPECT_EQ(stationsOf(written), (std::vector<std::int32_t>{-1, demoStation("EDDF"), demoStation("LFPG"),
                                                              demoStation("EGLL"), demoStation("EGCC")}));
    for (const auto& r : written)
        EXPECT_EQ(r.size, 316u);
    EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, 5);
    EXPECT_EQ(flightLines(), flightBefore);
    EXPECT_TRUE(notice.finished());
    EXPECT_TRUE(s.t.messages.shown().empty());
}

// A waypoint over the open Pacific, beyond the reach of every station, gets no record of
// its own: neither the previous waypoint's station nor the one after it carries its weather.
TEST_F(WaypointWeatherTest, AWaypointBeyondEveryStationGetsNoRecord)
{
    runPlan({kFivePoints[0], kFivePoints[1], kFivePoints[2], {'N', 0, 0, 'W', 150, 0, 35000}, kFivePoints[3]});
    EXPECT_EQ(stationsOf(records()),
              (std::vector<std::int32_t>{-1, demoStation("EDDF"), demoStation("LFPG"), demoStation("EGLL")}));
    EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, 5);

    // Beyond reach from the first waypoint on: the world record alone, no copy of it.
    runPlan({{'N', 0, 0, 'W', 150, 0, 35000}, {'N', 1, 0, 'W', 150, 0, 35000}, {'N', 2, 0, 'W', 150, 0, 35000}});
    EXPECT_EQ(stationsOf(records()), (std::vector<std::int32_t>{-1}));
}

TEST_F(WaypointWeatherTest, OneAndTwoWaypoints)
{
    runPlan({kFivePoints[0]});
    auto written = records();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].station, -1);
    EXPECT_EQ(written[0].size, 272u);
    EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, 1);

    runPlan({kFivePoints[0], kFivePoints[1]});
    written = records();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].station, demoStation("EDDF"));
    for (std::size_t i = 0; i < written[0].size; ++i) {
        if (i < 20 || i > 23) {
            EXPECT_EQ(written[0].bytes[i], written[1].bytes[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, 2);
}

TEST_F(WaypointWeatherTest, TwoWaypointsWithTheSameStationGetTwoRecords)
{
    runPlan({kFivePoints[0], kFivePoints[1], kFivePoints[2], {'N', 49, 1, 'E', 2, 30, 30000}});
    EXPECT_EQ(stationsOf(records()),
              (std::vector<std::int32_t>{-1, demoStation("EDDF"), demoStation("LFPG"), demoStation("LFPG")}));
}
