// World weather through the window's runs: every region and every user box shows the
// progress notice anew when its first station is made, although the program run showed it
// before, and the scan closes it at its end; the second boxes west of Greenwich reach from
// the zero meridian.
#include "flightsetup/WorldWeather.h"
#include "tests/flightsetup/WorldWeatherTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

struct WorldWeatherRunsTest : RegionRunFixture {
    using Run = std::function<void()>;
    Run region(std::string_view label)
    {
        return [this, label] { FlightSetup::runRegionPreset(state, s, notice, preset(label)); };
    }
    Run userBox(FlightSetup::UserBox box)
    {
        return [this, box] { ASSERT_TRUE(FlightSetup::runUserBox(state, s, notice, box)); };
    }
    long shows() const { return std::count(notice.calls().begin(), notice.calls().end(), "show"); }
};

TEST_F(WorldWeatherRunsTest, EachRunShowsTheNoticeAnew)
{
    struct Case {
        const char* what;
        std::vector<Run> runs;
    };
    // Each box holds stations of the scan list: Europe 5, southern Africa 4, the user boxes 1 and 2.
    const Case cases[] = {
        {"two regions", {region("Europe"), region("Africa - Southern part")}},
        {"two user boxes",
         {userBox({"9", "11", "5", "15", true, true}), userBox({"10", "40", "0", "30", false, true})}},
    };
    const State::ProgramState programStart = state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state = programStart;
        notice = State::RecordingProgressNotice{};
        std::filesystem::remove(weatherFile());
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            c.runs[i]();
            EXPECT_EQ(shows(), static_cast<long>(i + 1)) << "run " << i + 1;
            EXPECT_EQ(notice.calls().back(), "close") << "run " << i + 1;
            EXPECT_EQ(state.worldRegion.progressShown, 1) << "run " << i + 1;
        }
        EXPECT_FALSE(notice.visible());
        EXPECT_GT(stationsOf(records()).size(), 2u);
    }
}

// "Europe" and "Africa - Northern part" scan their second boxes from 0 degrees west (not
// on it) to 23 and 30 degrees west (not on them).
TEST_F(WorldWeatherRunsTest, TheSecondBoxesReachFromTheZeroMeridian)
{
    const std::vector<Fixtures::StationEntry> stations = {
        {"EU05", 50.0f, 359.5f, 100.0f}, // 1: 0.5 W
        {"EU22", 50.0f, 337.1f, 100.0f}, // 2: 22.9 W
        {"EU23", 50.0f, 337.0f, 100.0f}, // 3: 23 W, on the edge
        {"AF05", 10.0f, 359.5f, 300.0f}, // 4: 0.5 W
        {"AF29", 10.0f, 330.1f, 300.0f}, // 5: 29.9 W
        {"AF30", 10.0f, 330.0f, 300.0f}, // 6: 30 W, on the edge
    };
    s.t.driveC.write("FS2000/weather/ICAO POS.BIN", Fixtures::stationListBytes(stations, kScanListRecords));
    state.settings.airportSourceSetting = "a"; // the first station: the world record alone
    region("Europe")();
    EXPECT_EQ(stationsOf(records()), (std::vector<std::int32_t>{-1, 2}));
    EXPECT_EQ(state.worldRegion.worldStationsFound, 2);
    region("Africa - Northern part")();
    EXPECT_EQ(stationsOf(records()), (std::vector<std::int32_t>{-1, 2, 4, 5}));
}

} // namespace
