/*
 * Drives the choice of a departure and a destination from an airport list, and checks what lands
 * in the program state, the window's numbered text boxes and the recorded messages. Most tests
 * fill the list in one of its modes, select a line and call the chooser, which reads that
 * selection. The mode has to fit the line, since a station line and a comma-separated record are
 * taken apart differently. State and controls carry over between the steps of one test, so later
 * expectations often rest on earlier choices. The last three tests bypass the list and build the
 * route from the flight file to a fixed destination.
 */
#include "flightsetup/RouteChoice.h"

#include "airports/AirportLists.h"
#include "airports/RouteDistance.h"
#include "tests/flightsetup/FlightSetupTestSupport.h"
#include "tests/common/PlatformFakes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace FlightSetup;
using FlightSetupTest::demoStationNumber;
using Platform::MessageIcon;

namespace {

// GoogleTest builds a new fixture for each test, so selections, messages and write counts start
// afresh. Within a test they accumulate.
struct RouteChoice : ::testing::Test {
    FlightSetupTest::SimulatorFolder sim;
    // Refers into sim, so sim must stay declared above it: members are initialised in declaration
    // order.
    State::ProgramState& state = sim.state;
    FlightSetupTest::RouteControls window;
    Airports::RecordingCheckBox addToList{false};

    void listByIcao() { Airports::listAirportsByIcao(state, sim.t, window.list, addToList); }
    void listByName() { Airports::listAirportsByName(state, sim.t, window.list, addToList); }
    // Puts the records straight into the list and sets the mode by hand, so no airport file is
    // read. Clearing first lets a test call this again without the earlier lines remaining
    // selectable.
    void listFromFiles(const std::vector<std::string>& records)
    {
        window.list.clear();
        state.flightPlanLeg.airportSelectMode = Airports::kListFromFiles;
        for (const auto& r : records)
            window.list.addLine(r);
    }
    // A failed ASSERT returns from this helper only. The test is marked as failed but runs on,
    // with whatever selection the list then has.
    void select(const std::string& line) { ASSERT_TRUE(window.list.selectLine(line)) << line; }
    void departure() { chooseDeparture(state, sim.t, window.controls); }
    void destination() { chooseDestination(state, sim.t, window.controls); }
    const std::vector<Platform::RecordingMessages::Shown>& shown() const { return sim.t.messages.shown(); }
};

// The fields are name, latitude, longitude, elevation in metres, frequency and heading. Angles are
// a hemisphere letter followed by degrees, minutes and seconds without separators: E0083257 is 8
// degrees 32 minutes 57 seconds east, with three digits for the degrees of longitude and two for
// latitude.
constexpr const char* kZurich = "Zurich Kloten,N472752,E0083257,432,128.50,160";
constexpr const char* kFrankfurt = "Frankfurt Main,N500200,E0083414,111,118.35,250";
constexpr const char* kGeneva = "Geneva Cointrin,N461417,E0060632,430,135.60,227";

TEST(ElevationText, FeetOnlyForUnitsB)
{
    struct Case {
        const char* metres;
        const char* units;
        const char* departure;
        const char* destination;
    };
    // 300 is the telling value: the departure conversion gives 983 and the destination conversion
    // 984, while both give 328 for 100. With units other than "b" the text passes through
    // unchanged. In feet, empty or non-numeric text counts as 0, and -3 m (about -9.84 ft) becomes
    // -10, not -9.
    for (const Case& c : {Case{"100", "b", "328", "328"}, Case{"300", "b", "983", "984"},
                          Case{"300", "a", "300", "300"}, Case{"300", "", "300", "300"}, Case{"abc", "b", "0", "0"},
                          Case{"", "b", "0", "0"}, Case{"-3", "b", "-10", "-10"}}) {
        EXPECT_EQ(departureElevationText(c.metres, c.units), c.departure) << c.metres << " " << c.units;
        EXPECT_EQ(destinationElevationText(c.metres, c.units), c.destination) << c.metres << " " << c.units;
    }
}

TEST_F(RouteChoice, NothingSelectedGivesTheMessagesAndChangesNoRow)
{
    listFromFiles({kZurich, kFrankfurt});
    departure();
    destination();
    // An ASSERT, because the next lines index into the messages and would read past the end if one
    // were missing.
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, kNoDepartureChosenMessage);
    EXPECT_EQ(shown()[1].text, kNoDestinationChosenMessage);
    for (const auto& m : shown()) {
        EXPECT_EQ(m.title, "");
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
    }
    EXPECT_EQ(window.text(3).text(), "");
    EXPECT_EQ(window.text(15).text(), "");
    // The write count is checked because an empty text alone could not tell an untouched box from
    // one overwritten with nothing.
    EXPECT_EQ(window.text(16).sets(), 0);
}

TEST_F(RouteChoice, StationNamesRouteTakesBothStationsAndTheDistance)
{
    listByIcao();
    select("EDDF=Frankfurt Main");
    departure();
    EXPECT_FALSE(window.distance.visible()) << "no destination yet";
    EXPECT_EQ(state.routeAirports.departureName, "EDDF");
    EXPECT_EQ(window.text(3).text(), "EDDF");
    EXPECT_TRUE(window.text(3).visible());
    EXPECT_FALSE(window.text(27).visible());
    // This position comes from the station list. The record kFrankfurt would give 50|02|00, as a
    // later test shows. The eight parts start at box 4 and the elevation follows in box 12; the
    // destination's boxes are numbered twelve higher, so its position starts at 16 and its
    // elevation is in 24.
    EXPECT_EQ(window.row(4), "N|50|01|59|E|008|34|14");
    EXPECT_EQ(window.text(12).text(), "111");
    EXPECT_EQ(state.worldRegion.departureStationIndex, demoStationNumber("EDDF"));

    select("EGLL=London Heathrow");
    destination();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(window.distance.visible());
    EXPECT_EQ(window.text(15).text(), "EGLL");
    EXPECT_EQ(state.routeAirports.destinationName, "EGLL");
    EXPECT_EQ(window.row(16), "N|51|28|14|W|000|27|43");
    EXPECT_EQ(window.text(24).text(), "25");
    EXPECT_EQ(state.worldRegion.destinationStationIndex, demoStationNumber("EGLL"));
    EXPECT_EQ(state.climateClassification.placeLatHemisphere, "N");
    EXPECT_EQ(state.climateClassification.placeLonHemisphere, "E") << "the departure's longitude letter";
    // The distance is only bounded, but the label must match the computed value exactly. Miles are
    // cut off, not rounded: 650 km would be 403.98 miles and read "650  km / 403  miles", with two
    // spaces before each unit.
    const int km = state.routeGeometry.computedDistanceKm;
    EXPECT_GT(km, 600);
    EXPECT_LT(km, 700);
    EXPECT_EQ(window.distance.text(),
              std::to_string(km) + "  km / " + std::to_string(static_cast<int>(km / 1.609)) + "  miles");
    EXPECT_EQ(state.settings.weatherAreasSetting, "c");
}

TEST_F(RouteChoice, NameListLinesAreLookedUpByTheCodeInParentheses)
{
    listByName();
    // Here the code stands at the end in parentheses, whereas a line of the ICAO list has it
    // before the equals sign. Both must lead to the same station.
    select("Frankfurt Main, (EDDF)");
    departure();
    EXPECT_EQ(state.routeAirports.departureName, "EDDF");
    select("London Heathrow, (EGLL)");
    destination();
    EXPECT_EQ(state.routeAirports.destinationName, "EGLL");
    EXPECT_TRUE(shown().empty());
}

TEST_F(RouteChoice, FileListDepartureShowsItsNameAndKeepsTheNearestStation)
{
    listFromFiles({kZurich, kFrankfurt});
    select(kZurich);
    departure();
    EXPECT_EQ(window.text(1).text(), kZurich);
    EXPECT_EQ(state.routeAirports.currentAirportRecord, kZurich);
    EXPECT_EQ(state.routeAirports.departureName, "Zurich Kloten");
    // Boxes 3 and 27 take turns: a record's name appears in 27 while 3 is hidden, and a station
    // departure reverses this. Both visibilities are checked, since a change to just one would
    // leave two names or none on the screen.
    EXPECT_EQ(window.text(27).text(), "Zurich Kloten");
    EXPECT_TRUE(window.text(27).visible());
    EXPECT_EQ(window.text(3).text(), "LSZH") << "the nearest station's code, hidden";
    EXPECT_FALSE(window.text(3).visible());
    EXPECT_EQ(state.worldRegion.departureStationIndex, demoStationNumber("LSZH"));
    EXPECT_EQ(window.row(4), "N|47|27|52|E|008|32|57");
    EXPECT_EQ(window.text(13).text(), "128.50");
    EXPECT_EQ(window.text(14).text(), "160");
    EXPECT_EQ(state.routeAirports.departureElevation.text(), "432");

    // A station-name departure afterwards shows the name box again.
    listByIcao();
    select("EDDF=Frankfurt Main");
    departure();
    EXPECT_TRUE(window.text(3).visible());
    EXPECT_FALSE(window.text(27).visible());
    EXPECT_EQ(window.text(3).text(), "EDDF");
}

TEST_F(RouteChoice, FileListDestinationGetsItsOwnStationAndTheWeatherAreas)
{
    listFromFiles({kZurich, kGeneva, kFrankfurt});
    select(kZurich);
    departure();
    EXPECT_FALSE(window.distance.visible());
    EXPECT_EQ(state.settings.weatherAreasSetting, "c") << "against an empty destination";

    select(kGeneva);
    destination();
    EXPECT_TRUE(window.distance.visible());
    EXPECT_EQ(window.text(15).text(), "Geneva Cointrin") << "the name, not the station's code";
    EXPECT_EQ(window.row(16), "N|46|14|17|E|006|06|32");
    EXPECT_EQ(state.worldRegion.destinationStationIndex, demoStationNumber("LSGG"));
    // 46 degrees 14 minutes 17 seconds is 46 + 14/60 + 17/3600 = 46.2381.
    EXPECT_NEAR(state.stationSearch.destinationLatDecimal, 46.238, 0.001);
    EXPECT_EQ(state.settings.weatherAreasSetting, "b") << "Zurich to Geneva is about 225 km";
    EXPECT_EQ(window.text(26).text(), "227");

    // A second destination is searched on its own position, not on the one before.
    const std::string nearby = "Duebendorf,N472400,E0083800,440,,";
    // The line is added to the existing list, so the mode and the Zurich departure stay in force.
    // Its frequency and heading are empty, which must not prevent the choice.
    window.list.addLine(nearby);
    select(nearby);
    destination();
    EXPECT_EQ(state.worldRegion.destinationStationIndex, demoStationNumber("LSZH"));
    // Duebendorf is about 10 km from the Zurich departure, so the setting drops from "b" to "a".
    // It is worked out anew for each destination.
    EXPECT_EQ(state.settings.weatherAreasSetting, "a");
}

TEST_F(RouteChoice, FeetInTheRowsAndMetresInTheFields)
{
    state.settings.unitsSetting = "b";
    const std::string record = "Somewhere,N470000,E0080000,300,,";
    listFromFiles({record, kZurich});
    select(record);
    departure();
    EXPECT_EQ(window.text(12).text(), "983");
    // The same line is still selected, so one record serves as both ends and the two feet
    // conversions can be compared on equal input.
    destination();
    EXPECT_EQ(window.text(24).text(), "984");
    // The state keeps metres whatever the units setting. Feet exist only in the displayed rows, so
    // a stored elevation is not converted twice.
    EXPECT_EQ(state.routeAirports.departureElevation.text(), "300");
    EXPECT_EQ(state.routeAirports.destinationElevation, "300");
}

TEST_F(RouteChoice, HeadingKeepsEverythingAfterTheFifthComma)
{
    // Five commas separate the first five fields, so the sixth takes the rest of the line:
    // "090,270,end" stays one heading and is not cut at its own commas.
    const std::string record = "Odd,N470000,E0080000,300,128.50,090,270,end";
    listFromFiles({record});
    select(record);
    departure();
    destination();
    EXPECT_EQ(state.routeAirports.departureHeading, "090,270,end");
    EXPECT_EQ(window.text(26).text(), "090,270,end");
}

TEST_F(RouteChoice, ShortAndGarbledRecordsAreSafe)
{
    // The records have a latitude that is cut short, no commas at all, and an empty name. The
    // first two only have to run through; the expectations after the loop concern the last one, so
    // its place in the list matters.
    for (const std::string record : {"Short,N4", "Nameless", ",N470000,E0080000"}) {
        listFromFiles({record});
        select(record);
        // The departure goes first in each pass. As its message is still the last one after the
        // loop, the destination call for the nameless record showed none.
        departure();
        destination();
    }
    // A record without a name is no departure.
    EXPECT_EQ(shown().back().text, kNoDepartureChosenMessage);
    EXPECT_EQ(state.routeAirports.departureName, "");
    // The nameless record does contain the latitude N470000, yet none is left in the state.
    EXPECT_EQ(state.routeAirports.departureLatitudeText, "");
}

TEST_F(RouteChoice, UnknownIdentifierKeepsThePreviousDeparture)
{
    listByIcao();
    select("EDDF=Frankfurt Main");
    departure();
    window.list.addLine("XXXX=Nowhere");
    select("XXXX=Nowhere");
    departure();
    // Exactly one message also proves that the earlier, valid departure raised none.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Airport XXXX is not in FS2000 database. Please select another airport!");
    EXPECT_EQ(state.routeAirports.departureName, "EDDF");
    EXPECT_EQ(state.flightPlanLeg.stationUnknown, 1);

    // The destination lookup of an unknown identifier is no destination.
    destination();
    EXPECT_EQ(shown().back().text, kNoDestinationChosenMessage);
}

TEST_F(RouteChoice, SettingCTakesTheDepartureFromTheFlightFileAtEachDestination)
{
    state.settings.airportSourceSetting = "c";
    state.worldRegion.departureStationIndex = 99; // left by an earlier route
    listFromFiles({kFrankfurt, kGeneva});
    select(kFrankfurt);
    pickDestinationFromList(state, sim.t, window.controls);
    EXPECT_EQ(state.worldRegion.departureStationIndex, demoStationNumber("LSZH")) << "the aircraft is at Zurich";
    // The departure's name box is not written in this mode, although its position row is filled.
    EXPECT_EQ(window.text(3).sets(), 0);
    EXPECT_TRUE(window.distance.visible());
    EXPECT_EQ(window.text(15).text(), "Frankfurt Main");
    EXPECT_EQ(window.row(16), "N|50|02|00|E|008|34|14");
    // The "[Tower]" lines lie within the 15 lines after "[Plane]" and come last.
    EXPECT_EQ(window.row(4), "N|47|27|40|E|008|33|10") << "the flight file's position";
    EXPECT_EQ(state.routeAirports.departureLatitudeText, "N472740");
    EXPECT_EQ(state.routeAirports.departureElevation.number(), 460.0);
    EXPECT_EQ(state.worldRegion.destinationStationIndex, demoStationNumber("EDDF"));
    const std::string label = window.distance.text();
    // A full copy, taken so that choosing the same destination again can be compared field by
    // field: the repeat must reproduce the route, not alter it.
    const State::RouteAirports afterClick = state.routeAirports;
    // Zurich to Frankfurt is roughly 286 km, in the same class as Zurich to Geneva.
    EXPECT_EQ(state.settings.weatherAreasSetting, "b");

    destination();
    EXPECT_EQ(window.distance.text(), label);
    EXPECT_EQ(state.routeAirports, afterClick);
    EXPECT_TRUE(shown().empty());

    // A flight file moved in between is read again.
    Fixtures::FlightFileFixture moved;
    moved.remove("[Tower]");
    moved.replace("Latitude=N047* 27' 40", "Latitude=N046* 14' 00.0000\"");
    sim.writeFlightFile(moved);
    destination();
    // The file's N046* 14' 00.0000" is stored as N461400: the leading zero of the degrees and the
    // fraction of the seconds are dropped.
    EXPECT_EQ(state.routeAirports.departureLatitudeText, "N461400");
}

TEST_F(RouteChoice, FeetOfAClickedDestinationRoundLikeTheDepartureRow)
{
    state.settings.airportSourceSetting = "c";
    state.settings.unitsSetting = "b";
    // Geneva's elevation is changed from 430 to 300 because the two feet conversions differ there.
    // The click and the later explicit choice write the same box, first 983 and then 984.
    const std::string geneva300 = "Geneva Cointrin,N461417,E0060632,300,135.60,227";
    listFromFiles({geneva300});
    select(geneva300);
    pickDestinationFromList(state, sim.t, window.controls);
    EXPECT_EQ(window.text(24).text(), "983");
    destination();
    EXPECT_EQ(window.text(24).text(), "984");
    EXPECT_EQ(state.routeAirports.destinationElevation, "300");
}

TEST_F(RouteChoice, ClickOnALineOnlySelectsItOtherwise)
{
    listFromFiles({kFrankfurt});
    select(kFrankfurt);
    pickDestinationFromList(state, sim.t, window.controls); // setting "b"
    EXPECT_EQ(window.text(15).sets(), 0);
    // A click acts as a choice only with setting "c" and a list from files together. The first
    // half had the list without the setting, this half has the setting without the list.
    state.settings.airportSourceSetting = "c";
    listByIcao();
    select("EDDF=Frankfurt Main");
    pickDestinationFromList(state, sim.t, window.controls);
    EXPECT_EQ(window.text(15).sets(), 0);
}

// "Create C&hanging Weather": the departure from the flight file, the fixed NOWHERE one degree
// from the South Pole, the distance and weather areas, into the rows of the window.
TEST_F(RouteChoice, ChangingWeatherRouteFromTheFlightFileToNowhere)
{
    state.settings.airportSourceSetting = "a";
    state.settings.unitsSetting = "b";
    window.distance.setText("812  km / 504  miles");
    // Counted after the text above is set, so that the later comparison catches writes by the call
    // under test alone.
    const int labelSets = window.distance.sets();
    FlightSetup::beidepaira(state, sim.t, &window.controls);

    const State::RouteAirports& r = state.routeAirports;
    EXPECT_EQ(r.departureLatitudeText, "N472740");
    EXPECT_EQ(r.departureLongitudeText, "E0083310");
    EXPECT_EQ(window.row(4), "N|47|27|40|E|008|33|10");
    // The trailing comma matters: it ends the frequency 128.40 and leaves an empty heading.
    EXPECT_EQ(r.destinationRecord, "NOWHERE,S890000,W1790000,0,128.40,");
    EXPECT_EQ(window.text(2).text(), r.destinationRecord);
    EXPECT_EQ(r.destinationName, "NOWHERE");
    EXPECT_EQ(r.destinationLatitudeText, "S890000");
    EXPECT_EQ(r.destinationLongitudeText, "W1790000");
    EXPECT_EQ(r.destinationElevation, "0");
    EXPECT_EQ(r.destinationAtis, "128.40");
    EXPECT_EQ(r.destinationHeading, "");
    EXPECT_EQ(window.text(15).text(), "NOWHERE");
    EXPECT_EQ(window.row(16), "S|89|00|00|W|179|00|00");
    EXPECT_EQ(window.text(24).text(), "0");
    EXPECT_EQ(window.text(25).text(), "128.40");
    EXPECT_EQ(window.text(26).text(), "");
    // The two ends differ in both letters here, which shows where each comes from: the latitude
    // letter is the destination's, the longitude letter the departure's.
    EXPECT_EQ(state.climateClassification.placeLatHemisphere, "S");
    EXPECT_EQ(state.climateClassification.placeLonHemisphere, "E");

    const auto& g = state.routeGeometry;
    // The great-circle distance is about 15,400 km, because the two points lie on nearly opposite
    // meridians and the path passes close to the pole. The bound leaves room for the distance
    // formula.
    EXPECT_GT(g.routeDistance, 14000);
    EXPECT_EQ(g.routeDistance, g.computedDistanceKm);
    EXPECT_EQ(g.areaDistanceMiles, static_cast<int>(std::floor(g.routeDistance / 1.609)));
    EXPECT_EQ(state.settings.weatherAreasSetting, "c");
    EXPECT_EQ(window.distance.sets(), labelSets) << "the distance label is left as it is";
    EXPECT_EQ(window.distance.text(), "812  km / 504  miles");
    EXPECT_TRUE(shown().empty());
}

TEST_F(RouteChoice, ChangingWeatherRouteNearTheEquatorAndWithoutAWindow)
{
    Fixtures::FlightFileFixture equator;
    equator.replace("Latitude=N047* 27' 40", "Latitude=N000* 30' 00.0000\"");
    sim.writeFlightFile(equator);
    // Without controls no row is written, but the route in the state must still be complete.
    FlightSetup::beidepaira(state, sim.t, nullptr);
    EXPECT_EQ(state.routeAirports.departureLatitudeText, "N003000");
    // From half a degree north to one degree short of the pole on the far side is about 91.5
    // degrees of arc, or some 10,170 km, which lies within the tolerance.
    EXPECT_NEAR(state.routeGeometry.routeDistance, 10000, 500);
    EXPECT_EQ(state.settings.weatherAreasSetting, "c");
    EXPECT_EQ(state.routeAirports.destinationName, "NOWHERE");
}

// Without a "Latitude=" line the latitude of the position before is measured from.
TEST_F(RouteChoice, ChangingWeatherRouteKeepsAnOlderLatitude)
{
    Fixtures::FlightFileFixture noLatitude;
    noLatitude.remove("[Tower]");
    // Removes one line per call until none is found. A single remaining latitude line could supply
    // a value and hide the fallback.
    while (noLatitude.remove("Latitude="))
        ;
    sim.writeFlightFile(noLatitude);
    auto& a = state.aircraftPosition;
    a.aircraftLatHemisphere = "S";
    a.aircraftLatDegText = "33";
    a.aircraftLatMinText = "56";
    a.aircraftLatSecText = "45";
    FlightSetup::beidepaira(state, sim.t, &window.controls);
    EXPECT_EQ(state.routeAirports.departureLatitudeText, "S335645");
    // Only the latitude falls back to the older position. The longitude is still read from the
    // file, so the departure combines the two sources.
    EXPECT_EQ(state.routeAirports.departureLongitudeText, "E0083310");
    EXPECT_EQ(window.row(4), "S|33|56|45|E|008|33|10");
}

} // namespace
