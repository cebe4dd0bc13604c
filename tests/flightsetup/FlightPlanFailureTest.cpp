// A flight plan whose weather file or scratch record cannot be made: the writer says so
// once and the plan's waypoints stop there; nothing is written for the later ones.
#include "flightsetup/FlightPlan.h"
#include "standin/fixtures/FlightPlanFixture.h"
#include "tests/common/NoticeFakes.h"
#include "tests/weather/WeatherRunSupport.h"

#include <gtest/gtest.h>

using namespace WeatherRunTest;

namespace {

// Stands in for the picker window: it names the plan that the test writes as route.pln and ignores
// both requests to close.
class Picker final : public FlightSetup::FlightPlanPickerPort {
public:
    void closeMainWindow() override {}
    std::string planText() const override { return "C:\\FS2000\\pilots\\route.pln"; }
    void closePicker() override {}
};

struct FlightPlanFailureTest : WeatherRunFixture {};

TEST_F(FlightPlanFailureTest, AWeatherFileOrScratchRecordThatCannotBeMadeStopsThePlanWithOneMessage)
{
    struct Case {
        const char* what;
        const char* weatherFile;
        // nullptr when the case needs no obstacle, as with the weather file whose folder does not
        // exist.
        const char* folderInThePlaceOf; // under C:\FS2000\pilots
        std::size_t records;            // what the weather file holds afterwards
        const char* message;
    };
    const Case cases[] = {
        {"a folder in the weather file's place", "C:\\FS2000\\pilots\\tormel.wx", "tormel.wx", 0,
         "TORMEL cannot delete the weather file C:\\FS2000\\pilots\\tormel.wx."},
        {"the weather file's folder missing", "C:\\FS2000\\nofolder\\tormel.wx", nullptr, 0,
         "TORMEL cannot write the weather file C:\\FS2000\\nofolder\\tormel.wx."},
        // The world record is written; its copy for the first waypoint's station is not.
        {"a folder in the scratch record's place", "C:\\FS2000\\pilots\\tormel.wx", "wtemp.tmp", 1, "wtemp.tmp"},
    };
    // Three waypoints would give three records in an undisturbed run, so a count of 0 or 1 shows
    // that the writing stopped early.
    Fixtures::FlightPlanFixture plan("Three points");
    plan.add({"EDDF", 50.0333, 8.5706, 364});
    plan.add({"LFPG", 49.0097, 2.5479, 33000});
    plan.add({"EGLL", 51.4706, -0.4619, 12000});
    ASSERT_TRUE(plan.writeTo(pilots("route.pln")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture. Messages must be cleared for the count of one to hold, and
        // the folder that the first case leaves at tormel.wx must go before the third can write
        // its weather file there.
        s.t.messages.clear();
        std::filesystem::remove_all(pilots("tormel.wx"));
        std::filesystem::remove_all(pilots("wtemp.tmp"));
        // The inner folder keeps the obstacle from being empty, since a plain delete can remove an
        // empty folder and the failure would not occur.
        if (c.folderInThePlaceOf)
            s.t.driveC.makeFolder("FS2000/pilots/" + std::string(c.folderInThePlaceOf) + "/inside");
        state.settings.weatherFilePath = c.weatherFile;
        State::RecordingProgressNotice notice;
        Picker picker;
        FlightSetup::createWeatherFromFlightPlan(state, s, picker, notice);
        // Exactly one message, although two more waypoints follow the one that failed.
        ASSERT_EQ(s.t.messages.shown().size(), 1u);
        EXPECT_NE(s.t.messages.last().text.find(c.message), std::string::npos) << s.t.messages.last().text;
        EXPECT_NE(s.t.messages.last().text.find("TORMEL has stopped writing weather."), std::string::npos);
        EXPECT_EQ(state.flightPlanLeg.weatherRecordCount, static_cast<int>(c.records));
        // Only the third case leaves a weather file to read: the first has a folder in its place
        // and the second none at all. Station -1 marks the world record.
        if (c.records > 0) {
            EXPECT_EQ(stationsOf(records()), (std::vector<std::int32_t>{-1}));
        }
        // The writer must report the absent folder and not create it.
        EXPECT_FALSE(std::filesystem::exists(s.t.driveC / "FS2000/nofolder"));
    }
}

} // namespace
