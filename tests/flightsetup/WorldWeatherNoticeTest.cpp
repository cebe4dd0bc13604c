// The progress notice of world weather: every region and every user box shows it anew when
// its first station is made, although the program run showed it before, and the scan closes
// it at its end.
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

struct WorldWeatherNoticeTest : RegionRunFixture {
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

TEST_F(WorldWeatherNoticeTest, EachRunShowsTheNoticeAnew)
{
    struct Case {
        const char* what;
        std::vector<Run> runs;
    };
    // Each box holds stations of the scan list: Europe 5, southern Africa 4, the user boxes 1 and 2.
    const Case cases[] = {
        {"two regions", {region("Europe"), region("Africa - Southern part")}},
        {"two user boxes", {userBox({"9", "11", "5", "15", true, true}), userBox({"10", "40", "0", "30", false, true})}},
    };
    const App::ProgramState programStart = state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state = programStart;
        notice = App::RecordingProgressNotice{};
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

} // namespace
