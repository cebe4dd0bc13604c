#include "airports/StationList.h"

#include "airports/StationListLayout.h"
#include "standin/fixtures/StationListFixture.h"
#include "tests/airports/AirportsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Airports {
namespace {

using Fixtures::StationEntry;

TEST(StationList, ReadsRecordsFromByteSixteenTimesTheirNumber)
{
    auto bytes = Fixtures::stationListBytes(std::map<int, StationEntry>{
        {1, {"EDDF", 50.0333f, 8.5706f, 111.0f}}, {5852, {"YSSY", -33.9461f, 151.1772f, 6.0f}}});
    // Record 0 is never read.
    std::memcpy(bytes.data(), "XXXX", 4);
    ASSERT_EQ(bytes.size(), StationListLayout::kMinimumFileSize);
    const auto list = parseStationList(bytes);
    ASSERT_TRUE(list.ok()) << list.error().message();
    ASSERT_EQ(list->size(), 5852);
    const StationRecord& first = *list->station(1);
    EXPECT_EQ(first.code, "EDDF");
    EXPECT_EQ(first.latitude, 50.0333f);
    EXPECT_EQ(first.longitude, 8.5706f);
    EXPECT_EQ(first.elevation, 111.0f);
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(list->station(5852)->code, "YSSY");
    EXPECT_EQ(list->station(5852)->latitude, -33.9461f);
    EXPECT_EQ(list->station(0), nullptr);
    EXPECT_EQ(list->station(5853), nullptr);
}

TEST(StationList, LongerFileReadsExactly5852Records)
{
    auto bytes = Fixtures::stationListBytes(std::vector<StationEntry>{}, 5900);
    const auto list = parseStationList(bytes);
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(list->size(), 5852);
}

TEST(StationList, ShortFileIsRefusedWithTheRecordThatDoesNotFit)
{
    auto bytes = Fixtures::stationListBytes(std::vector<StationEntry>{});
    bytes.resize(16 * 17 + 7);
    const auto list = parseStationList(bytes);
    ASSERT_FALSE(list.ok());
    EXPECT_EQ(list.error().offset, 16u * 17u);
    EXPECT_EQ(list.error().message(), "station record 17: expected 16 bytes, found 7");
    EXPECT_EQ(list.error().code, Platform::ParseError::Code::Malformed);
    EXPECT_FALSE(parseStationList(Platform::Bytes{}).ok());
}

TEST(StationList, ReadsTheListOfTheSimulatorFolderAndNamesAMissingOne)
{
    AirportsTest::SimulatorFolder sim;
    const auto missing = readStationList(sim.state.settings, sim.t);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().field, "station list C:\\FS2000\\weather\\ICAO POS.BIN");
    EXPECT_EQ(missing.error().code, Platform::ParseError::Code::Unreadable);

    // A folder copied from Windows keeps its own capitalisation.
    sim.t.driveC.write("fs2000/WEATHER/icao pos.bin", Fixtures::demoStationList());
    const auto list = readStationList(sim.state.settings, sim.t);
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(list->station(1)->code, "EDDF");
}

StationList listOf(std::vector<StationEntry> stations)
{
    return parseStationList(Fixtures::stationListBytes(stations)).value();
}

TEST(StationList, BoxHoldsStationsStrictlyInsideInRecordOrder)
{
    const float edge = 47.5f + 0.6f;  // the bound as computed in single precision
    const StationList list = listOf({
        {"AAAA", 47.5f, 8.5f, 0},      // 1: centre
        {"BBBB", edge, 8.5f, 0},       // 2: on the edge
        {"CCCC", 47.0f, 8.0f, 0},      // 3: inside
        {"DDDD", 47.5f, 9.2f, 0},      // 4: longitude outside
        {"EEEE", 46.95f, 8.95f, 0},    // 5: inside
    });
    EXPECT_EQ(stationsInBox(list, 47.5f, 8.5f, 0.6f), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(stationsInBox(list, 10.0f, 10.0f, 0.9f).empty());
}

TEST(StationList, BoxDoesNotWrapAtTheZeroMeridian)
{
    const StationList list = listOf({{"WEST", 51.0f, 359.9f, 0}, {"EAST", 51.0f, 0.5f, 0}});
    EXPECT_EQ(stationsInBox(list, 51.0f, 0.2f, 0.6f), (std::vector<int>{2}));
}

TEST(StationList, GrowingBoxTakesTheFirstRecordOfTheFirstBoxThatHoldsAny)
{
    double tolerance = 0;
    // Record 10 is farther than record 20, but comes first in the file.
    const auto list = parseStationList(Fixtures::stationListBytes(std::map<int, StationEntry>{
                                           {10, {"TENN", 47.6f, 8.6f, 0}}, {20, {"TWEN", 47.4f, 8.55f, 0}}}))
                          .value();
    EXPECT_EQ(findStationInGrowingBox(list, 47.5f, 8.5f, tolerance), 10);
    EXPECT_DOUBLE_EQ(tolerance, 0.2);

    // 0.25 degrees north lies outside the first box and inside the second.
    const StationList north = listOf({{"NRTH", 47.75f, 8.5f, 0}});
    EXPECT_EQ(findStationInGrowingBox(north, 47.5f, 8.5f, tolerance), 1);
    EXPECT_NEAR(tolerance, 0.3, 1e-9);
}

TEST(StationList, GrowingBoxMakesEightyPassesUpToEightPointOne)
{
    double tolerance = 0;
    EXPECT_EQ(findStationInGrowingBox(listOf({{"FARR", 10.0f, 18.05f, 0}}), 10.0f, 10.0f, tolerance), 1);
    EXPECT_NEAR(tolerance, 8.1, 1e-9);
    EXPECT_EQ(findStationInGrowingBox(listOf({{"FARR", 10.0f, 18.15f, 0}}), 10.0f, 10.0f, tolerance), std::nullopt);
    EXPECT_NEAR(tolerance, 8.1, 1e-9);

    // No wrap: 0.1 W (359.9) never finds a station at 0.05 E, but one 8 degrees west.
    EXPECT_EQ(findStationInGrowingBox(listOf({{"EAST", 50.0f, 0.05f, 0}}), 50.0f, 359.9f, tolerance), std::nullopt);
    EXPECT_EQ(findStationInGrowingBox(listOf({{"EAST", 50.0f, 0.05f, 0}, {"WEST", 50.0f, 351.9f, 0}}), 50.0f,
                                      359.9f, tolerance),
              2);
}

} // namespace
} // namespace Airports
