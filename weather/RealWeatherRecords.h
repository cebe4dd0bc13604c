#pragma once
// Weather records from a decoded METAR or SA report: the first airport of a real-weather
// run starts a new weather file with the world record, every further airport's record is
// appended for its station, with copies for the stations around it. What the report does
// not give (cloud tops, the thunderstorm top, upper winds, temperatures aloft, the haze top)
// is drawn as in random weather, and so is the surface temperature of a report without one.
//
// Each writes through the WeatherFileWriter of the hand-over and gives false when the run
// must stop (a file that could not be deleted or written): one message has been shown and
// nothing more is written. The size guard ends the program (Platform::ProgramEnded passes up).
#include "weather/WeatherFile.h"
#include "weather/WeatherRecord.h"

#include <string_view>

namespace State {
struct ProgramState;
struct Services;
struct RouteAirports;
} // namespace State

namespace Weather {

// The label of a real-weather cloud layer, which has no type name.
inline constexpr std::string_view kReportedCloudLabel = "-------------";

// The cloud type of a reported layer by its base in metres above sea level, elevation
// included: 0 haze for no layer, then one type per 1000 m, cirrus from 8000 m up.
CloudType cloudTypeForBase(int baseMetres);

// The departure fields of RouteAirports from currentAirportRecord (the airport's station):
// name, position texts, elevation and the degree, minute and second parts.
void takeAirportFields(State::RouteAirports& route);

// The record of the report in DecodedReport for the airport in the departure fields.
// `firstAirport`: the surface temperature block's +8 value is 0, else a draw 0..4.
// The visibility field holds reportVisibility, in metres for METAR and SA reports alike.
// Without a reported temperature (temperatureReported 0) the airport's climate zone is
// classified and the surface temperature drawn by the random generator's rules.
WeatherRecord buildRealWeatherRecord(State::ProgramState& state, const State::Services& services, bool firstAirport);

// The first airport of the run: the flight file patched (the position unless the airport
// setting is "c"; title, description, today's date and the report's time), unless the
// first airport was written already in this run with another setting than "c", when the
// flight file stays as it is. The weather file is always deleted and written anew with the
// airport's record as its world record.
[[nodiscard]] bool writeRealWeatherFirstAirport(State::ProgramState& state, const State::Services& services,
                                                WeatherFileWriter& writer);

// A further airport: its record built in the scratch record and appended stamped with
// departureStationIndex, then copied to the stations within 0.6 degree of it.
[[nodiscard]] bool writeRealWeatherAreaRecord(State::ProgramState& state, const State::Services& services,
                                              WeatherFileWriter& writer);

} // namespace Weather
