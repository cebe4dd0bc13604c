#pragma once
// The random weather runs: a "&Create Weather " request (the world record, the records of
// the departure and destination stations, the records along the route), the stations of a
// world-weather scan and the waypoints of a flight plan.
//
// Each writes through the run's WeatherFileWriter, which the run's entry point opened for
// the state and services given here, and gives false when the run must stop: the weather
// file could not be deleted, or a file could not be written. One message has then been
// shown and nothing more is written.
// The size guard of the appenders ends the program (Platform::ProgramEnded passes up).
#include "state/NoticePorts.h"
#include "weather/WeatherFile.h"

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace Weather {

// The most records that one "&Create Weather " request builds along its route: the route
// stepping takes one step per 100 km, so about 200 on the longest route of the Earth.
inline constexpr int kMaxRouteRecords = 500;

// Starts a run: weatherRecordCount := 0, the flight file patched for the flight (its position
// unless the airport setting is "c" or the run is a world-weather run), the weather file
// replaced by the world record; with the airport setting "b" or "c" then a copy stamped with
// departureStationIndex and a new
// record stamped with destinationStationIndex, with its nearby copies (none in a world-weather
// run, whose stations get their own records). weatherRecordCount is left at 1 or 3.
// On failure on the "&Create Weather " road the progress notice is closed.
[[nodiscard]] bool writeRandomWeather(State::ProgramState& state, const State::Services& services,
                                      WeatherFileWriter& writer, State::ProgressNoticePort& notice);

// After writeRandomWeather: a record per route point, stepped towards the destination while
// the route is longer than 30 km, stamped with destinationStationIndex and followed by its
// nearby copies; then the progress notice is closed. In a world-weather run
// (worldStationsFound above 0): one record for the current station, no copies, the notice
// left open.
[[nodiscard]] bool appendRandomWeatherAreas(State::ProgramState& state, const State::Services& services,
                                            WeatherFileWriter& writer, State::ProgressNoticePort& notice);

// One waypoint of a flight plan (waypointCounter 2 for the first): the first starts a new
// weather file with the world record, the second adds a copy of it for the first waypoint's
// station, every later one a record stamped with its own station (destinationStationIndex),
// without nearby copies. The flight file is not touched. weatherRecordCount grows by one.
[[nodiscard]] bool generateWaypointWeather(State::ProgramState& state, const State::Services& services,
                                           WeatherFileWriter& writer, State::ProgressNoticePort& notice);

} // namespace Weather
