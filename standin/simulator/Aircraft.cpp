/*
 * Works out where the demo aircraft is on its route and encodes its state as the bytes the
 * simulator's variables hold. placeAircraft picks the offsets for the window class, asks
 * positionAfter for the place and heading, encodes each value and hands it to the caller's write
 * function. Nothing is remembered between calls: the result depends on the arguments alone, so
 * moments can be asked for in any order.
 */
#include "standin/simulator/Aircraft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Standin {
namespace {

constexpr double kTwoTo32 = 4294967296.0;
// Degrees for one whole unit: 45 degrees north come to about 5,000,875 units.
constexpr double kLatitudeUnit = 8.998425275576774e-6;
constexpr double kLongitudeUnit = 360.0 / kTwoTo32;
constexpr double kFeetPerMetre = 3.281;
constexpr double kNauticalMilesPerDegree = 60.0;

std::vector<std::uint8_t> littleEndian(std::uint64_t value, std::size_t size)
{
    // Shifting puts the low byte first whatever the byte order of the host: 0x1234 in 4 bytes
    // gives 34 12 00 00. The size must not exceed 8.
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

// Whole units in the high half, the fraction in the low half; a negative value keeps its
// fraction as a distance further from zero.
std::vector<std::uint8_t> fixedPoint(double units)
{
    // Rounds towards zero on both sides. For -2.25 the whole part is -2 and the fraction 0.25,
    // giving 0xFFFFFFFE in the high half and 0x40000000 in the low half; read as one signed 64-bit
    // number that would be -1.75.
    const double whole = units < 0 ? std::ceil(units) : std::floor(units);
    const double fraction = std::fabs(units - whole);
    const auto low = static_cast<std::uint32_t>(std::min(fraction * kTwoTo32, kTwoTo32 - 1));
    // Goes through a signed type because converting a negative double straight to an unsigned one
    // is undefined. The whole units must therefore fit in 32 signed bits, which for longitude
    // means staying below 180 degrees east.
    const auto high = static_cast<std::uint32_t>(static_cast<std::int32_t>(whole));
    return littleEndian(std::uint64_t{high} << 32 | low, 8);
}

std::uint32_t fractionOfCircle(double degrees)
{
    // The inner fmod can leave a negative rest; adding a turn and reducing again brings it into 0
    // to 360. So -90 becomes 270, or 0.75 turns, and is stored as 0xC0000000.
    const double turns = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0) / 360.0;
    return static_cast<std::uint32_t>(std::min(turns * kTwoTo32, kTwoTo32 - 1));
}

} // namespace

AircraftVariables aircraftVariablesOf(std::string_view windowClass)
{
    if (windowClass == "FS6MAIN")
        return {0x05A8, 0x05B0, 0x05B8, 0x05C8, 0x02B4};
    return {0x0560, 0x0568, 0x0570, 0x0580, 0x02B8};
}

std::vector<std::uint8_t> latitudeBytes(double degrees)
{
    return fixedPoint(degrees / kLatitudeUnit);
}
std::vector<std::uint8_t> longitudeBytes(double degrees)
{
    return fixedPoint(degrees / kLongitudeUnit);
}
std::vector<std::uint8_t> altitudeBytes(double feet)
{
    return fixedPoint(std::max(feet, 0.0) / kFeetPerMetre);
}
std::vector<std::uint8_t> headingBytes(double degrees)
{
    return littleEndian(fractionOfCircle(degrees), 4);
}

std::vector<std::uint8_t> airspeedBytes(double knots)
{
    // 250 knots give about 32003.7, stored as 32003. The clamp turns a negative speed into 0 and
    // keeps the cast within 32 bits.
    const double units = std::clamp(knots / 131057.0 / 256.0 * kTwoTo32, 0.0, kTwoTo32 - 1);
    return littleEndian(static_cast<std::uint32_t>(units), 4);
}

Position positionAfter(const Route& route, double seconds)
{
    const double north = route.toLatitude - route.fromLatitude;
    const double eastDegrees = route.toLongitude - route.fromLongitude;
    const double midLatitude = (route.fromLatitude + route.toLatitude) / 2 * std::numbers::pi / 180.0;
    // Degrees of longitude shrink with latitude, so they are scaled before being combined with
    // degrees north. At 60 degrees, 2 degrees east count as 1, or 60 miles.
    const double east = eastDegrees * std::cos(midLatitude);
    const double legMiles = std::hypot(north, east) * kNauticalMilesPerDegree;
    // Without length or speed there is nothing to fly, and the divisions below would be by zero;
    // the aircraft stays at its start, heading 0.
    if (legMiles <= 0 || route.knots <= 0)
        return {route.fromLatitude, route.fromLongitude, 0};

    // Out and back: the second half of each round trip flies the leg backwards.
    const double flown = std::fmod(route.knots * seconds / 3600.0, 2 * legMiles);
    // On a leg of 100 miles at 250 knots, 2160 seconds make 150 miles flown. That is past 100, so
    // the aircraft is on its way back with a share of (200 - 150) / 100, halfway along the leg.
    const bool back = flown > legMiles;
    const double share = (back ? 2 * legMiles - flown : flown) / legMiles;
    double heading = std::atan2(east, north) * 180.0 / std::numbers::pi;
    if (back)
        heading += 180.0;
    // The place uses the unscaled degrees of longitude; the scaled ones serve only for distance
    // and heading.
    return {route.fromLatitude + north * share, route.fromLongitude + eastDegrees * share,
            std::fmod(heading + 360.0, 360.0)};
}

void placeAircraft(const MemoryWriter& write, std::string_view windowClass, const Route& route, double seconds)
{
    const auto variables = aircraftVariablesOf(windowClass);
    const auto position = positionAfter(route, seconds);
    write(variables.latitude, latitudeBytes(position.latitude));
    write(variables.longitude, longitudeBytes(position.longitude));
    write(variables.altitude, altitudeBytes(route.feet));
    write(variables.heading, headingBytes(position.heading));
    write(variables.trueAirspeed, airspeedBytes(route.knots));
}

} // namespace Standin
