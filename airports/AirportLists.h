#pragma once
// Filling the airport list from the station names file and from airport list files, and
// saving it as an airport list file (*.tml: one line per list line, then "end").
#include "airports/AirportPorts.h"

#include <string>

namespace State {
struct ProgramState;
struct Services;
class WaitNoticePort;
} // namespace State

namespace Airports {

inline constexpr const char* kStationNamesPath = "\\weather\\ICAO NAME.CFG";
inline constexpr const char* kStationNamesHeader = "[ICAO]";
inline constexpr const char* kAirportListEnd = "end";

// List sources (airportSelectMode).
inline constexpr int kListFromFiles = 0;
inline constexpr int kListByIdentifier = 1;
inline constexpr int kListByName = 2;

// What every filling does first: the source, the list emptied unless "Add to airport
// list" is ticked, and the list selectable again.
void startAirportListFilling(State::ProgramState& state, AirportListPort& list, const CheckBoxPort& addToList,
                             int source);

// A station names line "CCCC=name" in name form: "name, (CCCC)".
std::string stationNameFormLine(const std::string& line);

// The station names file in identifier form ("CCCC=name" unchanged) or name form; every
// line but "[ICAO]" is listed. An unreadable file gives one message and no lines.
void listAirportsByIcao(State::ProgramState& state, const State::Services& services, AirportListPort& list,
                        const CheckBoxPort& addToList);
void listAirportsByName(State::ProgramState& state, const State::Services& services, AirportListPort& list,
                        const CheckBoxPort& addToList);

// A click in the file list: the file label names the clicked file; a scenery file goes to
// the scenery readers ("afd.bgl" to the directory reader), any other is read as an airport
// list file, whose lines but empty ones and "end" are listed (also lines after an "end").
void loadAirportFile(State::ProgramState& state, const State::Services& services, AirportListControls& controls,
                     State::WaitNoticePort& waitNotice);

// Writes every non-empty list line and then "end" beside the file named by the file label,
// with its last three characters replaced by "tml", and says where. Without a file shown it
// says so and writes nothing. The file is replaced whole, never left half written.
void saveAirportListFile(const State::Services& services, const AirportListPort& list, const TextFieldPort& fileLabel);

// The file label for a file of the file list: its folder, a backslash unless the folder
// already ends in one, and the name.
std::string fileLabelFor(const std::string& folder, const std::string& fileName);

// The message for a file that cannot be read.
void reportUnreadableFile(const State::Services& services, const std::string& path);

} // namespace Airports
