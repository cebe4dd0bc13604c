/*
 * Checks two lookups that turn a position into a region name, one of which also gives a climate
 * zone number. Tests fill in fields of a ProgramState, call the lookup and read the result from
 * the same state, so values set beforehand reveal whether anything was written.
 * classifyClimateZone chooses a quadrant from hemisphere letters and lets the last matching rule
 * win; depending on the run, its position comes from the place, a weather station or the departure
 * texts. The region name lookups use a separate table and take their position from the aircraft or
 * from a row of the weather area table.
 */
#include "state/NoticePorts.h"
#include "state/ProgramState.h"
#include "weather/ClimateZones.h"
#include "weather/RegionNames.h"
#include "tests/common/NoticeFakes.h"

#include <gtest/gtest.h>

using namespace Weather;

namespace {

struct Place {
    const char* lat; // "N" or "S"
    int latDeg;
    const char* lon; // "E" or "W"
    int lonDeg;
};

// Degrees go in as unsigned text, with the hemisphere carried by the letters alone. Zone -1 and
// the name "before" are markers: if they survive a call, no rule matched.
State::ProgramState placeState(const Place& p)
{
    State::ProgramState state;
    state.climateClassification.placeLatHemisphere = p.lat;
    state.climateClassification.placeLonHemisphere = p.lon;
    state.routeAirports.latitudeDegrees = std::to_string(p.latDeg);
    state.routeAirports.longitudeDegrees = std::to_string(p.lonDeg);
    state.climateClassification.climateZone = -1;
    state.climateClassification.regionName = "before";
    return state;
}

} // namespace

// The four sizes add up to the 89 of the test name: 27 + 19 + 36 + 7. Adding or removing a rule
// means changing the count of its quadrant here.
TEST(ClimateZones, TableHas89RulesInFourQuadrants)
{
    EXPECT_EQ(climateZoneRules(Quadrant::NorthEast).size(), 27u);
    EXPECT_EQ(climateZoneRules(Quadrant::SouthEast).size(), 19u);
    EXPECT_EQ(climateZoneRules(Quadrant::NorthWest).size(), 36u);
    EXPECT_EQ(climateZoneRules(Quadrant::SouthWest).size(), 7u);
}

// Rule order is part of the data: where areas overlap, a later rule overrides an earlier one, so
// reordering the table can change results. Zone and name also vary separately: at 112 west,
// latitudes 40 and 33 share "South Western USA" but give zones 34 and 41.
TEST(ClimateZones, TheLastMatchingRuleDecides)
{
    struct Case {
        Place place;
        int zone;
        const char* region;
    };
    const Case cases[] = {
        {{"N", 47, "E", 8}, 38, "Central Europe"},
        {{"N", 66, "E", 20}, 2, "Scandinavia"},
        {{"N", 64, "W", 22}, 2, "Cold Area"},
        {{"N", 35, "E", 139}, 43, "South Eastern Asia"},
        {{"S", 40, "E", 174}, 43, "Northern New Zealand"},
        {{"S", 41, "E", 174}, 38, "Southern New Zealand"},
        {{"N", 28, "W", 16}, 41, "Canary Islands"},
        {{"N", 40, "W", 112}, 34, "South Western USA"},
        {{"N", 33, "W", 112}, 41, "South Western USA"},
        {{"S", 25, "E", 130}, 41, "Australian Desert"},
        {{"S", 30, "W", 60}, 43, "Pampa Area"},
        {{"N", 52, "W", 5}, 31, "British Isles / Ireland"},
    };
    for (const auto& c : cases) {
        auto state = placeState(c.place);
        State::RecordingProgressNotice notice;
        classifyClimateZone(state, notice);
        EXPECT_EQ(state.climateClassification.climateZone, c.zone) << c.region;
        EXPECT_EQ(state.climateClassification.regionName, c.region);
    }
}

// No fallback exists for a place without a match, so a caller sees the result of an earlier call.
// Latitude 0 and longitude 0 match nothing here, whereas the region name table does give "Western
// Europe" for 51 north, 0 east.
TEST(ClimateZones, APlaceOnABoundOrOutsideEveryRuleKeepsThePreviousValues)
{
    const Place places[] = {
        {"N", 0, "E", 10}, {"N", 90, "W", 10}, {"N", 51, "E", 0}, {"S", 40, "E", 20}, {"S", 40, "W", 60}};
    for (const auto& p : places) {
        auto state = placeState(p);
        State::RecordingProgressNotice notice;
        classifyClimateZone(state, notice);
        EXPECT_EQ(state.climateClassification.climateZone, -1) << p.latDeg << p.lat << " " << p.lonDeg << p.lon;
        EXPECT_EQ(state.climateClassification.regionName, "before");
    }
}

TEST(ClimateZones, SectionFromThePlaceLettersOrTheRegionLetters)
{
    // A waypoint run takes the region letters even when the place has its own.
    auto state = placeState({"N", 47, "E", 8});
    // With the counter at 2, the region letters S and W replace the place's N and E, so the search
    // moves from the north-east to the south-west rules.
    state.flightPlanLeg.waypointCounter = 2;
    state.worldRegion.regionNorthSouth = "S";
    state.worldRegion.regionEastWest = "W";
    State::RecordingProgressNotice notice;
    classifyClimateZone(state, notice);
    EXPECT_EQ(state.climateClassification.regionName, "Southern South America");

    // No letters anywhere: the north-west section.
    auto bare = placeState({"", 47, "", 5});
    classifyClimateZone(bare, notice);
    EXPECT_EQ(bare.climateClassification.regionName, "Western France");
}

TEST(ClimateZones, WorldWeatherUsesTheStationAndTheNoticeShowsWholeDegrees)
{
    // The place at 10 north, 10 east is a decoy: with stations found, the station's 47.5 and 8.5
    // must be used instead.
    auto state = placeState({"N", 10, "E", 10});
    state.worldRegion.worldStationsFound = 3;
    state.worldRegion.stationLat = 47.5f;
    state.worldRegion.stationLon = 8.5f;
    state.climateClassification.areaProgressCount = 6;
    State::RecordingProgressNotice notice;
    classifyClimateZone(state, notice);
    EXPECT_EQ(state.climateClassification.regionName, "Central Europe");
    EXPECT_DOUBLE_EQ(state.climateClassification.placeLatDeg, 47.5);
    EXPECT_TRUE(notice.visible());
    // The count goes up before it is shown, so 6 becomes #7. Degrees are cut, not rounded: 47.5
    // appears as 47, while placeLatDeg keeps the fraction. The blank before the comma belongs to
    // the expected text.
    EXPECT_EQ(notice.areaLine(), "Creating weather area #7 for Central Europe , latitude: 47, longitude: 8");
    EXPECT_EQ(notice.progressText(), "Please wait! TORMEL is creating weather..");
}

TEST(ClimateZones, ChangingWeatherTakesTheDepartureTextsAndShowsNoProgress)
{
    State::ProgramState state;
    state.runState.changingWeatherRun = 1;
    // The hemisphere letter comes first, then two digits of degrees for latitude and three for
    // longitude, here 33 south and 152 east. The "10" in latitudeDegrees must be ignored in this
    // run.
    state.routeAirports.departureLatitudeText = "S334500";
    state.routeAirports.departureLongitudeText = "E1521200";
    state.routeAirports.latitudeDegrees = "10";
    state.aircraftPosition.aircraftLatHemisphere = "S";
    State::RecordingProgressNotice notice;
    classifyClimateZone(state, notice);
    EXPECT_EQ(state.climateClassification.placeLatHemisphere, "S");
    EXPECT_EQ(state.climateClassification.placeLonHemisphere, "E");
    EXPECT_EQ(state.climateClassification.regionName, "Southeast Australian Coast");
    // This run must neither load the notice nor advance the area count, unlike the world weather
    // run above.
    EXPECT_FALSE(notice.loaded());
    EXPECT_EQ(state.climateClassification.areaProgressCount, 0);
}

TEST(RegionNames, TableOfPositions)
{
    EXPECT_EQ(regionNameRules().size(), 52u);
    struct Case {
        Place place;
        const char* region;
    };
    // A position without a region yields a single blank, not an empty string. Neighbouring cases
    // pin the edges: at 34 north, 124 west is still "US Southwest Coast" and 125 west is not.
    // Names can differ from those of the climate table, which calls 41 south, 174 east "Southern
    // New Zealand".
    const Case cases[] = {
        {{"N", 0, "E", 10}, " "},
        {{"N", 47, "E", 8}, "Central Europe"},
        {{"N", 51, "E", 0}, "Western Europe"},
        {{"N", 51, "W", 0}, "Western Europe"},
        {{"N", 45, "W", 65}, "South-eastern Canada"},
        {{"N", 40, "W", 74}, "North-Eastern U.S.A."},
        {{"S", 34, "E", 151}, "South-eastern Australia"},
        {{"S", 33, "W", 70}, "Central South America"},
        {{"S", 26, "E", 28}, "Southern Africa"},
        {{"S", 41, "E", 174}, "New Zealand"},
        {{"S", 10, "W", 60}, "Tropical South America"},
        {{"N", 10, "W", 60}, "Tropical South America"},
        {{"N", 21, "W", 158}, "Pacific Islands"},
        {{"N", 64, "W", 22}, "Greenland/Iceland"},
        {{"N", 28, "W", 16}, "Canary Islands"},
        {{"N", 34, "W", 124}, "US Southwest Coast"},
        {{"N", 34, "W", 125}, "South-western U.S.A."},
    };
    for (const auto& c : cases) {
        State::ProgramState state;
        state.aircraftPosition.aircraftLatHemisphere = c.place.lat;
        state.aircraftPosition.aircraftLonHemisphere = c.place.lon;
        // The aircraft's degrees are set as numbers here, while the place and the table rows hold
        // them as text.
        state.aircraftPosition.aircraftLatDeg = c.place.latDeg;
        state.aircraftPosition.aircraftLonDeg = c.place.lonDeg;
        regionNameForAircraft(state);
        EXPECT_EQ(state.climateClassification.regionName, c.region)
            << c.place.latDeg << c.place.lat << " " << c.place.lonDeg << c.place.lon;
    }
}

TEST(RegionNames, ZoneRowGetsItsNameAndARowOutsideTheTableChangesNothing)
{
    State::ProgramState state;
    auto& table = state.weatherAreaTable;
    // Row 50 is still accepted and 51 is refused, which fixes the upper end of the usable rows.
    // The name goes both into the row and into climateClassification, and "008" shows that leading
    // zeros are allowed.
    table.areaIndex = 50;
    table.areaLatHemispheres[50] = "N";
    table.areaLonHemispheres[50] = "E";
    table.areaLatDegs[50] = "47";
    table.areaLonDegs[50] = "008";
    regionNameForZone(state);
    EXPECT_EQ(table.areaRegionNames[50], "Central Europe");
    EXPECT_EQ(state.climateClassification.regionName, "Central Europe");

    // Latitude 0 has no region, so the blank replaces the earlier "Central Europe" in the row; a
    // miss in a valid row is still written.
    table.areaLatDegs[50] = "00";
    regionNameForZone(state);
    EXPECT_EQ(table.areaRegionNames[50], " ");

    table.areaIndex = 51;
    state.climateClassification.regionName = "kept";
    regionNameForZone(state);
    EXPECT_EQ(state.climateClassification.regionName, "kept");
}
