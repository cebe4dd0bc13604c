#pragma once
// The airport name database: names for ICAO codes, shown by the decoder for the station
// whose report is decoded, and searched by any part of a record from the real-weather
// window. The file is only ever read; a missing file reads as an empty one.
#include "realweather/AirportNameDatabaseLayout.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace RealWeather {

class AirportSearchPort;

inline constexpr std::string_view kNameNotInDatabase = "? ? ? (Airport name not in TORMEL database...) ";
inline constexpr std::string_view kNoMoreAirportsMessage = "No more airports with that search string!";

// The database's whole records in file order; a trailing part shorter than a record is
// left out. Missing or unreadable: no records.
std::vector<std::string> readAirportNameRecords(const std::filesystem::path& file);

// Characters 1-4, " - " and characters 5-23 of a record, trailing blanks kept (26 characters).
std::string airportResultText(std::string_view record);

// The database file of the program folder named by airportDatabaseName ("airporta.tmd"
// when the name is not set yet).
std::filesystem::path airportDatabaseFile(const State::ProgramState& state, const State::Services& services);

// The name text of a station for the decoder: the result text of the first record whose
// key (characters 1-4, or 2-4 for the three-letter SA codes) equals the station key, both
// in upper case; kNameNotInDatabase when no record matches or the file is missing.
std::string stationNameText(const std::vector<std::string>& records, std::string_view stationKey, bool threeLetterKey);

// One click of the search button: the next record from searchRecordsPassed + 1 whose 30
// characters contain the search text (both in upper case) and whose result text differs
// from lastSearchResult is shown. At the end of the file the search begins again at
// record 1 after the message "No more airports with that search string!".
void searchAirportName(State::ProgramState& state, const State::Services& services, AirportSearchPort& window);

} // namespace RealWeather
