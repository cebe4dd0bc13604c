#pragma once
// What the weather-run tests check with beside the runs of WeatherRuns.h: a reader of the
// weather file record by record, the demo stations by code, and the fixture of a run in the
// demo simulator folder (the demo station list and the demo flight file).
#include "platform/Files.h"
#include "standin/fixtures/FlightFileFixture.h"
#include "standin/fixtures/StationListFixture.h"
#include "tests/weather/WeatherRuns.h"
#include "weather/WeatherRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace WeatherRunTest {

// One record of a weather file: its length and its station field.
struct FileRecord {
    std::size_t size = 0;
    std::int32_t station = 0;
    Platform::Bytes bytes;
};

inline std::int32_t int32At(const Platform::Bytes& bytes, std::size_t at)
{
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(bytes.at(at + i)) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// The records back to back; a tail that is no whole record fails the test.
inline std::vector<FileRecord> recordsOf(const Platform::Bytes& file)
{
    std::vector<FileRecord> records;
    std::size_t at = 0;
    while (at < file.size()) {
        const Platform::Bytes rest(file.begin() + static_cast<std::ptrdiff_t>(at), file.end());
        const auto size = Weather::leadingRecordSize(rest);
        if (!size) {
            ADD_FAILURE() << "no whole record at byte " << at;
            break;
        }
        records.push_back({*size, int32At(rest, 20),
                           Platform::Bytes(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(*size))});
        at += *size;
    }
    return records;
}

inline std::vector<std::int32_t> stationsOf(const std::vector<FileRecord>& records)
{
    std::vector<std::int32_t> stations;
    for (const auto& r : records)
        stations.push_back(r.station);
    return stations;
}

// Demo station numbers (records of the demo station list).
inline int demoStation(std::string_view code)
{
    const auto& airports = Fixtures::demoAirports();
    for (std::size_t i = 0; i < airports.size(); ++i)
        if (code == airports[i].code)
            return static_cast<int>(i) + 1;
    ADD_FAILURE() << "no demo station " << code;
    return 0;
}

// A weather run in the demo simulator folder, its settings as the windows first leave them.
struct WeatherRunFixture : ::testing::Test, WeatherRun {
    WeatherRunFixture() : WeatherRun({"a", "c", "a", "a", "b"}, Fixtures::demoStationList())
    {
        EXPECT_TRUE(writeFlightFile(Fixtures::FlightFileFixture().text()));
    }

    std::vector<FileRecord> records() const
    {
        return recordsOf(Platform::readFileBytes(weatherFile()).value_or(Platform::Bytes{}));
    }

    void takeDepartureRecord(const std::string& record) { WeatherRunTest::takeDepartureRecord(state, record); }
    void chooseDeparture(const std::string& record) { ASSERT_TRUE(WeatherRunTest::chooseDeparture(state, s, record)); }
    void chooseDestination(const std::string& record)
    {
        ASSERT_TRUE(WeatherRunTest::chooseDestination(state, s, record));
    }
};

} // namespace WeatherRunTest
