/*
 * Checks the reading of the station list and the searches in it. Fixtures build the bytes of a
 * list, parseStationList turns them into numbered records or an error, and the box and code
 * searches then work on the finished list. Stations without a usable position stay in the list but
 * must not be found. The last test compares the searches with a plain look at each record, on
 * generated data full of edge cases.
 */
#include "airports/StationList.h"

#include "airports/StationListLayout.h"
#include "standin/fixtures/StationListFixture.h"
#include "tests/airports/AirportsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Airports {
namespace {

using Fixtures::StationEntry;

// The number of a record is also its place, so record 1 begins at byte 16 and record 5852 at byte
// 93632. Both ends are checked because an error of one record would show there first.
TEST(StationList, ReadsRecordsFromByteSixteenTimesTheirNumber)
{
    auto bytes = Fixtures::stationListBytes(std::map<int, StationEntry>{{1, {"EDDF", 50.0333f, 8.5706f, 111.0f}},
                                                                        {5852, {"YSSY", -33.9461f, 151.1772f, 6.0f}}});
    // Record 0 is never read.
    std::memcpy(bytes.data(), "XXXX", 4);
    ASSERT_EQ(bytes.size(), StationListLayout::kMinimumFileSize);
    const auto list = parseStationList(bytes);
    ASSERT_TRUE(list.ok()) << list.error().message();
    ASSERT_EQ(list->size(), 5852);
    const StationRecord& first = *list->station(1);
    EXPECT_EQ(first.code, "EDDF");
    // Exact comparison is right here: the file holds single-precision values, and reading must not
    // change a bit.
    EXPECT_EQ(first.latitude, 50.0333f);
    EXPECT_EQ(first.longitude, 8.5706f);
    EXPECT_EQ(first.elevation, 111.0f);
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(list->station(5852)->code, "YSSY");
    EXPECT_EQ(list->station(5852)->latitude, -33.9461f);
    // Numbers outside 1 to 5852 give a null pointer, so callers have to check before they use the
    // record.
    EXPECT_EQ(list->station(0), nullptr);
    EXPECT_EQ(list->station(5853), nullptr);
}

TEST(StationList, LongerFileReadsExactly5852Records)
{
    // 5900 records are offered, but the size of the list is fixed; what follows record 5852 is
    // ignored.
    auto bytes = Fixtures::stationListBytes(std::vector<StationEntry>{}, 5900);
    const auto list = parseStationList(bytes);
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(list->size(), 5852);
}

TEST(StationList, ShortFileIsRefusedWithTheRecordThatDoesNotFit)
{
    auto bytes = Fixtures::stationListBytes(std::vector<StationEntry>{});
    // Leaves 279 bytes: records 0 to 16 are whole and 7 bytes of record 17 remain. The error names
    // the byte where that record begins, 272, not the end of the file.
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
    // A file that cannot be opened has its own code, so callers can tell it from one that is too
    // short.
    EXPECT_EQ(missing.error().code, Platform::ParseError::Code::Unreadable);

    // A folder copied from Windows keeps its own capitalisation.
    sim.t.driveC.write("fs2000/WEATHER/icao pos.bin", Fixtures::demoStationList());
    const auto list = readStationList(sim.state.settings, sim.t);
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(list->station(1)->code, "EDDF");
}

// Numbers the given stations from 1 in their order, so a test can expect the place in the braces
// as the result.
StationList listOf(std::vector<StationEntry> stations)
{
    return parseStationList(Fixtures::stationListBytes(stations)).value();
}

// Latitude runs from -90 to 90 and longitude from 0 to 360, so western positions are not negative
// here. The elevation has to be finite too. NaN needs care, because each ordered comparison with
// it is false: a test for "below the minimum or above the maximum" would let it pass.
TEST(StationList, APositionLiesInsideTheListsRangesEndsIncluded)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float latitude, longitude, elevation;
        bool position;
    };
    const Case cases[] = {
        {-90.0f, 0.0f, 0.0f, true},    {90.0f, 360.0f, 0.0f, true},   {-90.001f, 10.0f, 0.0f, false},
        {90.001f, 10.0f, 0.0f, false}, {10.0f, -0.001f, 0.0f, false}, {10.0f, 360.001f, 0.0f, false},
        {nan, 10.0f, 0.0f, false},     {10.0f, inf, 0.0f, false},     {10.0f, 10.0f, inf, false},
        {10.0f, 10.0f, nan, false},
    };
    for (const auto& c : cases) {
        StationRecord r;
        r.latitude = c.latitude;
        r.longitude = c.longitude;
        r.elevation = c.elevation;
        SCOPED_TRACE(std::to_string(c.latitude) + " " + std::to_string(c.longitude) + " " +
                     std::to_string(c.elevation));
        EXPECT_EQ(r.hasPosition(), c.position);
        // A station on the ends is found by the searches as well.
        if (c.position) {
            const StationList list = listOf({{"EDGE", c.latitude, c.longitude, 0}});
            // At a pole, or at 360 degrees, half of the box lies outside the valid range. The
            // search must still reach the last degree or cell instead of stopping before it.
            const auto found = stationsInBox(list, c.latitude, c.longitude, 0.5f);
            EXPECT_TRUE(!found.empty() && found.front() == 1);
            EXPECT_NE(list.firstWithCode("EDGE"), nullptr);
        }
    }
}

TEST(StationList, BoxHoldsStationsStrictlyInsideInRecordOrder)
{
    // Written as the same sum the search forms, so both values are equal to the last bit. A
    // literal 48.1f could differ by rounding and fall inside.
    const float edge = 47.5f + 0.6f; // the bound as computed in single precision
    const StationList list = listOf({
        {"AAAA", 47.5f, 8.5f, 0},   // 1: centre
        {"BBBB", edge, 8.5f, 0},    // 2: on the edge
        {"CCCC", 47.0f, 8.0f, 0},   // 3: inside
        {"DDDD", 47.5f, 9.2f, 0},   // 4: longitude outside
        {"EEEE", 46.95f, 8.95f, 0}, // 5: inside
    });
    EXPECT_EQ(stationsInBox(list, 47.5f, 8.5f, 0.6f), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(stationsInBox(list, 10.0f, 10.0f, 0.9f).empty());
}

TEST(StationList, BoxDoesNotWrapAtTheZeroMeridian)
{
    const StationList list = listOf({{"WEST", 51.0f, 359.9f, 0}, {"EAST", 51.0f, 0.5f, 0}});
    // The box runs from -0.4 to 0.8. West at 359.9 is only 0.3 degrees away on the globe, but its
    // number lies outside.
    EXPECT_EQ(stationsInBox(list, 51.0f, 0.2f, 0.6f), (std::vector<int>{2}));
}

TEST(StationList, GrowingBoxTakesTheFirstRecordOfTheFirstBoxThatHoldsAny)
{
    double tolerance = 0;
    // Record 10 is farther than record 20, but comes first in the file.
    const auto list = parseStationList(Fixtures::stationListBytes(std::map<int, StationEntry>{
                                           {10, {"TENN", 47.6f, 8.6f, 0}}, {20, {"TWEN", 47.4f, 8.55f, 0}}}))
                          .value();
    // The first box reaches 0.2 degrees each way and holds both stations, so the record number
    // decides and not the distance. A caller therefore gets a near station, not always the
    // nearest.
    EXPECT_EQ(findStationInGrowingBox(list, 47.5f, 8.5f, tolerance), 10);
    EXPECT_DOUBLE_EQ(tolerance, 0.2);

    // 0.25 degrees north lies outside the first box and inside the second.
    const StationList north = listOf({{"NRTH", 47.75f, 8.5f, 0}});
    EXPECT_EQ(findStationInGrowingBox(north, 47.5f, 8.5f, tolerance), 1);
    // The width grows by adding 0.1 again and again, so from here on it is compared with a
    // tolerance.
    EXPECT_NEAR(tolerance, 0.3, 1e-9);
}

// The widths run from 0.2 to 8.1. The sum of many tenths stays just under 8.0 when it should reach
// it, so a limit of 8.0 still lets one more pass through. A station 8.05 degrees away is found by
// that last pass, one at 8.15 is not.
TEST(StationList, GrowingBoxMakesEightyPassesUpToEightPointOne)
{
    double tolerance = 0;
    EXPECT_EQ(findStationInGrowingBox(listOf({{"FARR", 10.0f, 18.05f, 0}}), 10.0f, 10.0f, tolerance), 1);
    EXPECT_NEAR(tolerance, 8.1, 1e-9);
    EXPECT_EQ(findStationInGrowingBox(listOf({{"FARR", 10.0f, 18.15f, 0}}), 10.0f, 10.0f, tolerance), std::nullopt);
    // Without a result the tolerance still holds the width of the last pass, so it does not tell
    // success from failure.
    EXPECT_NEAR(tolerance, 8.1, 1e-9);

    // No wrap: 0.1 W (359.9) never finds a station at 0.05 E, but one 8 degrees west.
    EXPECT_EQ(findStationInGrowingBox(listOf({{"EAST", 50.0f, 0.05f, 0}}), 50.0f, 359.9f, tolerance), std::nullopt);
    // The western station is 8.0 degrees away and found only in the widest box. It is record 2,
    // which shows that the nearer record 1 was passed over.
    EXPECT_EQ(findStationInGrowingBox(listOf({{"EAST", 50.0f, 0.05f, 0}, {"WEST", 50.0f, 351.9f, 0}}), 50.0f, 359.9f,
                                      tolerance),
              2);
}

} // namespace
// The searches look through the list by whole degrees of latitude and by a table of codes;
// they must find what a look at every record in record order finds: stations on whole
// degrees, at the poles, south of the equator, codes that repeat, records without a position.
TEST(StationList, SearchesFindWhatALookAtEveryRecordFinds)
{
    std::vector<StationRecord> records;
    std::uint32_t seed = 2000;
    // A simple generator with a fixed seed, so a failure comes back the same on each run. Unsigned
    // arithmetic wraps without error, and the shift drops the low bits, which repeat soonest.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int n = 1; n <= 3000; ++n) {
        StationRecord r;
        r.number = n;
        // 400 codes for 3000 records, so a code comes up about seven times. Short ones are filled
        // with X to four characters: C7 becomes C7XX.
        r.code = "C" + std::to_string(next() % 400);
        while (r.code.size() < 4)
            r.code += "X";
        // One record in twenty lies on a whole degree, one has NaN and one 123 as latitude; the
        // rest are spread in hundredths from -90 to 89.99.
        const auto pick = next() % 20;
        r.latitude = pick == 0   ? static_cast<float>(static_cast<int>(next() % 181) - 90) // whole degrees, poles
                     : pick == 1 ? std::numeric_limits<float>::quiet_NaN()
                     : pick == 2 ? 123.0f // no position
                                 : static_cast<float>(next() % 18000) / 100.0f - 90.0f;
        // Some on the edges of the list's cells of ten degrees, 360 among them.
        r.longitude = next() % 10 == 0 ? static_cast<float>(10 * (next() % 37))
                                       : static_cast<float>(next() % 36000) / 100.0f;
        r.elevation = next() % 50 == 0 ? std::numeric_limits<float>::infinity() : 10.0f;
        records.push_back(r);
    }
    const StationList list(records);
    // The yardstick: each record in order, with strict bounds in single precision. It must keep
    // using float, or stations right on an edge would be judged differently from the search.
    auto inBox = [&](float lat, float lon, float h) {
        std::vector<int> found;
        for (const auto& r : records)
            if (r.hasPosition() && lat - h < r.latitude && r.latitude < lat + h && lon - h < r.longitude &&
                r.longitude < lon + h)
                found.push_back(r.number);
        return found;
    };
    for (int k = 0; k < 300; ++k) {
        // Centres run from -100 to just over 99, so some boxes lie partly or wholly beyond a pole.
        // Each third centre is on a whole degree, where a search by degrees could miss a
        // neighbour.
        const float lat = static_cast<float>(static_cast<int>(next() % 200) - 100) + (k % 3 == 0 ? 0.0f : 0.37f);
        const float lon = k % 5 == 0 ? static_cast<float>(10 * (next() % 37)) : static_cast<float>(next() % 360);
        const float h = k % 2 == 0 ? 0.6f : 2.0f;
        SCOPED_TRACE(std::to_string(lat) + " " + std::to_string(lon));
        EXPECT_EQ(stationsInBox(list, lat, lon, h), inBox(lat, lon, h));

        double tolerance = 0;
        std::optional<int> expected;
        double expectedTolerance = 0.1;
        double step = 0.1;
        // Repeats the growth with the same additions in the same order. Only then can the
        // tolerance be compared exactly below; a multiple of 0.1 would differ in the last bits.
        do {
            step += 0.1;
            expectedTolerance = step;
            const auto found = inBox(lat, lon, static_cast<float>(step));
            if (!found.empty()) {
                expected = found.front();
                break;
            }
        } while (step < 8.0);
        EXPECT_EQ(findStationInGrowingBox(list, lat, lon, tolerance), expected);
        EXPECT_EQ(tolerance, expectedTolerance);
    }
    // Codes 400 to 419 were never given out, so for them both sides must be null.
    for (int code = 0; code < 420; ++code) {
        std::string text = "C" + std::to_string(code);
        while (text.size() < 4)
            text += "X";
        const StationRecord* expected = nullptr;
        for (const auto& r : records)
            if (r.hasPosition() && r.code == text) {
                // Points into the list, not into the test's own records, because the pointers
                // themselves are compared. Records without a position are passed over even when
                // they carry the code first.
                expected = list.station(r.number);
                break;
            }
        EXPECT_EQ(list.firstWithCode(text), expected) << text;
    }
    // C1XX may be in the list, but a part of a code must not match it, and an empty text must not
    // match anything.
    EXPECT_EQ(list.firstWithCode("C1X"), nullptr);
    EXPECT_EQ(list.firstWithCode(""), nullptr);
}

} // namespace Airports
