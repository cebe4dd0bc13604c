/*
 * Rewrites selected lines of the simulator's flight file so that the flight matches the weather
 * run: aircraft position, title and description, and date, time and season. Each group of changes
 * is a pass, a function over the file's lines in memory, and patchFlightFile wraps passes in one
 * read and one write. The two prepare functions combine the passes for a random-weather run or a
 * decoded report; the single patch functions apply one pass each. Season, day and time are first
 * put into placeWeather and then copied into a pass, so they must be chosen before that pass is
 * built.
 */
#include "FlightFile.h"

#include "state/ProgramState.h"
#include "state/Services.h"
#include "state/ProgramTitle.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <cmath>
#include <cinttypes>
#include <cstdio>
#include <optional>

namespace Weather {

namespace {

// Begins with its own backslash and is appended to the simulator folder as it stands: "C:\FS2000"
// gives "C:\FS2000\pilots\tormel.flt".
constexpr std::string_view kFlightFileTail = "\\pilots\\tormel.flt";
// The windows are the numbers of lines searched after a section header. A key further down is left
// untouched, so a window must grow if its section gets longer.
constexpr std::size_t kPositionWindow = 5;
constexpr std::size_t kMainWindow = 5;
constexpr std::size_t kDateTimeWindow = 10;

// Empty text is not a number here. The cast matters because isdigit is undefined for negative char
// values, which non-ASCII characters can have.
bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Checks the form only: one of two letters, then exactly `digits` digits. With 'N', 'S' and 6,
// "N500200" passes and "N5002" does not.
bool isPositionText(std::string_view text, char positive, char negative, std::size_t digits)
{
    return text.size() == digits + 1 && (text[0] == positive || text[0] == negative) && allDigits(text.substr(1));
}

// Pads with zeros on the left, so 8 at width 3 gives "008"; longer numbers are not cut. A minus
// sign would use up one place of the width, which is why the altitude is passed here without its
// sign.
std::string digits(std::int64_t value, int width)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*" PRId64, width, value);
    return buffer;
}

// Cuts a fractional value down to its whole part: an hour of 13.75 is written as "13", with the
// rest carried by the minutes.
std::string wholeText(double value)
{
    return std::to_string(Platform::intFloor(value));
}

std::string flightFileText(const State::Settings& settings)
{
    return settings.simulatorFolder + std::string(kFlightFileTail);
}

// Reads, patches and writes back the flight file; false (after a message) when it cannot.
bool patchFlightFile(const State::ProgramState& state, const State::Services& services,
                     const std::function<void(std::vector<std::string>&)>& patch)
{
    const auto path = flightFilePath(state, services);
    // A missing file and one that cannot be read both end as nullopt, and so share one message.
    auto lines = Platform::isRegularFile(path) ? Platform::readTextLines(path) : std::nullopt;
    if (!lines) {
        services.messages.show("TORMEL cannot read the flight file " + flightFileText(state.settings) +
                                   ". It was left as it was.",
                               std::string(State::kProgramTitle), Platform::MessageIcon::Exclamation);
        return false;
    }
    // Runs only once the lines have been read, and before the write. The prepare functions rely on
    // this to set state inside the patch, so those changes have already happened if the write
    // below fails.
    patch(*lines);
    if (!Platform::replaceTextLines(path, *lines)) {
        services.messages.show("TORMEL cannot write the flight file " + flightFileText(state.settings) +
                                   ". It was left as it was.",
                               std::string(State::kProgramTitle), Platform::MessageIcon::Exclamation);
        return false;
    }
    return true;
}

} // namespace

// Resolves the path for file access, while the messages show the user the unresolved text.
std::filesystem::path flightFilePath(const State::ProgramState& state, const State::Services& services)
{
    return services.resolve(flightFileText(state.settings));
}

// Replaces whole lines that start with a key and adds none, so a missing header or key leaves the
// lines as they are. Matching is case-sensitive and starts at the first column.
void patchSectionLines(std::vector<std::string>& lines, std::string_view header, std::size_t windowSize,
                       const std::vector<KeyLine>& keys)
{
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.starts_with(header); });
    if (first == lines.end())
        return;
    const std::size_t start = static_cast<std::size_t>(first - lines.begin()) + 1;
    // Clipped to the end of the file: with the header at index 10 and a window of 5, indexes 11 to
    // 15 are searched, but only 11 to 13 if there are 14 lines.
    const std::size_t end = std::min(lines.size(), start + windowSize);
    for (std::size_t i = start; i < end; ++i) {
        for (const auto& key : keys) {
            if (lines[i].starts_with(key.key)) {
                lines[i] = key.line;
                // One replacement per line; going on would compare the remaining keys with the
                // text just written.
                break;
            }
        }
    }
}

// Needs both the full position texts and their split parts, since the hemisphere letter is taken
// from the texts and the numbers from the parts. If one of them is malformed there are no lines at
// all, so a half-filled departure cannot put a mixed position into the file.
std::optional<std::vector<KeyLine>> departurePositionLines(const State::RouteAirports& route)
{
    const bool valid = isPositionText(route.departureLatitudeText, 'N', 'S', 6) &&
                       isPositionText(route.departureLongitudeText, 'E', 'W', 7) && allDigits(route.latitudeDegrees) &&
                       allDigits(route.longitudeDegrees) && route.latitudeMinutes.size() == 2 &&
                       allDigits(route.latitudeMinutes) && route.latitudeSeconds.size() == 2 &&
                       allDigits(route.latitudeSeconds) && route.longitudeMinutes.size() == 2 &&
                       allDigits(route.longitudeMinutes) && route.longitudeSeconds.size() == 2 &&
                       allDigits(route.longitudeSeconds);
    if (!valid)
        return std::nullopt;

    // The file's layout has three degree digits for latitude as well, so "50" becomes "050".
    const auto degrees = [](const std::string& text) {
        return digits(Platform::intFloor(Platform::numberAtStart(text)), 3);
    };
    // For N500200 this gives Latitude=N050* 02' 00.0000", with minutes and seconds copied as text;
    // they were checked above to be two digits each.
    const std::string latitude = "Latitude=" + route.departureLatitudeText.substr(0, 1) +
                                 degrees(route.latitudeDegrees) + "* " + route.latitudeMinutes + "' " +
                                 route.latitudeSeconds + ".0000\"";
    const std::string longitude = "Longitude=" + route.departureLongitudeText.substr(0, 1) +
                                  degrees(route.longitudeDegrees) + "* " + route.longitudeMinutes + "' " +
                                  route.longitudeSeconds + ".0000\"";
    // A negative elevation keeps the column layout: its sign stands where "+" stands.
    const std::int64_t metres = Platform::roundHalfAwayFromZero(route.departureElevation.number());
    // An elevation of 111 gives "Altitude=+000111.00", and -12.6 is rounded to -13 and gives
    // "Altitude=-000013.00".
    const std::string altitude = std::string("Altitude=") + (metres < 0 ? "-" : "+") +
                                 digits(metres < 0 ? -metres : metres, 6) + ".00";
    return std::vector<KeyLine>{{"Latitude=", latitude}, {"Longitude=", longitude}, {"Altitude=", altitude}};
}

namespace {

using LinePatch = std::function<void(std::vector<std::string>&)>;

// The position pass on the lines; nothing when there is no departure position yet.
std::optional<LinePatch> positionPatch(const State::ProgramState& state)
{
    const auto keys = departurePositionLines(state.routeAirports);
    if (!keys)
        return std::nullopt;
    // The keys are copied into the function because it is called after this scope has ended. Plane
    // and tower get the same position.
    return [keys = *keys](std::vector<std::string>& lines) {
        patchSectionLines(lines, "[Plane]", kPositionWindow, keys);
        patchSectionLines(lines, "[Tower]", kPositionWindow, keys);
    };
}

} // namespace

// True means that nothing failed, not that the file changed: without a valid departure position
// the file is not even opened.
bool patchFlightPosition(State::ProgramState& state, const State::Services& services)
{
    const auto patch = positionPatch(state);
    if (!patch)
        return true; // no departure position yet: the aircraft stays where the file puts it
    return patchFlightFile(state, services, *patch);
}

// The date is written without padding and the time with it, as in "12/19/2000 at 07:05:09".
// Control characters are removed from the names because the text must stay on the single
// "Description=" line.
std::string flightDescription(const State::RouteAirports& route, const Platform::LocalDateTime& now)
{
    const std::string date = std::to_string(now.month) + "/" + std::to_string(now.day) + "/" + std::to_string(now.year);
    const std::string time = digits(now.hour, 2) + ":" + digits(now.minute, 2) + ":" + digits(now.second, 2);
    const std::string from = route.departureName.empty() ? "the current position"
                                                         : Platform::withoutControlCharacters(route.departureName);
    const std::string to = route.destinationName.empty() ? "anywhere in the FS world"
                                                         : Platform::withoutControlCharacters(route.destinationName);
    return "TORMEL 2000 (Version 1.1) flight file for FS 2000 created on " + date + " at " + time +
           " ! This will be a flight from " + from + " to " + to + ". ONLY FOR FS 2000! " + "Have a pleasant flight! ";
}

namespace {

// The title pass; the description is built with the clock's date and time when the pass is made.
LinePatch titlePatch(const std::string& description)
{
    return [keys = std::vector<KeyLine>{{"Title=", "Title=TORMEL-weather"},
                                        {"Description=", "Description=" + description}}](
               std::vector<std::string>& lines) { patchSectionLines(lines, "[Main]", kMainWindow, keys); };
}

// Copies the values out of placeWeather when called, so later changes to the state do not reach
// the returned pass. A non-empty hoursText is written unchanged and keeps its leading zero: "07"
// gives "Hours=07", where flightHour 7 would give "Hours=7".
LinePatch dateTimePatch(const State::ProgramState& state, std::string_view hoursText)
{
    const auto& w = state.placeWeather;
    std::vector<KeyLine> keys = {
        {"Day=", "Day=" + std::to_string(w.dayOfYear)},
        {"Year=", "Year=" + std::to_string(w.currentYear)},
        {"Hours=", "Hours=" + (hoursText.empty() ? wholeText(w.flightHour) : std::string(hoursText))},
        {"Minutes=", "Minutes=" + wholeText(w.flightMinute)},
        {"Seconds=", "Seconds=22"},
        {"Season=", "Season=" + w.seasonName},
    };
    return [keys = std::move(keys)](std::vector<std::string>& lines) {
        patchSectionLines(lines, "[DateTimeSeason]", kDateTimeWindow, keys);
    };
}

} // namespace

// The description is stored before the file is opened and stays in the state even if the patch
// then fails.
bool patchFlightTitle(State::ProgramState& state, const State::Services& services)
{
    state.placeWeather.flightFileDescription = flightDescription(state.routeAirports, services.clock.now());
    return patchFlightFile(state, services, titlePatch(state.placeWeather.flightFileDescription));
}

// Chooses nothing itself: season, day, year and time must already be in placeWeather.
bool patchFlightDateTime(State::ProgramState& state, const State::Services& services, std::string_view hoursText)
{
    return patchFlightFile(state, services, dateTimePatch(state, hoursText));
}

bool prepareFlightFileForRun(State::ProgramState& state, const State::Services& services)
{
    // The passes in their order, made on the lines in memory and written back once: the
    // file ends as the passes one after another would leave it.
    std::vector<LinePatch> patches;
    // A world-weather run has no departure of its own: what the departure fields hold
    // belongs to an earlier route, so the aircraft stays where the file puts it.
    const bool worldWeatherRun = state.worldRegion.worldStationsFound > 0;
    if (state.settings.airportSourceSetting != "c" && !worldWeatherRun) {
        if (auto patch = positionPatch(state))
            patches.push_back(std::move(*patch));
    }
    const std::string description = flightDescription(state.routeAirports, services.clock.now());
    // Without a position pass the title pass comes first and takes the description even when
    // the file then cannot be read.
    if (patches.empty())
        state.placeWeather.flightFileDescription = description;
    patches.push_back(titlePatch(description));
    // This comes first because it supplies the year, which chooseSeasonAndDay sets only for the
    // system-date setting. It also leaves a season name for settings without a rule. These three
    // calls run before the file is read, so their values and random draws remain even if the file
    // cannot be patched.
    seasonFromSystemDate(state, services);
    chooseSeasonAndDay(state, services);
    chooseFlightTime(state, services);
    patches.push_back(dateTimePatch(state, {}));
    // With a position pass the description reaches the state only here, after a successful read;
    // an unreadable file then leaves the old one in place.
    return patchFlightFile(state, services, [&](std::vector<std::string>& lines) {
        state.placeWeather.flightFileDescription = description;
        for (const auto& patch : patches)
            patch(lines);
    });
}

bool prepareFlightFileForReport(State::ProgramState& state, const State::Services& services)
{
    const auto position = state.settings.airportSourceSetting == "c" ? std::nullopt : positionPatch(state);
    const std::string description = flightDescription(state.routeAirports, services.clock.now());
    // Without a position pass the title pass comes first and takes the description even when
    // the file then cannot be read.
    if (!position)
        state.placeWeather.flightFileDescription = description;
    // The copy is taken after the assignment above, so restoring it keeps the new description when
    // there was no position pass and brings back the old one otherwise.
    const State::PlaceWeather before = state.placeWeather;
    const bool patched = patchFlightFile(state, services, [&](std::vector<std::string>& lines) {
        if (position)
            (*position)(lines);
        state.placeWeather.flightFileDescription = description;
        titlePatch(description)(lines);
        // Today's date whatever the season setting, the report's time whatever the time setting.
        seasonFromSystemDate(state, services);
        auto& w = state.placeWeather;
        const auto& report = state.decodedReport;
        // The state gets the hour as a number and the file gets the report's own text: "07" is
        // stored as 7 but written as "Hours=07". Both assignments must precede dateTimePatch,
        // which reads the minutes from the state.
        w.flightHour = Platform::numberAtStart(report.reportHour);
        w.flightMinute = Platform::numberAtStart(report.reportMinute);
        dateTimePatch(state, report.reportHour)(lines);
    });
    // A file left as it was leaves the flight's values as the pass that failed first would.
    if (!patched)
        state.placeWeather = before;
    return patched;
}

// The position in kFixed is the season code, so "c" gives code 2, summer. The code beside Random
// and SystemDate is a filler that chooseSeasonAndDay does not read, and other text returns a
// default SeasonLetter.
SeasonLetter seasonLetter(std::string_view setting)
{
    static constexpr std::string_view kFixed[4] = {"a", "b", "c", "d"};
    for (int code = 0; code < 4; ++code)
        if (setting == kFixed[code])
            return {SeasonRule::Fixed, code};
    if (setting == "e")
        return {SeasonRule::Random, 0};
    if (setting == "f")
        return {SeasonRule::SystemDate, 0};
    return {};
}

int seasonCodeOfMonth(int month)
{
    // Winter spans the turn of the year, so December is tested together with January and February
    // before the rising limits below; otherwise 12 would fall through to autumn.
    if (month == 12 || month <= 2)
        return 0;
    if (month <= 5)
        return 1;
    if (month <= 8)
        return 2;
    return 3;
}

// Codes outside 0 to 3 are pulled to the nearest end: -1 gives "Winter" and 7 gives "Autumn".
// These names must match those in chooseSeasonAndDay's day table.
std::string_view seasonNameOfCode(int seasonCode)
{
    static constexpr std::string_view kNames[4] = {"Winter", "Spring", "Summer", "Autumn"};
    return kNames[std::clamp(seasonCode, 0, 3)];
}

void seasonFromSystemDate(State::ProgramState& state, const State::Services& services)
{
    // The clock is read once, so year, season and day belong to the same moment even around
    // midnight.
    const auto now = services.clock.now();
    auto& w = state.placeWeather;
    w.currentYear = now.year;
    w.seasonName = std::string(seasonNameOfCode(seasonCodeOfMonth(now.month)));
    w.dayOfYear = now.dayOfYear();
}

void chooseSeasonAndDay(State::ProgramState& state, const State::Services& services)
{
    auto& w = state.placeWeather;
    const SeasonLetter letter = seasonLetter(state.settings.seasonSetting);
    if (letter.rule == SeasonRule::Fixed)
        w.seasonName = std::string(seasonNameOfCode(letter.code));
    if (letter.rule == SeasonRule::SystemDate) {
        seasonFromSystemDate(state, services);
        // Leaves early to keep today's real day number, which the draw below would replace.
        return;
    }
    if (letter.rule == SeasonRule::Random)
        w.seasonName = std::string(seasonNameOfCode(static_cast<int>(services.random.draw(0, 3))));

    // Day ranges by season; day 58 belongs to winter and spring, and days 148, 239 and
    // 330 to 366 are never drawn.
    struct DayRange {
        std::string_view season;
        int first;
        int last;
    };
    static constexpr DayRange kDays[4] = {
        {"Winter", 1, 58}, {"Spring", 58, 147}, {"Summer", 149, 238}, {"Autumn", 240, 329}};
    // The range is found by the season's name, not by the setting, so a setting without a rule
    // draws a day for the season already in the state. A name missing from the table leaves
    // dayOfYear unchanged.
    for (const auto& range : kDays)
        if (w.seasonName == range.season)
            w.dayOfYear = static_cast<int>(services.random.draw(range.first, range.last));
}

void chooseFlightTime(State::ProgramState& state, const State::Services& services)
{
    auto& w = state.placeWeather;
    auto& random = services.random;
    const std::string& setting = state.settings.timeOfDaySetting;
    // These two draws are made for each setting and are the final values for one not handled
    // below. Settings "a", "b" and "d" then draw the hour again and keep this minute. Dropping a
    // draw that looks redundant would shift the later values of a seeded random source.
    w.flightHour = static_cast<double>(random.draw(3, 21));
    w.flightMinute = static_cast<double>(random.draw(0, 58));
    if (setting == "a") {
        w.flightHour = static_cast<double>(random.draw(6, 17));
    } else if (setting == "b") {
        w.flightHour = static_cast<double>(random.draw(18, 22));
    } else if (setting == "c" || setting == "e") {
        // The hour keeps its fraction, from which the minutes are derived: 48600 seconds give 13.5
        // and so 30 minutes. The fraction is cut off only when the "Hours=" line is written.
        w.flightHour = services.clock.secondsSinceMidnight() / 3600.0;
        w.flightMinute = 60.0 * (w.flightHour - std::floor(w.flightHour));
    } else if (setting == "d") {
        w.flightHour = static_cast<double>(random.draw(3, 21));
    }
}

} // namespace Weather
