#pragma once
// The weather file (records back to back, the world record first), the scratch record
// "\pilots\wtemp.tmp" in which later records are built, and the five appenders that stamp
// a station number into the scratch record and add it to the weather file, with copies for
// the stations near a point.
//
// An appender gives false when the run must stop: the scratch record, the weather file or
// the station list could not be used. It has then shown one message and appended nothing.
// The size guard ends the program through AppExit (Platform::ProgramEnded).
#include "state/ProgramState.h"
#include "state/Services.h"
#include "weather/WeatherRecord.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Weather {

// A guarded append refuses a weather file longer than this; exactly this many bytes pass.
inline constexpr std::uintmax_t kWeatherFileSizeLimit = 2'000'000;
// Half-widths in degrees of the boxes of the nearby-station copies.
inline constexpr float kDepartureBoxHalfWidth = 0.6f;
inline constexpr float kDestinationBoxHalfWidth = 0.9f;

// The settings' weather file and the simulator folder's scratch record, as Windows text
// and as real paths.
std::string weatherFileText(const App::Settings& settings);
std::string scratchRecordText(const App::Settings& settings);
std::filesystem::path weatherFilePath(const App::Settings& settings, const App::Services& services);
std::filesystem::path scratchRecordPath(const App::Settings& settings, const App::Services& services);

// Deletes the weather file; a missing one is no error. False when it exists and stays.
[[nodiscard]] bool deleteWeatherFile(const App::Settings& settings, const App::Services& services);

// A new weather file that holds the world record, or the scratch record replaced by a
// new one. False (after a message) when the file cannot be written.
[[nodiscard]] bool writeWorldRecord(const App::Settings& settings, const App::Services& services, const WeatherRecord& record);
[[nodiscard]] bool writeScratchRecord(const App::Settings& settings, const App::Services& services, const WeatherRecord& record);

// The run's own forms of the steps above, on the files it keeps open (RunFiles): a run
// that starts a new weather file resolves its files again and deletes the weather file (a
// missing one is no error; false after the message "TORMEL cannot delete the weather file
// ..." when it stays); the world record replaces the weather file.
[[nodiscard]] bool startNewWeatherFile(App::ProgramState& state, const App::Services& services);
[[nodiscard]] bool writeWorldRecord(App::ProgramState& state, const App::Services& services, const WeatherRecord& record);

// The station number that a field holds: a whole number 1 to 5852, else nothing.
std::optional<int> stationNumberOf(double field);

// Copies the first record of the weather file (the world record) to the scratch record,
// stamps departureStationIndex into it and appends it, without the size guard.
[[nodiscard]] bool duplicateRecordForFirstStation(App::ProgramState& state, const App::Services& services);

// Stamps departureStationIndex, applies the size guard and appends the scratch record,
// followed by the copies for the stations within 0.6 degree of the departure.
[[nodiscard]] bool appendScratchRecordForFirstStation(App::ProgramState& state, const App::Services& services);

// Stamps destinationStationIndex, applies the size guard and appends the scratch record;
// then the copies within 0.9 degree of the destination with the airport setting "c",
// otherwise, while spreadToNearbyStations is 1, within 0.6 degree of the route point.
[[nodiscard]] bool appendScratchRecordForSecondStation(App::ProgramState& state, const App::Services& services);

// Stamps destinationStationIndex, applies the size guard and appends the scratch record,
// with no copies for nearby stations (world-weather and flight-plan runs).
[[nodiscard]] bool appendScratchRecordForOwnStation(App::ProgramState& state, const App::Services& services);

// A record just built: written into the scratch record, then stamped and appended as the
// appender of the same name does with the scratch record (same messages, same stops).
[[nodiscard]] bool appendNewRecordForFirstStation(App::ProgramState& state, const App::Services& services,
                                    const WeatherRecord& record);
[[nodiscard]] bool appendNewRecordForSecondStation(App::ProgramState& state, const App::Services& services,
                                     const WeatherRecord& record);
[[nodiscard]] bool appendNewRecordForOwnStation(App::ProgramState& state, const App::Services& services,
                                  const WeatherRecord& record);

// A copy of the scratch record for every station strictly inside the box around the
// departure (route point) or the destination, in station-list order; the station field of
// the operation is left at the last station copied.
[[nodiscard]] bool appendStationsNearDeparture(App::ProgramState& state, const App::Services& services);
[[nodiscard]] bool appendStationsNearDestination(App::ProgramState& state, const App::Services& services);

} // namespace Weather
