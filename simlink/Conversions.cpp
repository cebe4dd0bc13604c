/*
 * Turns raw answer bytes into numbers and the caller's units into the simulator's integers. The
 * writer rules scale in double, pass through truncateToInt32 and, except for the autopilot
 * altitude, keep 16 bits. No rule clamps: a value too large for 16 bits wraps.
 */
#include "simlink/Conversions.h"

#include <cmath>
#include <limits>

namespace Simlink {

namespace {
constexpr double kFeetPerMetre = 3.281;
constexpr double kTwoTo32 = 4294967296.0;

// Negative values keep their two's complement bits: -1 gives 0xFFFF. The out-of-range result
// 0x80000000 gives 0.
std::uint16_t low16(std::int32_t value)
{
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu);
}
} // namespace

std::int32_t truncateToInt32(double value)
{
    // The lower bound is one below the smallest integer because -2147483648.9 still truncates into
    // range. The negated test also catches NaN, and casting such values would be undefined.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::uint32_t answerU32(std::span<const std::uint8_t, 4> answer)
{
    return std::uint32_t{answer[0]} | std::uint32_t{answer[1]} << 8 | std::uint32_t{answer[2]} << 16 |
           std::uint32_t{answer[3]} << 24;
}

std::uint16_t answerU16(std::span<const std::uint8_t, 2> answer)
{
    return static_cast<std::uint16_t>(answer[0] | answer[1] << 8);
}

double signedFixedPoint(std::span<const std::uint8_t, 8> answer)
{
    // The low four bytes are the fraction and the high four the whole part: 0x40000000 with whole
    // part 3 gives 3.25, with -3 it gives -3.25.
    const double fraction = answerU32(answer.first<4>()) / kTwoTo32;
    const auto whole = static_cast<std::int32_t>(answerU32(answer.last<4>()));
    // A negative whole part has its fraction taken away, not added.
    return whole >= 0 ? whole + fraction : whole - fraction;
}

double unsignedFixedPoint(std::span<const std::uint8_t, 8> answer)
{
    return answerU32(answer.last<4>()) + answerU32(answer.first<4>()) / kTwoTo32;
}

std::uint16_t metresValue(double feet)
{
    return low16(truncateToInt32(feet / kFeetPerMetre));
}

std::uint16_t wholeValue(double value)
{
    return low16(truncateToInt32(value));
}

std::uint16_t celsiusValue(std::int32_t fahrenheit)
{
    const auto aboveFreezing = static_cast<std::int32_t>(static_cast<std::uint32_t>(fahrenheit) - 32u);
    // For 14 degrees Fahrenheit, -18 / 1.8 gives -10 and the result 0xF600.
    const std::int32_t celsius = truncateToInt32(aboveFreezing / 1.8);
    return static_cast<std::uint16_t>((static_cast<std::uint32_t>(celsius) << 8) & 0xFFFFu);
}

std::uint16_t angleValue(double degrees)
{
    return low16(truncateToInt32(degrees / 360.0 * 65536.0));
}

std::uint16_t coverageValue(double oktas)
{
    // Eight oktas would scale to 65536, whose low 16 bits are 0. Other values lose their fraction
    // first: 4.7 becomes 4 and gives 32768.
    if (oktas == 8.0)
        return 0xFFFF;
    const std::uint16_t whole = low16(truncateToInt32(oktas));
    return low16(truncateToInt32(whole / 8.0 * 65536.0));
}

std::uint16_t pressureValue(double millibars)
{
    return low16(truncateToInt32(millibars * 16.0));
}

std::uint16_t visibilityValue(double miles)
{
    return low16(truncateToInt32(miles * 100.0));
}

std::int32_t autopilotAltitudeValue(double feet)
{
    return truncateToInt32(feet / kFeetPerMetre * 65536.0);
}

} // namespace Simlink
