#pragma once
// Decoding of the report picked in the real-weather window: its report line of the work
// file, the station's name, the values of the report into DecodedReport and the value
// boxes, and the station's lookup in the simulator's station list.
#include "airports/StationList.h"
#include "platform/Result.h"
#include "realweather/RealWeatherPorts.h"

#include <string>
#include <string_view>
#include <vector>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace RealWeather {

// A click in the station list: entry i is decoded from report line i of the work file
// ("temp.rwx"), by reportKind (1 to 3 METAR, otherwise SA). Missing work file, name
// database or report line: the values decode as an empty report and the lookup still
// runs. "&Select this airport" is shown, disabled when the lookup did not find the station.
void decodeSelectedReport(State::ProgramState& state, const State::Services& services,
                          const StationEntriesPort& entries, ReportValuesPort& boxes);

// The same with the work file's report lines, the name database's records and the station
// list read already, for a run that decodes every entry.
void decodeSelectedReport(State::ProgramState& state, const State::Services& services,
                          const StationEntriesPort& entries, ReportValuesPort& boxes,
                          const std::vector<std::string>& reportLines, const std::vector<std::string>& nameRecords,
                          const Platform::Result<Airports::StationList>& stations);

// Takes one report line apart (without the name and the lookup): resets the decoded values,
// then fills DecodedReport, the visibility of PlaceWeather and the value boxes. Never fails:
// what a line does not hold keeps its reset value.
void decodeReportLine(State::ProgramState& state, const State::Services& services, ReportValuesPort& boxes,
                      std::string_view line, int reportKind);

} // namespace RealWeather
