/*
 * Tests the airport list operations: splitting a record, listing station names, and loading and
 * saving airport list files. Tests of the window operations write input files into simulated
 * folders, call an operation on the fake list, label and tick box, then check the listed lines,
 * the saved bytes and the messages shown. Several tests run operations in sequence on the same
 * window, so the list, label and tick state left by one step are the input of the next.
 */
#include "airports/AirportLists.h"

#include "tests/common/AirportPortFakes.h"
#include "tests/common/LineEnds.h"
#include "airports/AirportRecord.h"
#include "state/NoticePorts.h"
#include "standin/fixtures/AirportListFixture.h"
#include "standin/fixtures/StationNamesFixture.h"
#include "tests/airports/AirportsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Airports {
namespace {

using Lines = std::vector<std::string>;

// The first five commas separate fields, and the sixth field takes all the rest.
TEST(AirportRecord, SplitsSixFieldsAndKeepsFurtherCommasInTheHeading)
{
    const AirportRecordFields f = splitAirportRecord("Zurich,N472800,E0083300,432,128.50,160,extra,more");
    EXPECT_EQ(f.name, "Zurich");
    EXPECT_EQ(f.latitude, "N472800");
    EXPECT_EQ(f.longitude, "E0083300");
    EXPECT_EQ(f.elevation, "432");
    EXPECT_EQ(f.atis, "128.50");
    EXPECT_EQ(f.heading, "160,extra,more");

    // Trailing commas give empty fields, and a line that ends early leaves its later fields empty.
    const AirportRecordFields station = splitAirportRecord("EDDF,N500159,E0083414,111,,");
    EXPECT_EQ(station.atis, "");
    EXPECT_EQ(station.heading, "");
    const AirportRecordFields shortLine = splitAirportRecord("NOWHERE,S890000");
    EXPECT_EQ(shortLine.latitude, "S890000");
    EXPECT_EQ(shortLine.longitude, "");
}

// The station names file goes into the simulator's weather folder, which the operations report as
// C:\FS2000\weather.
struct AirportListsTest : ::testing::Test, AirportsTest::AirportWindow {
    void names(const std::string& text) { sim.write("weather/ICAO NAME.CFG", text); }
};

TEST_F(AirportListsTest, StationNamesInIdentifierAndNameForm)
{
    // The input mixes letter case, a second header and an empty line, so that sorting and
    // filtering both show in the result.
    names(
        TestSupport::crlf({"[ICAO]", "EDDF=Frankfurt Main", "KJFK=New York Kennedy", "[OTHER]", "", "eGLL=Heathrow"}));
    listAirportsByIcao(state, sim.t, list, addToList);
    EXPECT_EQ(state.flightPlanLeg.airportSelectMode, 1);
    // Sorted without regard to case; "[ICAO]" never listed, other headers and empty lines are.
    EXPECT_EQ(list.lines(), (Lines{"", "[OTHER]", "EDDF=Frankfurt Main", "eGLL=Heathrow", "KJFK=New York Kennedy"}));

    // The name form cuts at fixed positions and does not look for "=": four characters of code,
    // one skipped, the rest as name. So "[OTHER]" gives code "[OTH" and name "R]", and the empty
    // line gives ", ()". With the box not ticked, this listing replaces the first.
    listAirportsByName(state, sim.t, list, addToList);
    EXPECT_EQ(state.flightPlanLeg.airportSelectMode, 2);
    EXPECT_EQ(list.lines(),
              (Lines{", ()", "Frankfurt Main, (EDDF)", "Heathrow, (eGLL)", "New York Kennedy, (KJFK)", "R], ([OTH)"}));
    EXPECT_TRUE(sim.t.messages.shown().empty());
}

TEST_F(AirportListsTest, AddToAirportListKeepsTheLinesAndRemovesControlCharacters)
{
    names(Fixtures::stationNamesText({{"EDDF", "Frankfurt\tMain"}}));
    list.addLine("Zurich,N472800,E0083300,432,128.50,160");
    // The list starts out not selectable, so the last check proves that listing turns selection
    // back on.
    list.setSelectable(false);
    addToList.setTicked(true);
    listAirportsByIcao(state, sim.t, list, addToList);
    EXPECT_EQ(list.lines(), (Lines{"EDDF=FrankfurtMain", "Zurich,N472800,E0083300,432,128.50,160"}));
    EXPECT_TRUE(list.selectable());
}

TEST_F(AirportListsTest, MissingNamesFileSaysSoOnce)
{
    // The old line must go although nothing can be read in its place.
    list.addLine("old");
    listAirportsByName(state, sim.t, list, addToList);
    EXPECT_TRUE(list.lines().empty());
    ASSERT_EQ(sim.t.messages.shown().size(), 1u);
    EXPECT_EQ(sim.t.messages.last().text, "The file C:\\FS2000\\weather\\ICAO NAME.CFG cannot be read!");
}

TEST_F(AirportListsTest, LoadsAirportListFilesWholeAndAddsWhenTicked)
{
    sim.t.driveC.write("lists/Alps.tml", TestSupport::crlf({"Zurich,N472800,E0083300,432,128.50,160", "", "end",
                                                            "Bern,N465500,E0073000,510,,"}));
    sim.t.driveC.write("lists/north.tml", Fixtures::airportListFileText({"Hamburg,N533800,E0095900,16,,"}));
    files.setFolder("C:\\lists");
    // Starts from the name mode, so the check for 0 shows that loading a list file resets it.
    state.flightPlanLeg.airportSelectMode = 2;
    click("Alps.tml");
    EXPECT_EQ(state.flightPlanLeg.airportSelectMode, 0);
    EXPECT_EQ(label.text(), "C:\\lists\\Alps.tml");
    // Lines after "end" are read too.
    EXPECT_EQ(list.lines(), (Lines{"Bern,N465500,E0073000,510,,", "Zurich,N472800,E0083300,432,128.50,160"}));

    // Still unticked, so Hamburg replaces the two earlier lines. After the tick, Alps.tml adds its
    // two to it, which makes 3, and sorting puts Bern first.
    click("north.tml");
    EXPECT_EQ(list.lines(), (Lines{"Hamburg,N533800,E0095900,16,,"}));
    addToList.setTicked(true);
    click("Alps.tml");
    EXPECT_EQ(list.count(), 3u);
    EXPECT_EQ(list.line(0), "Bern,N465500,E0073000,510,,");

    // A folder that already ends in a backslash must not get a second one. The label shows the
    // chosen path even when the file cannot be read.
    files.setFolder("C:\\lists\\");
    click("missing.tml");
    EXPECT_EQ(label.text(), "C:\\lists\\missing.tml");
    EXPECT_EQ(sim.t.messages.last().text, "The file C:\\lists\\missing.tml cannot be read!");
}

// Airport lists and station names edited on Linux (LF alone), with lone CRs or a mix of
// line ends list the same lines as CR LF files; a list saved again is written with CR LF.
TEST_F(AirportListsTest, EveryLineEndListsTheSameLines)
{
    const Lines tml{"Zurich,N472800,E0083300,432,128.50,160", "", "end", "Bern,N465500,E0073000,510,,"};
    const Lines stations{"[ICAO]", "EDDF=Frankfurt Main", "KJFK=New York Kennedy", "eGLL=Heathrow"};
    files.setFolder("C:\\lists");
    for (const auto ends : TestSupport::kEveryLineEnd) {
        SCOPED_TRACE(TestSupport::lineEndsName(ends));
        sim.t.driveC.write("lists/Alps.tml", TestSupport::withLineEnds(tml, ends));
        click("Alps.tml");
        EXPECT_EQ(list.lines(), (Lines{"Bern,N465500,E0073000,510,,", "Zurich,N472800,E0083300,432,128.50,160"}));
        // Saves to the path that the click put in the label. This must come before the station
        // names are listed, because they replace the airport lines. The "end" from the middle of
        // the input is dropped and a single one is written last.
        saveAirportListFile(sim.t, list, label);
        EXPECT_EQ(TestSupport::fileText(sim.t.driveC / "lists/Alps.tml"),
                  TestSupport::crlf({"Bern,N465500,E0073000,510,,", "Zurich,N472800,E0083300,432,128.50,160", "end"}));

        names(TestSupport::withLineEnds(stations, ends));
        listAirportsByIcao(state, sim.t, list, addToList);
        EXPECT_EQ(list.lines(), (Lines{"EDDF=Frankfurt Main", "eGLL=Heathrow", "KJFK=New York Kennedy"}));
        listAirportsByName(state, sim.t, list, addToList);
        EXPECT_EQ(list.lines(), (Lines{"Frankfurt Main, (EDDF)", "Heathrow, (eGLL)", "New York Kennedy, (KJFK)"}));
    }
    EXPECT_EQ(sim.t.messages.shown().size(), 4u); // the four "TML-file written to" notes
}

// A line is tested as it will be listed and saved, without its control characters: one
// that then reads "end" or nothing is not listed, so a saved list reads back as itself.
TEST_F(AirportListsTest, LinesAreTestedWithoutTheirControlCharacters)
{
    // Without their control characters the second line reads "end" and the third is empty; \x7f
    // counts as a control character too. A hex escape takes in all hex digits that follow it, so
    // the letter after \x01 must not be one of a to f.
    sim.t.driveC.write("lists/odd.tml",
                       std::string(
                           "Zurich,N472800,E0083300,432,,\r\ne\x01nd\r\n\x02\r\nBern\x7f,N465500,E0073000,510,,\r\n"));
    files.setFolder("C:\\lists");
    click("odd.tml");
    const Lines loaded{"Bern,N465500,E0073000,510,,", "Zurich,N472800,E0083300,432,,"};
    EXPECT_EQ(list.lines(), loaded);
    // The saved file replaces odd.tml, so the second click reads what the save wrote.
    saveAirportListFile(sim.t, list, label);
    click("odd.tml");
    EXPECT_EQ(list.lines(), loaded);
}

TEST_F(AirportListsTest, SavesEveryNonEmptyLineBesideTheShownFile)
{
    sim.t.driveC.write("scenery/Airports.BGL", std::string("x"));
    // The saved name comes from the shown one with its extension changed: Airports.BGL gives
    // Airports.tml in the same folder.
    label.setText("C:\\scenery\\Airports.BGL");
    list.addLine(""); // an empty line sorts first
    list.addLine("Zurich,N472800,E0083300,432,128.50,160");
    list.addLine("Bern,N465500,E0073000,510,,");
    saveAirportListFile(sim.t, list, label);
    EXPECT_EQ(TestSupport::fileText(sim.t.driveC / "scenery/Airports.tml"),
              TestSupport::crlf({"Bern,N465500,E0073000,510,,", "Zurich,N472800,E0083300,432,128.50,160", "end"}));
    EXPECT_EQ(sim.t.messages.last().text, "TML-file written to C:\\scenery\\Airports.tml");
    EXPECT_EQ(sim.t.messages.last().title, "");
    EXPECT_EQ(sim.t.messages.last().icon, Platform::MessageIcon::Information);

    // Loading the file again and saving rewrites the same file.
    files.setFolder("C:\\scenery");
    // The label now ends in .tml already, so the save goes to the file just loaded. Loading leaves
    // out "end", so saving again does not double it.
    click("Airports.tml");
    saveAirportListFile(sim.t, list, label);
    EXPECT_EQ(TestSupport::fileText(sim.t.driveC / "scenery/Airports.tml"),
              TestSupport::crlf({"Bern,N465500,E0073000,510,,", "Zurich,N472800,E0083300,432,128.50,160", "end"}));
}

TEST_F(AirportListsTest, SavesLongListsWhole)
{
    // Starting at 100000 gives each name six digits, so text order equals number order and A120004
    // comes last.
    for (int i = 0; i < 20005; ++i)
        list.addLine("A" + std::to_string(100000 + i) + ",N000000,E0000000,0,,");
    label.setText("C:\\big.tml");
    saveAirportListFile(sim.t, list, label);
    const auto text = TestSupport::fileText(sim.t.driveC / "big.tml");
    // 20005 airport lines and the closing "end" make 20006 line ends.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20006);
    EXPECT_TRUE(text.ends_with("A120004,N000000,E0000000,0,,\r\nend\r\n"));
}

TEST_F(AirportListsTest, SavingWithoutAShownFileWritesNothing)
{
    // The label is left unset, so there is no path to derive a file name from. The list has a
    // line, so an empty list cannot be the reason that nothing is written.
    list.addLine("Bern,N465500,E0073000,510,,");
    saveAirportListFile(sim.t, list, label);
    ASSERT_EQ(sim.t.messages.shown().size(), 1u);
    EXPECT_NE(sim.t.messages.last().text.find("no airport file shown"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(sim.t.driveC.path()));
}

} // namespace
} // namespace Airports
