/*
 * Checks how scenery files become airport lines of the form name, latitude, longitude, elevation,
 * ATIS, heading. Fixture builders make the bytes of the two file kinds, generic scenery and
 * airport directory; the first tests hand them straight to the readers, with broken and cut files
 * among them. The later ones write the files into a simulated folder and go through the window's
 * controls, by a click on one file or by a scan of the whole folder. There the tick boxes, the
 * wait notice and the messages count as well as the lines.
 */
#include "airports/SceneryAirports.h"

#include "airports/AirportLists.h"
#include "tests/common/AirportPortFakes.h"
#include "state/NoticePorts.h"
#include "standin/fixtures/SceneryFixture.h"
#include "tests/airports/AirportsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Airports {
namespace {

using Fixtures::DirectoryAirport;
using Fixtures::GenericAirport;
using Lines = std::vector<std::string>;

// Takes the raw values as they stand in the file, not degrees or metres, so that the tests can aim
// at exact bit patterns.
GenericAirport generic(std::string name, std::uint32_t lat, std::uint32_t lon, std::int32_t elevation,
                       std::int16_t heading, std::uint16_t atis)
{
    GenericAirport a;
    a.name = std::move(name);
    a.latitude = lat;
    a.longitude = lon;
    a.elevation = elevation;
    a.heading = heading;
    a.atis = atis;
    return a;
}

// Values above 8388608, half of the 24-bit range, are negative: 16777216 minus the value is the
// size, and the letter becomes S or W. The second argument for latitudes is the number of units
// per degree.
TEST(SceneryUnits, PositionTextsFromTwentyFourBitValues)
{
    // Seconds are rounded without a carry into the minutes, so 59.96 is written as 60.
    EXPECT_EQ(sceneryLatitudeText(2639350, 111130.554 / 2), "N472960"); // 47.4999882: the seconds come to 60
    EXPECT_EQ(sceneryLongitudeText(16377216), "W0083459");              // magnitude 400000: 8.5830690
    EXPECT_EQ(sceneryLatitudeText(8388608, 111130.554), "N752903");     // exactly the split is north
    // 111131 units are just over one degree. One unit less would fall just short of it and come
    // out as 59 minutes and 60 seconds of degree 0.
    EXPECT_EQ(sceneryLatitudeText(16777216 - 111131, 111130.554), "S010000");
    EXPECT_EQ(sceneryLongitudeText(8388608), "E1800000"); // exactly the split is east
    EXPECT_EQ(sceneryLongitudeText(8388609).substr(0, 1), "W");
}

// Elevation is in 256ths of a metre and rounded down: 110592 gives 432, and -300 gives -1.17 and
// so -2. A full circle of heading is 65536, so 16384 gives 90. The ATIS digits are read as decimal
// digits behind a leading 1: 0x2850 gives 128.50. The name loses control characters and trailing
// blanks and ends at a comma, since the comma separates the fields of the line.
TEST(GenericScenery, DecodesPositionElevationHeadingAndAtis)
{
    const auto bytes = Fixtures::genericSceneryFile({
        generic("Zurich\x01 Kloten  ", 2639350, 16377216, 110592, -16384, 0x2850),
        generic("Tiny, strip", 2639350, 400000, -300, 16384, 0x0850),
    });
    const SceneryAirports r = readGenericScenery(bytes, GenericReadRules{});
    ASSERT_TRUE(r.hasAirportInformation);
    EXPECT_EQ(r.lines, (Lines{"Zurich Kloten,N472960,W0083459,432,128.50,269", "Tiny,N472960,E0083459,-2,108.50,90"}));

    GenericReadRules noHeading;
    noHeading.noHeadingInfo = true;
    // The field stays empty but its comma remains, so the number of fields does not change.
    EXPECT_EQ(readGenericScenery(bytes, noHeading).lines.front(), "Zurich Kloten,N472960,W0083459,432,128.50,");
}

TEST(GenericScenery, RecordLimitsAndTheChainEnd)
{
    std::vector<GenericAirport> many;
    for (int i = 0; i < 450; ++i)
        many.push_back(generic("A" + std::to_string(i), 100, 100, 0, 0, 0x2850));
    const auto bytes = Fixtures::genericSceneryFile(many);
    // Without other rules a file gives at most 401 lines; the folder scan asks for 201.
    EXPECT_EQ(readGenericScenery(bytes, GenericReadRules{}).lines.size(), 401u);
    GenericReadRules scan;
    scan.maxRecords = 201;
    EXPECT_EQ(readGenericScenery(bytes, scan).lines.size(), 201u);

    // A later record of type 0 ends the chain; any other type goes on.
    std::vector<GenericAirport> chain = {generic("One", 1, 1, 0, 0, 0), generic("Two", 1, 1, 0, 0, 0),
                                         generic("Three", 1, 1, 0, 0, 0)};
    // The 9 has a second use: below it proves that the calculated offset really hits the type byte
    // of the second record before that byte is overwritten.
    chain[1].type = 9;
    EXPECT_EQ(readGenericScenery(Fixtures::genericSceneryFile(chain), {}).lines.size(), 3u);
    auto ended = Fixtures::genericSceneryFile(chain);
    const std::size_t second = 128 - 1 + 2 + 28 + 3; // the fixture's pointer 128 and gap of 2; "One" is 31 bytes
    ASSERT_EQ(ended.at(second), 9);
    ended[second] = 0;
    // An ATIS value of 0 is still written, as 100.00, and the two records behind the zero are not
    // reached.
    EXPECT_EQ(readGenericScenery(ended, {}).lines, (Lines{"One,N000000,E0000000,0,100.00,0"}));
}

TEST(GenericScenery, BadFilesEndCleanly)
{
    // No airport information and an empty list of lines are different results: the flag is what
    // the window uses to tell the user.
    EXPECT_FALSE(readGenericScenery(Fixtures::genericSceneryFile({}, 0), {}).hasAirportInformation);
    EXPECT_FALSE(readGenericScenery(Platform::Bytes(10, 0), {}).hasAirportInformation);

    auto bytes = Fixtures::genericSceneryFile({generic("One", 1, 1, 0, 0, 0), generic("Two", 1, 1, 0, 0, 0)});
    // Cut inside the second record's name: the first record stands.
    bytes.resize(bytes.size() - 3);
    EXPECT_EQ(readGenericScenery(bytes, {}).lines.size(), 1u);

    // A pointer past the end, or no byte of value 3 after it.
    auto far = Fixtures::genericSceneryFile({generic("One", 1, 1, 0, 0, 0)});
    // Bytes 66 and 67 belong to the pointer to the first record; with both at 0xFF it leads far
    // beyond this small file.
    far[66] = 0xFF;
    far[67] = 0xFF;
    EXPECT_TRUE(readGenericScenery(far, {}).lines.empty());
    // The records begin only near byte 128, so no beginning of under 70 bytes can give a line.
    // What matters is that no read goes past the end of the span.
    for (std::size_t n = 0; n < 70; ++n)
        EXPECT_LE(readGenericScenery(std::span(bytes).first(n), {}).lines.size(), 0u);
}

TEST(GenericScenery, DalvorenMarkIsCutInTheFolderScanOnly)
{
    const auto bytes = Fixtures::genericSceneryFile({generic("Bern (created with Dalvoren TOOL)", 1, 1, 0, 0, 0x2850)});
    GenericReadRules scan;
    scan.cutDalvorenMark = true;
    // The blank before the bracket goes too, so the comma follows the name directly.
    EXPECT_EQ(readGenericScenery(bytes, scan).lines.front().substr(0, 5), "Bern,");
    EXPECT_EQ(readGenericScenery(bytes, {}).lines.front().substr(0, 34), "Bern (created with Dalvoren TOOL),");
}

// Takes degrees and leaves the conversion to file units to the fixture. The ATIS frequency stays
// at the fixture's own value, which reads as 128.50.
DirectoryAirport directory(std::string name, std::string code, double lat, double lon, std::int32_t elevation)
{
    DirectoryAirport a;
    a.name = std::move(name);
    a.code = std::move(code);
    a.latitude = Fixtures::directoryLatitudeUnits(lat);
    a.longitude = Fixtures::longitudeUnits(lon);
    a.elevation = elevation;
    return a;
}

// The three ATIS bytes hold decimal digits, lowest pair first: 90 07 01 is 107.90. That value and
// 137.00 lie outside the band and give a single blank, just as an entry without ATIS does. The
// code goes in brackets behind the name, which again ends at its comma. The last field is empty
// for each entry.
TEST(AirportDirectory, EntriesWithCodesAndAtisBand)
{
    auto low = directory("Low", "LOWA", 10.0, 10.0, 5);
    low.atisBcd = std::array<std::uint8_t, 3>{0x90, 0x07, 0x01}; // 107.90
    auto high = directory("High", "HIGH", 10.0, 10.0, 5);
    high.atisBcd = std::array<std::uint8_t, 3>{0x00, 0x37, 0x01}; // 137.00
    auto none = directory("None", "NONE", 10.0, 10.0, 5);
    none.atisBcd.reset();
    const auto bytes = Fixtures::airportDirectoryFile({
        directory("Zurich, Kloten", "LSZH", 47.4647, 8.5492, 432),
        directory("Sydney", "SYD", -33.9461, 151.1772, 6),
        low,
        high,
        none,
    });
    const SceneryAirports r = readDirectoryScenery(bytes);
    ASSERT_TRUE(r.hasAirportInformation);
    EXPECT_EQ(r.lines, (Lines{"Zurich (LSZH) ,N472753,E0083257,432,128.50,", "Sydney (SYD) ,S335646,E1511038,6,128.50,",
                              "Low (LOWA) ,N100000,E0100000,5, ,", "High (HIGH) ,N100000,E0100000,5, ,",
                              "None (NONE) ,N100000,E0100000,5, ,"}));
}

TEST(AirportDirectory, BadFilesEndCleanly)
{
    auto bytes = Fixtures::airportDirectoryFile({directory("Zurich", "LSZH", 47.4647, 8.5492, 432)});
    // The first byte decides whether the file counts as a directory: 2 is refused, 1 is accepted.
    bytes[0] = 2;
    EXPECT_FALSE(readDirectoryScenery(bytes).hasAirportInformation);
    EXPECT_FALSE(readDirectoryScenery(Platform::Bytes{}).hasAirportInformation);

    bytes[0] = 1;
    // The detail pointer past the end.
    auto far = bytes;
    // The entry begins at byte 16 and its pointer to the detail record four bytes later.
    far[16 + 4] = 0xFF;
    far[16 + 5] = 0xFF;
    far[16 + 6] = 0x7F;
    EXPECT_TRUE(readDirectoryScenery(far).lines.empty());
    // Cut anywhere: no line before the detail record's code is in the file, then the line
    // without its ATIS sub-record.
    const std::size_t codeEnd = 40 + 64;
    // Tries each possible length, so that a missing length check anywhere in the reader shows up.
    // A cut of only the last byte is checked for its line count but not for its text.
    for (std::size_t n = 1; n < bytes.size(); ++n) {
        const SceneryAirports cut = readDirectoryScenery(std::span(bytes).first(n));
        // This must be an ASSERT: front() on an empty list below would be undefined.
        ASSERT_EQ(cut.lines.size(), n >= codeEnd ? 1u : 0u) << n;
        if (n >= codeEnd && n < bytes.size() - 1) {
            EXPECT_EQ(cut.lines.front(), "Zurich (LSZH) ,N472753,E0083257,432, ,") << n;
        }
    }
}

// The window's controls are a base class, so the tests use list, files and click directly. Each
// test gets a new object and therefore an empty folder and list.
struct SceneryListTest : ::testing::Test, AirportsTest::AirportWindow {};

TEST_F(SceneryListTest, ClickedFilesGoToTheirReader)
{
    files.setFolder("C:\\FS2000\\Scenery");
    sim.write("Scenery/AFD.BGL", Fixtures::airportDirectoryFile({directory("Zurich", "LSZH", 47.4647, 8.5492, 432)}));
    sim.write("Scenery/swiss.BGL", Fixtures::genericSceneryFile({generic("Bern", 2639350, 400000, 0, 0, 0x2850)}));
    click("AFD.BGL");
    EXPECT_EQ(list.lines(), (Lines{"Zurich (LSZH) ,N472753,E0083257,432,128.50,"}));
    EXPECT_EQ(wait.shows(), 1);
    EXPECT_FALSE(wait.visible());

    click("swiss.BGL");
    EXPECT_EQ(label.text(), "C:\\FS2000\\Scenery\\swiss.BGL");
    EXPECT_EQ(list.lines(), (Lines{"Bern,N472960,E0083459,0,128.50,"}));
    // Still 1: the wait notice belongs to the directory file and does not appear for a click on
    // generic scenery. The Zurich line is gone because adding to the list is not ticked.
    EXPECT_EQ(wait.shows(), 1);
}

TEST_F(SceneryListTest, FileWithoutAirportsSaysSoUnlessAddingToTheList)
{
    files.setFolder("C:\\FS2000\\Scenery");
    sim.write("Scenery/empty.bgl", Fixtures::genericSceneryFile({}, 0));
    click("empty.bgl");
    EXPECT_EQ(list.lines(), (Lines{kNoAirportInformation}));
    // The notice is a line of text, not an airport, so it must not be open to selection.
    EXPECT_FALSE(list.selectable());

    addToList.setTicked(true);
    list.clear();
    list.addLine("Bern,N465500,E0073000,510,,");
    click("empty.bgl");
    EXPECT_EQ(list.lines(), (Lines{"Bern,N465500,E0073000,510,,"}));
    // While adding, the lines already there are real airports, so the list must be selectable
    // again after the notice had locked it.
    EXPECT_TRUE(list.selectable());

    // This file was never written, so reading it fails and the message names the full path.
    click("gone.bgl");
    EXPECT_EQ(sim.t.messages.last().text, "The file C:\\FS2000\\Scenery\\gone.bgl cannot be read!");
}

TEST_F(SceneryListTest, FolderScanReadsTheFirst101EntriesUnderTheWaitNotice)
{
    files.setFolder("C:\\FS2000\\Scenery");
    std::vector<std::string> entries;
    std::vector<GenericAirport> many;
    for (int i = 0; i < 250; ++i)
        many.push_back(generic("Field " + std::to_string(1000 + i), 100, 100, 0, 0, 0x2850));
    sim.write("Scenery/big.bgl", Fixtures::genericSceneryFile(many));
    entries.push_back("big.bgl");
    sim.write("Scenery/afd.bgl", Fixtures::airportDirectoryFile({directory("Zurich", "LSZH", 47.4647, 8.5492, 432)}));
    entries.push_back("afd.bgl");
    sim.write("Scenery/empty.bgl", Fixtures::genericSceneryFile({}, 0));
    entries.push_back("empty.bgl");
    entries.push_back("notes.tml");
    sim.write("Scenery/dalvoren.bgl",
              Fixtures::genericSceneryFile({generic("Bern (created with Dalvoren TOOL)", 100, 100, 0, 0, 0x2850)}));
    entries.push_back("dalvoren.bgl");
    // Fills up to 101 entries, the last being missing100.bgl. These files do not exist, and the
    // scan must pass over them without a message for each.
    while (entries.size() < 101)
        entries.push_back("missing" + std::to_string(entries.size()) + ".bgl");
    sim.write("Scenery/late.bgl", Fixtures::genericSceneryFile({generic("Late", 100, 100, 0, 0, 0x2850)}));
    entries.push_back("late.bgl");
    files.setEntries(entries);

    list.addLine("old");
    listAllSceneryAirports(state, sim.t, controls, wait);
    // 201 of the 250 fields in big.bgl, then Zurich and Bern. The line "old" is gone, and entry
    // 102, late.bgl, is not read.
    EXPECT_EQ(list.count(), 201u + 1u + 1u);
    // Bern comes from the fifth entry yet stands first, so the lines are sorted. Its mark was cut,
    // and the heading is empty because "No heading info" is ticked.
    EXPECT_EQ(list.line(0), "Bern,N000006,E0000008,0,128.50,");
    EXPECT_EQ(std::count(list.lines().begin(), list.lines().end(), kNoAirportInformation), 0);
    EXPECT_EQ(std::count(list.lines().begin(), list.lines().end(), "Late,N000006,E0000008,0,128.50,"), 0);
    EXPECT_EQ(label.text(), "C:\\FS2000\\Scenery\\missing100.bgl");
    EXPECT_EQ(wait.shows(), 1);
    EXPECT_FALSE(wait.visible());
    EXPECT_TRUE(sim.t.messages.shown().empty());
    EXPECT_EQ(state.flightPlanLeg.airportSelectMode, 0);
}

} // namespace
} // namespace Airports
