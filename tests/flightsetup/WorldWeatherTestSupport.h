#pragma once
// A simulator folder "C:\FS2000" for the world-weather scan (a station list of stations on
// and near the region bounds, padded to 300 records, and the demo flight file) and a check
// of every record of a weather file against the record layout.
#include "state/ProgramState.h"
#include "standin/fixtures/FlightFileFixture.h"
#include "standin/fixtures/StationListFixture.h"
#include "tests/common/NoticeFakes.h"
#include "tests/weather/WeatherRunSupport.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace WorldWeatherTest {

// Stations as records 1, 2, ...; longitudes as stored (0 to 360 east).
inline const std::vector<Fixtures::StationEntry>& scanStations()
{
    static const std::vector<Fixtures::StationEntry> stations = {
        {"EB35", 35.0f, 10.0f, 100.0f},  //  1 on the southern edge of "Europe"
        {"EIN1", 35.5f, 10.0f, 100.0f},  //  2 Europe
        {"EZ00", 50.0f, 0.0f, 100.0f},   //  3 on the zero meridian: in no box
        {"EW10", 50.0f, 350.0f, 100.0f}, //  4 Europe, second box (10 W)
        {"EW23", 50.0f, 337.0f, 100.0f}, //  5 on the western edge of that box (23 W)
        {"EE40", 50.0f, 40.0f, 100.0f},  //  6 on the eastern edge of "Europe"
        {"EIN2", 69.9f, 39.9f, 100.0f},  //  7 Europe, in its north-eastern corner
        {"EN70", 70.0f, 20.0f, 100.0f},  //  8 on the northern edge of "Europe"
        {"EIN3", 48.0f, 2.0f, 100.0f},   //  9 Europe
        {"AS20", -20.0f, 20.0f, 900.0f}, // 10 southern Africa
        {"AS66", -66.0f, 20.0f, 900.0f}, // 11 on the southern edge of southern Africa
        {"AS00", 0.0f, 20.0f, 900.0f},   // 12 on the equator: in neither part of Africa
        {"AN10", 10.0f, 5.0f, 300.0f},   // 13 northern Africa
        {"AW10", 10.0f, 350.0f, 300.0f}, // 14 northern Africa, second box (10 W)
        {"AW30", 20.0f, 330.0f, 300.0f}, // 15 on the western edge of that box (30 W)
        {"EW05", 40.0f, 355.0f, 100.0f}, // 16 Europe, second box (5 W)
        {"AN34", 34.9f, 10.0f, 300.0f},  // 17 northern Africa, just south of "Europe"
        {"SB15", -15.0f, 20.0f, 900.0f}, // 18 southern Africa
        {"SB10", -10.0f, 20.0f, 900.0f}, // 19 southern Africa, on 10 S
        {"SB40", -40.0f, 20.0f, 900.0f}, // 20 southern Africa, on 40 S
        {"NO10", 10.0f, 10.0f, 300.0f},  // 21 northern Africa, on 10 N and 10 E
    };
    return stations;
}

inline constexpr int kScanListRecords = 300;

inline int scanStation(std::string_view code)
{
    const auto& stations = scanStations();
    for (std::size_t i = 0; i < stations.size(); ++i)
        if (stations[i].code == code)
            return static_cast<int>(i) + 1;
    ADD_FAILURE() << "no scan station " << code;
    return 0;
}

inline std::vector<std::int32_t> withWorld(std::initializer_list<const char*> codes)
{
    std::vector<std::int32_t> stations{-1};
    for (const char* code : codes)
        stations.push_back(scanStation(code));
    return stations;
}

// Every record: 272 or 316 bytes by its cloud-block count, the fixed header values, the
// whole world first and station numbers 1 to 5852 after it.
inline void expectRecordLayout(const std::vector<WeatherRunTest::FileRecord>& records)
{
    ASSERT_FALSE(records.empty());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        const std::int32_t blocks = WeatherRunTest::int32At(r.bytes, 8);
        EXPECT_TRUE(blocks == 1 || blocks == 2) << "record " << i;
        EXPECT_EQ(r.size, blocks == 1 ? 272u : 316u) << "record " << i;
        EXPECT_EQ(WeatherRunTest::int32At(r.bytes, 0), 3) << "record " << i;
        EXPECT_EQ(WeatherRunTest::int32At(r.bytes, 4), 1) << "record " << i;
        EXPECT_EQ(WeatherRunTest::int32At(r.bytes, 12), 4) << "record " << i;
        EXPECT_EQ(r.bytes[16], 0x52) << "record " << i;
        EXPECT_EQ(r.bytes[17], 0x14) << "record " << i;
        EXPECT_EQ(r.bytes[18], 0x09) << "record " << i;
        EXPECT_EQ(r.bytes[19], 0x00) << "record " << i;
        if (i == 0) {
            EXPECT_EQ(r.station, -1);
        } else {
            EXPECT_GE(r.station, 1) << "record " << i;
            EXPECT_LE(r.station, 5852) << "record " << i;
        }
    }
}

// The weather-run settings and the scan's simulator folder on drive C:.
struct RegionRunFixture : WeatherRunTest::WeatherRunFixture {
    State::RecordingProgressNotice notice;

    RegionRunFixture()
    {
        s.t.driveC.write("FS2000/weather/ICAO POS.BIN", Fixtures::stationListBytes(scanStations(), kScanListRecords));
    }
};

} // namespace WorldWeatherTest
