#pragma once
// Simulator units: how the readers decode their answers and how the writers turn the main
// program's values (feet, degrees Fahrenheit, millibars, oktas, knots, degrees, statute
// miles) into the simulator's 16-bit values. Truncation is towards zero; a double that no
// 32-bit integer holds (or NaN) truncates to 0x80000000, as the processor's conversion does.
#include <array>
#include <cstdint>
#include <span>

namespace Simlink {

std::int32_t truncateToInt32(double value);

// Decoders of an answer (little-endian).
double signedFixedPoint(std::span<const std::uint8_t, 8> answer);   // whole part signed
double unsignedFixedPoint(std::span<const std::uint8_t, 8> answer); // whole part unsigned
std::uint32_t answerU32(std::span<const std::uint8_t, 4> answer);
std::uint16_t answerU16(std::span<const std::uint8_t, 2> answer);

// Writer rules, each giving the 16-bit value.
std::uint16_t metresValue(double feet);              // truncate(feet / 3.281)
std::uint16_t wholeValue(double value);              // truncate(value)
std::uint16_t celsiusValue(std::int32_t fahrenheit); // whole Celsius in the high byte
std::uint16_t angleValue(double degrees);            // 65536 to the circle
std::uint16_t coverageValue(double oktas);           // 8.0 exactly gives 0xFFFF
std::uint16_t pressureValue(double millibars);       // sixteenths of a millibar
std::uint16_t visibilityValue(double miles);         // hundredths of a statute mile
// The autopilot altitude: metres in units of 1/65536.
std::int32_t autopilotAltitudeValue(double feet);

} // namespace Simlink
