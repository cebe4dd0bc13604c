/*
 * Checks the code that patches a flight simulator's flight file, from a bare list of lines up to
 * the preparation for a whole run. The tests put a sample flight file on a fake drive C, set the
 * settings, clock and random draws, call a patch and read the file back. Program state links the
 * steps: the season, day and time functions leave their results there, and the date patch writes
 * them out, so they run before it. Failures show in two places, the false result and the recorded
 * messages. The last test pins the sample file's own layout, on which the other expectations rest.
 */
#include "state/ProgramState.h"
#include "platform/Files.h"
#include "standin/fixtures/FlightFileFixture.h"
#include "tests/common/LineEnds.h"
#include "tests/common/TestServices.h"
#include "weather/FlightFile.h"

#include <gtest/gtest.h>

using namespace Weather;
using Fixtures::FlightFileFixture;

namespace {

// The departure is held twice, as compact texts (hemisphere, degrees, minutes, seconds) and as
// separate digits. The two agree here, so a test that changes just the texts shows what the texts
// alone decide.
struct FlightFileTest : ::testing::Test {
    TestSupport::TestServices t;
    State::ProgramState state;

    FlightFileTest()
    {
        state.settings.simulatorFolder = "C:\\FS2000";
        auto& r = state.routeAirports;
        r.departureLatitudeText = "N073000";
        r.departureLongitudeText = "W0083015";
        r.latitudeDegrees = "07";
        r.latitudeMinutes = "30";
        r.latitudeSeconds = "00";
        r.longitudeDegrees = "008";
        r.longitudeMinutes = "30";
        r.longitudeSeconds = "15";
        r.departureElevation = "432";
    }

    std::filesystem::path flt() const { return t.driveC / "FS2000/Pilots/TORMEL.FLT"; }
    // ASSERT_TRUE needs a function returning void, and its failure ends this helper, not the test
    // that called it.
    void write(const FlightFileFixture& fixture) const { ASSERT_TRUE(fixture.writeTo(flt())); }
    std::vector<std::string> lines() const
    {
        // A file that cannot be read gives an empty list, so a test that indexes the result should
        // first have asserted that its patch succeeded.
        return Platform::readTextLines(flt()).value_or(std::vector<std::string>{});
    }
};

} // namespace

// With the header at index 0 and a window of 5, Latitude= at index 3 is replaced, while Altitude=
// at index 6, the sixth line after the header, is out of reach. The four empty lines after the
// first title fill its window (indexes 8 to 12), so the second [Main] at 13 and its title stay as
// they are.
TEST(FlightFileSections, KeysAreReplacedOnlyInTheWindowAfterTheFirstHeader)
{
    std::vector<std::string> lines = {
        "[Plane]",
        "Pitch=0",
        "Bank=0",
        "Latitude=old",
        "latitude=lower",
        "Heading=0",
        "Altitude=outside",
        "[Main]",
        "Title=first",
        "",
        "",
        "",
        "",
        "[Main]",
        "Title=second",
        "[Plane]",
        "Latitude=later section",
    };
    patchSectionLines(lines, "[Plane]", 5, {{"Latitude=", "Latitude=new"}, {"Altitude=", "Altitude=new"}});
    patchSectionLines(lines, "[Main]", 5, {{"Title=", "Title=TORMEL-weather"}});
    // A header that is not in the list changes nothing: no section is added and no other Title= is
    // touched.
    patchSectionLines(lines, "[Nowhere]", 5, {{"Title=", "Title=never"}});
    const std::vector<std::string> expected = {
        "[Plane]",
        "Pitch=0",
        "Bank=0",
        "Latitude=new",
        "latitude=lower",
        "Heading=0",
        "Altitude=outside",
        "[Main]",
        "Title=TORMEL-weather",
        "",
        "",
        "",
        "",
        "[Main]",
        "Title=second",
        "[Plane]",
        "Latitude=later section",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(FlightFileTest, PositionPatchWritesPlaneAndTowerAndKeepsEverythingElse)
{
    FlightFileFixture fixture;
    write(fixture);
    ASSERT_TRUE(patchFlightPosition(state, t));

    FlightFileFixture expected;
    for (const char* header : {"[Plane]", "[Tower]"}) {
        // The three position lines follow their header directly, in the order latitude, longitude,
        // altitude. Latitude degrees are padded to three digits like those of the longitude, so
        // "07" becomes N007.
        const std::size_t at = expected.find(header);
        expected.lines()[at + 1] = "Latitude=N007* 30' 00.0000\"";
        expected.lines()[at + 2] = "Longitude=W008* 30' 15.0000\"";
        expected.lines()[at + 3] = "Altitude=+000432.00";
    }
    // Comparing the whole text, not just the six patched lines, also catches a lost line, a
    // changed line end or an edit in another section.
    EXPECT_EQ(TestSupport::fileText(flt()), expected.text());
}

// A flight file saved with LF alone, lone CRs or a mix of line ends is patched line by
// line as the CR LF file is, and written back with CR LF.
TEST_F(FlightFileTest, EveryLineEndIsPatchedAndWrittenWithCrLf)
{
    FlightFileFixture expected;
    for (const char* header : {"[Plane]", "[Tower]"}) {
        const std::size_t at = expected.find(header);
        expected.lines()[at + 1] = "Latitude=N007* 30' 00.0000\"";
        expected.lines()[at + 2] = "Longitude=W008* 30' 15.0000\"";
        expected.lines()[at + 3] = "Altitude=+000432.00";
    }
    for (const auto ends : TestSupport::kEveryLineEnd) {
        SCOPED_TRACE(TestSupport::lineEndsName(ends));
        // The input is written anew in each round, since the patch before has already turned the
        // file into CR LF text with the new position.
        t.driveC.write("FS2000/Pilots/TORMEL.FLT", TestSupport::withLineEnds(FlightFileFixture().lines(), ends));
        ASSERT_TRUE(patchFlightPosition(state, t));
        EXPECT_EQ(TestSupport::fileText(flt()), expected.text());
    }
}

TEST_F(FlightFileTest, AltitudeLinesKeepTheirColumns)
{
    // The elevation may be a text, a number or empty. An empty value counts as 0 with a plus sign,
    // a negative one moves its sign to the front of the padding, and 1250.25 loses its fraction.
    const std::pair<State::Value, const char*> cases[] = {
        {State::Value("432"), "Altitude=+000432.00"},
        {State::Value(-12), "Altitude=-000012.00"},
        {State::Value(), "Altitude=+000000.00"},
        {State::Value(1250.25), "Altitude=+001250.00"},
    };
    for (const auto& [elevation, line] : cases) {
        state.routeAirports.departureElevation = elevation;
        const auto keys = departurePositionLines(state.routeAirports);
        ASSERT_TRUE(keys);
        EXPECT_EQ((*keys)[2].line, line);
        // "Altitude=" takes indexes 0 to 8 and the sign index 9, so the six digits start at index
        // 10. A sign or blank among them would break a reader that goes by columns.
        EXPECT_EQ((*keys)[2].line.substr(10, 6).find_first_not_of("0123456789"), std::string::npos);
    }
}

// Besides empty texts, the pairs are a latitude one digit short, an unknown hemisphere letter, a
// letter among the digits and a blank among the digits. Having no usable position is no failure:
// the patch returns true, shows no message and leaves the file byte for byte.
TEST_F(FlightFileTest, NoPositionTextsLeaveThePositionLinesAlone)
{
    write(FlightFileFixture());
    const std::string before = TestSupport::fileText(flt());
    for (auto texts : {std::pair<std::string, std::string>{"", ""},
                       {"N47300", "E0083000"},
                       {"N473000", "X0083000"},
                       {"N47a000", "E0083000"},
                       {"N473000", "E008 000"}}) {
        state.routeAirports.departureLatitudeText = texts.first;
        state.routeAirports.departureLongitudeText = texts.second;
        EXPECT_TRUE(patchFlightPosition(state, t));
        EXPECT_EQ(TestSupport::fileText(flt()), before);
    }
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(FlightFileTest, AMissingFlightFileIsReportedAndNotCreated)
{
    EXPECT_FALSE(patchFlightTitle(state, t));
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text,
              "TORMEL cannot read the flight file C:\\FS2000\\pilots\\tormel.flt. It was left as it was.");
    EXPECT_EQ(t.messages.last().icon, Platform::MessageIcon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(t.driveC / "FS2000/pilots/tormel.flt"));

    // The run reports it once and still chooses the flight's date and time.
    t.messages.clear();
    // A run makes several patches, each of which would meet the missing file, yet the user sees
    // one message. The year is still set from the clock because the weather needs a date even
    // without a flight file.
    EXPECT_FALSE(prepareFlightFileForRun(state, t));
    EXPECT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(state.placeWeather.currentYear, 2000);
}

TEST_F(FlightFileTest, EveryLineOfALongFileIsKept)
{
    FlightFileFixture fixture;
    // Thousands of extra keys would expose a fixed limit on the number of lines. The second [Main]
    // at the end shows that patching stops at the first section even in a long file.
    for (int i = 0; i < 9500; ++i)
        fixture.lines().push_back("Key" + std::to_string(i) + "=" + std::to_string(i));
    fixture.lines().push_back("[Main]"); // a later section with the same header
    fixture.lines().push_back("Title=kept");
    write(fixture);
    ASSERT_TRUE(patchFlightTitle(state, t));
    const auto after = lines();
    ASSERT_EQ(after.size(), fixture.lines().size());
    EXPECT_EQ(after[1], "Title=TORMEL-weather");
    EXPECT_EQ(after.back(), "Title=kept");
    // The last two lines are the added header and title, so the third from the end is the last
    // numbered key.
    EXPECT_EQ(after[after.size() - 3], "Key9499=9499");
}

TEST_F(FlightFileTest, DescriptionNamesTheRouteWithoutControlCharacters)
{
    write(FlightFileFixture());
    // The tab and the \x01 are removed, not replaced by blanks, which joins the words to
    // "ZurichKloten". A control character left in could break the single Description= line.
    state.routeAirports.departureName = "Zurich\tKloten\x01";
    state.routeAirports.destinationName = "";
    // The last argument is the time as seconds since midnight and must agree with the hour, minute
    // and second before it: 9:05:07 is 32707.
    t.clock.set({2000, 6, 15, 9, 5, 7, 9 * 3600.0 + 5 * 60 + 7});
    ASSERT_TRUE(patchFlightTitle(state, t));
    const std::string description =
        "TORMEL 2000 (Version 1.1) flight file for FS 2000 created on 6/15/2000 at 09:05:07 ! This will be a flight "
        "from ZurichKloten to anywhere in the FS world. ONLY FOR FS 2000! Have a pleasant flight! ";
    EXPECT_EQ(state.placeWeather.flightFileDescription, description);
    EXPECT_EQ(lines()[2], "Description=" + description);

    state.routeAirports.departureName = "";
    state.routeAirports.destinationName = "Geneva";
    // Searching up to ". ONLY" shows that the destination name is followed directly by the end of
    // its sentence. An empty departure reads as "the current position".
    EXPECT_NE(flightDescription(state.routeAirports, t.clock.now()).find("from the current position to Geneva. ONLY"),
              std::string::npos);
}

TEST_F(FlightFileTest, DateTimeAndSeasonLines)
{
    write(FlightFileFixture());
    state.settings.seasonSetting = "f";
    state.settings.timeOfDaySetting = "c";
    t.clock.set({2004, 3, 1, 14, 45, 30, 14 * 3600.0 + 45 * 60 + 30});
    // The order matters: the system date gives a season and day first, the setting may then
    // replace them, and the patch writes what is left in the state. 1 March 2004 is day 31 + 29 +
    // 1 = 61 because 2004 is a leap year; in 2003 the same date is day 60.
    seasonFromSystemDate(state, t);
    chooseSeasonAndDay(state, t);
    chooseFlightTime(state, t);
    ASSERT_TRUE(patchFlightDateTime(state, t));
    const auto after = lines();
    const std::size_t at = FlightFileFixture().find("[DateTimeSeason]");
    // The seconds line is 22 although the clock stands at 30, so it does not follow the clock.
    const std::vector<std::string> expected = {"Season=Spring", "Year=2004",  "Day=61",
                                               "Hours=14",      "Minutes=45", "Seconds=22"};
    EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                       after.begin() + static_cast<std::ptrdiff_t>(at) + 7),
              expected);

    t.clock.set({2003, 3, 1, 0, 0, 0, 0});
    seasonFromSystemDate(state, t);
    EXPECT_EQ(state.placeWeather.dayOfYear, 60);
}

TEST_F(FlightFileTest, SeasonAndDayFromTheSetting)
{
    struct Case {
        const char* setting;
        double r;
        const char* season;
        int day;
    };
    const Case cases[] = {
        {"a", 0.0, "Winter", 1},      {"a", 0.9999, "Winter", 58}, {"b", 0.0, "Spring", 58},
        {"c", 0.9999, "Summer", 238}, {"d", 0.0, "Autumn", 240},   {"e", 0.9999, "Autumn", 329},
    };
    for (const auto& c : cases) {
        // New services for each case keep a draw left over from one case out of the next.
        TestSupport::TestServices fresh;
        state.settings.seasonSetting = c.setting;
        fresh.random.push(c.r);
        // This call sets the season from the clock, and chooseSeasonAndDay then overrides it when
        // the setting has a letter. Winter's highest day and spring's lowest are both 58.
        seasonFromSystemDate(state, fresh);
        chooseSeasonAndDay(state, fresh);
        EXPECT_EQ(state.placeWeather.seasonName, c.season) << c.setting;
        EXPECT_EQ(state.placeWeather.dayOfYear, c.day) << c.setting;
        EXPECT_EQ(state.placeWeather.currentYear, 2000);
    }
    // No letter: the system date's season (June: Summer) with a drawn day.
    state.settings.seasonSetting = "";
    t.random.push(0.0);
    seasonFromSystemDate(state, t);
    chooseSeasonAndDay(state, t);
    EXPECT_EQ(state.placeWeather.seasonName, "Summer");
    EXPECT_EQ(state.placeWeather.dayOfYear, 149);
}

TEST_F(FlightFileTest, FlightTimeFromTheSetting)
{
    struct Case {
        const char* setting;
        double r;
        double hour;
        double minute;
    };
    // Each r puts hour and minute at the same end of their ranges: with "a", 0.0 gives 6:00 and
    // 0.9999 gives 17:58.
    const Case cases[] = {
        {"a", 0.0, 6, 0}, {"a", 0.9999, 17, 58}, {"b", 0.9999, 22, 58}, {"d", 0.0, 3, 0}, {"", 0.9999, 21, 58},
    };
    for (const auto& c : cases) {
        state.settings.timeOfDaySetting = c.setting;
        t.random.push(c.r);
        chooseFlightTime(state, t);
        EXPECT_DOUBLE_EQ(state.placeWeather.flightHour, c.hour) << c.setting;
        EXPECT_DOUBLE_EQ(state.placeWeather.flightMinute, c.minute) << c.setting;
    }
    state.settings.timeOfDaySetting = "e";
    t.clock.setTime(14, 45, 30);
    chooseFlightTime(state, t);
    // Setting "e" keeps fractions of the clock time: 30 seconds make the minute 45.5, and 14 +
    // 45.5 / 60 is 14.758333.
    EXPECT_NEAR(state.placeWeather.flightHour, 14.758333, 1e-5);
    EXPECT_NEAR(state.placeWeather.flightMinute, 45.5, 1e-6);
}

TEST_F(FlightFileTest, AirportSettingCKeepsTheAircraftWhereTheFileHasIt)
{
    write(FlightFileFixture());
    state.settings.airportSourceSetting = "c";
    state.settings.seasonSetting = "a";
    ASSERT_TRUE(prepareFlightFileForRun(state, t));
    const auto after = lines();
    const FlightFileFixture original;
    for (const char* header : {"[Plane]", "[Tower]"}) {
        const std::size_t at = original.find(header);
        // Four lines are compared for each section, the header and its three position lines. The
        // title and season below are still patched, so setting "c" holds back just the position.
        for (std::size_t i = at; i < at + 4; ++i)
            EXPECT_EQ(after[i], original.lines()[i]);
    }
    EXPECT_EQ(after[1], "Title=TORMEL-weather");
    EXPECT_EQ(after[original.find("[DateTimeSeason]") + 1], "Season=Winter");

    state.settings.airportSourceSetting = "b";
    ASSERT_TRUE(prepareFlightFileForRun(state, t));
    EXPECT_EQ(lines()[original.find("[Plane]") + 1], "Latitude=N007* 30' 00.0000\"");
}

TEST(FlightFileFixtureTest, IsCrLfTextWithThePositionColumnsTheReaderUses)
{
    const FlightFileFixture fixture;
    const std::string text = fixture.text();
    EXPECT_TRUE(text.ends_with("Fuel=75.00\r\n"));
    // The first LF must directly follow the first CR. A text without line ends fails as well,
    // since npos + 1 wraps to 0 and is not npos.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    const std::string latitude = fixture.lines()[fixture.find("[Plane]") + 1];
    const std::string longitude = fixture.lines()[fixture.find("[Plane]") + 2];
    const std::string altitude = fixture.lines()[fixture.find("[Plane]") + 3];
    EXPECT_EQ(latitude.substr(9, 1), "N");     // column 10
    EXPECT_EQ(latitude.substr(10, 3), "047");  // columns 11 to 13
    EXPECT_EQ(latitude.substr(15, 2), "27");   // minutes, columns 16 and 17
    EXPECT_EQ(latitude.substr(19, 2), "30");   // seconds, columns 20 and 21
    // "Longitude=" is one character longer than "Latitude=", so every longitude column lies one
    // further right than its latitude counterpart.
    EXPECT_EQ(longitude.substr(10, 1), "E");   // column 11
    EXPECT_EQ(longitude.substr(11, 3), "008"); // columns 12 to 14
    EXPECT_EQ(longitude.substr(16, 2), "32");
    EXPECT_EQ(longitude.substr(20, 2), "56");
    EXPECT_EQ(altitude.substr(10, 6), "000432"); // columns 11 to 16
}
