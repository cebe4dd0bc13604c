/*
 * Checks how the airport searches turn a chosen airport or a given position into a station record
 * number and the route fields that go with it. The tests write a station list into a simulator
 * folder, fill the program state and the recording lists or text fields, run a search, then read
 * the outcome from that same state and from the recorded messages. Lookups by code take the
 * selected line and build a comma-separated record; nearness searches take a position from the
 * state and widen a box around it. On failure the departure lookup keeps the earlier station,
 * while the nearness searches clear theirs.
 */
#include "airports/StationSearches.h"

#include "tests/common/AirportPortFakes.h"
#include "standin/fixtures/StationListFixture.h"
#include "tests/airports/AirportsTestSupport.h"
#include "tests/common/PlatformFakes.h"

#include <gtest/gtest.h>

#include <limits>

#include <cctype>

namespace Airports {
namespace {

using Fixtures::StationEntry;

// The state member is a reference into sim, so whatever a search writes shows through both. It
// must stay declared after sim, which it is bound from.
struct StationSearchesTest : ::testing::Test {
    AirportsTest::SimulatorFolder sim;
    State::ProgramState& state = sim.state;
    RecordingAirportList airportList;
    RecordingReportList reportList;

    // The map keys are record numbers in the list, and the station numbers expected further down
    // are these same keys. A second call in one test replaces the list for the next search.
    void stations(const std::map<int, StationEntry>& placed)
    {
        sim.writeStationList(Fixtures::stationListBytes(placed));
    }
    // Clearing first makes the new line the only one, so index 0 is certain to select it. An empty
    // text still gives a selected line, just one without a code.
    void selectListLine(const std::string& line)
    {
        airportList.clear();
        airportList.addLine(line);
        airportList.select(0);
    }
    const Platform::RecordingMessages& messages() const { return sim.t.messages; }
};

// --- lookups by identifier --------------------------------------------------

struct LookupCase {
    // Also becomes the name of the generated test, so two cases must still differ after their
    // punctuation is replaced.
    const char* what;
    // 1 expects the code at the start, as in EDDF=Frankfurt Main; 2 expects it in parentheses
    // after the name, but still accepts a line that starts with a code.
    int selectMode;
    // 1 lets the selected weather report supply the code. The list line still counts when the
    // report is empty.
    int realWeather;
    const char* listLine;
    const char* reportLine;
    int expectedStation; // 0: not found
};

class LookupRules : public StationSearchesTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupRules, FindTheFirstMatchingRecord)
{
    // The list is laid out to catch wrong matches. EDDF stands at 5 and again at 9, so only a
    // search that stops at the first match gives 5. KPHN at 3 comes before PHNL at 8, so reading
    // the report PHNL as K plus its first three letters would wrongly give 3.
    stations({{3, {"KPHN", 40.0f, 280.0f, 10}},
              {5, {"EDDF", 50.0333f, 8.5706f, 111}},
              {7, {"KJFK", 40.6398f, 286.2211f, 4}},
              {8, {"PHNL", 21.3187f, 202.0775f, 4}},
              {9, {"EDDF", 1.0f, 1.0f, 1}}});
    const LookupCase& c = GetParam();
    // Both modes and both selections have to be in place before the call, because the lookup
    // decides from them which text holds the code.
    state.flightPlanLeg.airportSelectMode = c.selectMode;
    state.runState.realWeatherMode = c.realWeather;
    selectListLine(c.listLine);
    reportList.select(c.reportLine);
    const auto outcome = lookupDepartureByIcao(state, sim.t, &airportList, &reportList);
    // 0 can stand for not found because no station in the list above is placed at record 0.
    if (c.expectedStation == 0) {
        EXPECT_EQ(outcome, SearchOutcome::NotFound);
        EXPECT_EQ(state.flightPlanLeg.stationUnknown, 1);
    } else {
        EXPECT_EQ(outcome, SearchOutcome::Found);
        EXPECT_EQ(state.worldRegion.departureStationIndex, c.expectedStation);
        EXPECT_EQ(state.flightPlanLeg.stationUnknown, 0);
    }
}

// Two traces: the report JFK SA 1853 has a blank after three letters, so it is looked up as KJFK
// and gives 7. The line EDDF, (XXXX) gives 5 although name form is set, since its leading code is
// taken before the one in parentheses.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookupRules,
    ::testing::Values(LookupCase{"rule c: code in parentheses", 2, 0, "Frankfurt Main, (EDDF)", "", 5},
                      LookupCase{"rule d: identifier form", 1, 0, "EDDF=Frankfurt Main", "", 5},
                      LookupCase{"rule d wins in name form too", 2, 0, "EDDF, (XXXX)", "", 5},
                      LookupCase{"name form without code", 2, 0, "Frankfurt Main", "", 0},
                      LookupCase{"rule a: three letters", 1, 1, "", "JFK SA 1853 250 SCT", 7},
                      LookupCase{"rule b: four letters", 1, 1, "", "EDDF 121850Z 27010KT", 5},
                      LookupCase{"four letters never read as K + three", 1, 1, "", "PHNL 121853Z 06012KT", 8},
                      LookupCase{"report mode ignores nothing of the list", 1, 1, "KJFK=New York", "", 7},
                      LookupCase{"nothing selected", 1, 0, "", "", 0}),
    [](const auto& param) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "rule d: identifier form"
        // becomes rule_d__identifier_form. The cast matters because isalnum is undefined for
        // negative char values.
        for (const char* p = param.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(StationSearchesTest, DepartureLookupBuildsTheRecordLineAndTheStationFields)
{
    stations({{42, {"YSSY", -33.9461f, 151.1772f, 6.5f}}});
    state.flightPlanLeg.airportSelectMode = 1;
    selectListLine("YSSY=Sydney");
    ASSERT_EQ(lookupDepartureByIcao(state, sim.t, &airportList, nullptr), SearchOutcome::Found);
    // The departure cuts the seconds off. 0.9461 degrees are 56.766 minutes, and 0.766 minutes are
    // 45.96 seconds, written as 45; the longitude's 37.92 seconds become 37. The two commas at the
    // end leave empty fields behind the elevation.
    EXPECT_EQ(state.routeAirports.currentAirportRecord, "YSSY,S335645,E1511037,6.5,,");
    EXPECT_EQ(state.worldRegion.departureStationIndex, 42);
    // Compared exactly, because the decimals are the list's own values and not figures worked back
    // from the shortened position text.
    EXPECT_EQ(state.stationSearch.departureLatDecimal, -33.9461f);
    EXPECT_EQ(state.stationSearch.departureLonDecimal, 151.1772f);
    EXPECT_EQ(state.worldRegion.regionNorthSouth, "S");
    EXPECT_EQ(state.worldRegion.regionEastWest, "E");
    EXPECT_EQ(state.routeAirports.departureElevation.number(), 6.5);
    // The departure elevation keeps its fraction, 6.5, while the ground elevation holds the whole
    // number 6.
    EXPECT_EQ(state.routeAirports.groundElevation, 6.0);
    EXPECT_EQ(state.stationSearch.foundIcao, "YSSY");
    EXPECT_TRUE(messages().shown().empty());
}

// The code is the record line's name field: a comma in it would move the position fields.
TEST_F(StationSearchesTest, ACommaInACodeStaysOutOfTheRecordLine)
{
    // The comma belongs to the stored code, so the selected line must contain it too for the
    // match. It is dropped only when the record line is written.
    stations({{9, {"E,DF", 50.0333f, 8.5706f, 111}}});
    state.flightPlanLeg.airportSelectMode = 1;
    selectListLine("E,DF=Frankfurt");
    ASSERT_EQ(lookupDepartureByIcao(state, sim.t, &airportList, nullptr), SearchOutcome::Found);
    EXPECT_EQ(state.routeAirports.currentAirportRecord, "EDF,N500159,E0083414,111,,");
    ASSERT_EQ(lookupDestinationByIcao(state, sim.t, &airportList), SearchOutcome::Found);
    // Same station, other seconds: 50.0333 degrees leave 59.88 seconds, cut to 59 for the
    // departure and rounded to 60 here. The 60 is not carried into the minutes, so N500160 is the
    // expected text.
    EXPECT_EQ(state.routeAirports.destinationRecord, "EDF,N500160,E0083414,111,,");
}

// A record whose position or elevation is no number in range is no station: the lookups
// and the box searches pass over it, to a later record with the same code.
TEST_F(StationSearchesTest, RecordsWithoutAPositionAreNoStation)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Records 3, 4 and 5 each spoil one value: a latitude far out of range, a longitude that is no
    // number, an infinite elevation. Record 6 is the first usable EDDF. LSZH has only a record at
    // latitude -91, just past the pole, so no later record can save it.
    stations({{3, {"EDDF", 1e30f, 8.5706f, 111}},
              {4, {"EDDF", 50.0333f, nan, 111}},
              {5, {"EDDF", 50.0333f, 8.5706f, std::numeric_limits<float>::infinity()}},
              {6, {"EDDF", 50.0333f, 8.5706f, 111}},
              {7, {"LSZH", -91.0f, 8.5f, 432}}});
    state.flightPlanLeg.airportSelectMode = 1;
    selectListLine("EDDF=Frankfurt");
    ASSERT_EQ(lookupDepartureByIcao(state, sim.t, &airportList, nullptr), SearchOutcome::Found);
    EXPECT_EQ(state.worldRegion.departureStationIndex, 6);
    EXPECT_EQ(state.routeAirports.currentAirportRecord, "EDDF,N500159,E0083414,111,,");
    ASSERT_EQ(lookupDestinationByIcao(state, sim.t, &airportList), SearchOutcome::Found);
    EXPECT_EQ(state.worldRegion.destinationStationIndex, 6);

    selectListLine("LSZH=Zurich");
    EXPECT_EQ(lookupDepartureByIcao(state, sim.t, &airportList, nullptr), SearchOutcome::NotFound);
    const auto list = readStationList(state.settings, sim.t);
    ASSERT_TRUE(list);
    // Record 6 lies about 0.03 degrees north and 0.07 degrees east of the centre, well inside 0.6.
    // Records 4 and 5 share its latitude and must still be absent.
    EXPECT_EQ(stationsInBox(*list, 50.0f, 8.5f, 0.6f), (std::vector<int>{6}));
    // Passed by reference: the search widens this value itself, so it starts at zero.
    double tolerance = 0;
    EXPECT_EQ(findStationInGrowingBox(*list, 50.0333f, 8.5706f, tolerance), 6);
}

// The position texts of any value have their letter and digits: no number reads as 0, a
// value too large for the digits as the largest degrees they show.
TEST(PositionTexts, AnyValueGivesAPositionText)
{
    // The digit count is fixed, two for degrees of latitude and three for longitude, so later
    // fields keep their places. An oversized latitude therefore stops at 99 with zero minutes and
    // seconds.
    EXPECT_EQ(stationLatitudeText(1e30f, SecondsRule::WholePart), "N990000");
    EXPECT_EQ(stationLatitudeText(std::numeric_limits<float>::quiet_NaN(), SecondsRule::WholePart), "N000000");
    EXPECT_EQ(stationLongitudeText(-1e30f, SecondsRule::RoundHalfAwayFromZero), "E0000000");
    EXPECT_EQ(stationLongitudeText(std::numeric_limits<float>::infinity(), SecondsRule::WholePart), "W0000000");
}

TEST_F(StationSearchesTest, DestinationLookupRoundsTheSecondsAndLeavesTheDepartureAlone)
{
    stations({{42, {"YSSY", -33.9461f, 151.1772f, 6.0f}}, {43, {"KLAX", 33.9425f, 241.5919f, 38.0f}}});
    state.flightPlanLeg.airportSelectMode = 2;
    selectListLine("Sydney Kingsford Smith, (YSSY)");
    ASSERT_EQ(lookupDestinationByIcao(state, sim.t, &airportList), SearchOutcome::Found);
    // Rounding turns 45.96 seconds into 46 and 37.92 into 38, one more in each than the departure
    // lookup writes for the same station.
    EXPECT_EQ(state.routeAirports.destinationRecord, "YSSY,S335646,E1511038,6,,");
    EXPECT_EQ(state.worldRegion.destinationStationIndex, 42);
    EXPECT_EQ(state.stationSearch.destinationLatDecimal, -33.9461f);
    EXPECT_TRUE(state.routeAirports.currentAirportRecord.empty());

    selectListLine("Los Angeles, (KLAX)");
    ASSERT_EQ(lookupDestinationByIcao(state, sim.t, &airportList), SearchOutcome::Found);
    // Longitudes in the list run eastward past 180, so 241.5919 is 360 - 241.5919 = 118.4081
    // degrees west, or W1182429. The first 22 characters end with the comma after the longitude
    // and leave the elevation out.
    EXPECT_EQ(state.routeAirports.destinationRecord.substr(0, 22), "KLAX,N335633,W1182429,");
}

TEST_F(StationSearchesTest, MissingDepartureIsReportedAndKeepsThePreviousDepartureWithItsStation)
{
    stations({{5, {"EDDF", 50.0333f, 8.5706f, 111}}});
    state.flightPlanLeg.airportSelectMode = 2;
    selectListLine("Frankfurt, (EDDF)");
    ASSERT_EQ(lookupDepartureByIcao(state, sim.t, &airportList, nullptr), SearchOutcome::Found);
    // A full copy, not another reference, so it still holds the Frankfurt values after the next
    // lookup has written to state.
    const State::ProgramState before = state;

    selectListLine("Nowhere, (XQXQ)");
    EXPECT_EQ(lookupDepartureByIcao(state, sim.t, &airportList, nullptr), SearchOutcome::NotFound);
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_EQ(messages().last().text, "Airport XQXQ is not in FS2000 database. Please select another airport!");
    EXPECT_EQ(messages().last().title, "TORMEL 2000");
    EXPECT_EQ(messages().last().icon, Platform::MessageIcon::Exclamation);
    // This flag is what tells the caller that the lookup failed; the station number cannot, as it
    // still belongs to Frankfurt.
    EXPECT_EQ(state.flightPlanLeg.stationUnknown, 1);
    EXPECT_EQ(state.routeAirports, before.routeAirports);
    EXPECT_EQ(state.stationSearch.departureLatDecimal, before.stationSearch.departureLatDecimal);
    // The departure stays Frankfurt, station and all.
    EXPECT_EQ(state.worldRegion, before.worldRegion);
    EXPECT_EQ(state.worldRegion.departureStationIndex, 5);

    // The real-weather window names the report's first four characters.
    state.runState.realWeatherMode = 1;
    // No airport list is passed this time, so the code in the message can come only from the
    // report.
    reportList.select("LOWI 121850Z");
    lookupDepartureByIcao(state, sim.t, nullptr, &reportList);
    EXPECT_EQ(messages().last().text, "Airport LOWI is not in FS2000 database. Please select another airport!");
}

TEST_F(StationSearchesTest, DestinationWithoutMatchEmptiesItsRecordSilently)
{
    stations({{5, {"EDDF", 50.0333f, 8.5706f, 111}}});
    state.flightPlanLeg.airportSelectMode = 1;
    // Filled beforehand so that the empty record below proves a clearing and not just an untouched
    // field.
    state.routeAirports.destinationRecord = "EDDF,N500159,E0083414,111,,";
    selectListLine("XQXQ=Nowhere");
    EXPECT_EQ(lookupDestinationByIcao(state, sim.t, &airportList), SearchOutcome::NotFound);
    EXPECT_TRUE(state.routeAirports.destinationRecord.empty());
    // A missing list control counts as nothing selected and gives the same quiet result.
    EXPECT_EQ(lookupDestinationByIcao(state, sim.t, nullptr), SearchOutcome::NotFound);
    EXPECT_TRUE(messages().shown().empty());
}

TEST_F(StationSearchesTest, MissingOrShortListGivesOneMessageAndNoStation)
{
    state.flightPlanLeg.airportSelectMode = 1;
    state.worldRegion.departureStationIndex = 17;
    selectListLine("EDDF=Frankfurt");
    // No list has been written at this point, so the file is absent from the simulator folder.
    EXPECT_EQ(lookupDepartureByIcao(state, sim.t, &airportList, nullptr), SearchOutcome::ListUnreadable);
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_EQ(messages().last().text,
              "The weather station list C:\\FS2000\\weather\\ICAO POS.BIN cannot be read. Please "
              "check the Flight Simulator folder in the settings!");
    EXPECT_EQ(messages().last().title, "TORMEL 2000");
    EXPECT_EQ(state.flightPlanLeg.stationUnknown, 1);
    EXPECT_EQ(state.worldRegion.departureStationIndex, 17) << "the departure before, with its station";

    auto bytes = Fixtures::stationListBytes(std::map<int, StationEntry>{{3, {"EDDF", 50.0f, 8.5f, 100}}});
    // Cuts the file after 100 records of 16 bytes, numbers 0 to 99, so record 100 is the first one
    // missing. EDDF at record 3 is still present, yet the list is refused as a whole.
    bytes.resize(16 * 100);
    sim.writeStationList(bytes);
    EXPECT_EQ(lookupDestinationByIcao(state, sim.t, &airportList), SearchOutcome::ListUnreadable);
    EXPECT_EQ(messages().shown().size(), 2u);
    EXPECT_NE(messages().last().text.find("station record 100: expected 16 bytes, found 0"), std::string::npos);
    EXPECT_EQ(state.worldRegion.destinationStationIndex, 0);

    state.worldRegion.departureStationIndex = 17;
    state.routeAirports.departureLatitudeText = "N500000";
    state.routeAirports.latitudeDegrees = "50";
    EXPECT_EQ(findStationNearDeparture(state, sim.t, nullptr), SearchOutcome::ListUnreadable);
    EXPECT_EQ(messages().shown().size(), 3u);
    // Unlike the lookup by code, which left 17 in place above, a nearness search drops the old
    // number even when the list cannot be read.
    EXPECT_EQ(state.worldRegion.departureStationIndex, kNoStation);
    state.worldRegion.destinationStationIndex = 17;
    state.routeAirports.destinationLatitudeText = "N500000";
    EXPECT_EQ(findStationNearDestination(state, sim.t, nullptr), SearchOutcome::ListUnreadable);
    EXPECT_EQ(state.worldRegion.destinationStationIndex, kNoStation);
}

// --- searches by nearness ----------------------------------------------------

void setDeparture(State::RouteAirports& r, const std::string& lat, const std::string& lon)
{
    // Texts are a letter, the degrees, then two digits each for minutes and seconds; longitude has
    // three degree digits, which shifts its later parts by one. W0733000 splits into 073, 30 and
    // 00. Both texts must have full length, since substr throws when its start lies past the end.
    r.departureLatitudeText = lat;
    r.departureLongitudeText = lon;
    r.latitudeDegrees = lat.substr(1, 2);
    r.latitudeMinutes = lat.substr(3, 2);
    r.latitudeSeconds = lat.substr(5, 2);
    r.longitudeDegrees = lon.substr(1, 3);
    r.longitudeMinutes = lon.substr(4, 2);
    r.longitudeSeconds = lon.substr(6, 2);
}

TEST_F(StationSearchesTest, RoutePointDecimalPositionFromTheParts)
{
    setDeparture(state.routeAirports, "S335645", "W0733000");
    findStationNearRoutePoint(state);
    // The letter comes from the text and the figures from the parts. South makes the latitude
    // negative, about -33.9458, and 73.5 degrees west becomes 286.5 on the eastward scale of the
    // list.
    EXPECT_FLOAT_EQ(state.stationSearch.departureLatDecimal, -(33.0f + 56.0f / 60 + 45.0f / 3600));
    EXPECT_FLOAT_EQ(state.stationSearch.departureLonDecimal, 360.0f - 73.5f);

    // After a route step the degrees hold a decimal number; empty parts read as 0.
    state.routeAirports.latitudeDegrees = "48.25";
    state.routeAirports.latitudeMinutes = "";
    state.routeAirports.latitudeSeconds = "";
    // Without a hemisphere letter the latitude stays positive.
    state.routeAirports.departureLatitudeText = "";
    findStationNearRoutePoint(state);
    EXPECT_FLOAT_EQ(state.stationSearch.departureLatDecimal, 48.25f);
}

TEST_F(StationSearchesTest, DepartureSearchFillsTheCodeFieldAndSetsTheStationNumber)
{
    // The position set below is about 0.004 degrees of longitude from record 10 and 0.067 from
    // record 11, so 10 is the expected hit.
    stations({{10, {"EDDF", 50.0333f, 8.5706f, 111}}, {11, {"ED\x01X", 50.0f, 8.5f, 0}}});
    RecordingTextField code;
    state.flightPlanLeg.airportSelectMode = 0;
    setDeparture(state.routeAirports, "N500200", "E0083400");
    EXPECT_EQ(findStationNearDeparture(state, sim.t, &code), SearchOutcome::Found);
    EXPECT_EQ(code.text(), "EDDF");
    // Select mode 0 leaves the code field hidden although its text is filled; mode 1 further down
    // shows it.
    EXPECT_FALSE(code.visible());
    EXPECT_NEAR(state.stationSearch.stationSearchTolerance, 0.2, 1e-12);
    EXPECT_EQ(state.worldRegion.departureStationIndex, 10);
    // With no waypoint being counted, the hit belongs to the departure alone and the destination
    // number stays as it was.
    EXPECT_EQ(state.worldRegion.destinationStationIndex, 0);
    EXPECT_TRUE(state.stationSearch.waypointStationIcao.empty());

    // A code's control characters never reach the window.
    state.flightPlanLeg.airportSelectMode = 1;
    setDeparture(state.routeAirports, "N500000", "E0083000");
    stations({{11, {"ED\x01X", 50.0f, 8.5f, 0}}});
    EXPECT_EQ(findStationNearDeparture(state, sim.t, &code), SearchOutcome::Found);
    EXPECT_EQ(code.text(), "EDX");
    EXPECT_TRUE(code.visible());
}

TEST_F(StationSearchesTest, NoHitLeavesTheCodeFieldButNoStationNumber)
{
    stations({{10, {"EDDF", 50.0333f, 8.5706f, 111}}});
    RecordingTextField code;
    code.setText("LAST");
    state.worldRegion.departureStationIndex = 7;
    setDeparture(state.routeAirports, "N100000", "E1000000");
    EXPECT_EQ(findStationNearDeparture(state, sim.t, &code), SearchOutcome::NotFound);
    EXPECT_EQ(code.text(), "LAST");
    EXPECT_EQ(state.worldRegion.departureStationIndex, kNoStation) << "not the station of an earlier search";
    // The decimal position is stored even though nothing was found.
    EXPECT_FLOAT_EQ(state.stationSearch.departureLatDecimal, 10.0f);
    // The nearest station is 40 degrees of latitude away, so the box grows to its limit and the
    // tolerance shows where the search gave up.
    EXPECT_NEAR(state.stationSearch.stationSearchTolerance, 8.1, 1e-9);
}

TEST_F(StationSearchesTest, WaypointsTakeTheFirstRecordOfTheirStationOrNone)
{
    stations(
        {{4, {"LSZH", 1.0f, 1.0f, 0}}, {10, {"LSZH", 47.4647f, 8.5492f, 432}}, {20, {"EDDF", 50.0333f, 8.5706f, 111}}});
    // A waypoint count above zero sends the result to the waypoint code and the destination
    // number. The departure number is set to 99 to show that it is not touched.
    state.flightPlanLeg.waypointCounter = 2;
    state.worldRegion.departureStationIndex = 99;
    setDeparture(state.routeAirports, "N472800", "E0083300");
    EXPECT_EQ(findStationNearDeparture(state, sim.t, nullptr), SearchOutcome::Found);
    EXPECT_EQ(state.stationSearch.waypointStationIcao, "LSZH");
    // The box finds LSZH at record 10, but the number stored is that of the first record with this
    // code, record 4, although that one lies far away.
    EXPECT_EQ(state.worldRegion.destinationStationIndex, 4);
    EXPECT_EQ(state.worldRegion.departureStationIndex, 99);

    // Far from every station: no station, not the previous waypoint's, so that the
    // waypoint's record is left out.
    setDeparture(state.routeAirports, "N100000", "E1000000");
    EXPECT_EQ(findStationNearDeparture(state, sim.t, nullptr), SearchOutcome::NotFound);
    EXPECT_EQ(state.stationSearch.waypointStationIcao, "");
    EXPECT_EQ(state.worldRegion.destinationStationIndex, kNoStation);
    EXPECT_EQ(state.worldRegion.departureStationIndex, 99);
}

TEST_F(StationSearchesTest, DestinationSearchShowsTheRowAndSetsItsStation)
{
    stations({{30, {"YSSY", -33.9461f, 151.1772f, 6}}});
    RecordingTextField letter, degrees, minutes, seconds, name;
    // The row refers to these five fields, so what the search writes can be read from them
    // afterwards.
    DestinationRowFields row{letter, degrees, minutes, seconds, name};
    state.routeAirports.destinationLatitudeText = "S335646";
    state.routeAirports.destinationLongitudeText = "E1511038";
    EXPECT_EQ(findStationNearDestination(state, sim.t, &row), SearchOutcome::Found);
    EXPECT_EQ(letter.text() + degrees.text() + minutes.text() + seconds.text(), "S335646");
    EXPECT_EQ(degrees.text(), "33");
    EXPECT_EQ(name.text(), "YSSY");
    EXPECT_EQ(state.climateClassification.placeLatHemisphere, "S");
    // Worked out from the position text, not taken from the station: 33 degrees 56 minutes 46
    // seconds give about -33.9461.
    EXPECT_FLOAT_EQ(state.stationSearch.destinationLatDecimal, -(33.0f + 56.0f / 60 + 46.0f / 3600));
    EXPECT_FLOAT_EQ(state.stationSearch.destinationLonDecimal, 151.0f + 10.0f / 60 + 38.0f / 3600);
    EXPECT_EQ(state.worldRegion.destinationStationIndex, 30);

    // West longitudes and short texts.
    state.routeAirports.destinationLatitudeText = "N4";
    // The cut-off latitude N4 reads as 4 degrees with zero minutes and seconds, and one degree
    // west becomes 359.
    state.routeAirports.destinationLongitudeText = "W0010000";
    EXPECT_EQ(findStationNearDestination(state, sim.t, nullptr), SearchOutcome::NotFound);
    EXPECT_FLOAT_EQ(state.stationSearch.destinationLatDecimal, 4.0f);
    EXPECT_FLOAT_EQ(state.stationSearch.destinationLonDecimal, 359.0f);
    EXPECT_EQ(state.worldRegion.destinationStationIndex, kNoStation) << "not the station of the search before";
}

} // namespace
} // namespace Airports
