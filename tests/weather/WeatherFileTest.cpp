#include "state/ProgramState.h"
#include "platform/Files.h"
#include "standin/fixtures/StationListFixture.h"
#include "tests/common/TestServices.h"
#include "tests/weather/GeneratorScript.h"
#include "weather/RandomWeather.h"
#include "weather/WeatherFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace Weather;
using namespace WeatherTest;

namespace {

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

struct WeatherFileTest : ::testing::Test {
    TestSupport::TestServices t;
    App::ProgramState state;

    WeatherFileTest()
    {
        state.settings.simulatorFolder = "C:\\FS2000";
        state.settings.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
        t.driveC.makeFolder("FS2000/Pilots");
        // The departure at 47.5 N 8.5 E, the destination at 46.2 N 6.1 E.
        state.stationSearch.departureLatDecimal = 47.5f;
        state.stationSearch.departureLonDecimal = 8.5f;
        state.stationSearch.destinationLatDecimal = 46.2f;
        state.stationSearch.destinationLonDecimal = 6.1f;
        writeStations({
            {10, {"LSZH", 47.45f, 8.55f, 432}},
            {11, {"LSZB", 46.9f, 7.5f, 510}},
            {20, {"LSGG", 46.24f, 6.11f, 411}},
            {30, {"LSZR", 47.48f, 9.56f, 398}},
            {40, {"LSME", 47.0f, 8.6f, 400}},
            {50, {"LSZF", 47.44f, 8.23f, 395}},
        });
    }

    void writeStations(const std::map<int, Fixtures::StationEntry>& placed) const
    {
        t.driveC.write("FS2000/Weather/ICAO POS.BIN", Fixtures::stationListBytes(placed));
    }
    std::filesystem::path weatherFile() const { return t.driveC / "FS2000/Pilots/tormel.wx"; }
    std::filesystem::path scratch() const { return t.driveC / "FS2000/Pilots/wtemp.tmp"; }
    Platform::Bytes bytes(const std::filesystem::path& p) const { return Platform::readFileBytes(p).value_or(Platform::Bytes{}); }
};

} // namespace

TEST_F(WeatherFileTest, DuplicateCopiesTheWorldRecordStampedWithTheDeparture)
{
    const auto world = sampleRecord(2, 1013);
    ASSERT_TRUE(writeWorldRecord(state.settings, t, world));
    state.worldRegion.departureStationIndex = 10;
    ASSERT_TRUE(duplicateRecordForFirstStation(state, t));

    const auto file = bytes(weatherFile());
    ASSERT_EQ(file.size(), 2 * 316u);
    for (std::size_t i = 0; i < 316; ++i) {
        if (i < 20 || i > 23) {
            EXPECT_EQ(file[316 + i], file[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(file, concat({world.bytes(), stampedRecord(world.bytes(), 10)}));
    EXPECT_EQ(bytes(scratch()), stampedRecord(world.bytes(), 10));
}

TEST_F(WeatherFileTest, DuplicateCopiesOnlyTheFirstRecordOfALongerFile)
{
    const auto world = sampleRecord(1, 1001);
    const auto other = stampedRecord(sampleRecord(1, 999).bytes(), 7);
    ASSERT_TRUE(Platform::replaceFile(weatherFile(), concat({world.bytes(), other})));
    state.worldRegion.departureStationIndex = 11;
    ASSERT_TRUE(duplicateRecordForFirstStation(state, t));
    EXPECT_EQ(bytes(weatherFile()), concat({world.bytes(), other, stampedRecord(world.bytes(), 11)}));
}

TEST_F(WeatherFileTest, NoRecordIsStampedWithAStationOutsideTheList)
{
    const auto world = sampleRecord(1, 1001);
    ASSERT_TRUE(writeWorldRecord(state.settings, t, world));
    ASSERT_TRUE(writeScratchRecord(state.settings, t, sampleRecord(1, 990)));
    for (double station : {0.0, -1.0, 5853.0, 12.5}) {
        state.worldRegion.departureStationIndex = station;
        state.worldRegion.destinationStationIndex = station;
        EXPECT_TRUE(duplicateRecordForFirstStation(state, t));
        EXPECT_TRUE(appendScratchRecordForSecondStation(state, t));
    }
    EXPECT_EQ(bytes(weatherFile()), world.bytes());
    EXPECT_TRUE(t.messages.shown().empty());

    // The edges of the list are stations.
    state.worldRegion.destinationStationIndex = 5852;
    EXPECT_TRUE(appendScratchRecordForSecondStation(state, t));
    state.worldRegion.destinationStationIndex = 1;
    EXPECT_TRUE(appendScratchRecordForSecondStation(state, t));
    EXPECT_EQ(bytes(weatherFile()).size(), 3 * 272u);
}

TEST_F(WeatherFileTest, SizeGuardLetsExactlyTwoMillionBytesPass)
{
    const auto scratchRecord = sampleRecord(1, 1005);
    ASSERT_TRUE(writeScratchRecord(state.settings, t, scratchRecord));
    state.worldRegion.destinationStationIndex = 20;

    ASSERT_TRUE(Platform::replaceFile(weatherFile(), Platform::Bytes(kWeatherFileSizeLimit, 0)));
    ASSERT_TRUE(appendScratchRecordForSecondStation(state, t));
    EXPECT_EQ(bytes(weatherFile()).size(), kWeatherFileSizeLimit + 272);
    EXPECT_TRUE(t.messages.shown().empty());

    ASSERT_TRUE(Platform::replaceFile(weatherFile(), Platform::Bytes(kWeatherFileSizeLimit + 1, 0)));
    EXPECT_THROW((void)appendScratchRecordForSecondStation(state, t), Platform::ProgramEnded);
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text,
              "Oops! There must be an error with the weather file. Please choose another destination airport next time.");
    EXPECT_EQ(t.messages.last().title, "");
    EXPECT_EQ(t.messages.last().icon, Platform::MessageIcon::Exclamation);
    EXPECT_EQ(t.messages.last().buttons, Platform::MessageButtons::Ok);
    EXPECT_FALSE(std::filesystem::exists(weatherFile()));
    EXPECT_TRUE(t.appExit.ended());
}

TEST_F(WeatherFileTest, CopiesOfTheDepartureAreUnguarded)
{
    const auto scratchRecord = sampleRecord(1, 1005);
    ASSERT_TRUE(writeScratchRecord(state.settings, t, scratchRecord));
    ASSERT_TRUE(Platform::replaceFile(weatherFile(), Platform::Bytes(kWeatherFileSizeLimit + 1, 0)));
    ASSERT_TRUE(appendStationsNearDeparture(state, t));
    EXPECT_EQ(bytes(weatherFile()).size(), kWeatherFileSizeLimit + 1 + 3 * 272);
    EXPECT_FALSE(t.appExit.ended());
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
    const Case cases[] = {
        {"b", 0, {}, 99, 20},
        {"b", 1, {10, 40, 50}, 50, 20},      // 0.6 degree around the route point
        {"c", 1, {20}, 99, 20},              // 0.9 degree around the destination, even while spreading
        {"c", 0, {20}, 99, 20},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Platform::removeFileIfExists(weatherFile()));
        ASSERT_TRUE(writeScratchRecord(state.settings, t, record));
        state.settings.airportSourceSetting = c.airportSetting;
        state.stationSearch.spreadToNearbyStations = c.spread;
        state.worldRegion.departureStationIndex = 99;
        state.worldRegion.destinationStationIndex = 20;
        ASSERT_TRUE(appendScratchRecordForSecondStation(state, t));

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
    ASSERT_TRUE(writeScratchRecord(state.settings, t, record));
    state.worldRegion.departureStationIndex = 30;
    ASSERT_TRUE(appendScratchRecordForFirstStation(state, t));
    EXPECT_EQ(bytes(weatherFile()),
              concat({stampedRecord(record.bytes(), 30), stampedRecord(record.bytes(), 10),
                      stampedRecord(record.bytes(), 40), stampedRecord(record.bytes(), 50)}));
    EXPECT_EQ(state.worldRegion.departureStationIndex, 50);
}

TEST_F(WeatherFileTest, BoxEdgesAreSinglePrecisionAndDoNotWrap)
{
    const float centreLat = 47.5f;
    const float edge = centreLat + 0.6f;
    writeStations({
        {1, {"EDGE", edge, 8.5f, 0}},
        {2, {"INSI", std::nextafter(edge, 0.0f), 8.5f, 0}},
        {3, {"WEST", 47.5f, 359.9f, 0}},
        {4, {"EAST", 47.5f, 0.25f, 0}},
        {5, {"DEDG", 46.2f + 0.9f, 6.1f, 0}},
        {6, {"DINS", 46.2f, 6.1f - 0.89f, 0}},
    });
    state.stationSearch.departureLonDecimal = 8.5f;
    ASSERT_TRUE(writeScratchRecord(state.settings, t, sampleRecord(1, 1000)));
    ASSERT_TRUE(appendStationsNearDeparture(state, t));
    EXPECT_EQ(state.worldRegion.departureStationIndex, 2);

    state.stationSearch.departureLonDecimal = 0.2f;
    ASSERT_TRUE(appendStationsNearDeparture(state, t));
    EXPECT_EQ(state.worldRegion.departureStationIndex, 4);  // 359.9 is not near 0.2

    ASSERT_TRUE(appendStationsNearDestination(state, t));
    EXPECT_EQ(state.worldRegion.destinationStationIndex, 6);
    EXPECT_EQ(bytes(weatherFile()).size(), 3 * 272u);

    // No station in the box: nothing appended, the field kept.
    state.stationSearch.destinationLatDecimal = -60.0f;
    state.worldRegion.destinationStationIndex = 6;
    ASSERT_TRUE(appendStationsNearDestination(state, t));
    EXPECT_EQ(state.worldRegion.destinationStationIndex, 6);
    EXPECT_EQ(bytes(weatherFile()).size(), 3 * 272u);
}

TEST_F(WeatherFileTest, AMissingScratchRecordOrStationListStopsTheRunWithNothingAppended)
{
    const auto world = sampleRecord(1, 1001);
    ASSERT_TRUE(writeWorldRecord(state.settings, t, world));
    state.worldRegion.destinationStationIndex = 20;
    state.stationSearch.spreadToNearbyStations = 1;

    EXPECT_FALSE(appendScratchRecordForSecondStation(state, t));
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text,
              "The weather record C:\\FS2000\\pilots\\wtemp.tmp is missing or damaged. TORMEL has stopped writing weather.");
    EXPECT_EQ(bytes(weatherFile()), world.bytes());

    // A damaged scratch record (cut short) is refused the same way.
    t.driveC.write("FS2000/Pilots/wtemp.tmp", Platform::Bytes(world.bytes().begin(), world.bytes().begin() + 100));
    EXPECT_FALSE(appendStationsNearDeparture(state, t));
    EXPECT_EQ(t.messages.shown().size(), 2u);

    ASSERT_TRUE(writeScratchRecord(state.settings, t, sampleRecord(1, 990)));
    std::filesystem::remove(t.driveC / "FS2000/Weather/ICAO POS.BIN");
    t.messages.clear();
    EXPECT_FALSE(appendScratchRecordForSecondStation(state, t));
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_NE(t.messages.last().text.find("ICAO POS.BIN"), std::string::npos);
    EXPECT_EQ(bytes(weatherFile()), world.bytes());
    EXPECT_EQ(state.worldRegion.departureStationIndex, 0);

    // No world record to copy.
    ASSERT_TRUE(deleteWeatherFile(state.settings, t));
    state.worldRegion.departureStationIndex = 10;
    EXPECT_FALSE(duplicateRecordForFirstStation(state, t));
    EXPECT_FALSE(std::filesystem::exists(weatherFile()));
}

TEST_F(WeatherFileTest, ARouteWeatherFileFromTheGeneratorByteByByte)
{
    // Zurich to Geneva with the airport setting "b", spreading to the departure's stations:
    // the world record, its copy for LSZH, a destination record for LSGG and its copies.
    auto route = stateWith("a", "a", "d");
    route.settings.simulatorFolder = state.settings.simulatorFolder;
    route.settings.weatherFilePath = state.settings.weatherFilePath;
    route.settings.airportSourceSetting = "b";
    route.stationSearch = state.stationSearch;
    route.stationSearch.spreadToNearbyStations = 1;
    route.worldRegion.departureStationIndex = 10;
    route.worldRegion.destinationStationIndex = 20;

    script(t.random, thunderstormScript({15, 28, 20}));
    auto world = WeatherRecord::forCloudsSetting(route.settings.cloudsSetting);
    generateRandomPlaceWeather(route, t, world);
    ASSERT_TRUE(deleteWeatherFile(route.settings, t));
    ASSERT_TRUE(writeWorldRecord(route.settings, t, world));
    ASSERT_TRUE(duplicateRecordForFirstStation(route, t));

    script(t.random, thunderstormScript({15, 28, 20}));
    auto destination = WeatherRecord::forCloudsSetting(route.settings.cloudsSetting);
    generateRandomPlaceWeather(route, t, destination);
    ASSERT_TRUE(writeScratchRecord(route.settings, t, destination));
    ASSERT_TRUE(appendScratchRecordForSecondStation(route, t));

    const auto expected = concat({thunderstormRecord(-1).bytes(), thunderstormRecord(10).bytes(),
                                  thunderstormRecord(20).bytes(), thunderstormRecord(10).bytes(),
                                  thunderstormRecord(40).bytes(), thunderstormRecord(50).bytes()});
    EXPECT_EQ(bytes(weatherFile()), expected);
    EXPECT_EQ(bytes(scratch()), thunderstormRecord(50).bytes());
}
