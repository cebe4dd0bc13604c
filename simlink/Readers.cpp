/*
 * Pairs each reader's name with a table entry, a byte count and a decoder. The decoders are pure
 * functions of the answer bytes: they narrow the span to a fixed width, let Conversions assemble
 * the number and scale it. runReader later fetches the bytes and calls the decoder through the
 * row's pointer.
 */
#include "simlink/Readers.h"

#include "simlink/Conversions.h"

namespace Simlink {
namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr double kFeetPerMetre = 3.281;

// Narrowing does not check the length: an answer shorter than the width is undefined behaviour.
// The size in each kReaders row must therefore match its decoder.
std::span<const std::uint8_t, 8> eight(std::span<const std::uint8_t> answer)
{
    return answer.first<8>();
}
std::span<const std::uint8_t, 4> four(std::span<const std::uint8_t> answer)
{
    return answer.first<4>();
}
std::span<const std::uint8_t, 2> two(std::span<const std::uint8_t> answer)
{
    return answer.first<2>();
}

double latitude(std::span<const std::uint8_t> a)
{
    return signedFixedPoint(eight(a)) * 8.998425275576774e-6;
}
double longitude(std::span<const std::uint8_t> a)
{
    return signedFixedPoint(eight(a)) * 8.381903171539307e-8;
}
double altitude(std::span<const std::uint8_t> a)
{
    return unsignedFixedPoint(eight(a)) * kFeetPerMetre;
}
// The full 32-bit range is one circle: 0x40000000 gives 90 degrees.
double heading(std::span<const std::uint8_t> a)
{
    return answerU32(four(a)) / kTwoTo32 * 360.0;
}
// A raw 0x00010000 gives 0.00390625 after the first step and about 511.94 after the second.
double trueAirspeed(std::span<const std::uint8_t> a)
{
    const double scaled = answerU32(four(a)) / kTwoTo32 * 256.0;
    return scaled * 131057.0;
}
// The raw value is taken as unsigned, so 0xC000 gives 270, not -90.
double magneticVariation(std::span<const std::uint8_t> a)
{
    return answerU16(two(a)) * 360.0 / 65536.0;
}
double plain(std::span<const std::uint8_t> a)
{
    return answerU16(two(a));
}
double direction(std::span<const std::uint8_t> a)
{
    return answerU16(two(a)) / 65536.0 * 360.0;
}
double floorFeet(std::span<const std::uint8_t> a)
{
    return answerU16(two(a)) * kFeetPerMetre;
}

} // namespace

// The first number is an index into the window class's offset table, not an offset itself.
const std::array<NamedReader, 18> kReaders{{
    {"get_MagVar", {48, 2, magneticVariation}},
    {"get_TAS", {42, 4, trueAirspeed}},
    {"get_alt", {4, 8, altitude}},
    {"get_curr_hdg", {62, 4, heading}},
    {"get_curr_lat", {0, 8, latitude}},
    {"get_curr_lon", {2, 8, longitude}},
    {"get_data", {66, 2, plain}},
    {"get_wind0Dir", {15, 2, direction}},
    {"get_wind0Spd", {16, 2, plain}},
    {"get_wind1Dir", {17, 2, direction}},
    {"get_wind1Floor", {33, 2, floorFeet}},
    {"get_wind1Spd", {28, 2, plain}},
    {"get_wind2Dir", {29, 2, direction}},
    {"get_wind2Floor", {34, 2, floorFeet}},
    {"get_wind2Spd", {30, 2, plain}},
    {"get_wind3Dir", {31, 2, direction}},
    {"get_wind3Floor", {35, 2, floorFeet}},
    {"get_wind3Spd", {32, 2, plain}},
}};

} // namespace Simlink
