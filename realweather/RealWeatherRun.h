#pragma once
// The real-weather window's handlers: the hand-over of decoded airports to the real-weather
// writers, one at a time or all at once, the printed report list and the end of the road.
#include "realweather/RealWeatherPorts.h"

#include <string>
#include <string_view>
#include <vector>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace Platform {
class Printer;
}

namespace Weather {
class WeatherFileWriter;
}

namespace RealWeather {

inline constexpr std::string_view kRealWeatherHeading = "Real weather";
inline constexpr std::string_view kOtherAirportsHeading = "Real weather for other airports";
inline constexpr std::string_view kNoMoreAirportsCaption = "&No more airports";
inline constexpr std::string_view kNoMoreAirportsLaterCaption = "No more airports";
inline constexpr std::string_view kPrintWarning = "FOR FS2000 USE ONLY! DO NOT USE FOR REAL FLYING!";

// The window as it opens: the heading "Real weather", "&Select this airport" and
// "&No more airports" hidden.
void openRealWeatherWindow(RealWeatherWindowPort& window);

// The airport decoded last, handed to the writers by its position on this road (1 for the
// first): 1 makes the flight file and the world record (firstAirportWritten becomes 1),
// 2 adds a copy of the world record for its station and then its own records, 3 and later
// only its own records. False when a writer stopped the run (it has said why).
bool handOverSelectedAirport(State::ProgramState& state, const State::Services& services,
                             Weather::WeatherFileWriter& writer, int position);

// "&Select this airport": counts the airport and hands it over at its count.
void selectAirportWeather(State::ProgramState& state, const State::Services& services, RealWeatherWindowPort& window);

// "Select &all airports": every entry of the list decoded and handed over in list order.
// An entry whose station is not in the simulator's station list is passed over (its
// message has been shown) and takes no position, so the first station found makes the
// world record. Afterwards only "&No more airports" of the three buttons is shown.
void decodeAllReports(State::ProgramState& state, const State::Services& services, RealWeatherWindowPort& window);

// The printed report list: two empty lines, the warning, an empty line, then every report.
std::vector<std::string> reportPrintLines(const std::vector<std::string>& reports);
// "Print METARs" on the printer; no printer ready is said in a message.
void printReports(const State::Services& services, Platform::Printer& printer, const RealWeatherWindowPort& window);

// "&No more airports", after the window is closed: the work file "temp.rwx" is deleted.
void closeRealWeather(const State::Services& services);

} // namespace RealWeather
