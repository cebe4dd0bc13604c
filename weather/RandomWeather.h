#pragma once
// The random weather generator: the weather of one place, into PlaceWeather, the
// weather-area table row areaIndex and the record being built.
#include "app/ProgramState.h"
#include "app/Services.h"
#include "weather/WeatherRecord.h"

namespace Weather {

// Fills every block of `record` but its header. The place must be classified first
// (climateZone, regionName) and the flight's date and hour chosen. Heights in metres,
// temperatures in degrees Celsius, pressure in hectopascals, coverage in oktas. Re-seeds
// the random source from the time of day at seven points. A record without the upper
// cloud block gets none, whatever the clouds setting says.
void generateRandomPlaceWeather(App::ProgramState& state, const App::Services& services, WeatherRecord& record);

// Wind layers 1 to 3 into `record` and PlaceWeather, drawn from the surface wind that
// PlaceWeather holds, as generateRandomPlaceWeather draws them (the real-weather records).
void generateUpperWindLayers(App::ProgramState& state, const App::Services& services, WeatherRecord& record);

// A direction after a veer step: above 359 loses 359, below 0 gains 359.
int wrapDirection(int degrees);

} // namespace Weather
