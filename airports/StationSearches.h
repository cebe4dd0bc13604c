#pragma once
// Weather stations by nearness and by identifier. Each operation reads the station list of
// the simulator folder once and searches it in memory; the searches of a weather run take
// the list that the run read once (the forms with a list), and give the same messages when
// it could not be read. A window that is not open is passed
// as nullptr: its selected line reads empty and nothing is written into it.
#include "airports/AirportPorts.h"
#include "airports/PositionText.h"
#include "airports/StationList.h"

#include <string>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace Airports {

// The station field of a point that has no station (0, as at program start): the weather
// writers leave the record for such a point out.
inline constexpr double kNoStation = 0.0;

enum class SearchOutcome {
    Found,
    NotFound,
    ListUnreadable, // the station list is missing or short; its message has been shown
};

// The decimal route point (departureLatDecimal/LonDecimal) from the departure's position
// parts and hemisphere letters. Reads no file.
void findStationNearRoutePoint(State::ProgramState& state);

// Sets the departure's decimal position, then searches the growing box around it. On a hit
// the code goes into `departureCode` (shown unless the list source is 0); outside a
// flight-plan run the hit's number becomes departureStationIndex. While waypointCounter is
// above 0 the hit becomes waypointStationIcao, and destinationStationIndex is set to the
// first station carrying that code. Without a hit (or without a readable list) the field
// that the hit would have set holds kNoStation and waypointStationIcao is empty: the point's
// record is left out, whatever an earlier search found.
SearchOutcome findStationNearDeparture(State::ProgramState& state, const State::Services& services,
                                       TextFieldPort* departureCode);
SearchOutcome findStationNearDeparture(State::ProgramState& state, const State::Services& services,
                                       const Platform::Result<StationList>& list, TextFieldPort* departureCode);

// Shows the destination latitude in the destination row, sets placeLatHemisphere and the
// destination's decimal position from its position texts, then searches the growing box.
// On a hit the code goes into the row's name field and, outside a flight-plan run, the
// hit's number becomes destinationStationIndex; without one it holds kNoStation.
SearchOutcome findStationNearDestination(State::ProgramState& state, const State::Services& services,
                                         DestinationRowFields* row);
SearchOutcome findStationNearDestination(State::ProgramState& state, const State::Services& services,
                                         const Platform::Result<StationList>& list, DestinationRowFields* row);

// The departure station named by the selected line (of the report list in real-weather
// mode, else of the airport list, by the list source). Found: station number, decimal
// position, hemisphere letters, elevations and currentAirportRecord are set and
// stationUnknown is 0. Not found: the message "Airport ... is not in FS2000 database.
// Please select another airport!", stationUnknown 1, the departure unchanged (its line,
// position, elevation and station number).
SearchOutcome lookupDepartureByIcao(State::ProgramState& state, const State::Services& services,
                                    const AirportListPort* airportList, const ReportListPort* reportList);
SearchOutcome lookupDepartureByIcao(State::ProgramState& state, const State::Services& services,
                                    const Platform::Result<StationList>& list, const AirportListPort* airportList,
                                    const ReportListPort* reportList);

// The destination station named by the selected airport-list line: station number, decimal
// position and destinationRecord; destinationRecord is emptied when no station matches.
SearchOutcome lookupDestinationByIcao(State::ProgramState& state, const State::Services& services,
                                      const AirportListPort* airportList);

// The airport record line of a station: code (without control characters and commas),
// position texts, elevation, two empty fields.
std::string stationAirportRecord(const StationRecord& station, SecondsRule rule);

} // namespace Airports
