#pragma once
// The flight file "\pilots\tormel.flt" of the simulator folder: its patch passes, and the
// flight's date, season and time of day.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
struct LocalDateTime;
} // namespace Platform

namespace State {
struct ProgramState;
struct Services;
struct RouteAirports;
} // namespace State

namespace Weather {

// The flight file's real path, from the simulator folder of the settings.
std::filesystem::path flightFilePath(const State::ProgramState& state, const State::Services& services);

// One key line to replace: a line of the window that begins with `key` becomes `line`.
struct KeyLine {
    std::string key;  // "Latitude="
    std::string line; // the whole new line
};

// Replaces the key lines in the window of `windowSize` lines after the first line that
// begins with `header` (exact, case counts). Lines outside the window, later sections with
// the same header and keys that do not occur are left alone; nothing is added.
void patchSectionLines(std::vector<std::string>& lines, std::string_view header, std::size_t windowSize,
                       const std::vector<KeyLine>& keys);

// The latitude, longitude and altitude lines for the departure; nothing when the departure
// texts are not position texts ("N473000", "E0083000" with two-digit minutes and seconds).
std::optional<std::vector<KeyLine>> departurePositionLines(const State::RouteAirports& route);

// The patch passes one at a time. Each reads the whole flight file and puts it back through a
// temporary file. A missing or unreadable file is reported in a message and left as it was;
// the pass then gives false and the caller patches no further.
bool patchFlightPosition(State::ProgramState& state, const State::Services& services);
bool patchFlightTitle(State::ProgramState& state, const State::Services& services);
// `hoursText`, when given, is the hours line's value as it stands ("07" of a report time).
bool patchFlightDateTime(State::ProgramState& state, const State::Services& services, std::string_view hoursText = {});

// The flight-file steps of a random weather run, in their order: the position (unless the
// airport setting "c" keeps the aircraft where the file puts it, or a world-weather run,
// worldStationsFound above 0, which has no departure), title and description,
// then season, day and time chosen and written. False when the file could not be patched
// (reported once); the date and time are chosen all the same.
bool prepareFlightFileForRun(State::ProgramState& state, const State::Services& services);

// The flight-file steps of the first airport of a real-weather run, in their order: the
// position (unless the airport setting is "c"), title and description, then today's date
// and season and the time of the report in DecodedReport. Made on the lines in memory and
// written back once; false when the file could not be patched (reported once), the file
// and the flight's values then left as the first pass that failed would leave them.
bool prepareFlightFileForReport(State::ProgramState& state, const State::Services& services);

// The flight description of the "[Main]" section, with the clock's date and time.
std::string flightDescription(const State::RouteAirports& route, const Platform::LocalDateTime& now);

// currentYear, seasonName and dayOfYear from the system date.
void seasonFromSystemDate(State::ProgramState& state, const State::Services& services);
// seasonName and dayOfYear from the season setting ("a".."d" fixed, "e" random, "f" the date).
void chooseSeasonAndDay(State::ProgramState& state, const State::Services& services);
// flightHour and flightMinute from the time-of-day setting.
void chooseFlightTime(State::ProgramState& state, const State::Services& services);

// What the season setting asks for: "a" to "d" a fixed season (code 0 winter .. 3 autumn),
// "e" a season drawn at random, "f" the season of the system date; any other letter keeps
// the season that was there.
enum class SeasonRule { Keep, Fixed, Random, SystemDate };
struct SeasonLetter {
    SeasonRule rule = SeasonRule::Keep;
    int code = 0; // with Fixed
};
SeasonLetter seasonLetter(std::string_view setting);

// Season name of a month 1..12 and its season code (0 winter .. 3 autumn).
int seasonCodeOfMonth(int month);
std::string_view seasonNameOfCode(int seasonCode);

} // namespace Weather
