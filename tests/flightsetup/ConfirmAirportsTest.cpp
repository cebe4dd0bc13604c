/*
 * Runs confirmAirports on two text fields and checks the road it returns. The airport setting
 * decides which field must be filled; an empty one that is needed gives Refused with one message
 * and no settings file. Otherwise the settings are saved, the typed names go into routeAirports,
 * and the run state's real weather mode picks the road.
 */
#include "flightsetup/ConfirmAirports.h"

#include "state/SettingsFile.h"
#include "tests/flightsetup/FlightSetupTestSupport.h"

#include <gtest/gtest.h>

using namespace FlightSetup;

namespace {

TEST(ConfirmAirports, ChecksByAirportSetting)
{
    struct Case {
        const char* setting;
        const char* departure;
        const char* destination;
        const char* message; // nullptr: the road goes on
    };
    // With "b" the departure is checked before the destination, so two empty fields give the
    // departure message. "c" asks for the destination alone; "a", an empty setting and the capital
    // "B" ask for neither.
    const Case cases[] = {
        {"b", "", "", kNeedDepartureMessage},
        {"b", "", "EGLL", kNeedDepartureMessage},
        {"b", "EDDF", "", kNeedDestinationMessage},
        {"b", "EDDF", "EGLL", nullptr},
        {"c", "", "", kNeedDestinationMessage},
        {"c", "", "EGLL", nullptr},
        {"a", "", "", nullptr},
        {"", "", "", nullptr},
        {"B", "", "", nullptr},
    };
    for (const Case& c : cases) {
        // A new folder for each case: the fifth expects no settings file although the fourth has
        // just saved one.
        FlightSetupTest::SimulatorFolder sim;
        sim.state.settings.airportSourceSetting = c.setting;
        // A marker: finding "c" in the file read back below shows that the settings were saved.
        sim.state.settings.weatherAreasSetting = "c";
        Airports::RecordingTextField departure, destination;
        departure.setText(c.departure);
        destination.setText(c.destination);
        const ConfirmedRoad road = confirmAirports(sim.state, sim.t, departure, destination);
        const auto settingsFile = sim.t.programDir.path() / "tormel2k.cfg";
        SCOPED_TRACE(std::string(c.setting) + "/" + c.departure + "/" + c.destination);
        if (c.message) {
            EXPECT_EQ(road, ConfirmedRoad::Refused);
            ASSERT_EQ(sim.t.messages.shown().size(), 1u);
            EXPECT_EQ(sim.t.messages.last().text, c.message);
            EXPECT_EQ(sim.t.messages.last().title, "");
            EXPECT_EQ(sim.t.messages.last().icon, Platform::MessageIcon::Exclamation);
            EXPECT_FALSE(std::filesystem::exists(settingsFile));
        } else {
            EXPECT_EQ(road, ConfirmedRoad::RandomWeather);
            EXPECT_TRUE(sim.t.messages.shown().empty());
            State::Settings saved;
            State::readSettingsFile(saved, settingsFile);
            EXPECT_EQ(saved.weatherAreasSetting, "c");
            EXPECT_EQ(sim.state.routeAirports.departureNameTyped, c.departure);
            EXPECT_EQ(sim.state.routeAirports.destinationNameTyped, c.destination);
        }
    }
}

TEST(ConfirmAirports, RealWeatherModeTakesTheRealWeatherRoad)
{
    FlightSetupTest::SimulatorFolder sim;
    sim.state.runState.realWeatherMode = 1;
    Airports::RecordingTextField departure, destination;
    // Both fields are filled so that neither can be refused as empty, whatever the airport setting
    // is.
    departure.setText("EDDF");
    destination.setText("EGLL");
    EXPECT_EQ(confirmAirports(sim.state, sim.t, departure, destination), ConfirmedRoad::RealWeather);
}

} // namespace
