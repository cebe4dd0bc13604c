/*
 * Checks how the aircraft's position gets from the simulator's flight file into the program state.
 * readAircraftPositionLines cuts hemisphere, degrees, minutes, seconds and altitude out of fixed
 * columns, within a limited window of lines. depairbeic reads the flight file itself, joins the
 * parts into the departure texts and, when given boxes, shows them in the window.
 */
#include "flightsetup/FlightFileDeparture.h"

#include "platform/Files.h"
#include "tests/common/LineEnds.h"
#include "tests/flightsetup/FlightSetupTestSupport.h"

#include <gtest/gtest.h>

using namespace FlightSetup;

namespace {

// Latitude degrees have three digits in the file but only the last two are kept, so N047 gives
// "47"; longitude keeps all three, as W122 gives "122".
constexpr const char* kLatitude = "Latitude=N047* 30' 59.9000\"";
constexpr const char* kLongitude = "Longitude=W122* 18' 07.0000\"";

// The first key ends up fillerBefore + 1 lines after "[Plane]", which lets a test place it exactly
// on either side of the window's edge.
std::vector<std::string> planeSection(std::size_t fillerBefore, const std::vector<std::string>& keys)
{
    std::vector<std::string> lines{"[Main]", "Title=x", "[Plane]"};
    for (std::size_t i = 0; i < fillerBefore; ++i)
        lines.push_back("Filler=" + std::to_string(i));
    lines.insert(lines.end(), keys.begin(), keys.end());
    return lines;
}

TEST(FlightFileDeparture, ReadsTheColumnsOfThePlaneLines)
{
    State::ProgramState state;
    readAircraftPositionLines(state, planeSection(0, {kLatitude, kLongitude, "Altitude=-000123.45"}));
    const State::AircraftPosition& a = state.aircraftPosition;
    EXPECT_EQ(a.aircraftLatHemisphere + a.aircraftLatDegText + a.aircraftLatMinText + a.aircraftLatSecText, "N473059")
        << "the seconds' decimals are dropped";
    EXPECT_EQ(a.aircraftLonHemisphere + a.aircraftLonDegText + a.aircraftLonMinText + a.aircraftLonSecText, "W1221807");
    EXPECT_EQ(state.routeAirports.departureElevation.number(), 123.0) << "the sign is not read";
}

TEST(FlightFileDeparture, OnlyTheFifteenLinesAfterTheFirstPlaneLineCount)
{
    struct Case {
        std::size_t filler; // lines between "[Plane]" and "Latitude="
        bool read;
    };
    // 14 fillers put the latitude on the 15th line after "[Plane]", the last one read; with 15 it
    // is on the 16th and the hemisphere stays empty.
    for (const Case c : {Case{13, true}, Case{14, true}, Case{15, false}}) {
        State::ProgramState state;
        readAircraftPositionLines(state, planeSection(c.filler, {kLatitude}));
        EXPECT_EQ(state.aircraftPosition.aircraftLatHemisphere, c.read ? "N" : "") << c.filler;
    }

    State::ProgramState state;
    std::vector<std::string> lines{"[Tower]", "Latitude=S033* 00' 00.0000\"", "[Plane]", kLatitude, "[Other]",
                                   "[Plane]", "Latitude=S010* 00' 00.0000\""};
    // The fillers go between "[Other]" and the second "[Plane]", which moves the S010 latitude to
    // the 24th line after the first "[Plane]". A search that started its window again at the
    // second section would give S10 instead of N47.
    for (int i = 0; i < 20; ++i)
        lines.insert(lines.begin() + 5, "Filler=");
    readAircraftPositionLines(state, lines);
    EXPECT_EQ(state.aircraftPosition.aircraftLatHemisphere + state.aircraftPosition.aircraftLatDegText, "N47");
}

TEST(FlightFileDeparture, WithoutAPlaneLineTheLinesAfterThe4000thAreRead)
{
    std::vector<std::string> lines(4000, "Filler=");
    lines.push_back(kLatitude); // line 4001
    for (int i = 0; i < 14; ++i)
        lines.push_back("Filler=");
    lines.push_back(kLongitude);            // line 4016
    lines.push_back("Altitude=+000999.00"); // line 4017: past the window
    State::ProgramState state;
    readAircraftPositionLines(state, lines);
    EXPECT_EQ(state.aircraftPosition.aircraftLatDegText, "47");
    EXPECT_EQ(state.aircraftPosition.aircraftLonDegText, "122");
    EXPECT_TRUE(state.routeAirports.departureElevation.isEmpty());
}

TEST(FlightFileDeparture, ShortLinesGiveEmptyParts)
{
    State::ProgramState state;
    // "Latitude=N0" ends after the hemisphere letter and the dropped leading zero, so the letter
    // is read while the degrees come out empty.
    readAircraftPositionLines(state, planeSection(0, {"Latitude=N0", "Longitude=", "Altitude=+00"}));
    EXPECT_EQ(state.aircraftPosition.aircraftLatHemisphere, "N");
    EXPECT_EQ(state.aircraftPosition.aircraftLatDegText, "");
    EXPECT_EQ(state.aircraftPosition.aircraftLonSecText, "");
    EXPECT_EQ(state.routeAirports.departureElevation.number(), 0.0);
}

TEST(FlightFileDeparture, DepairbeicFillsTheDepartureTextsAndBoxes)
{
    FlightSetupTest::SimulatorFolder sim;
    FlightSetupTest::RouteControls window;
    window.text(3).setText("kept");
    // The row takes the eight boxes 4 to 11; boxes 3 and 12 are its neighbours and show below that
    // nothing is written outside it.
    PositionBoxes boxes = window.boxes(4);
    depairbeic(sim.state, sim.t, &boxes);
    // A reference, so the checks after the second depairbeic call see the state as that call left
    // it.
    const State::RouteAirports& r = sim.state.routeAirports;
    EXPECT_EQ(r.departureLatitudeText, "N472740");
    EXPECT_EQ(r.departureLongitudeText, "E0083310");
    EXPECT_EQ(r.latitudeDegrees + r.latitudeMinutes + r.latitudeSeconds, "472740");
    EXPECT_EQ(r.longitudeDegrees + r.longitudeMinutes + r.longitudeSeconds, "0083310");
    EXPECT_EQ(sim.state.climateClassification.placeLatHemisphere, "N");
    EXPECT_EQ(sim.state.climateClassification.placeLonHemisphere, "E");
    EXPECT_EQ(window.row(4), "N|47|27|40|E|008|33|10");
    EXPECT_EQ(window.text(3).text(), "kept");
    EXPECT_EQ(window.text(12).sets(), 0);

    // A missing flight file keeps the parts read before and says nothing.
    std::filesystem::remove(sim.real("pilots/tormel.flt"));
    depairbeic(sim.state, sim.t, nullptr);
    EXPECT_EQ(r.departureLatitudeText, "N472740");
    EXPECT_TRUE(sim.t.messages.shown().empty());
}

// A flight file saved with LF alone, lone CRs or a mix of line ends gives the aircraft
// position of the CR LF file.
TEST(FlightFileDeparture, EveryLineEndGivesTheSamePosition)
{
    FlightSetupTest::SimulatorFolder sim;
    const auto file = sim.real("pilots/tormel.flt");
    // Read once before the loop, because each round overwrites the file with these same lines
    // under other line ends.
    const auto lines = Platform::readTextLines(file).value();
    const State::Settings settings = sim.state.settings;
    for (const auto ends : TestSupport::kEveryLineEnd) {
        SCOPED_TRACE(TestSupport::lineEndsName(ends));
        ASSERT_TRUE(Platform::replaceFile(file, std::string_view(TestSupport::withLineEnds(lines, ends))));
        // depairbeic keeps earlier parts when it cannot read the file, so without a fresh state a
        // failed round would pass on the values of the round before. The folder's own settings are
        // put back afterwards.
        sim.state = State::ProgramState{};
        sim.state.settings = settings;
        depairbeic(sim.state, sim.t, nullptr);
        EXPECT_EQ(sim.state.routeAirports.departureLatitudeText, "N472740");
        EXPECT_EQ(sim.state.routeAirports.departureLongitudeText, "E0083310");
    }
}

} // namespace
