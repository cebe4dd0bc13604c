#pragma once
// A demo simulator folder on drive C: (the demo station list and the demo flight file), the
// program state as the windows leave it for the weather runs, and a reader of the weather
// file record by record.
#include "airports/AirportRecord.h"
#include "airports/RouteDistance.h"
#include "airports/StationSearches.h"
#include "state/ProgramState.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "standin/fixtures/FlightFileFixture.h"
#include "standin/fixtures/StationListFixture.h"
#include "tests/common/TestServices.h"
#include "tests/weather/RouteSteps.h"
#include "weather/RealWeatherRecords.h"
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

// The fake services with a real random source: runs draw realistic weather.
struct RunServices {
    TestSupport::TestServices t;
    Platform::SystemRandom random{20001219};
    State::Services services{t.messages, random, t.clock, t.appExit, t.programFolder, t.winPath};
    operator const State::Services&() const { return services; }
};

struct WeatherRunFixture : ::testing::Test {
    RunServices s;
    State::ProgramState state;

    WeatherRunFixture()
    {
        auto& st = state.settings;
        st.timeOfDaySetting = "a";
        st.seasonSetting = "c";
        st.cloudsSetting = "a";
        st.visibilitySetting = "a";
        st.unitsSetting = "a";
        st.weatherAreasSetting = "c";
        st.weatherConditionsSetting = "a";
        st.airportSourceSetting = "b";
        st.windSetting = "c";
        st.turbulenceSetting = "b";
        st.thunderstormSetting = "b";
        st.minimumVisibility = 0;
        st.visibilityTopsLayer = 0;
        st.simulatorFolder = "C:\\FS2000";
        st.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
        state.runState.simulatorGeneration = 2;
        EXPECT_TRUE(Fixtures::writeDemoFlightFile(s.t.driveC / "FS2000"));
        s.t.driveC.write("FS2000/weather/ICAO POS.BIN", Fixtures::demoStationList());
    }

    std::filesystem::path pilots(std::string_view name) const
    {
        return s.t.driveC / "FS2000/pilots" / std::string(name);
    }
    std::filesystem::path weatherFile() const { return pilots("tormel.wx"); }
    std::vector<FileRecord> records() const
    {
        return recordsOf(Platform::readFileBytes(weatherFile()).value_or(Platform::Bytes{}));
    }
    std::vector<std::string> flightLines() const
    {
        return Platform::readTextLines(pilots("tormel.flt")).value_or(std::vector<std::string>{});
    }
    std::string flightLine(std::string_view key) const
    {
        for (const auto& line : flightLines())
            if (line.starts_with(key))
                return line;
        return "<none>";
    }

    void takeDepartureRecord(const std::string& record) { RouteSteps::takeDepartureRecord(state, record); }
    void chooseDeparture(const std::string& record) { ASSERT_TRUE(RouteSteps::chooseDeparture(state, s, record)); }
    void chooseDestination(const std::string& record) { ASSERT_TRUE(RouteSteps::chooseDestination(state, s, record)); }
};

} // namespace WeatherRunTest
