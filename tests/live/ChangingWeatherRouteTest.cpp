// "Create C&hanging Weather" while the airport information window is open from "&Create
// Weather ": the window is not made again; the changing-weather route fills its rows and it
// stays open beside the live window.
#include "app/ui/MainWindow.h"
#include "app/ui/Shell.h"
#include "flightsetup/ui/AirportInformationWindow.h"
#include "live/ui/LiveWeatherWindow.h"
#include "standin/fixtures/FlightFileFixture.h"
#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "tests/common/FakeLinkApi.h"
#include "tests/common/TestServices.h"
#include "tests/common/WidgetLookup.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using TestSupport::child;
using TestSupport::settle;

TEST(ChangingWeatherRoute, IntoTheAirportWindowAlreadyOpen)
{
    // The services, state and link are declared outside the inner block, so they outlive the shell
    // and the windows built on them.
    TestSupport::TestServices t;
    State::ProgramState state;
    LiveLink::FakeLinkApi link;
    State::Settings stored;
    stored.airportSourceSetting = "b";
    // This folder is the one the demo flight file is written to below, since driveC stands for C:
    // in the test. The two must name the same place, or the departure position checked later has
    // no source.
    stored.simulatorFolder = "C:\\FS2000";
    stored.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
    ASSERT_TRUE(State::writeSettingsFile(stored, t.programFolder.file("tormel2k.cfg"), t.messages));
    ASSERT_TRUE(Fixtures::writeDemoFlightFile(t.driveC / "FS2000"));

    App::Ui::ModeWindows modes;
    // A copy of the openers is kept because modes is moved into the shell below, while current()
    // is still needed afterwards to ask which airport window exists.
    const auto airportWindow = FlightSetup::Ui::airportInformationWindowOpeners();
    modes.airportInformationWindow = airportWindow.show;
    modes.airportInformationWindowHidden = airportWindow.loadHidden;
    modes.changingWeatherRoute = airportWindow.changingWeatherRoute;
    modes.liveWeatherWindow = Live::Ui::liveWeatherWindowOpener(link);
    {
        App::Ui::Shell shell(state, t.services, std::move(modes));
        App::Ui::MainWindow& main = shell.startMainWindow();
        child<QPushButton>(&main, "Command1")->click(); // "&Create Weather "
        settle();
        QWidget* airports = airportWindow.current();
        // A fatal check, since the next lines use the pointer.
        ASSERT_NE(airports, nullptr);
        ASSERT_TRUE(airports->isVisible());

        child<QPushButton>(&main, "Command8")->click(); // "Create C&hanging Weather"
        settle();

        // The same address before and after the second click shows that the first window was
        // reused.
        EXPECT_EQ(airportWindow.current(), airports) << "the open window is not made again";
        EXPECT_TRUE(airports->isVisible());
        ASSERT_NE(TestSupport::topLevel("Form17", true), nullptr);
        const auto text = [&](const char* box) { return child<QLineEdit>(airports, box)->text().toStdString(); };
        // The destination row: NOWHERE,S890000,W1790000,0,128.40, with no heading.
        std::vector<std::string> destination;
        // The boxes are listed in field order, so S890000 must arrive split as S, 89, 00, 00 and
        // W1790000 as W, 179, 00, 00. Text26 is the heading and stays empty.
        for (const char* box : {"Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21", "Text22",
                                "Text23", "Text24", "Text25", "Text26"})
            destination.push_back(text(box));
        EXPECT_EQ(destination, (std::vector<std::string>{"NOWHERE", "S", "89", "00", "00", "W", "179", "00", "00", "0",
                                                         "128.40", ""}));
        // The departure's position boxes from the aircraft position in the flight file.
        const std::string lat = state.routeAirports.departureLatitudeText;
        const std::string lon = state.routeAirports.departureLongitudeText;
        EXPECT_EQ(lat, "N472740");
        // The longitude is one letter, three degree digits, then two and two. The length is
        // checked first because substr throws when it starts past the end of a shorter text.
        ASSERT_EQ(lon.size(), 8u);
        std::vector<std::string> departure;
        for (const char* box : {"Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11"})
            departure.push_back(text(box));
        // The latitude is compared with fixed numbers, the longitude only with its own pieces, so
        // this proves the split and not the longitude's value.
        EXPECT_EQ(departure, (std::vector<std::string>{"N", "47", "27", "40", lon.substr(0, 1), lon.substr(1, 3),
                                                       lon.substr(4, 2), lon.substr(6, 2)}));
        EXPECT_EQ(state.routeAirports.destinationName, "NOWHERE");
        EXPECT_GT(state.routeGeometry.routeDistance, 10000);
        // Filling the route must not touch the link. This is checked before Command3 is clicked,
        // so nothing that button does can count here.
        EXPECT_TRUE(link.calls().empty());
        child<QPushButton>(TestSupport::topLevel("Form17", true), "Command3")->click();
    }
    // The shell is gone by now, but the state, link and services still exist for any event left in
    // the queue.
    settle();
}

} // namespace
