/*
 * Runs the weather file writer against a test drive and compares, byte for byte, the weather file
 * and the scratch record it leaves. The fixture sets up a simulator folder with a small station
 * list; a test then puts station indices into the state, calls the writer and looks at the files,
 * the messages shown and the indices, which the writer moves on when it makes copies. The writer
 * holds bytes back, so the file contents are compared only after close() or after the block that
 * owns the writer has ended.
 */
#include "state/ProgramState.h"
#include "airports/StationSearches.h"
#include "platform/Files.h"
#include "standin/fixtures/StationListFixture.h"
#include "tests/common/TestServices.h"
#include "tests/weather/GeneratorScript.h"
#include "weather/RandomWeather.h"
#include "weather/WeatherFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Weather;
using namespace WeatherTest;

namespace {

// Records stand in the weather file end to end with nothing between them, so an expected file is
// its records joined in order.
Platform::Bytes concat(std::initializer_list<Platform::Bytes> parts)
{
    Platform::Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A record with a recognisable pressure, the way a writer leaves it (station -1).
WeatherRecord sampleRecord(int cloudBlocks, float pressure)
{
    WeatherRecord record(cloudBlocks);
    record.setPressure(pressure);
    return record;
}

// Each test gets a new drive, a new state and the stations below. The tests steer the writer
// through the state alone: the station indices, the two positions, the airport setting and the
// spreading.
struct WeatherFileTest : ::testing::Test {
    TestSupport::TestServices t;
    State::ProgramState state;

    WeatherFileTest()
    {
        state.settings.simulatorFolder = "C:\\FS2000";
        // The settings write the folder as pilots, while the folder on the drive is made as
        // Pilots. Where file names are case sensitive, the two must still lead to the same place.
        state.settings.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
        t.driveC.makeFolder("FS2000/Pilots");
        // The departure at 47.5 N 8.5 E, the destination at 46.2 N 6.1 E.
        state.stationSearch.departureLatDecimal = 47.5f;
        state.stationSearch.departureLonDecimal = 8.5f;
        state.stationSearch.destinationLatDecimal = 46.2f;
        state.stationSearch.destinationLonDecimal = 6.1f;
        // The copies go to stations less than 0.6 degree from the departure or 0.9 degree from the
        // destination, in latitude and in longitude. Around 47.5, 8.5 that takes in 10, 40 and 50.
        // Station 30 is 1.06 degrees too far east and 11 is a whole degree too far west. Around
        // 46.2, 6.1 only 20 is near enough.
        writeStations({
            {10, {"LSZH", 47.45f, 8.55f, 432}},
            {11, {"LSZB", 46.9f, 7.5f, 510}},
            {20, {"LSGG", 46.24f, 6.11f, 411}},
            {30, {"LSZR", 47.48f, 9.56f, 398}},
            {40, {"LSME", 47.0f, 8.6f, 400}},
            {50, {"LSZF", 47.44f, 8.23f, 395}},
        });
    }

    // The keys are the station indices, the numbers stamped into the records. Another call writes
    // the list anew, so a test can put stations of its own in place of the fixture's.
    void writeStations(const std::map<int, Fixtures::StationEntry>& placed) const
    {
        t.driveC.write("FS2000/Weather/ICAO POS.BIN", Fixtures::stationListBytes(placed));
    }
    std::filesystem::path weatherFile() const { return t.driveC / "FS2000/Pilots/tormel.wx"; }
    std::filesystem::path scratch() const { return t.driveC / "FS2000/Pilots/wtemp.tmp"; }
    // A file that cannot be read counts as empty here, so tests that care whether the file is
    // there ask for that separately.
    Platform::Bytes bytes(const std::filesystem::path& p) const
    {
        return Platform::readFileBytes(p).value_or(Platform::Bytes{});
    }
};

} // namespace

TEST_F(WeatherFileTest, DuplicateCopiesTheWorldRecordStampedWithTheDeparture)
{
    const auto world = sampleRecord(2, 1013);
    {
        WeatherFileWriter run(state, t);
        ASSERT_TRUE(run.writeWorldRecord(world));
        // The copy takes its station from the state at the moment of the call, so the index may be
        // set after the world record was written.
        state.worldRegion.departureStationIndex = 10;
        ASSERT_TRUE(run.duplicateRecordForFirstStation());
        ASSERT_TRUE(run.close());
    }
    const auto file = bytes(weatherFile());
    // A record with two cloud blocks has 316 bytes, one with a single block 272.
    ASSERT_EQ(file.size(), 2 * 316u);
    for (std::size_t i = 0; i < 316; ++i) {
        // Bytes 20 to 23 are the station field, -1 in the world record and 10 in the copy.
        // Everything else must be the same, which this loop checks without the help of
        // stampedRecord.
        if (i < 20 || i > 23) {
            EXPECT_EQ(file[316 + i], file[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(file, concat({world.bytes(), stampedRecord(world.bytes(), 10)}));
    // The scratch record holds the last record alone, not the whole file.
    EXPECT_EQ(bytes(scratch()), stampedRecord(world.bytes(), 10));
}

TEST_F(WeatherFileTest, DuplicateCopiesOnlyTheFirstRecordOfALongerFile)
{
    const auto world = sampleRecord(1, 1001);
    const auto other = stampedRecord(sampleRecord(1, 999).bytes(), 7);
    // The file is there before the writer is made. Its second record has another pressure and
    // station 7, so a copy taken from the end of the file instead of its first 272 bytes would
    // show.
    ASSERT_TRUE(Platform::replaceFile(weatherFile(), concat({world.bytes(), other})));
    state.worldRegion.departureStationIndex = 11;
    {
        WeatherFileWriter run(state, t);
        ASSERT_TRUE(run.duplicateRecordForFirstStation());
    }
    EXPECT_EQ(bytes(weatherFile()), concat({world.bytes(), other, stampedRecord(world.bytes(), 11)}));
}

TEST_F(WeatherFileTest, NoRecordIsStampedWithAStationOutsideTheList)
{
    const auto world = sampleRecord(1, 1001);
    const auto record = sampleRecord(1, 990);
    {
        WeatherFileWriter run(state, t);
        ASSERT_TRUE(run.writeWorldRecord(world));
        // Just below the list, negative, one past its last station 5852, and between two stations.
        // None of these is an error: the calls succeed, append nothing and show no message.
        for (double station : {0.0, -1.0, 5853.0, 12.5}) {
            state.worldRegion.departureStationIndex = station;
            state.worldRegion.destinationStationIndex = station;
            EXPECT_TRUE(run.duplicateRecordForFirstStation());
            EXPECT_TRUE(run.appendNewRecordForSecondStation(record));
        }
    }
    // Eight calls have been made by now and the world record is still alone in the file.
    EXPECT_EQ(bytes(weatherFile()), world.bytes());
    EXPECT_TRUE(t.messages.shown().empty());
    // The scratch record holds the record as built, with no station stamped into it.
    EXPECT_EQ(bytes(scratch()), record.bytes());

    // The edges of the list are stations.
    {
        WeatherFileWriter run(state, t);
        state.worldRegion.destinationStationIndex = 5852;
        EXPECT_TRUE(run.appendNewRecordForSecondStation(record));
        state.worldRegion.destinationStationIndex = 1;
        EXPECT_TRUE(run.appendNewRecordForOwnStation(record));
    }
    EXPECT_EQ(bytes(weatherFile()),
              concat({world.bytes(), stampedRecord(record.bytes(), 5852), stampedRecord(record.bytes(), 1)}));
    EXPECT_EQ(bytes(scratch()), stampedRecord(record.bytes(), 1));
}

TEST_F(WeatherFileTest, SizeGuardLetsExactlyTwoMillionBytesPass)
{
    const auto record = sampleRecord(1, 1005);
    state.worldRegion.destinationStationIndex = 20;

    // The guard looks at the size before the append. A file of exactly 2,000,000 bytes therefore
    // still takes the record and ends 272 bytes above the limit.
    ASSERT_TRUE(Platform::replaceFile(weatherFile(), Platform::Bytes(kWeatherFileSizeLimit, 0)));
    {
        WeatherFileWriter run(state, t);
        ASSERT_TRUE(run.appendNewRecordForOwnStation(record));
    }
    EXPECT_EQ(bytes(weatherFile()).size(), kWeatherFileSizeLimit + 272);
    EXPECT_TRUE(t.messages.shown().empty());

    // One byte more is enough for the refusal, which shows the message, deletes the weather file
    // and ends the program by throwing.
    ASSERT_TRUE(Platform::replaceFile(weatherFile(), Platform::Bytes(kWeatherFileSizeLimit + 1, 0)));
    {
        WeatherFileWriter run(state, t);
        EXPECT_THROW((void)run.appendNewRecordForSecondStation(record), Platform::ProgramEnded);
    }
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(
        t.messages.last().text,
        "Oops! There must be an error with the weather file. Please choose another destination airport next time.");
    EXPECT_EQ(t.messages.last().title, "");
    EXPECT_EQ(t.messages.last().icon, Platform::MessageIcon::Exclamation);
    EXPECT_EQ(t.messages.last().buttons, Platform::MessageButtons::Ok);
    EXPECT_FALSE(std::filesystem::exists(weatherFile()));
    EXPECT_TRUE(t.appExit.ended());
    // The scratch record was built before the guard refused it.
    EXPECT_EQ(bytes(scratch()), stampedRecord(record.bytes(), 20));
}

// The guard looks at the file as the run has made it, the bytes it holds included.
TEST_F(WeatherFileTest, SizeGuardCountsTheBytesOfTheRunItself)
{
    const auto record = sampleRecord(1, 1005);
    state.worldRegion.destinationStationIndex = 20;
    // Records of 272 bytes take the size from 1,999,700 to 1,999,972 and then to 2,000,244, so the
    // third append is the first to find it above the limit. Judged by the starting size alone,
    // that one would pass as well.
    ASSERT_TRUE(Platform::replaceFile(weatherFile(), Platform::Bytes(kWeatherFileSizeLimit - 300, 0)));
    WeatherFileWriter run(state, t);
    ASSERT_TRUE(run.appendNewRecordForOwnStation(record)); // 2,000,000 - 300 passes
    ASSERT_TRUE(run.appendNewRecordForOwnStation(record)); // 2,000,000 - 28 passes
    EXPECT_THROW((void)run.appendNewRecordForOwnStation(record), Platform::ProgramEnded);
    EXPECT_FALSE(std::filesystem::exists(weatherFile()));
    // The refusal also drops what the run still held; otherwise the close would bring the deleted
    // file back.
    EXPECT_TRUE(run.close()); // nothing left to write
    EXPECT_FALSE(std::filesystem::exists(weatherFile()));
}

// The copies after a guarded record, and the copy of the world record, are appended without
// the guard; the next guarded append then refuses.
TEST_F(WeatherFileTest, CopiesAreUnguarded)
{
    const auto record = sampleRecord(1, 1005);
    const auto world = sampleRecord(1, 1001);
    // The file starts with a whole world record, because the duplicate below is made from the
    // first record. The zeros behind it only fill the file up to the limit.
    Platform::Bytes file = world.bytes();
    file.resize(kWeatherFileSizeLimit, 0);
    ASSERT_TRUE(Platform::replaceFile(weatherFile(), file));
    state.worldRegion.departureStationIndex = 30;
    {
        WeatherFileWriter run(state, t);
        ASSERT_TRUE(run.appendNewRecordForFirstStation(record)); // LSZR, then LSZH, LSME, LSZF
        // Each copy leaves its station in the departure index, so the last one, 50, is also what
        // the duplicate below is stamped with.
        EXPECT_EQ(state.worldRegion.departureStationIndex, 50);
        ASSERT_TRUE(run.duplicateRecordForFirstStation());
    }
    // One guarded record, three copies and the duplicate: 5 times 272, or 1,360 bytes above the
    // limit, with only the first of them checked against it.
    EXPECT_EQ(bytes(weatherFile()).size(), kWeatherFileSizeLimit + 5 * 272);
    EXPECT_FALSE(t.appExit.ended());
    WeatherFileWriter run(state, t);
    EXPECT_THROW((void)run.appendNewRecordForFirstStation(record), Platform::ProgramEnded);
}

TEST_F(WeatherFileTest, SecondStationRecordIsFollowedByTheCopiesOfItsBox)
{
    const auto record = sampleRecord(1, 1005);
    struct Case {
        const char* airportSetting;
        int spread;
        std::vector<int> copies;
        double departureAfter;
        double destinationAfter;
    };
    // The setting "b" spreads around the departure position and moves the departure index. The
    // setting "c" copies around the destination with or without spreading. Station 20 lies in its
    // own box, so it gets two records there: the copies do not skip a station that has just been
    // served.
    const Case cases[] = {
        {"b", 0, {}, 99, 20},
        {"b", 1, {10, 40, 50}, 50, 20}, // 0.6 degree around the route point
        {"c", 1, {20}, 99, 20},         // 0.9 degree around the destination, even while spreading
        {"c", 0, {20}, 99, 20},
    };
    for (const auto& c : cases) {
        // Each case starts without a weather file, since the writer would otherwise append behind
        // the records of the case before.
        ASSERT_TRUE(Platform::removeFileIfExists(weatherFile()));
        state.settings.airportSourceSetting = c.airportSetting;
        state.stationSearch.spreadToNearbyStations = c.spread;
        // 99 is in none of the boxes, so finding it again afterwards shows that the departure
        // index was left alone.
        state.worldRegion.departureStationIndex = 99;
        state.worldRegion.destinationStationIndex = 20;
        {
            WeatherFileWriter run(state, t);
            ASSERT_TRUE(run.appendNewRecordForSecondStation(record));
        }

        // The station's own record comes first, then the copies in the order of the station list.
        Platform::Bytes expected = stampedRecord(record.bytes(), 20);
        for (int station : c.copies) {
            const auto copy = stampedRecord(record.bytes(), station);
            expected.insert(expected.end(), copy.begin(), copy.end());
        }
        EXPECT_EQ(bytes(weatherFile()), expected) << c.airportSetting << c.spread;
        EXPECT_EQ(state.worldRegion.departureStationIndex, c.departureAfter);
        EXPECT_EQ(state.worldRegion.destinationStationIndex, c.destinationAfter);
        const int last = c.copies.empty() ? 20 : c.copies.back();
        EXPECT_EQ(bytes(scratch()), stampedRecord(record.bytes(), last));
    }
}

TEST_F(WeatherFileTest, FirstStationRecordIsFollowedByTheDepartureCopies)
{
    const auto record = sampleRecord(2, 1020);
    // Station 30 lies outside the departure box, so it is served once, by its own record. With a
    // station inside the box the copies would serve it a second time.
    state.worldRegion.departureStationIndex = 30;
    {
        WeatherFileWriter run(state, t);
        ASSERT_TRUE(run.appendNewRecordForFirstStation(record));
    }
    EXPECT_EQ(bytes(weatherFile()), concat({stampedRecord(record.bytes(), 30), stampedRecord(record.bytes(), 10),
                                            stampedRecord(record.bytes(), 40), stampedRecord(record.bytes(), 50)}));
    EXPECT_EQ(state.worldRegion.departureStationIndex, 50);
    EXPECT_EQ(bytes(scratch()), stampedRecord(record.bytes(), 50));
}

TEST_F(WeatherFileTest, BoxEdgesAreSinglePrecisionAndDoNotWrap)
{
    const float centreLat = 47.5f;
    // Added in single precision, as the stations are stored. A station exactly on this edge is
    // outside, while the next smaller float is inside; a sum in double precision could put the
    // edge between the two.
    const float edge = centreLat + 0.6f;
    // 1 and 5 lie exactly on an edge and must be left out, 2 and 6 lie just inside. 3 and 4 stand
    // on either side of the zero meridian.
    writeStations({
        {1, {"EDGE", edge, 8.5f, 0}},
        {2, {"INSI", std::nextafter(edge, 0.0f), 8.5f, 0}},
        {3, {"WEST", 47.5f, 359.9f, 0}},
        {4, {"EAST", 47.5f, 0.25f, 0}},
        {5, {"DEDG", 46.2f + 0.9f, 6.1f, 0}},
        {6, {"DINS", 46.2f, 6.1f - 0.89f, 0}},
    });
    const auto record = sampleRecord(1, 1000);
    WeatherFileWriter run(state, t);
    // No station of its own: only the copies.
    state.worldRegion.departureStationIndex = Airports::kNoStation;
    state.stationSearch.departureLonDecimal = 8.5f;
    ASSERT_TRUE(run.appendNewRecordForFirstStation(record));
    // 2 is the only station in the box: 1 has the same longitude but lies on the edge, and 3 and 4
    // are far away in longitude.
    EXPECT_EQ(state.worldRegion.departureStationIndex, 2);

    state.worldRegion.departureStationIndex = Airports::kNoStation;
    state.stationSearch.departureLonDecimal = 0.2f;
    ASSERT_TRUE(run.appendNewRecordForFirstStation(record));
    // From 0.2 to 359.9 is 0.3 degree across the meridian but 359.7 by plain subtraction, and the
    // plain difference is what counts. Only 4, at 0.25, is near.
    EXPECT_EQ(state.worldRegion.departureStationIndex, 4); // 359.9 is not near 0.2

    state.settings.airportSourceSetting = "c";
    state.worldRegion.destinationStationIndex = Airports::kNoStation;
    ASSERT_TRUE(run.appendNewRecordForSecondStation(record));
    // 6 lies 0.89 degree west of the destination and is taken; 5 lies on the edge 0.9 degree north
    // and is not.
    EXPECT_EQ(state.worldRegion.destinationStationIndex, 6);

    // No station in the box: the record alone, the field kept.
    state.stationSearch.destinationLatDecimal = -60.0f;
    state.worldRegion.destinationStationIndex = 6;
    ASSERT_TRUE(run.appendNewRecordForSecondStation(record));
    EXPECT_EQ(state.worldRegion.destinationStationIndex, 6);
    ASSERT_TRUE(run.close());
    // The first three records are copies, as those calls had no station of their own. The last is
    // the opposite case, an own record for station 6 with no copy behind it.
    EXPECT_EQ(bytes(weatherFile()), concat({stampedRecord(record.bytes(), 2), stampedRecord(record.bytes(), 4),
                                            stampedRecord(record.bytes(), 6), stampedRecord(record.bytes(), 6)}));
}

TEST_F(WeatherFileTest, AScratchRecordOrStationListThatCannotBeUsedStopsTheRunWithNothingAppended)
{
    const auto world = sampleRecord(1, 1001);
    const auto record = sampleRecord(1, 990);
    {
        // The world record is written in a run of its own that closes here, so the failing runs
        // below find a finished file that must not change.
        WeatherFileWriter run(state, t);
        ASSERT_TRUE(run.writeWorldRecord(world));
    }
    state.worldRegion.destinationStationIndex = 20;
    state.stationSearch.spreadToNearbyStations = 1;

    // A folder in the place of the scratch record.
    t.driveC.write("FS2000/Pilots/wtemp.tmp/inside", "x");
    {
        WeatherFileWriter run(state, t);
        EXPECT_FALSE(run.appendNewRecordForSecondStation(record));
    }
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(
        t.messages.shown()[0].text,
        "TORMEL cannot write the weather record C:\\FS2000\\pilots\\wtemp.tmp. TORMEL has stopped writing weather.");
    EXPECT_EQ(bytes(weatherFile()), world.bytes());
    // The folder has to go, or the next run would stop at the scratch record again before it came
    // to the station list.
    std::filesystem::remove_all(scratch());

    // No station list for the copies.
    std::filesystem::remove(t.driveC / "FS2000/Weather/ICAO POS.BIN");
    t.messages.clear();
    state.worldRegion.departureStationIndex = 0;
    {
        WeatherFileWriter run(state, t);
        // The list is needed only for the copies, yet its absence also stops the station's own
        // record. It must therefore be read before anything is appended, or a record for 20 would
        // be left in the file.
        EXPECT_FALSE(run.appendNewRecordForSecondStation(record));
    }
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_NE(t.messages.last().text.find("ICAO POS.BIN"), std::string::npos);
    EXPECT_EQ(bytes(weatherFile()), world.bytes());
    // The index is moved on by copies alone, and none was made.
    EXPECT_EQ(state.worldRegion.departureStationIndex, 0);

    // No world record to copy.
    t.messages.clear();
    {
        WeatherFileWriter run(state, t);
        ASSERT_TRUE(run.deleteWeatherFile());
        // 10 is a valid station, so the missing world record is the one reason for the refusal.
        state.worldRegion.departureStationIndex = 10;
        EXPECT_FALSE(run.duplicateRecordForFirstStation());
    }
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(
        t.messages.last().text,
        "The weather file C:\\FS2000\\pilots\\tormel.wx is missing or damaged. TORMEL has stopped writing weather.");
    // The failed copy must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(weatherFile()));
}

TEST_F(WeatherFileTest, AWeatherFileThatCannotBeWrittenStopsTheRun)
{
    // With a file inside, the folder at the weather file's path cannot be replaced as an empty one
    // could.
    t.driveC.write("FS2000/Pilots/tormel.wx/inside", "x");
    state.worldRegion.destinationStationIndex = 20;
    WeatherFileWriter run(state, t);
    EXPECT_FALSE(run.appendNewRecordForOwnStation(sampleRecord(1, 990)));
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(
        t.messages.last().text,
        "TORMEL cannot write the weather file C:\\FS2000\\pilots\\tormel.wx. TORMEL has stopped writing weather.");
    EXPECT_FALSE(run.writeWorldRecord(sampleRecord(1, 990)));
    EXPECT_FALSE(run.startNewWeatherFile());
    // Each refused call shows a message of its own: the append, the world record and the new start
    // make three.
    EXPECT_EQ(t.messages.shown().size(), 3u);
    // Nothing was taken over from the refused calls, so the close has nothing to write and adds no
    // fourth message.
    EXPECT_TRUE(run.close());
    EXPECT_EQ(t.messages.shown().size(), 3u);
    EXPECT_TRUE(std::filesystem::is_directory(weatherFile()));
}

// A run holds what it appends and writes it as it goes in pieces and whole at its end: the
// file holds every byte, in order, once the run is closed, also for a run larger than a piece.
TEST_F(WeatherFileTest, AWholeRunReachesTheFileByteForByte)
{
    const auto world = sampleRecord(2, 1013);
    Platform::Bytes expected = world.bytes();
    {
        WeatherFileWriter run(state, t);
        ASSERT_TRUE(run.startNewWeatherFile());
        ASSERT_TRUE(run.writeWorldRecord(world));
        // Odd stations get two cloud blocks and even ones a single block, so the lengths alternate
        // between 316 and 272 bytes, and the pressure changes from one record to the next. A piece
        // lost, repeated or out of order would shift or alter the bytes after it.
        for (int station = 1; station <= 1000; ++station) {
            const auto record = sampleRecord(1 + station % 2, static_cast<float>(900 + station % 100));
            state.worldRegion.destinationStationIndex = station;
            ASSERT_TRUE(run.appendNewRecordForOwnStation(record));
            const auto stamped = stampedRecord(record.bytes(), station);
            expected.insert(expected.end(), stamped.begin(), stamped.end());
        }
    } // closed as the run returns
    EXPECT_TRUE(bytes(weatherFile()) == expected);
    // Guards the test itself, which needs a large run: 500 times 316 and 500 times 272 bytes, with
    // the world record, make 294,316.
    EXPECT_GT(expected.size(), 200'000u);
    // Station 1000 is even and a multiple of 100, so its record has one cloud block and pressure
    // 900.
    const auto lastRecord = sampleRecord(1, 900);
    EXPECT_EQ(bytes(scratch()), stampedRecord(lastRecord.bytes(), 1000));
}

TEST_F(WeatherFileTest, ARouteWeatherFileFromTheGeneratorByteByByte)
{
    // Zurich to Geneva with the airport setting "b", spreading to the departure's stations:
    // the world record, its copy for LSZH, a destination record for LSGG and its copies.
    auto route = stateWith("a", "a", "d");
    route.settings.simulatorFolder = state.settings.simulatorFolder;
    route.settings.weatherFilePath = state.settings.weatherFilePath;
    route.settings.airportSourceSetting = "b";
    // Takes over both positions of the fixture, so the boxes hold the same stations as in the
    // tests above.
    route.stationSearch = state.stationSearch;
    route.stationSearch.spreadToNearbyStations = 1;
    route.worldRegion.departureStationIndex = 10;
    route.worldRegion.destinationStationIndex = 20;

    {
        WeatherFileWriter run(route, t);
        // The generator draws its numbers from the random service. The same script is set again
        // before the second weather, so both come out alike and the expected records differ in
        // their station field alone.
        script(t.random, thunderstormScript({15, 28, 20}));
        auto world = WeatherRecord::forCloudsSetting(route.settings.cloudsSetting);
        generateRandomPlaceWeather(route, t, world);
        // The file is deleted before the world record goes in, so the route's weather starts at
        // the first byte.
        ASSERT_TRUE(run.deleteWeatherFile());
        ASSERT_TRUE(run.writeWorldRecord(world));
        ASSERT_TRUE(run.duplicateRecordForFirstStation());

        script(t.random, thunderstormScript({15, 28, 20}));
        auto destination = WeatherRecord::forCloudsSetting(route.settings.cloudsSetting);
        generateRandomPlaceWeather(route, t, destination);
        ASSERT_TRUE(run.appendNewRecordForSecondStation(destination));
    }

    // Station 10 appears twice, first as the copy of the world record and then among the copies of
    // the destination record, which with the setting "b" go to the stations around the departure.
    const auto expected = concat({thunderstormRecord(-1).bytes(), thunderstormRecord(10).bytes(),
                                  thunderstormRecord(20).bytes(), thunderstormRecord(10).bytes(),
                                  thunderstormRecord(40).bytes(), thunderstormRecord(50).bytes()});
    EXPECT_EQ(bytes(weatherFile()), expected);
    EXPECT_EQ(bytes(scratch()), thunderstormRecord(50).bytes());
}

// Whatever stands at the scratch record's path, the run leaves a file of its own there that
// holds exactly the last record: a link is not written through (the file it leads to stays
// as it was), a longer file is cut short, a file that may not be written and an empty
// folder are made anew.
TEST_F(WeatherFileTest, TheScratchRecordIsAFileOfItsOwnHoldingTheLastRecord)
{
    namespace fs = std::filesystem;
    const auto record = sampleRecord(1, 1005);
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // Lies outside the pilots folder and serves as the target of the link. Its text is no record,
    // so a write through the link would show at once.
    const fs::path elsewhere = t.driveC / "elsewhere.tmp";
    const std::vector<Case> cases = {
        {"nothing", [] {}},
#ifndef _WIN32 // links are a Linux fact here
        {"a link to another file",
         [&] {
             t.driveC.write("elsewhere.tmp", "not a record");
             fs::create_symlink(elsewhere, scratch());
         }},
#endif
        {"a longer file", [&] { t.driveC.write("FS2000/Pilots/wtemp.tmp", Platform::Bytes(5000, 7)); }},
        {"a shorter file", [&] { t.driveC.write("FS2000/Pilots/wtemp.tmp", Platform::Bytes(10, 7)); }},
        {"a file that may not be written",
         [&] {
             t.driveC.write("FS2000/Pilots/wtemp.tmp", Platform::Bytes(400, 7));
             // The owner loses the right to write to the file, though not to the folder around it,
             // and that is what making the file anew depends on.
             fs::permissions(scratch(), fs::perms::owner_read | fs::perms::group_read);
         }},
        {"an empty folder", [&] { t.driveC.makeFolder("FS2000/Pilots/wtemp.tmp"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors are ignored on purpose: in the first case there is nothing yet to change or
        // remove.
        std::error_code ec;
        // Windows deletes no read-only file, so the last case's file is made writable first.
        fs::permissions(scratch(), fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove_all(scratch(), ec);
        c.arrange();
        // Two records with different stations, so that what is left must be the second, for 11,
        // and not the first or both.
        state.worldRegion.destinationStationIndex = 20;
        {
            WeatherFileWriter run(state, t);
            ASSERT_TRUE(run.appendNewRecordForOwnStation(record));
            state.worldRegion.destinationStationIndex = 11;
            ASSERT_TRUE(run.appendNewRecordForOwnStation(record));
        }
        // symlink_status looks at the entry itself. A call that follows links would report a
        // regular file even if the link were still in place.
        EXPECT_EQ(fs::symlink_status(scratch()).type(), fs::file_type::regular);
        // An exact comparison also shows that nothing of the 5,000 bytes of the longer file is
        // left behind the 272 of the record.
        EXPECT_EQ(bytes(scratch()), stampedRecord(record.bytes(), 11));
        if (std::string(c.name) == "a link to another file") {
            EXPECT_EQ(TestSupport::fileText(elsewhere), "not a record");
        }
    }
    EXPECT_TRUE(t.messages.shown().empty());
}

// The weather file may lie in another folder than the simulator's pilots folder; without
// that folder the scratch record cannot be made, and the run stops before it appends.
TEST_F(WeatherFileTest, AScratchRecordWithoutItsFolderStopsTheRun)
{
    state.settings.weatherFilePath = "C:\\Flights\\tormel.wx";
    // The weather file's own folder exists and could be written to, so the missing pilots folder
    // is the only thing that can stop this run.
    t.driveC.makeFolder("Flights");
    std::filesystem::remove_all(t.driveC / "FS2000/Pilots");
    state.worldRegion.destinationStationIndex = 20;
    {
        WeatherFileWriter run(state, t);
        EXPECT_FALSE(run.appendNewRecordForOwnStation(sampleRecord(1, 990)));
    }
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(
        t.messages.last().text,
        "TORMEL cannot write the weather record C:\\FS2000\\pilots\\wtemp.tmp. TORMEL has stopped writing weather.");
    // The scratch record comes before the append, so not even an empty weather file is made.
    EXPECT_FALSE(std::filesystem::exists(t.driveC / "Flights/tormel.wx"));
}

// What the run holds is written when it closes; a scratch record that cannot be written
// then (another program put a folder in its place) is said at the close.
TEST_F(WeatherFileTest, AScratchRecordThatCannotBeWrittenAtTheCloseIsSaid)
{
    const auto record = sampleRecord(1, 990);
    WeatherFileWriter run(state, t);
    state.worldRegion.destinationStationIndex = 20;
    ASSERT_TRUE(run.appendNewRecordForOwnStation(record));
    state.worldRegion.destinationStationIndex = 11;
    ASSERT_TRUE(run.appendNewRecordForOwnStation(record));
    // The first append has already accepted the scratch path. Changing it after the last append
    // leaves the close as the only step that can meet the folder.
    std::filesystem::remove(scratch());
    t.driveC.write("FS2000/Pilots/wtemp.tmp/inside", "x");
    // The close fails for the scratch record alone. It must still write the records it holds,
    // which the comparison of the weather file below shows.
    EXPECT_FALSE(run.close());
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(
        t.messages.last().text,
        "TORMEL cannot write the weather record C:\\FS2000\\pilots\\wtemp.tmp. TORMEL has stopped writing weather.");
    // The weather file holds both records all the same.
    EXPECT_EQ(bytes(weatherFile()), concat({stampedRecord(record.bytes(), 20), stampedRecord(record.bytes(), 11)}));
    EXPECT_TRUE(run.close()); // nothing held any more
}
