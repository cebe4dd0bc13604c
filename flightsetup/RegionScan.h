#pragma once
// The world-weather scan: random weather for every weather station of the station list
// that lies strictly inside the latitude and longitude box of WorldRegion.
#include <optional>

namespace State {
struct ProgramState;
struct Services;
struct WorldRegion;
class ProgressNoticePort;
} // namespace State

namespace FlightSetup {

// The second box of "Europe" and of "Africa - Northern part", west of Greenwich.
inline constexpr int kSecondPassEurope = 1;
inline constexpr int kSecondPassNorthAfrica = 2;
inline constexpr int kSecondPassDone = 10;

// True when a station at stored latitude `latitude` (degrees, south negative) and stored
// longitude `longitude` (degrees east, 0 to 360) lies strictly inside the box of `region`:
// with "N" latFrom < v < latTo, with "S" -latFrom < v < -latTo; with "E" lonFrom < w <
// lonTo, with "W" lonFrom < 360 - w < lonTo. Other letters accept nothing.
bool latitudeInRegion(const State::WorldRegion& region, float latitude);
bool longitudeInRegion(const State::WorldRegion& region, float longitude);

// One scan of the station list, records 1 to 5852 in record order (a shorter list is
// scanned as far as it goes; records missing from it lie in no box), then the second box
// of "Europe" or "Africa - Northern part" when regionSecondPass asks for it; a run that
// stops before that box leaves it done, so no later run scans it. Each station
// found counts in worldStationsFound and becomes departureStationIndex and
// destinationStationIndex; the first of the program run goes to writeRandomWeather, every
// later one to appendRandomWeatherAreas, so the regions of a run share one weather file.
// The first scan of a run resets the writers' counters; every scan ends with regionRunDone
// 1 and the progress notice closed. A station list that cannot be read gives its message
// and no weather; a writer that fails stops the scan after its own message. The size guard
// of the weather file ends the program (Platform::ProgramEnded passes up).
void generateRegionWeather(State::ProgramState& state, const State::Services& services,
                           State::ProgressNoticePort& notice);

} // namespace FlightSetup
