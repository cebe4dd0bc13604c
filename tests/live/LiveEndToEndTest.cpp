// One live run end to end: the window's Start with the built link library against the
// stand-in simulator, three real passes with their three-second sleeps, then Stop.
#include "app/ui/Shell.h"
#include "live/ui/LiveWeatherWindow.h"
#include "livelink/LinkLibrary.h"
#include "platform/qt/QtEventPump.h"
#include "simlink/Conversions.h"
#include "simlink/SimIpcClient.h"
#include "simlink/SimOffsetTable.h"
#include "standin/fixtures/FlightFileFixture.h"
#include "standin/simulator/Aircraft.h"
#include "standin/simulator/Simulator.h"
#include "standin/simulator/WeatherReadout.h"
#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "tests/common/TestServices.h"
#include "tests/common/WidgetLookup.h"
#include "tests/simlink/IpcFolder.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The window's own event step, with the user's part of each pass: the clock moves on five
// minutes in every pass, and Stop is clicked during pass 3 (handled at the event step of pass 4).
class UserDuringPasses final : public Platform::EventPump {
public:
    explicit UserDuringPasses(Platform::FixedClock& clock) : m_clock(clock) {}
    void attach(QWidget& window)
    {
        m_window = &window;
        m_pump = std::make_unique<Platform::Ui::QtEventPump>(window);
    }
    void repaint() override { m_pump->repaint(); }
    void runPendingEvents() override
    {
        ++m_steps;
        m_clock.advance(300);
        if (m_steps == 4)
            TestSupport::child<QPushButton>(m_window, "Command1")->click();
        m_pump->runPendingEvents();
    }
    int steps() const { return m_steps; }

private:
    Platform::FixedClock& m_clock;
    QWidget* m_window = nullptr;
    std::unique_ptr<Platform::EventPump> m_pump;
    int m_steps = 0;
};

// The writes of the writer exchanges between two readings of the position, one list per pass.
std::vector<std::vector<Standin::LoggedRecord>> passWrites(const std::vector<Standin::Exchange>& log)
{
    std::vector<std::vector<Standin::LoggedRecord>> passes;
    std::vector<Standin::LoggedRecord> current;
    for (const auto& exchange : log) {
        const bool reader = !exchange.records.empty() && exchange.records[0].kind == Simlink::kReadKind;
        if (reader) {
            if (!current.empty())
                passes.push_back(current);
            current.clear();
            continue;
        }
        for (const auto& record : exchange.records)
            current.push_back(record);
    }
    return passes;
}

// Where each write of a pass went and what it wrote.
std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> written(const std::vector<Standin::LoggedRecord>& pass)
{
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> writes;
    for (const auto& record : pass)
        writes.emplace_back(record.offset, record.data);
    return writes;
}

std::uint16_t u16(const Standin::LoggedRecord& record)
{
    return static_cast<std::uint16_t>(record.data.at(0) | record.data.at(1) << 8);
}

} // namespace

TEST(LiveEndToEnd, StartThreePassesStopAgainstTheStandIn)
{
    SimlinkTests::IpcFolder ipc;
    Standin::Simulator simulator({true, false});
    ASSERT_TRUE(simulator.ok());
    Standin::placeAircraft(simulator, "FS98MAIN", Standin::Route{47.26, 11.34, 48.35, 11.78, 250, 10000}, 0);

    TestSupport::TestServices t;
    t.random.push(0.37);
    State::ProgramState state;
    state.settings.simulatorFolder = "C:\\FS2000";
    state.settings.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
    state.settings.weatherChangeMinutes = 4;
    state.settings.barometerChange = 1;
    state.settings.airportSourceSetting = "a";
    state.runState.savedAirportSource = "c";
    ASSERT_TRUE(Fixtures::writeDemoFlightFile(t.driveC / "FS2000"));
    const auto weatherFile = t.driveC.write("FS2000/pilots/tormel.wx", "old records");

    LiveLink::LinkLibrary link(TORMEL_LINK_LIBRARY);
    UserDuringPasses user(t.clock);
    {
        App::Ui::Shell shell(state, t.services, App::Ui::ModeWindows{});
        Live::Ui::LiveWeatherWindow window(shell, link, &user);
        user.attach(window);
        window.show();
        TestSupport::child<QPushButton>(&window, "Command2")->click();
    }
    TestSupport::settle();

    EXPECT_EQ(user.steps(), 4);
    EXPECT_FALSE(std::filesystem::exists(weatherFile));
    EXPECT_TRUE(t.appExit.quitRequested());
    State::Settings stored;
    State::readSettingsFile(stored, t.programFolder.file("tormel2k.cfg"));
    EXPECT_EQ(stored.airportSourceSetting, "c");
    EXPECT_TRUE(t.messages.shown().empty());

    // The aircraft's position was read and the first weather made for it.
    EXPECT_EQ(state.routeAirports.departureLatitudeText.substr(0, 3), "N47");
    // Pass 1 and 2 send the first weather, pass 3 its first glide step towards the new weather.
    const auto passes = passWrites(simulator.log());
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_EQ(passes[0].size(), 55u); // the nine writers' variables
    EXPECT_EQ(written(passes[0]), written(passes[1]));
    EXPECT_NE(written(passes[1]), written(passes[2]));
    const auto& live = state.liveWeather;
    EXPECT_EQ(live.liveStepCount, 1);
    const auto& offsets = Simlink::fs98MainOffsets.offsets;
    EXPECT_EQ(simulator.u16At(offsets[37]), Simlink::visibilityValue(live.currentVisibility));
    EXPECT_EQ(simulator.u16At(offsets[6]),
              Simlink::celsiusValue(static_cast<std::int32_t>(std::floor(live.currentSurfaceTempF))));
    EXPECT_EQ(simulator.u16At(offsets[41]), Simlink::pressureValue(std::floor(live.currentPressure)));
    EXPECT_EQ(simulator.u16At(offsets[50]), Simlink::metresValue(live.currentCloudBase1));
    // The stand-in's read-out of its weather shows what was sent last.
    char visibility[32];
    std::snprintf(visibility, sizeof visibility, "visibility %.2f mi", simulator.u16At(offsets[37]) / 100.0);
    EXPECT_EQ(Standin::weatherReadout(simulator, "FS98MAIN").rfind(visibility, 0), 0u)
        << Standin::weatherReadout(simulator, "FS98MAIN");
    // The visibility of passes 1 and 2 is the first weather's, written once in each pass.
    for (std::size_t pass = 0; pass < 2; ++pass) {
        std::vector<std::uint16_t> visibilities;
        for (const auto& record : passes[pass])
            if (record.offset == offsets[37])
                visibilities.push_back(u16(record));
        EXPECT_EQ(visibilities,
                  (std::vector<std::uint16_t>{Simlink::visibilityValue(state.weatherAreaTable.areaVisibilities[0])}))
            << "pass " << pass + 1;
    }
}
