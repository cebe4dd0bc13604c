#pragma once
// The demo aircraft of the stand-in simulator: it flies from one place to another at a
// set speed and height, turns round at each end, and puts its position, height, heading
// and true airspeed into the simulator's variables as the simulator holds them.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Standin {

struct Route {
    double fromLatitude = 0;  // degrees, north positive
    double fromLongitude = 0; // degrees, east positive
    double toLatitude = 0;
    double toLongitude = 0;
    double knots = 250;
    double feet = 10000;
};

// The variables of the position, height, heading and airspeed, as 8-, 8-, 8-, 4- and
// 4-byte values, at the offsets that windows of the class use.
struct AircraftVariables {
    std::uint32_t latitude, longitude, altitude, heading, trueAirspeed;
};
AircraftVariables aircraftVariablesOf(std::string_view windowClass);

std::vector<std::uint8_t> latitudeBytes(double degrees);
std::vector<std::uint8_t> longitudeBytes(double degrees);
std::vector<std::uint8_t> altitudeBytes(double feet);
std::vector<std::uint8_t> headingBytes(double degrees);
std::vector<std::uint8_t> airspeedBytes(double knots);

// Where the aircraft is after the seconds of flight, and its heading in degrees.
struct Position {
    double latitude, longitude, heading;
};
Position positionAfter(const Route& route, double seconds);

// Puts the aircraft's state after the seconds into the simulator's memory, through
// write(offset, bytes).
using MemoryWriter = std::function<void(std::uint32_t offset, const std::vector<std::uint8_t>& bytes)>;
void placeAircraft(const MemoryWriter& write, std::string_view windowClass, const Route& route, double seconds);

} // namespace Standin
