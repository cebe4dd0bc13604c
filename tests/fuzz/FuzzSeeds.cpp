/*
 * Builds the starting inputs for the fuzz targets, each a byte string in the layout its target
 * takes apart. A caller passes a target's name to seeds(), which picks the matching builder and
 * returns a fresh vector. The builders render fixtures or settings lines to bytes, cut shipped
 * data files to a limit, or put choice bytes in front of a payload. Nothing is kept between calls,
 * so they may run in any order. What ties this code to the targets is the byte layout: when a
 * target reads its input differently, its builder has to follow.
 */
#include "tests/fuzz/FuzzTargets.h"

#include "platform/Files.h"
#include "standin/fixtures/AirportListFixture.h"
#include "standin/fixtures/FlightFileFixture.h"
#include "standin/fixtures/FlightPlanFixture.h"
#include "standin/fixtures/ReportFileFixture.h"
#include "standin/fixtures/SceneryFixture.h"
#include "standin/fixtures/StationListFixture.h"
#include "standin/fixtures/StationNamesFixture.h"
#include "state/Settings.h"
#include "state/SettingsFile.h"

#include <cstring>
#include <filesystem>
#include <initializer_list>

namespace Fuzz {

namespace {

using Seed = std::vector<std::uint8_t>;

Seed ofText(const std::string& text)
{
    // The iterator pair selects the range constructor: one byte per character and no terminating
    // zero. Characters above 0x7F keep their bit pattern, so "\xFC" becomes 252.
    return {text.begin(), text.end()};
}

// The shipped data files, where the build has its source folder.
Seed shipped(const char* name, std::size_t limit)
{
#ifdef TORMEL_SOURCE_DIR
    // A file that cannot be read becomes an empty seed, so the builders still return a list of the
    // same length.
    auto bytes = Platform::readFileBytes(std::filesystem::path(TORMEL_SOURCE_DIR) / "data" / name).value_or(Seed{});
    if (bytes.size() > limit)
        bytes.resize(limit);
    return bytes;
#else
    static_cast<void>(name);
    static_cast<void>(limit);
    return {};
#endif
}

std::vector<Seed> stationListSeeds()
{
    // Records from record 1 on, behind the choice byte 0 (over a full list) or 1 (alone).
    const auto list = Fixtures::demoStationList();
    Seed over = {0};
    // Records are 16 bytes: this takes records 1 to 8, bytes 16 to 143. The target copies the
    // payload to offset 16 of its own full list, so each record lands where it came from. The
    // fixture must hold at least the 192 bytes that the 12 records below need.
    over.insert(over.end(), list.begin() + 16, list.begin() + 16 + 16 * 8);
    Seed alone = {1};
    alone.insert(alone.end(), list.begin(), list.begin() + 16 * 12);
    // Each of the five operations over the full list.
    std::vector<Seed> all = {alone};
    for (std::uint8_t operation = 0; operation < 5; ++operation) {
        all.push_back(over);
        // The target takes bit 0 as "whole file" and the bits above it as the operation. Shifting
        // by one gives 0, 2, 4, 6 and 8, so bit 0 stays clear; 8, for example, decodes to (8 >> 1)
        // % 5 = 4.
        all.back()[0] = static_cast<std::uint8_t>(operation << 1);
    }
    return all;
}

std::vector<Seed> sceneryNamesSeeds()
{
    return {ofText(Fixtures::stationNamesText({{"EDDF", "Frankfurt Main"}, {"LSZH", "Zurich"}, {"KJFK", "New York"}}))};
}

std::vector<Seed> scenerySeeds()
{
    const Fixtures::GenericAirport zurich{"Zurich Kloten", Fixtures::genericLatitudeUnits(47.458),
                                          Fixtures::longitudeUnits(8.548), 432 * 256, -16384};
    Fixtures::DirectoryAirport frankfurt;
    frankfurt.name = "Frankfurt Main";
    frankfurt.code = "EDDF";
    frankfurt.latitude = Fixtures::directoryLatitudeUnits(50.033);
    frankfurt.longitude = Fixtures::longitudeUnits(8.57);
    frankfurt.elevation = 111;
    return {Fixtures::demoSceneryFile(), Fixtures::genericSceneryFile({zurich, zurich}),
            Fixtures::airportDirectoryFile({frankfurt, frankfurt})};
}

std::vector<Seed> airportListSeeds()
{
    return {ofText(
        Fixtures::airportListFileText({"Frankfurt Main,N500200,E0083414,111,,",
                                       "Zurich Kloten,N472753,E0083257,432,128.50,280", "end", "After,N0,E0,0,,"}))};
}

std::vector<Seed> flightFileSeeds()
{
    return {ofText(Fixtures::FlightFileFixture().text())};
}

std::vector<Seed> flightPlanSeeds()
{
    Fixtures::FlightPlanFixture south("Southern plan");
    // Negative degrees put every waypoint south and west. Three waypoints are the most for which
    // the target also runs the weather creation; with a fourth it stops after checking the lines.
    south.add({"SCEL", -33.39, -70.79, 1555}).add({"SAEZ", -34.82, -58.54, 20000}).add({"SBGR", -23.43, -46.47, 2459});
    return {ofText(Fixtures::demoFlightPlan().text()), ofText(south.text())};
}

State::Settings settingsFromSeeds()
{
    State::Settings s;
    s.timeOfDaySetting = "a";
    s.seasonSetting = "f";
    s.cloudsSetting = "d";
    s.sceneryDrive = "c:";
    s.sceneryPath = "C:\\FS2000\\Scenery";
    s.weatherChangeMinutes = State::Value("10");
    s.barometerChange = State::Value("1");
    s.minimumVisibility = State::Value(1234.5);
    s.simulatorFolder = "C:\\FS2000";
    s.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
    s.visibilityTopsLayer = State::Value("0");
    return s;
}

std::vector<Seed> settingsSeeds()
{
    std::string text;
    for (const auto& line : State::settingsFileLines(settingsFromSeeds()))
        text += line + "\r\n";
    return {ofText(text)};
}

std::vector<Seed> helpSeeds()
{
    // The target reads the topic from the first two characters, so "2 " gives 2 and "12" gives 12.
    return {ofText("1 TORMEL 2000\r\n1\xFC first row\r\n2 Airports\r\n12 Live weather\r\n"), shipped("hie.lfe", 4000)};
}

std::vector<Seed> airportNameSeeds()
{
    // The target takes bytes 0 to 3 as the key and 4 to 6 as the search text, here "EDDF" and
    // "Fra". The limit of 30 * 40 bytes cuts the shipped file after 40 whole records.
    return {ofText("EDDFFrankfurt Main           LSZHZurich Kloten            "), shipped("airporta.tmd", 30 * 40)};
}

std::vector<Seed> reportSeeds()
{
    return {ofText(Fixtures::saReportFile()),
            ofText(Fixtures::metarNoTimeGroupFile()),
            ofText(Fixtures::metarTimeFirstFile()),
            ofText(Fixtures::metarStandardPage()),
            ofText(Fixtures::metarStandardDatedFile()),
            ofText(Fixtures::reportFileText(Fixtures::metarStandardLines(), Fixtures::ReportLineEnds::LfOnly))};
}

// Two 0x1e bytes stand between pieces, none before the first or after the last: pieces of 1 and 3
// bytes give 6 bytes. An empty piece still keeps its place. Nothing is escaped, so a piece must
// not contain that pair itself.
Seed joined(const std::vector<Seed>& pieces)
{
    Seed all;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            all.push_back(0x1e);
            all.push_back(0x1e);
        }
        all.insert(all.end(), pieces[i].begin(), pieces[i].end());
    }
    return all;
}

// Copies each value's bit pattern in the machine's own byte order, four bytes apiece, so 12 values
// give 48 bytes. This relies on a four-byte float.
Seed floats(std::initializer_list<float> values)
{
    Seed bytes(values.size() * 4);
    std::size_t at = 0;
    for (const float v : values) {
        std::memcpy(bytes.data() + at, &v, 4);
        at += 4;
    }
    return bytes;
}

std::vector<Seed> worldBoxSeeds()
{
    // Stations inside, on the edges and outside of a northern and a southern box.
    Seed places = {0};
    const Seed north = floats({47.5f, 8.5f, 35.0f, 10.0f, 69.9f, 39.9f, 50.0f, 40.0f, 36.0f, 0.0f, 10.0f, 350.0f});
    places.insert(places.end(), north.begin(), north.end());
    Seed south = {3};
    const Seed southern = floats({-33.4f, 289.2f, -10.0f, 300.0f, -40.0f, 300.0f, -20.0f, 179.0f});
    south.insert(south.end(), southern.begin(), southern.end());
    // The last two texts test number reading: one leaves its third line empty, the other has a
    // leading blank, trailing letters, a fraction and a negative number.
    return {joined({ofText("35\n70\n0\n40"), places}), joined({ofText("10\n40\n30\n90"), south}),
            joined({ofText("35\n70\n\n40"), places}), joined({ofText(" 35abc\n70.5\n-1\n400"), places})};
}

std::vector<Seed> liveSeeds()
{
    // Settings, then per pass latitude, longitude, airspeed and the wait: on the globe, then
    // the values of no simulator and of failed exchanges, not a number and infinities.
    return {{0x05, 4,   5,  0,  120, 4,   5,    18,   130,  0,   1, 0, 60, 1,   1, 1, 200, 0xfe, 0xfe,
             0xfd, 120, 12, 13, 18,  255, 0xfc, 0xfd, 0xfe, 120, 6, 7, 3,  120, 8, 9, 19,  120},
            {0x0c, 10, 11, 17, 130, 14, 15, 2, 130, 16, 17, 21, 130, 22, 22, 22, 130}};
}

std::vector<Seed> setupSeeds()
{
    std::string settings;
    for (const auto& line : State::settingsFileLines(settingsFromSeeds()))
        settings += line + "\r\n";
    // Holds line ends, 0x1a and bytes above 0x7F, which a copy made in text mode could alter.
    const Seed module = {'M', 'Z', 0x90, 0, '\r', '\n', '\n', 0x1a, 0xff, 0xfe, 'd', 'l', 'l'};
    std::vector<Seed> all;
    // Only the first piece differs between the eight seeds; 3 | 4 is 7, and 24 combines 8 and 16.
    // The cast is needed because braces refuse to narrow an int to a byte.
    for (const int choices : {0, 1, 2, 3 | 4, 8, 16, 24, 32})
        all.push_back(joined({{static_cast<std::uint8_t>(choices)},
                              ofText(settings),
                              ofText("01English help\r\n01\xfc more\r\n"),
                              ofText("01Deutsche Hilfe\r\n"),
                              module}));
    return all;
}

std::vector<Seed> reportPickSeeds()
{
    std::vector<Seed> all;
    // Reuses every report seed unchanged behind the same four leading bytes, so a report form
    // added there also reaches this target.
    for (const Seed& file : reportSeeds()) {
        Seed s = {3, 0, 2, 0};
        s.insert(s.end(), file.begin(), file.end());
        all.push_back(s);
    }
    return all;
}

} // namespace

// The names must match the target table exactly. An unknown name gives an empty list rather than
// an error, and the seed writer then leaves that target's folder empty and still succeeds, so a
// new target needs a branch here.
std::vector<Seed> seeds(std::string_view name)
{
    if (name == "world_box")
        return worldBoxSeeds();
    if (name == "live_readings")
        return liveSeeds();
    if (name == "setup_install")
        return setupSeeds();
    if (name == "report_picks")
        return reportPickSeeds();
    if (name == "station_list")
        return stationListSeeds();
    if (name == "station_names")
        return sceneryNamesSeeds();
    if (name == "scenery")
        return scenerySeeds();
    if (name == "airport_lists")
        return airportListSeeds();
    if (name == "flight_file")
        return flightFileSeeds();
    if (name == "settings_file")
        return settingsSeeds();
    if (name == "help_text")
        return helpSeeds();
    if (name == "airport_names")
        return airportNameSeeds();
    if (name == "report_files")
        return reportSeeds();
    if (name == "flight_plan")
        return flightPlanSeeds();
    return {};
}

} // namespace Fuzz
