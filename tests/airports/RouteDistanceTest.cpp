/*
 * Checks the distance between two airports and the walk along the route between them. Positions go
 * into a ProgramState as texts such as N473000 (degrees, minutes, seconds); the distance functions
 * turn them into whole kilometres, an angle and degree values, and advanceRoutePoint then moves
 * the current point by one step per call until it returns true. They share that one state, so
 * order counts: distance first, then routeDistance, then the steps. A new route on used geometry
 * also needs routeStepStarted back at 0.
 */
#include "airports/RouteDistance.h"

#include "state/ProgramState.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Airports {
namespace {

// Two positions with the whole kilometres and the weather area letter they must give. The letter
// follows the distance: a below 60 km, b from 60, c from 300. Cases one minute of longitude apart
// sit on both sides of each limit, at 59 and 60 km and at 299 and 300 km.
struct DistanceCase {
    const char* depLat;
    const char* depLon;
    const char* destLat;
    const char* destLon;
    int km;
    const char* areas;
};

class Distance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(Distance, WholeKilometresAndWeatherAreas)
{
    const DistanceCase& c = GetParam();
    State::ProgramState state;
    state.routeAirports.departureLatitudeText = c.depLat;
    state.routeAirports.departureLongitudeText = c.depLon;
    state.routeAirports.destinationLatitudeText = c.destLat;
    state.routeAirports.destinationLongitudeText = c.destLon;
    entfernungsberechnung(state);
    EXPECT_EQ(state.routeGeometry.computedDistanceKm, c.km);
    EXPECT_EQ(state.settings.weatherAreasSetting, c.areas);
    EXPECT_FALSE(std::isnan(state.routeGeometry.centralAngleRad));

    // The distance alone leaves the setting.
    state.settings.weatherAreasSetting = "x";
    // The same state is calculated a second time, so the kilometres must come out equal again. As
    // x is no area letter, a write to the setting would show.
    ipentfernungsberechnung(state);
    EXPECT_EQ(state.routeGeometry.computedDistanceKm, c.km);
    EXPECT_EQ(state.settings.weatherAreasSetting, "x");
}

// From 179 E to 179 W the result is 221 km: the two degrees across the date line count, not the
// 358 the other way round. The last case is half the equator, where the cosine of the angle is -1,
// the lower end of what an arc cosine accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, Distance,
    ::testing::Values(DistanceCase{"N473000", "E0083000", "N473000", "E0083000", 0, "a"},
                      DistanceCase{"N473010", "E0083010", "N473059", "E0083059", 0, "a"}, // seconds do not count
                      DistanceCase{"N473000", "E0083000", "N483000", "E0083000", 111, "b"},
                      DistanceCase{"", "", "N010000", "E0000000", 111, "b"}, // empty reads as 0 N 0 E
                      DistanceCase{"N000000", "E1790000", "N000000", "W1790000", 221, "b"},
                      DistanceCase{"N450000", "E0000000", "N450000", "E0004500", 59, "a"},
                      DistanceCase{"N450000", "E0000000", "N450000", "E0004600", 60, "b"},
                      DistanceCase{"N450000", "E0000000", "N450000", "E0034800", 299, "b"},
                      DistanceCase{"N450000", "E0000000", "N450000", "E0034900", 300, "c"},
                      DistanceCase{"S335600", "E1511000", "N335600", "W1182400", 12074, "c"},
                      DistanceCase{"N000000", "E0000000", "S000000", "W1800000", 20036, "c"}));

// At 90 N both longitudes name the same point, so the cosine of the angle is 1 but for rounding.
// An arc cosine of a value even slightly above 1 is NaN, which would spoil the kilometres too.
TEST(Distance, NearThePoleTheCosineRoundsWithoutFault)
{
    State::ProgramState state;
    state.routeAirports.departureLatitudeText = "N900000";
    state.routeAirports.departureLongitudeText = "E0000000";
    state.routeAirports.destinationLatitudeText = "N900000";
    state.routeAirports.destinationLongitudeText = "E0010000";
    state.routeAirports.departureElevation = "432 m";
    ipentfernungsberechnung(state);
    EXPECT_LE(state.routeGeometry.computedDistanceKm, 1);
    EXPECT_FALSE(std::isnan(state.routeGeometry.centralAngleRad));
    // The elevation is read from the start of the text "432 m"; the unit behind the number is
    // ignored.
    EXPECT_EQ(state.routeAirports.airportElevation, 432.0);
    EXPECT_EQ(state.routeGeometry.depLonDegN, 0);
    EXPECT_EQ(state.routeGeometry.destLonDegN, 1.0);
}

TEST(Distance, CallersTakeKilometresAndMiles)
{
    State::ProgramState state;
    state.routeGeometry.computedDistanceKm = 812;
    // 812 km are 504.55 miles, and 504 is expected, so the miles are not rounded up. The same call
    // also stores both numbers for the callers that calculate on.
    EXPECT_EQ(takeRouteDistance(state), "812  km / 504  miles");
    EXPECT_EQ(state.routeGeometry.routeDistance, 812.0);
    EXPECT_EQ(state.routeGeometry.areaDistanceMiles, 504);
}

// Gives a state ready for advanceRoutePoint. The current point starts at the departure, with its
// degrees cut from the texts: "N470000" gives "47", "E0080000" gives "008". Minutes and seconds
// are fixed at 00, so only departures on whole degrees fit, and an empty text would make substr
// throw.
State::ProgramState routeFrom(const char* depLat, const char* depLon, const char* destLat, const char* destLon)
{
    State::ProgramState state;
    State::RouteAirports& a = state.routeAirports;
    a.departureLatitudeText = depLat;
    a.departureLongitudeText = depLon;
    a.destinationLatitudeText = destLat;
    a.destinationLongitudeText = destLon;
    a.latitudeDegrees = a.departureLatitudeText.substr(1, 2);
    a.latitudeMinutes = "00";
    a.latitudeSeconds = "00";
    a.longitudeDegrees = a.departureLongitudeText.substr(1, 3);
    a.longitudeMinutes = "00";
    a.longitudeSeconds = "00";
    ipentfernungsberechnung(state);
    // Set to 1 so that a test can see the stepping put it back to 0.
    state.stationSearch.spreadToNearbyStations = 1;
    return state;
}

TEST(RouteStepping, StepsOneDegreePerHundredKilometresUntilArrival)
{
    State::ProgramState state = routeFrom("N470000", "E0080000", "N510000", "E0120000");
    // Set by hand to get round numbers: 400 km make four steps, and the spans of 4 degrees then
    // give 1 degree per step. The true distance between these points plays no part in the step.
    state.routeGeometry.routeDistance = 400;
    const std::pair<float, float> expected[] = {{48, 9}, {49, 10}, {50, 11}, {51, 12}};
    for (int i = 0; i < 4; ++i) {
        const bool arrived = advanceRoutePoint(state);
        EXPECT_EQ(arrived, i == 3) << "step " << i + 1;
        EXPECT_FLOAT_EQ(state.stationSearch.departureLatDecimal, expected[i].first);
        EXPECT_FLOAT_EQ(state.stationSearch.departureLonDecimal, expected[i].second);
    }
    // The tens digit stands for latitude, the units digit for longitude: 1 when the destination's
    // degrees are the larger number, 2 when they are smaller, 0 when equal. Here 47 to 51 and 8 to
    // 12 give 11.
    EXPECT_EQ(state.routeGeometry.routeDirection, 11);
    EXPECT_EQ(state.routeGeometry.routeLatSpan, 4.0f);
    EXPECT_EQ(state.routeGeometry.routeStepStarted, 1);
    EXPECT_EQ(state.stationSearch.spreadToNearbyStations, 0);
    EXPECT_EQ(state.routeAirports.latitudeDegrees, "51");
}

TEST(RouteStepping, DirectionCodesAndTheirArrivalBounds)
{
    struct Case {
        const char *depLat, *depLon, *destLat, *destLon;
        int direction;
        // South is negative and west counts on from 180 to 360, so 9 W is 351.
        float lat1, lon1; // the point after one step of 100 km on a 200 km route
    };
    const Case cases[] = {
        {"N500000", "W0100000", "N520000", "W0080000", 12, 51, 351}, // latitude up, west degrees down
        {"N520000", "E0080000", "N500000", "E0100000", 21, 51, 9},
        {"S520000", "W0100000", "S500000", "W0080000", 22, -51, 351},
    };
    // The code compares degrees without their hemisphere: S52 to S50 counts as falling although
    // the point moves north. The bound for arrival has to turn with the code, or the second step
    // would not report it.
    for (const Case& c : cases) {
        State::ProgramState state = routeFrom(c.depLat, c.depLon, c.destLat, c.destLon);
        state.routeGeometry.routeDistance = 200;
        EXPECT_FALSE(advanceRoutePoint(state)) << c.direction;
        EXPECT_EQ(state.routeGeometry.routeDirection, c.direction);
        EXPECT_FLOAT_EQ(state.stationSearch.departureLatDecimal, c.lat1);
        EXPECT_FLOAT_EQ(state.stationSearch.departureLonDecimal, c.lon1);
        EXPECT_TRUE(advanceRoutePoint(state)) << c.direction;
    }
}

TEST(RouteStepping, APointNearZeroDegreesIsStoredAsItReadsBack)
{
    // N01 E001 to N00 E000 in three steps of 1/3 degree: the third step ends a rounding
    // remainder away from 0 degrees, which must read back as about 0, not as its digits.
    State::ProgramState state = routeFrom("N010000", "E0010000", "N000000", "E0000000");
    state.routeGeometry.routeDistance = 300;
    bool arrived = false;
    for (int i = 0; i < 3; ++i)
        arrived = advanceRoutePoint(state);
    EXPECT_EQ(state.routeGeometry.routeDirection, 22);
    EXPECT_NEAR(state.stationSearch.departureLatDecimal, 0.0f, 1e-5f);
    EXPECT_NEAR(state.stationSearch.departureLonDecimal, 0.0f, 1e-5f);
    EXPECT_NEAR(Platform::numberAtStart(state.routeAirports.latitudeDegrees), 0.0, 1e-5);
    EXPECT_NEAR(Platform::numberAtStart(state.routeAirports.longitudeDegrees), 0.0, 1e-5);
    // Rounding decides whether the third step already counts as arrival, so one more is allowed.
    // That extra step may carry the point a third of a degree past 0, hence the tolerance of 0.34
    // below.
    if (!arrived)
        arrived = advanceRoutePoint(state);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(state.stationSearch.departureLatDecimal, 0.0f, 0.34f);
}

TEST(RouteStepping, EqualDegreesArriveAtOnceAndEachRunGetsItsOwnSpans)
{
    // N10 to S10: no latitude span; the point keeps the departure's hemisphere.
    State::ProgramState state = routeFrom("N100000", "E0100000", "S100000", "E0200000");
    state.routeGeometry.routeDistance = 1000;
    // The latitude degrees are equal, 10 and 10, so the first step already meets the bound,
    // although the longitude has moved only 1 of its 10 degrees.
    EXPECT_TRUE(advanceRoutePoint(state));
    EXPECT_EQ(state.routeGeometry.routeDirection, 1);
    EXPECT_FLOAT_EQ(state.stationSearch.departureLatDecimal, 10.0f);
    EXPECT_FLOAT_EQ(state.stationSearch.departureLonDecimal, 11.0f);

    // Due south on one longitude degree: the code is 20, which steps as "other" (+, +) and
    // arrives at once, a step to the north.
    State::ProgramState south = routeFrom("N500000", "E0100000", "N480000", "E0100000");
    south.routeGeometry = state.routeGeometry; // the spans and code of the route before
    // The copy has replaced the degree values of this route, so they must be calculated again
    // before the first step. The copied start mark is cleared as well, because the spans are
    // worked out only when a run begins.
    ipentfernungsberechnung(south);
    south.routeGeometry.routeDistance = 200;
    south.routeGeometry.routeStepStarted = 0;
    EXPECT_TRUE(advanceRoutePoint(south));
    EXPECT_EQ(south.routeGeometry.routeDirection, 20);
    EXPECT_FLOAT_EQ(south.stationSearch.departureLatDecimal, 51.0f);
    EXPECT_FLOAT_EQ(south.stationSearch.departureLonDecimal, 10.0f);

    // A route without length arrives where it stands.
    State::ProgramState none = routeFrom("N470000", "E0080000", "N510000", "E0120000");
    none.routeGeometry.routeDistance = 0;
    EXPECT_TRUE(advanceRoutePoint(none));
    EXPECT_EQ(none.routeAirports.latitudeDegrees, "47");
    // The text was "008" before: the point is written back as a number even when it does not move.
    EXPECT_EQ(none.routeAirports.longitudeDegrees, "8");

    // A second run for another route, cleared by its caller.
    State::ProgramState next = routeFrom("N470000", "E0080000", "N510000", "E0120000");
    next.routeGeometry = state.routeGeometry;
    ipentfernungsberechnung(next);
    next.routeGeometry.routeDistance = 400;
    next.routeGeometry.routeStepStarted = 0;
    EXPECT_FALSE(advanceRoutePoint(next));
    EXPECT_EQ(next.routeGeometry.routeDirection, 11);
    // The new spans are in use: 47 plus 4 degrees over four steps gives 48.
    EXPECT_FLOAT_EQ(next.stationSearch.departureLatDecimal, 48.0f);
}

} // namespace
} // namespace Airports
