/*
 * Tests the airport name search and the lookup of a station's name in a database of 30-byte
 * records. A fixture writes a small database into the program folder; a click then types a text,
 * runs one search and gives back the result or notes the end-of-file message. The search position
 * lives in the state between clicks, so the order of clicks within a test matters. The lookup by
 * station code needs no window and is tested on records in memory and on the shipped database.
 */
#include "realweather/AirportNameDatabase.h"

#include "state/ProgramState.h"
#include "platform/Files.h"
#include "realweather/RealWeatherPorts.h"
#include "tests/common/TestServices.h"
#include "tests/realweather/RealWeatherTestSupport.h"
#include "tests/common/RealWeatherFakes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using RealWeather::FakeAirportSearch;

// The extra text stands behind the name: the search sees it, but a shown result leaves it out.
std::string record(const std::string& code, const std::string& name, const std::string& extra = "")
{
    return RealWeatherTest::nameRecord(code, name, extra);
}

// GoogleTest makes a new fixture for each test, so no test inherits the search position, the typed
// text or the messages of another.
class AirportSearchTest : public ::testing::Test {
protected:
    TestSupport::TestServices t;
    State::ProgramState state;
    FakeAirportSearch window;

    // The name must match the file that writeDatabase writes, or the search would find no records.
    void SetUp() override { state.fileSelection.airportDatabaseName = "airporta.tmd"; }

    void writeDatabase(const std::vector<std::string>& records)
    {
        std::string bytes;
        // Nothing is put between the records, because the reader counts off 30 bytes for each; a
        // line break would shift those that follow.
        for (const auto& r : records)
            bytes += r;
        t.programDir.write("airporta.tmd", bytes);
    }

    // One click: the result shown, or "" when the end-of-file message came.
    std::string click(const std::string& text)
    {
        window.type(text);
        // At the end of the file the old result stays in the window, so only the message count
        // tells a new hit from a miss.
        const auto before = t.messages.shown().size();
        RealWeather::searchAirportName(state, t, window);
        return t.messages.shown().size() > before ? std::string() : window.result();
    }
};

TEST_F(AirportSearchTest, EmptyTextShowsTheRecordsInFileOrderThenStartsAgain)
{
    writeDatabase({record("EDDF", "Frankfurt Main"), record("EDDM", "Munich"), record("EGLL", "London Heathrow")});
    EXPECT_EQ(click(""), "EDDF - Frankfurt Main     ");
    EXPECT_EQ(window.caption(), "Next");
    EXPECT_EQ(click(""), "EDDM - Munich             ");
    EXPECT_EQ(click(""), "EGLL - London Heathrow    ");
    // Counts the records before the hit: EDDF and EDDM were passed to reach EGLL.
    EXPECT_EQ(state.fileSelection.searchRecordsPassed, 2);

    EXPECT_EQ(click(""), "");
    const auto& shown = t.messages.last();
    EXPECT_EQ(shown.text, "No more airports with that search string!");
    EXPECT_EQ(shown.title, "");
    EXPECT_EQ(shown.icon, Platform::MessageIcon::Exclamation);
    EXPECT_EQ(window.caption(), "Search");
    EXPECT_EQ(window.result(), "EGLL - London Heathrow    "); // the last result stays shown
    // Back at 0, the next click can find EDDF again.
    EXPECT_EQ(state.fileSelection.searchRecordsPassed, 0);
    EXPECT_EQ(state.fileSelection.lastSearchResult, "");

    EXPECT_EQ(click(""), "EDDF - Frankfurt Main     ");
}

TEST_F(AirportSearchTest, SearchIgnoresCaseAndSeesCharacters24To30)
{
    writeDatabase({record("EDDF", "Frankfurt Main", " DE"), record("EGLL", "London Heathrow", " GB"),
                   record("LFPG", "Paris De Gaulle", " FR")});
    EXPECT_EQ(click("heath"), "EGLL - London Heathrow    ");
    EXPECT_EQ(click("heath"), "");
    // The miss before this set the search back to the start. The shown form "EDDF - Frankfurt"
    // also holds " fr" but is not the hit, so the record itself is searched, not the shown text.
    EXPECT_EQ(click(" fr"), "LFPG - Paris De Gaulle    "); // found by its country, not by its name
}

TEST_F(AirportSearchTest, ChangingTheTextGoesOnFromTheLastResult)
{
    writeDatabase({record("EDDF", "Frankfurt Main"), record("EDDM", "Munich"), record("EDDH", "Hamburg"),
                   record("EDDK", "Cologne Bonn")});
    // One record is passed here, and a new text does not reset that. EDDM holds "EDD" too, but is
    // skipped as the result already shown.
    EXPECT_EQ(click("EDDM"), "EDDM - Munich             ");
    // Frankfurt lies before the last result: it is found only after the end-of-file message.
    EXPECT_EQ(click("EDD"), "EDDH - Hamburg            ");
    EXPECT_EQ(click("EDD"), "EDDK - Cologne Bonn       ");
    EXPECT_EQ(click("EDD"), "");
    EXPECT_EQ(click("EDD"), "EDDF - Frankfurt Main     ");
}

TEST_F(AirportSearchTest, ARecordEqualToTheLastResultIsPassedOver)
{
    // The first two differ only behind the name, so both show the same text and the second is
    // skipped.
    writeDatabase({record("EDDF", "Frankfurt Main"), record("EDDF", "Frankfurt Main", " X"), record("EDDM", "Munich")});
    EXPECT_EQ(click("EDD"), "EDDF - Frankfurt Main     ");
    EXPECT_EQ(click("EDD"), "EDDM - Munich             ");
}

TEST_F(AirportSearchTest, MissingDatabaseReadsAsEmptyAndIsNotCreated)
{
    EXPECT_EQ(click("EDDF"), "");
    EXPECT_EQ(window.caption(), "Search");
    EXPECT_EQ(click(""), "");
    EXPECT_EQ(t.messages.shown().size(), 2u);
    EXPECT_FALSE(Platform::isRegularFile(t.programDir / "airporta.tmd"));
}

TEST_F(AirportSearchTest, ATrailingPartialRecordIsNoRecord)
{
    // The file has 40 bytes: one whole record and a piece of 10, which is dropped and so cannot be
    // found.
    t.programDir.write("airporta.tmd", record("EDDF", "Frankfurt Main") + "EDDMMunich");
    EXPECT_EQ(RealWeather::readAirportNameRecords(t.programDir / "airporta.tmd").size(), 1u);
    EXPECT_EQ(click("Munich"), "");
}

TEST(AirportNames, StationNameByFourLetterOrSaCode)
{
    const std::vector<std::string> records{record("EBOS", "Ostend"), record("KBOS", "Boston Logan"),
                                           record("EDDF", "Frankfurt Main")};
    EXPECT_EQ(RealWeather::stationNameText(records, "eddf", false), "EDDF - Frankfurt Main     ");
    // With true, three letters are compared with the end of the station code. EBOS and KBOS both
    // fit BOS, and the first in the list wins.
    EXPECT_EQ(RealWeather::stationNameText(records, "BOS", true), "EBOS - Ostend             ");
    EXPECT_EQ(RealWeather::stationNameText(records, "KJFK", false), "? ? ? (Airport name not in TORMEL database...) ");
    EXPECT_EQ(RealWeather::stationNameText({}, "EDDF", false), "? ? ? (Airport name not in TORMEL database...) ");
}

TEST(AirportNames, ShippedDatabaseIsWellFormed)
{
    const std::string file = std::string(TORMEL_SOURCE_DIR) + "/data/airporta.tmd";
    const auto bytes = Platform::readFileBytes(file);
    // Ends the test if the file cannot be read, since the next line looks inside the optional.
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size() % 30, 0u);
    const auto records = RealWeather::readAirportNameRecords(file);
    EXPECT_GT(records.size(), 1000u);

    std::set<std::string> codes;
    std::set<char> regions;
    for (const auto& r : records) {
        const std::string code = r.substr(0, 4);
        // The second part of insert's result is false for a code already in the set, so a
        // duplicate fails and is named.
        EXPECT_TRUE(codes.insert(code).second) << code;
        for (char c : code)
            EXPECT_TRUE(c >= 'A' && c <= 'Z') << r;
        // Index 4 is the first character of the name; a blank there would mean a missing or
        // shifted name.
        EXPECT_NE(r[4], ' ') << r;
        regions.insert(code[0]);
    }
    // Every continent: Europe, Africa, Asia, the Americas, Oceania, Antarctica.
    for (const char* code : {"EDDF", "EGLL", "LFPG", "EHAM", "FACT", "HKJK", "RJTT", "VHHH", "KJFK", "KLAX", "SBGR",
                             "YSSY", "NZAA", "NZSP"})
        EXPECT_TRUE(codes.count(code)) << code;
    // The first match wins, so no other code ending in BOS may stand before KBOS in the file.
    EXPECT_EQ(RealWeather::stationNameText(records, "BOS", true), "KBOS - Boston Logan       ");
    EXPECT_EQ(RealWeather::stationNameText(records, "DCA", true), "KDCA - Washington National");
}

} // namespace
