// Start of the live run with a weather file that is not there or cannot be deleted: no
// error; the first weather is made, the loop runs, and nothing is written at that path.
#include "live/LiveWeatherRun.h"

#include "standin/fixtures/FlightFileFixture.h"
#include "state/ProgramState.h"
#include "tests/common/FakeLinkApi.h"
#include "tests/common/TestServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class RecordingLiveWindow final : public Live::LiveWeatherPort {
public:
    void centreOnScreen() override {}
    void setStartEnabled(bool enabled) override { startEnabled = enabled; }
    void setStopEnabled(bool enabled) override { stopEnabled = enabled; }
    void setMessage(const std::string& text) override { message = text; }
    bool startEnabled = true;
    bool stopEnabled = false;
    std::string message;
};

std::string lineOf(const fs::path& file, const std::string& key)
{
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0)
            return line.substr(0, line.find_last_not_of('\r') + 1);
    return "<none>";
}

TEST(LiveStart, AWeatherFileMissingOrNotDeletableIsNoError)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> prepare;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}},
        // A folder under the weather file's name cannot be deleted as a weather file.
        {"a folder in its place",
         [](const fs::path& file) {
             fs::create_directories(file);
             std::ofstream(file / "kept.txt") << "kept";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TestServices t;
        State::ProgramState state;
        state.settings.simulatorFolder = "C:\\FS2000";
        state.settings.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
        state.settings.weatherChangeMinutes = 10;
        state.settings.airportSourceSetting = "a";
        state.runState.savedAirportSource = "b";
        ASSERT_TRUE(Fixtures::writeDemoFlightFile(t.driveC / "FS2000"));
        const fs::path weatherFile = t.driveC / "FS2000/pilots/tormel.wx";
        c.prepare(weatherFile);
        const bool folder = fs::is_directory(weatherFile);

        LiveLink::FakeLinkApi link;
        link.latitude = 47.5;
        link.longitude = 8.25;
        Platform::ScriptedEventPump events;
        Live::LiveWeatherRun run(state, t.services, link);
        RecordingLiveWindow window;
        run.initLiveWeatherWindow(window);
        events.atStep(2, [&] { run.stopCreatingWeather(); });
        run.startCreatingWeather(window, events);

        // The first weather was made and the loop ran its passes until Stop.
        EXPECT_EQ(events.steps(), 2);
        EXPECT_EQ(link.callsOf("upd_temps").size(), 1u);
        EXPECT_EQ(state.routeAirports.departureLatitudeText, "N473000");
        EXPECT_EQ(lineOf(t.driveC / "FS2000/pilots/tormel.flt", "Title="), "Title=TORMEL-weather");
        EXPECT_FALSE(window.startEnabled);
        EXPECT_TRUE(window.stopEnabled);
        EXPECT_EQ(window.message, std::string(Live::kLiveRunningText));
        EXPECT_TRUE(t.messages.shown().empty());
        EXPECT_TRUE(t.appExit.quitRequested());
        // Nothing was written where the weather file was.
        EXPECT_EQ(fs::is_directory(weatherFile), folder);
        EXPECT_EQ(fs::exists(weatherFile), folder);
        if (folder) {
            EXPECT_TRUE(fs::exists(weatherFile / "kept.txt"));
        }
    }
}

} // namespace
