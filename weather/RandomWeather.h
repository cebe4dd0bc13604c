#pragma once
// The random weather generator: the weather of one place, into PlaceWeather, the
// weather-area table row areaIndex and the record being built.
#include "weather/WeatherRecord.h"

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace Weather {

// Fills every block of `record` but its header. The place must be classified first
// (climateZone, regionName) and the flight's date and hour chosen. Heights in metres,
// temperatures in degrees Celsius, pressure in hectopascals, coverage in oktas. Re-seeds
// the random source from the time of day at seven points. A record without the upper
// cloud block gets none, whatever the clouds setting says.
void generateRandomPlaceWeather(State::ProgramState& state, const State::Services& services, WeatherRecord& record);

// Wind layers 1 to 3 into `record` and PlaceWeather, drawn from the surface wind that
// PlaceWeather holds, as generateRandomPlaceWeather draws them (the real-weather records).
void generateUpperWindLayers(State::ProgramState& state, const State::Services& services, WeatherRecord& record);

// The generator's re-seed: the seconds since midnight as a single-precision value.
void reseedFromTimeOfDay(const State::Services& services);

// The season code of the temperatures by the season setting: "a" to "d" fixed, "e" drawn
// for the run's first record and kept, "f" from the system date (which it also sets).
int seasonOfTemperatures(State::ProgramState& state, const State::Services& services);

// A surface temperature of the season by the climate zone of the place: re-seeds, draws by
// season, corrects by climateZone and takes five degrees off at night (flightHour).
int drawSurfaceTemperature(const State::ProgramState& state, const State::Services& services, int season);

// Both of the above, as generateRandomPlaceWeather draws the surface temperature.
int generatedSurfaceTemperature(State::ProgramState& state, const State::Services& services);

// A direction after a veer step: above 359 loses 359, below 0 gains 359.
int wrapDirection(int degrees);

} // namespace Weather
