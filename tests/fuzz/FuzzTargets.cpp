#include "tests/fuzz/FuzzTargets.h"

#include "tests/fuzz/FuzzSandbox.h"

#include "airports/AirportLists.h"
#include "airports/AirportRecord.h"
#include "airports/RouteDistance.h"
#include "airports/SceneryAirports.h"
#include "airports/StationSearches.h"
#include "app/HelpText.h"
#include "flightsetup/FlightFileDeparture.h"
#include "flightsetup/FlightPlan.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "realweather/AirportNameDatabase.h"
#include "realweather/ReportFiles.h"
#include "realweather/ReportImport.h"
#include "realweather/SourceFileChoice.h"
#include "standin/fixtures/StationListFixture.h"
#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "tests/common/AirportPortFakes.h"
#include "tests/common/NoticeFakes.h"
#include "tests/common/RealWeatherFakes.h"
#include "tests/common/TempDir.h"
#include "tests/common/TestServices.h"
#include "weather/FlightFile.h"
#include "weather/WeatherRecord.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <optional>

namespace Fuzz {

namespace {

namespace fs = std::filesystem;

bool hasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 32 || b == 127;
    });
}

bool isDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A position text: the letter, then 6 (latitude) or 7 (longitude) digits.
bool isPositionText(std::string_view text, char positive, char negative, std::size_t digitCount)
{
    return text.size() == digitCount + 1 && (text[0] == positive || text[0] == negative) && isDigits(text.substr(1));
}

// What every consumer of an airport record line relies on.
std::string checkAirportRecord(const std::string& line, std::string_view where)
{
    if (hasControlCharacter(line))
        return std::string(where) + ": control character in '" + line + "'";
    const auto f = Airports::splitAirportRecord(line);
    if (!isPositionText(f.latitude, 'N', 'S', 6) || !isPositionText(f.longitude, 'E', 'W', 7))
        return std::string(where) + ": position texts of '" + line + "'";
    if (std::count(line.begin(), line.end(), ',') < 5)
        return std::string(where) + ": fewer than six fields in '" + line + "'";
    return {};
}

// ---- the station list: a box search, the lookups by identifier -------------------------

std::string stationList(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    // The input's first byte chooses: the input as the whole file, or the input over the
    // records of a full demo list from record 1 on; and which one of the operations runs
    // (each reads the whole list).
    const std::uint8_t choice = input.empty() ? 0 : input[0];
    const bool whole = (choice & 1) != 0;
    const int operation = (choice >> 1) % 5;
    const auto payload = input.empty() ? input : input.subspan(1);
    Platform::Bytes file;
    if (whole) {
        file = bytesOf(payload);
    } else {
        file = demoStationListBytes();
        std::copy_n(payload.begin(), std::min(payload.size(), file.size() - 16), file.begin() + 16);
    }
    box.root.write("FS2000/weather/ICAO POS.BIN", file);
    auto state = freshState();
    const auto& services = box.services.services;

    // A centre near record 1 of the list as the airport window would give it.
    const int latDeg = payload.size() > 4 ? payload[4] % 90 : 47;
    const int lonDeg = payload.size() > 8 ? payload[8] % 180 : 8;
    auto& r = state.routeAirports;
    r.departureLatitudeText = std::string((latDeg & 1) ? "S" : "N") + "000000";
    r.departureLongitudeText = std::string((lonDeg & 1) ? "W" : "E") + "0000000";
    r.latitudeDegrees = std::to_string(latDeg);
    r.longitudeDegrees = std::to_string(lonDeg);
    r.latitudeMinutes = r.latitudeSeconds = r.longitudeMinutes = r.longitudeSeconds = "30";
    Airports::RecordingTextField code;
    if (operation == 0)
        static_cast<void>(Airports::findStationNearDeparture(state, services, &code));
    r.destinationLatitudeText = "N" + std::to_string(100 + latDeg).substr(1) + "3000";
    r.destinationLongitudeText = "E" + std::to_string(1000 + lonDeg).substr(1) + "3000";
    if (operation == 1)
        static_cast<void>(Airports::findStationNearDestination(state, services, nullptr));

    // The lookups by the code of record 1 (as an identifier list and as a report line).
    const std::string code1(textOf(payload.subspan(0, std::min<std::size_t>(4, payload.size()))));
    Airports::RecordingAirportList list;
    list.addLine(code1 + "=Somewhere");
    list.select(0);
    state.flightPlanLeg.airportSelectMode = 1;
    for (int realWeather = 0; realWeather <= 1; ++realWeather) {
        if (operation != 2 + realWeather)
            continue;
        state.runState.realWeatherMode = realWeather;
        Airports::RecordingReportList reports;
        reports.select(code1 + " 191250Z 24012KT");
        if (Airports::lookupDepartureByIcao(state, services, &list, &reports) == Airports::SearchOutcome::Found) {
            if (auto broken = checkAirportRecord(r.currentAirportRecord, "departure lookup"); !broken.empty())
                return broken;
            if (!std::isfinite(state.stationSearch.departureLatDecimal) ||
                !std::isfinite(state.stationSearch.departureLonDecimal) || !std::isfinite(r.groundElevation) ||
                !std::isfinite(r.departureElevation.number()))
                return "departure lookup: a position or elevation that is no number";
        }
    }
    if (operation == 4 && Airports::lookupDestinationByIcao(state, services, &list) == Airports::SearchOutcome::Found) {
        if (auto broken = checkAirportRecord(r.destinationRecord, "destination lookup"); !broken.empty())
            return broken;
    }
    return {};
}

// ---- the station names: both list forms -------------------------------------------------

std::string stationNames(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    box.write("FS2000/weather/ICAO NAME.CFG", input);
    auto state = freshState();
    const auto lines =
        Platform::readTextLines(box.root / "FS2000/weather/ICAO NAME.CFG").value_or(std::vector<std::string>{});
    // What the lists promise: every line but "[ICAO]", its control characters taken out;
    // the identifier form as it stands (code=name), the name form as the name from
    // character 6 on, ", (", the code of characters 1 to 4 and ")".
    std::vector<std::string> byCode;
    std::vector<std::string> byName;
    for (const auto& line : lines) {
        if (line == "[ICAO]")
            continue;
        const std::string clean = Platform::withoutControlCharacters(line);
        byCode.push_back(clean);
        byName.push_back((clean.size() > 5 ? clean.substr(5) : std::string()) + ", (" + clean.substr(0, 4) + ")");
    }
    std::sort(byCode.begin(), byCode.end());
    std::sort(byName.begin(), byName.end());
    for (int form = 1; form <= 2; ++form) {
        Airports::RecordingAirportList list;
        const Airports::RecordingCheckBox add(false);
        if (form == 1)
            Airports::listAirportsByIcao(state, box.services, list, add);
        else
            Airports::listAirportsByName(state, box.services, list, add);
        auto listed = list.lines();
        for (const auto& line : listed)
            if (hasControlCharacter(line))
                return "control character in a list line";
        std::sort(listed.begin(), listed.end());
        if (listed != (form == 1 ? byCode : byName))
            return std::string(form == 1 ? "the identifier form" : "the name form") + " lists " +
                   std::to_string(listed.size()) + " lines, not the file's " + std::to_string(byCode.size());
    }
    return {};
}

// ---- scenery files: one file alone (generic and directory), and the folder scan ---------

std::string checkSceneryLines(const Airports::RecordingAirportList& list, std::string_view where)
{
    for (const auto& line : list.lines()) {
        if (line == Airports::kNoAirportInformation)
            continue;
        if (auto broken = checkAirportRecord(line, where); !broken.empty())
            return broken;
    }
    return {};
}

std::string scenery(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    box.write("Scenery/airports.bgl", input);
    box.write("Scenery/afd.bgl", input);
    auto state = freshState();
    Airports::RecordingAirportList list;
    Airports::RecordingFileList files;
    Airports::RecordingTextField label;
    Airports::RecordingCheckBox add(false);
    Airports::RecordingCheckBox noHeading(!input.empty() && (input[0] & 1) != 0);
    Airports::AirportListControls controls{list, files, label, add, noHeading};
    State::RecordingWaitNotice wait;
    files.setFolder("C:\\Scenery");
    files.setEntries({"afd.bgl", "airports.bgl", "list.tml"});
    for (const char* name : {"airports.bgl", "afd.bgl"}) {
        files.click(name);
        Airports::loadAirportFile(state, box.services, controls, wait);
        if (auto broken = checkSceneryLines(list, name); !broken.empty())
            return broken;
        if (list.count() > 1801)
            return "more lines than the readers' limits";
    }
    Airports::listAllSceneryAirports(state, box.services, controls, wait);
    if (auto broken = checkSceneryLines(list, "folder scan"); !broken.empty())
        return broken;
    if (wait.visible())
        return "the wait notice stays open";
    return {};
}

// ---- airport list files: load, save, load again -----------------------------------------

std::string airportLists(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    box.write("Scenery/list.tml", input);
    auto state = freshState();
    Airports::RecordingAirportList list;
    Airports::RecordingFileList files;
    Airports::RecordingTextField label;
    Airports::RecordingCheckBox add(false);
    Airports::RecordingCheckBox noHeading(true);
    Airports::AirportListControls controls{list, files, label, add, noHeading};
    State::RecordingWaitNotice wait;
    files.setFolder("C:\\Scenery");
    files.click("list.tml");
    Airports::loadAirportFile(state, box.services, controls, wait);
    const auto loaded = list.lines();
    for (const auto& line : loaded)
        if (hasControlCharacter(line) || line.empty())
            return "an empty line or a control character in the list";
    Airports::saveAirportListFile(box.services, list, label);
    Airports::loadAirportFile(state, box.services, controls, wait);
    if (list.lines() != loaded)
        return "a saved list reads back as other lines (" + std::to_string(loaded.size()) + " then " +
               std::to_string(list.count()) + ")";
    return {};
}

// ---- the flight file: the aircraft position read, the patch passes ----------------------

// The lines a patch may replace: in the window of lines after the first line that begins
// with a section's header (5 lines, 10 for "[DateTimeSeason]"), each line that begins with
// one of the section's keys; `sections` names the sections the patch writes.
std::vector<std::string> patchableKeys(const std::vector<std::string>& lines,
                                       std::initializer_list<std::string_view> sections)
{
    struct Section {
        std::string_view header;
        std::size_t window;
        std::vector<std::string_view> keys;
    };
    static const Section kSections[] = {
        {"[Plane]", 5, {"Latitude=", "Longitude=", "Altitude="}},
        {"[Tower]", 5, {"Latitude=", "Longitude=", "Altitude="}},
        {"[Main]", 5, {"Title=", "Description="}},
        {"[DateTimeSeason]", 10, {"Day=", "Year=", "Hours=", "Minutes=", "Seconds=", "Season="}},
    };
    std::vector<std::string> keys(lines.size());
    for (const auto& section : kSections) {
        if (std::find(sections.begin(), sections.end(), section.header) == sections.end())
            continue;
        const auto first = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.starts_with(section.header); });
        if (first == lines.end())
            continue;
        const auto h = static_cast<std::size_t>(first - lines.begin());
        for (std::size_t i = h + 1; i <= h + section.window && i < lines.size(); ++i)
            for (const auto key : section.keys)
                if (lines[i].starts_with(key))
                    keys[i] = std::string(key);
    }
    return keys;
}

// Only the lines the patch names change, each into a line of its own key.
std::string checkPatchedLines(const std::vector<std::string>& before, const std::vector<std::string>& after,
                              std::initializer_list<std::string_view> sections, std::string_view what)
{
    if (after.size() != before.size())
        return std::string(what) + " has " + std::to_string(after.size()) + " lines, not " +
               std::to_string(before.size());
    const auto keys = patchableKeys(before, sections);
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i] && (keys[i].empty() || !after[i].starts_with(keys[i])))
            return "line " + std::to_string(i) + " of " + std::string(what) + " changed: '" + after[i] + "'";
    return {};
}

// The flight-file chooser: the chosen file copied into place as "tormel.flt" and retitled;
// the chosen file itself stays as it was, the copy keeps every line it had.
std::string flightFileChooser(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    const auto source = box.write("Flights/chosen.flt", input);
    auto state = freshState();
    state.runState.realWeatherMode = 0;
    RealWeather::FakeSourceFileDialog dialog;
    dialog.showFolder("C:\\Flights");
    RealWeather::initSourceFileDialog(state, dialog);
    RealWeather::classifyReportFile(state, box.services, dialog, "chosen.flt");
    const auto before = Platform::readTextLines(source).value_or(std::vector<std::string>{});
    if (RealWeather::confirmSourceFile(state, box.services, dialog) !=
        RealWeather::SourceFileConfirmed::FlightFileInPlace)
        return "the chosen flight file was not put in place";
    if (Platform::readFileBytes(source) != bytesOf(input))
        return "the chosen flight file changed";
    const auto copy = Platform::readTextLines(box.root / "Flights/tormel.flt").value_or(std::vector<std::string>{});
    return checkPatchedLines(before, copy, {"[Main]"}, "the copy");
}

std::string flightFile(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    const auto path = box.write("FS2000/pilots/tormel.flt", input);
    const auto before = Platform::readTextLines(path).value_or(std::vector<std::string>{});
    auto state = freshState();
    state.settings.timeOfDaySetting = "d";
    state.settings.seasonSetting = "e";
    // The departure from the aircraft position, the distance to a destination, then the
    // flight file patched for a run from that position.
    FlightSetup::depairbeic(state, box.services, nullptr);
    state.routeAirports.destinationLatitudeText = "N473000";
    state.routeAirports.destinationLongitudeText = "E0083000";
    Airports::entfernungsberechnung(state);
    static_cast<void>(Weather::prepareFlightFileForRun(state, box.services));
    const auto after = Platform::readTextLines(path).value_or(std::vector<std::string>{});
    if (!Platform::isRegularFile(path))
        return "the flight file is gone";
    if (auto broken = checkPatchedLines(before, after, {"[Plane]", "[Tower]", "[Main]", "[DateTimeSeason]"},
                                        "the patched file");
        !broken.empty())
        return broken;
    return flightFileChooser(input);
}

// ---- flight plans: the waypoint lines and the run over them -----------------------------

// A waypoint line by its rule: after the second comma a blank, the latitude letter and the
// number in two characters; the whole minutes the number in the two characters before the
// next point; after the next comma a blank, the longitude letter and the number in three
// characters, the minutes before the next point; the altitude the number in the six
// characters before the point after that. Lines that cannot be placed give nothing.
std::optional<FlightSetup::WaypointFields> waypointByRule(const std::string& line)
{
    if (!line.starts_with("waypoint."))
        return std::nullopt;
    const auto next = [&](char c, std::size_t after) {
        return after == std::string::npos ? std::string::npos : line.find(c, after + 1);
    };
    const std::size_t c1 = line.find(',');
    const std::size_t c2 = next(',', c1);
    const std::size_t d1 = next('.', c2);
    const std::size_t c3 = next(',', d1);
    const std::size_t d2 = next('.', c3);
    const std::size_t d3 = next('.', d2);
    if (d3 == std::string::npos)
        return std::nullopt;
    const auto piece = [&](std::size_t at, std::size_t length, bool before) -> std::optional<std::int64_t> {
        if (before ? at < length : at + length > line.size())
            return std::nullopt;
        return Platform::intFloor(Platform::numberAtStart(line.substr(before ? at - length : at, length)));
    };
    if (c2 + 2 >= line.size() || c3 + 2 >= line.size())
        return std::nullopt;
    const auto latDeg = piece(c2 + 3, 2, false);
    const auto latMin = piece(d1, 2, true);
    const auto lonDeg = piece(c3 + 3, 3, false);
    const auto lonMin = piece(d2, 2, true);
    const auto feet = piece(d3, 6, true);
    const char latLetter = line[c2 + 2];
    const char lonLetter = line[c3 + 2];
    if (!latDeg || !latMin || !lonDeg || !lonMin || !feet || (latLetter != 'N' && latLetter != 'S') ||
        (lonLetter != 'E' && lonLetter != 'W') || *latDeg < 0 || *latMin < 0 || *lonDeg < 0 || *lonMin < 0)
        return std::nullopt;
    FlightSetup::WaypointFields w;
    w.latitudeLetter = latLetter;
    w.latitudeDegrees = static_cast<int>(*latDeg);
    w.latitudeMinutes = static_cast<int>(*latMin);
    w.longitudeLetter = lonLetter;
    w.longitudeDegrees = static_cast<int>(*lonDeg);
    w.longitudeMinutes = static_cast<int>(*lonMin);
    w.altitudeFeet = static_cast<double>(*feet);
    return w;
}

class PlanPicker final : public FlightSetup::FlightPlanPickerPort {
public:
    void closeMainWindow() override {}
    std::string planText() const override { return "C:\\FS2000\\pilots\\route.pln"; }
    void closePicker() override {}
};

std::string flightPlan(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    box.write("FS2000/pilots/route.pln", input);
    box.root.write("FS2000/weather/ICAO POS.BIN", demoStationListBytes());
    auto state = freshState();
    state.settings.cloudsSetting = "c";
    const auto waypoints = FlightSetup::readFlightPlanWaypoints(textOf(input));
    for (const auto& w : waypoints) {
        if (auto broken = checkAirportRecord(FlightSetup::waypointRecord(w), "waypoint"); !broken.empty())
            return broken;
    }
    // Each line against the waypoint line's rule; the plan's waypoints are those of its
    // lines in file order, where the lines end alike for every reader (no lone LF).
    std::vector<FlightSetup::WaypointFields> expected;
    for (const auto& line : Platform::splitLines(textOf(input))) {
        const auto fields = waypointByRule(line);
        const auto read = FlightSetup::readWaypointLine(line);
        if (fields != read)
            return "the waypoint line '" + line + "' reads otherwise than its rule gives";
        if (read) {
            const auto record = FlightSetup::waypointRecord(*read);
            if (record.size() < 22 || record.substr(5, 7) != FlightSetup::waypointLatitudeText(*read) ||
                record.substr(13, 8) != FlightSetup::waypointLongitudeText(*read) || !record.starts_with("VOID,"))
                return "the waypoint record '" + record + "' has its position fields elsewhere";
            expected.push_back(*read);
        }
    }
    const std::string_view text = textOf(input);
    bool loneLf = false;
    for (std::size_t i = 0; i < text.size(); ++i)
        loneLf = loneLf || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'));
    if (!loneLf && waypoints != expected)
        return std::to_string(waypoints.size()) + " waypoints read, not the " + std::to_string(expected.size()) +
               " of its lines";
    // Longer plans are read and checked above; the run over them (a search of the whole
    // list and a record a waypoint) is left to plans of up to three waypoints, which reach
    // every kind of record the run writes: the world record, its copy, an appended record.
    if (waypoints.size() > 3)
        return {};
    PlanPicker picker;
    State::RecordingProgressNotice notice;
    const auto run = FlightSetup::createWeatherFromFlightPlan(state, box.services, picker, notice);
    if (run != FlightSetup::PlanRun::Finished)
        return "a readable plan was refused";
    const auto weather = Platform::readFileBytes(box.root / "FS2000/pilots/tormel.wx");
    if (waypoints.empty())
        return weather ? "a plan without waypoints wrote a weather file" : "";
    if (!weather)
        return "no weather file for " + std::to_string(waypoints.size()) + " waypoints";
    // One record a waypoint at most: a waypoint without a station of its own (none within
    // the largest box, and none before it) gets none.
    std::size_t records = 0;
    for (std::size_t at = 0; at < weather->size(); ++records) {
        const Platform::Bytes rest(weather->begin() + static_cast<std::ptrdiff_t>(at), weather->end());
        const auto size = Weather::leadingRecordSize(rest);
        if (!size)
            return "no whole record at byte " + std::to_string(at);
        const std::int32_t station = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(rest[20]) | (static_cast<std::uint32_t>(rest[21]) << 8) |
            (static_cast<std::uint32_t>(rest[22]) << 16) | (static_cast<std::uint32_t>(rest[23]) << 24));
        if (at == 0 ? station != -1 : (station < 1 || station > 5852))
            return "record at byte " + std::to_string(at) + " stamped " + std::to_string(station);
        at += *size;
    }
    if (records == 0 || records > waypoints.size())
        return std::to_string(records) + " records for " + std::to_string(waypoints.size()) + " waypoints";
    return {};
}

// ---- the settings file: read, write, read again ------------------------------------------

// Two fields agree when they read as the same text and the same number.
bool sameValue(const State::Value& a, const State::Value& b)
{
    const double x = a.number();
    const double y = b.number();
    return a.text() == b.text() && (x == y || (std::isnan(x) && std::isnan(y)));
}

std::string settingsFile(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    const auto path = box.write("tormel2k.cfg", input);
    State::Settings first;
    State::readSettingsFile(first, path);
    if (!State::writeSettingsFile(first, path, box.services.messages))
        return "the settings file could not be written";
    State::Settings second;
    State::readSettingsFile(second, path);
    if (!sameValue(first.minimumVisibility, second.minimumVisibility))
        return "minimum visibility " + first.minimumVisibility.text() + " reads back as " +
               second.minimumVisibility.text();
    for (auto field : {&State::Settings::weatherChangeMinutes, &State::Settings::barometerChange,
                       &State::Settings::visibilityTopsLayer})
        if (!sameValue(first.*field, second.*field))
            return "a number field reads back as another value";
    State::Settings a = first;
    State::Settings b = second;
    a.minimumVisibility = b.minimumVisibility = a.weatherChangeMinutes = b.weatherChangeMinutes = State::Value();
    a.barometerChange = b.barometerChange = a.visibilityTopsLayer = b.visibilityTopsLayer = State::Value();
    if (!(a == b))
        return "a text field reads back as another text";
    return {};
}

// ---- the help text: every topic ----------------------------------------------------------

std::string helpText(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    const auto path = box.write("hi.lfe", input);
    const auto lines = Platform::readTextLines(path).value_or(std::vector<std::string>{});
    for (int topic = 0; topic <= 13; ++topic) {
        bool missing = true;
        const auto text = App::readHelpTopic(path, topic, &missing);
        if (missing)
            return "a help text that is there reads as missing";
        // What the viewer promises: among the first 500 lines, the last unbroken run of the
        // topic's lines (the topic the number in columns 1 and 2), an ordinary line as a
        // paragraph of its own from column 3, a line with 0xFC in column 3 going on from
        // column 4.
        std::optional<std::string> expected;
        std::string run;
        for (std::size_t i = 0; i < std::min<std::size_t>(lines.size(), 500); ++i) {
            const std::string& line = lines[i];
            if (Platform::intFloor(Platform::numberAtStart(line.substr(0, 2))) != topic) {
                run.clear();
                continue;
            }
            if (line.size() >= 3 && static_cast<unsigned char>(line[2]) == 0xFC)
                run += line.substr(3) + "\r\n";
            else
                run += "\r\n" + (line.size() > 2 ? line.substr(2) : std::string()) + "\r\n";
            expected = run;
        }
        if (text != expected)
            return "topic " + std::to_string(topic) + " shows other text than its lines give";
    }
    return {};
}

// ---- the airport name database: the decoder's names and the search -----------------------

std::string airportNames(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    box.write("airporta.tmd", input);
    auto state = freshState();
    state.fileSelection.airportDatabaseName = "airporta.tmd";
    const auto records = RealWeather::readAirportNameRecords(RealWeather::airportDatabaseFile(state, box.services));
    if (records.size() > input.size() / 30)
        return "more records than the file holds";
    const std::string key(textOf(input.subspan(0, std::min<std::size_t>(4, input.size()))));
    for (bool three : {false, true}) {
        const auto name = RealWeather::stationNameText(records, key, three);
        if (name.empty())
            return "an empty station name text";
    }
    // A few clicks of the search button with a search text from the input, against the
    // search as the window promises it: from the record after those passed over, the first
    // whose 30 characters (in upper case) hold the search text (in upper case) and whose
    // result text (code, " - ", name of 19 characters) is not the one shown last; at the
    // end of the file the message, and the next click begins at record 1.
    const std::size_t from = std::min<std::size_t>(4, input.size());
    const std::string search(textOf(input.subspan(from, std::min<std::size_t>(3, input.size() - from))));
    RealWeather::FakeAirportSearch window(search);
    const std::string searchKey = Platform::upperAnsi(search);
    const std::size_t recordCount = input.size() / 30;
    std::size_t passed = 0;
    std::string last;
    std::string shown;
    for (int click = 0; click < 4; ++click) {
        box.services.messages.clear();
        RealWeather::searchAirportName(state, box.services, window);
        bool found = false;
        for (std::size_t n = passed; n < recordCount && !found; ++n) {
            const std::string record(textOf(input.subspan(30 * n, 30)));
            const std::string result = record.substr(0, 4) + " - " + record.substr(4, 19);
            if (Platform::upperAnsi(record).find(searchKey) != std::string::npos && result != last) {
                found = true;
                last = shown = result;
            } else {
                ++passed;
            }
        }
        if (!found) {
            passed = 0;
            last.clear();
        }
        if (found != box.services.messages.shown().empty())
            return found ? "a hit ended in the message" : "no message at the end of the file";
        if (window.result() != shown)
            return "click " + std::to_string(click + 1) + " shows '" + window.result() + "', not '" + shown + "'";
    }
    return {};
}

// ---- report files: the kind, the line ends, the report lines ------------------------------

std::string reportFiles(std::span<const std::uint8_t> input)
{
    auto& box = Sandbox::fresh();
    const auto work = RealWeather::reportWorkFile(box.services);
    box.root.write(fs::relative(work, box.root.path()).string(), bytesOf(input));
    if (!RealWeather::repairLineEndsOfFile(work))
        return "the work file could not be repaired";
    const auto repaired = Platform::readFileText(work).value_or(std::string());
    if (RealWeather::repairLineEnds(repaired) != repaired)
        return "repairing the line ends twice changes the file";
    int kind = 7;
    const auto detection = RealWeather::detectReportFileKind(work, kind);
    if (detection == RealWeather::KindDetection::Found && (kind < 0 || kind > 3))
        return "report kind " + std::to_string(kind);
    if (detection != RealWeather::KindDetection::Found)
        kind = 3;
    const auto lines = Platform::readTextLines(work).value_or(std::vector<std::string>{});
    const auto reports = RealWeather::readReportLines(work, kind);
    if (!reports || reports->size() > lines.size())
        return "more report lines than lines";
    for (const auto& line : *reports) {
        if (!RealWeather::isPickerLine(line, kind))
            return "a report line the picker would not list";
        static_cast<void>(RealWeather::stationCodeOf(line, kind));
        static_cast<void>(RealWeather::metarReportText(line));
    }

    // The road of the program: the file chosen in the source-file dialog, then imported
    // into the picker; the work file holds the picker's lines.
    const auto chosen = box.write("Reports/weather.rwx", input);
    auto state = freshState();
    state.runState.realWeatherMode = 1;
    RealWeather::FakeSourceFileDialog dialog;
    dialog.showFolder("C:\\Reports");
    RealWeather::initSourceFileDialog(state, dialog);
    RealWeather::classifyReportFile(state, box.services, dialog, "weather.rwx");
    if (state.fileSelection.reportKind < 0 || state.fileSelection.reportKind > 3)
        return "report kind " + std::to_string(state.fileSelection.reportKind) + " after the dialog";
    if (RealWeather::confirmSourceFile(state, box.services, dialog) != RealWeather::SourceFileConfirmed::ImportReports)
        return {};
    Airports::RecordingAirportList picker;
    if (!RealWeather::importRealWeatherReports(state, box.services, picker))
        return "a readable report file was not imported";
    if (picker.count() > 12001)
        return "more than 12001 lines in the picker";
    if (Platform::readFileBytes(chosen) != bytesOf(input))
        return "the report file changed";
    const auto workLines = Platform::readTextLines(work).value_or(std::vector<std::string>{});
    if (workLines != picker.lines())
        return "the work file holds other lines than the picker (" + std::to_string(workLines.size()) + " and " +
               std::to_string(picker.count()) + ")";
    return {};
}

} // namespace

const Platform::Bytes& demoStationListBytes()
{
    static const Platform::Bytes bytes = Fixtures::demoStationList();
    return bytes;
}

const std::vector<Target>& targets()
{
    static const std::vector<Target> all = {
        {"station_list", stationList},   {"station_names", stationNames}, {"scenery", scenery},
        {"airport_lists", airportLists}, {"flight_file", flightFile},     {"settings_file", settingsFile},
        {"help_text", helpText},         {"airport_names", airportNames}, {"report_files", reportFiles},
        {"flight_plan", flightPlan},     {"world_box", worldBox},         {"live_readings", liveReadings},
        {"setup_install", setupInstall}, {"report_picks", reportPicks},
    };
    return all;
}

const Target* target(std::string_view name)
{
    for (const auto& t : targets())
        if (t.name == name)
            return &t;
    return nullptr;
}

} // namespace Fuzz
