#include "app/ui/MainWindow.h"
#include "app/ui/Shell.h"
#include "flightsetup/ui/AirportInformationWindow.h"
#include "live/LiveWeatherRun.h"
#include "live/ui/LiveWeatherWindow.h"
#include "standin/fixtures/FlightFileFixture.h"
#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "tests/common/FakeLinkApi.h"
#include "tests/common/TestServices.h"
#include "tests/common/WidgetLookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using Live::Ui::LiveWeatherWindow;
using TestSupport::child;
using TestSupport::settle;

// A changing-weather run as "Create C&hanging Weather" leaves it: the airport setting "a"
// stored, the user's own "b" kept, a flight file and an old weather file in C:\FS2000.
struct LiveWindowTest : testing::Test {
    TestSupport::TestServices t;
    State::ProgramState state;
    LiveLink::FakeLinkApi link;
    Platform::ScriptedEventPump events;
    std::unique_ptr<App::Ui::Shell> shell;
    std::unique_ptr<LiveWeatherWindow> window;
    std::filesystem::path weatherFile;

    LiveWindowTest()
    {
        state.settings.simulatorFolder = "C:\\FS2000";
        state.settings.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
        state.settings.weatherChangeMinutes = 10;
        state.settings.airportSourceSetting = "a";
        state.runState.savedAirportSource = "b";
        state.routeAirports.destinationName = "NOWHERE";
        EXPECT_TRUE(Fixtures::writeDemoFlightFile(t.driveC / "FS2000"));
        weatherFile = t.driveC.write("FS2000/pilots/tormel.wx", "old records");
        EXPECT_TRUE(State::writeSettingsFile(state, t));
        link.latitude = 47.5;
        link.longitude = 8.25;
        shell = std::make_unique<App::Ui::Shell>(state, t.services, App::Ui::ModeWindows{});
        window = std::make_unique<LiveWeatherWindow>(*shell, link, &events);
        window->show();
    }
    ~LiveWindowTest() override
    {
        window.reset();
        shell.reset();
        settle();
    }

    QPushButton* button(const char* name) { return child<QPushButton>(window.get(), name); }
    std::string storedAirportSetting()
    {
        State::Settings s;
        State::readSettingsFile(s, t.programFolder.file("tormel2k.cfg"));
        return s.airportSourceSetting;
    }
    std::string label() { return child<QLabel>(window.get(), "Label16")->text().toStdString(); }
    // Clicks a button during pass n: its handler runs in that pass's event step.
    void clickAtStep(int step, const char* name)
    {
        events.atStep(step, [this, name] { button(name)->click(); });
    }
};

} // namespace

TEST_F(LiveWindowTest, LoadsReadyWithStopDisabled)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("Form17"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("TORMEL 2000 (Version 1.1)"));
    EXPECT_EQ(window->size(), QSize(543, 112));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    for (const Qt::WindowType hint : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint})
        EXPECT_FALSE(flags.testFlag(hint)) << hint;
    struct Expected {
        const char* name;
        const char* caption;
        bool bold;
        QRect place;
    };
    for (const Expected& e : {Expected{"Command2", "&Start Creating Weather", true, {24, 8, 153, 33}},
                              Expected{"Command3", "&Exit TORMEL", false, {200, 8, 97, 33}},
                              Expected{"Command1", "St&op Creating Weather", true, {328, 8, 161, 33}},
                              Expected{"Command4", "?", true, {504, 8, 25, 25}}}) {
        QPushButton* b = button(e.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text().toStdString(), e.caption);
        EXPECT_EQ(b->font().bold(), e.bold) << e.name;
        EXPECT_EQ(b->geometry(), e.place) << e.name;
    }
    EXPECT_TRUE(button("Command2")->isEnabled());
    EXPECT_FALSE(button("Command1")->isEnabled());
    EXPECT_EQ(label(), "Press button START CREATING WEATHER.....");
    auto* label16 = child<QLabel>(window.get(), "Label16");
    EXPECT_EQ(label16->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label16->font().pointSizeF(), 12.0);
}

TEST_F(LiveWindowTest, ExitBeforeStartRestoresTheSettingAndLeavesTheWeatherFile)
{
    button("Command3")->click();
    EXPECT_EQ(storedAirportSetting(), "b");
    EXPECT_EQ(state.settings.airportSourceSetting, "b");
    EXPECT_TRUE(std::filesystem::exists(weatherFile));
    EXPECT_TRUE(t.appExit.quitRequested());
    EXPECT_TRUE(link.calls().empty());
}

// Start deletes the weather file, makes the first weather, runs the loop; Stop clicked in
// pass 2 ends it after that pass's event step with the user's setting saved.
TEST_F(LiveWindowTest, StartRunsUntilStopAndWorksOnce)
{
    int passesSeen = 0;
    events.atStep(1, [&] {
        ++passesSeen;
        EXPECT_FALSE(button("Command2")->isEnabled());
        EXPECT_TRUE(button("Command1")->isEnabled());
        EXPECT_EQ(storedAirportSetting(), "a");
    });
    clickAtStep(2, "Command1");
    button("Command2")->click();

    EXPECT_EQ(passesSeen, 1);
    EXPECT_EQ(events.steps(), 2);
    EXPECT_FALSE(std::filesystem::exists(weatherFile));
    EXPECT_EQ(
        label(),
        "Please start Flight Simulator now. Don't forget to save your flight file at the end of your flight. Exit "
        "TORMEL  AFTER  your Flight Simulator session!");
    // The first weather: the position, then the airspeed; then pass 1's nine writers and two readers.
    const auto& calls = link.calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "get_curr_lat");
    EXPECT_EQ(calls[2].name, "get_TAS");
    EXPECT_EQ(link.callsOf("upd_wind3").size(), 1u);
    EXPECT_EQ(calls.back().name, "sleep_secs");
    EXPECT_EQ(link.callsOf("sleep_secs").size(), 2u);
    EXPECT_EQ(state.runState.changingWeatherActive, 1);
    EXPECT_EQ(storedAirportSetting(), "b");
    EXPECT_EQ(state.settings.airportSourceSetting, "b");
    EXPECT_TRUE(t.appExit.quitRequested());

    // Start works once per program run.
    EXPECT_FALSE(button("Command2")->isEnabled());
    const std::size_t before = link.calls().size();
    window->startCreatingWeather();
    EXPECT_EQ(link.calls().size(), before);
}

// A folder in the place of the weather file is never deleted, even an empty one; the live
// run, which writes no weather file, starts all the same and says nothing of it.
TEST_F(LiveWindowTest, StartLeavesAFolderInThePlaceOfTheWeatherFile)
{
    std::filesystem::remove(weatherFile);
    t.driveC.makeFolder("FS2000/pilots/tormel.wx");
    clickAtStep(1, "Command1");
    button("Command2")->click();
    EXPECT_TRUE(std::filesystem::is_directory(weatherFile));
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_EQ(link.callsOf("get_TAS").size(), 1u);
    EXPECT_EQ(events.steps(), 1);
}

TEST_F(LiveWindowTest, ExitDuringTheRunEndsItAtTheEventStep)
{
    clickAtStep(3, "Command3");
    button("Command2")->click();
    EXPECT_EQ(events.steps(), 3);
    EXPECT_EQ(link.callsOf("upd_temps").size(), 2u);
    EXPECT_EQ(storedAirportSetting(), "b");
    EXPECT_EQ(t.appExit.quits(), 1);
}

// The window system closes the window (Alt+F4): as Exit, before Start and during the run.
TEST_F(LiveWindowTest, CloseByTheWindowSystemEndsTheRunAsExit)
{
    window->close();
    EXPECT_EQ(storedAirportSetting(), "b");
    EXPECT_TRUE(t.appExit.quitRequested());
    EXPECT_TRUE(std::filesystem::exists(weatherFile));
}

TEST_F(LiveWindowTest, CloseDuringTheRun)
{
    events.atStep(2, [this] { window->close(); });
    button("Command2")->click();
    EXPECT_EQ(events.steps(), 2);
    EXPECT_EQ(storedAirportSetting(), "b");
    EXPECT_EQ(t.appExit.quits(), 1);
    EXPECT_EQ(link.callsOf("upd_temps").size(), 1u);
}

TEST_F(LiveWindowTest, HelpDuringTheRunOpensTopic12)
{
    t.programDir.write("hi.lfe", "12 Changing weather follows your aircraft.\r\n");
    clickAtStep(1, "Command4");
    clickAtStep(2, "Command1");
    button("Command2")->click();
    EXPECT_EQ(state.runState.helpTopic, 12);
    QWidget* viewer = TestSupport::topLevel("Form15", true);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(t.appExit.quitRequested());
}

// A settings file that cannot be written at Stop is said; the program still ends.
TEST_F(LiveWindowTest, UnwritableSettingsAtStopAreSaidAndTheProgramEnds)
{
    const auto settings = t.programFolder.file("tormel2k.cfg");
    std::filesystem::remove(settings);
    std::filesystem::create_directory(settings);
    clickAtStep(1, "Command1");
    button("Command2")->click();
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().title, "TORMEL 2000 (Version 1.1)");
    EXPECT_EQ(t.messages.last().icon, Platform::MessageIcon::Exclamation);
    EXPECT_TRUE(t.appExit.quitRequested());
}

// Without the link library the first weather says so, restores and saves the setting,
// and the program ends; no pass runs.
TEST_F(LiveWindowTest, MissingLinkLibraryAtTheFirstWeather)
{
    link.unavailable = "TORMEL cannot load the link library ORVALINK.";
    button("Command2")->click();
    EXPECT_EQ(events.steps(), 0);
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(storedAirportSetting(), "b");
    EXPECT_EQ(t.appExit.quits(), 1);
    EXPECT_FALSE(std::filesystem::exists(weatherFile));
}

// The main window's "Create C&hanging Weather" with the program's windows: the main window
// goes, the airport window is loaded hidden with the route to NOWHERE, the live window opens.
// The program's windows as the composition root wires them for the changing-weather road,
// with airport setting "b" and the demo flight file.
struct ChangingWeatherRoad : ::testing::Test {
    void SetUp() override
    {
        State::Settings stored;
        stored.airportSourceSetting = "b";
        stored.simulatorFolder = "C:\\FS2000";
        stored.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
        ASSERT_TRUE(State::writeSettingsFile(stored, t.programFolder.file("tormel2k.cfg"), t.messages));
        ASSERT_TRUE(Fixtures::writeDemoFlightFile(t.driveC / "FS2000"));
    }
    App::Ui::ModeWindows modes()
    {
        App::Ui::ModeWindows m;
        m.airportInformationWindow = airportWindow.show;
        m.airportInformationWindowHidden = airportWindow.loadHidden;
        m.changingWeatherRoute = airportWindow.changingWeatherRoute;
        m.liveWeatherWindow = Live::Ui::liveWeatherWindowOpener(link);
        return m;
    }

    TestSupport::TestServices t;
    State::ProgramState state;
    LiveLink::FakeLinkApi link;
    const FlightSetup::Ui::AirportWindowOpeners airportWindow = FlightSetup::Ui::airportInformationWindowOpeners();
};

TEST_F(ChangingWeatherRoad, FromTheMainWindowToTheLiveWindow)
{
    {
        App::Ui::Shell shell(state, t.services, modes());
        App::Ui::MainWindow& main = shell.startMainWindow();
        QPushButton* changing = child<QPushButton>(&main, "Command8");
        ASSERT_NE(changing, nullptr);
        ASSERT_TRUE(changing->isEnabled());
        changing->click();
        settle();

        EXPECT_EQ(shell.mainWindow(), nullptr);
        QWidget* live = TestSupport::topLevel("Form17", true);
        ASSERT_NE(live, nullptr);
        EXPECT_FALSE(child<QPushButton>(live, "Command1")->isEnabled());
        QWidget* airports = airportWindow.current();
        ASSERT_NE(airports, nullptr);
        EXPECT_TRUE(airports->isHidden());
        EXPECT_EQ(child<QLineEdit>(airports, "Text15")->text().toStdString(), "NOWHERE");
        EXPECT_EQ(state.routeAirports.departureLatitudeText, "N472740");
        EXPECT_EQ(state.settings.weatherAreasSetting, "c");
        State::Settings now;
        State::readSettingsFile(now, t.programFolder.file("tormel2k.cfg"));
        EXPECT_EQ(now.airportSourceSetting, "a");

        child<QPushButton>(live, "Command3")->click();
        State::readSettingsFile(now, t.programFolder.file("tormel2k.cfg"));
        EXPECT_EQ(now.airportSourceSetting, "b");
        EXPECT_TRUE(t.appExit.quitRequested());
        EXPECT_TRUE(link.calls().empty());
    }
    settle();
}

// "Create C&hanging Weather" while the airport information window is open from "&Create
// Weather ": the window is not made again; the changing-weather route fills its rows and it
// stays open beside the live window.
TEST_F(ChangingWeatherRoad, IntoTheAirportWindowAlreadyOpen)
{
    {
        App::Ui::Shell shell(state, t.services, modes());
        App::Ui::MainWindow& main = shell.startMainWindow();
        child<QPushButton>(&main, "Command1")->click(); // "&Create Weather "
        settle();
        QWidget* airports = airportWindow.current();
        ASSERT_NE(airports, nullptr);
        ASSERT_TRUE(airports->isVisible());

        child<QPushButton>(&main, "Command8")->click(); // "Create C&hanging Weather"
        settle();

        EXPECT_EQ(airportWindow.current(), airports) << "the open window is not made again";
        EXPECT_TRUE(airports->isVisible());
        ASSERT_NE(TestSupport::topLevel("Form17", true), nullptr);
        const auto text = [&](const char* box) { return child<QLineEdit>(airports, box)->text().toStdString(); };
        // The destination row: NOWHERE,S890000,W1790000,0,128.40, with no heading.
        std::vector<std::string> destination;
        for (const char* box : {"Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21", "Text22",
                                "Text23", "Text24", "Text25", "Text26"})
            destination.push_back(text(box));
        EXPECT_EQ(destination, (std::vector<std::string>{"NOWHERE", "S", "89", "00", "00", "W", "179", "00", "00", "0",
                                                         "128.40", ""}));
        // The departure's position boxes from the aircraft position in the flight file.
        const std::string lat = state.routeAirports.departureLatitudeText;
        const std::string lon = state.routeAirports.departureLongitudeText;
        EXPECT_EQ(lat, "N472740");
        ASSERT_EQ(lon.size(), 8u);
        std::vector<std::string> departure;
        for (const char* box : {"Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11"})
            departure.push_back(text(box));
        EXPECT_EQ(departure, (std::vector<std::string>{"N", "47", "27", "40", lon.substr(0, 1), lon.substr(1, 3),
                                                       lon.substr(4, 2), lon.substr(6, 2)}));
        EXPECT_EQ(state.routeAirports.destinationName, "NOWHERE");
        EXPECT_GT(state.routeGeometry.routeDistance, 10000);
        EXPECT_TRUE(link.calls().empty());
        child<QPushButton>(TestSupport::topLevel("Form17", true), "Command3")->click();
    }
    settle();
}
