#pragma once
// The import of a report file and the choice of its reports: the file copied into the work
// file "temp.rwx" with its line ends repaired, every report line listed in the picker, the
// picks gathered in "temp2.rwx", and at the end the picks made the work file and listed
// in the real-weather window.
#include "realweather/RealWeatherPorts.h"

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace RealWeather {

// The file named by realWeatherFileName becomes the work file, its LF-only line ends
// repaired; every line the picker takes (by reportKind) goes into the sorted picker list,
// at most 12001 (further lines are ignored); the work file is then rewritten with the
// list's lines in list order. Picks left from an abandoned choice are cleared first, so
// that lines of another file never reach the decoder. False, after a message, when the
// file cannot be read or the work file cannot be written; the report file itself is only
// ever read.
bool importRealWeatherReports(State::ProgramState& state, const State::Services& services,
                              Airports::AirportListPort& pickerList);

// "Use highlighted airport": the highlighted line goes to the end of "temp2.rwx" (created
// when missing); a pick beyond 12001 lines is ignored. "That's all..." becomes usable,
// "Use highlighted airport" waits for the next click. A file that cannot be written is said.
void addChosenReport(const State::Services& services, ReportPickerPort& picker);

// "That's all...": the picks become the work file ("temp2.rwx" is gone afterwards), and the
// window's lists are emptied and then filled with the station code and the line of every
// report line of it (by reportKind), at most 12001, in the order of picking.
void finishReportChoice(const State::ProgramState& state, const State::Services& services,
                        RealWeatherListsPort& window);

} // namespace RealWeather
