#pragma once
// Airport record lines from scenery files, and the operations that put them into the
// airport list. Every read is bounds-checked: a pointer or length past the end of a file
// ends that file's reading with the lines read so far.
#include "airports/AirportPorts.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace State {
struct ProgramState;
struct Services;
class WaitNoticePort;
} // namespace State

namespace Airports {

inline constexpr const char* kNoAirportInformation = "No airport information in this .BGL ...";

struct SceneryAirports {
    bool hasAirportInformation = true; // false: pointer 0, or a directory whose first byte is not 1
    std::vector<std::string> lines;    // airport record lines, in file order
};

struct GenericReadRules {
    int maxRecords = 401;
    bool noHeadingInfo = false;   // the line ends with the comma after the ATIS field
    bool cutDalvorenMark = false; // names holding "(created with Dalvoren TOOL)" lose their last 28 characters
};

// File names of the file list, compared without regard to case: a scenery file ends in
// "bgl", the airport directory in "afd.bgl".
bool isSceneryFileName(const std::string& fileName);
bool isAirportDirectoryName(const std::string& fileName);

// The airport records of a generic scenery file.
SceneryAirports readGenericScenery(std::span<const std::uint8_t> bytes, const GenericReadRules& rules);

// The entries of the airport directory "afd.bgl", at most 1801; the heading stays empty.
SceneryAirports readDirectoryScenery(std::span<const std::uint8_t> bytes);

// Latitude and longitude texts from the 24-bit values; `latitudeUnitsPerDegree` is half
// the directory's units for generic records. Seconds are rounded, halves away from zero.
std::string sceneryLatitudeText(std::uint32_t units, double latitudeUnitsPerDegree);
std::string sceneryLongitudeText(std::uint32_t units);

// The generic reader for the file named by the file label, read alone (up to 401 records).
void readGenericSceneryFile(State::ProgramState& state, const State::Services& services, AirportListControls& controls);

// The directory reader for the file named by the file label. Shows the wait notice at
// its start and closes it at its end, except while the folder scan runs (`duringScan`).
void readAirportDirectory(State::ProgramState& state, const State::Services& services, AirportListControls& controls,
                          State::WaitNoticePort& waitNotice, bool duringScan = false);

// "&List all airports in this directory": every scenery file among the first 101 entries
// of the file list, up to 201 records each; files without airports are skipped silently.
// The file label is left naming the last scenery file read.
void listAllSceneryAirports(State::ProgramState& state, const State::Services& services, AirportListControls& controls,
                            State::WaitNoticePort& waitNotice);

} // namespace Airports
