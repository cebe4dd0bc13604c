#pragma once
// The writers' requests: the values they write, converted, in the order they write them.
// Heights in feet, temperatures in whole degrees Fahrenheit, pressure in millibars,
// coverage in oktas, speeds in knots, directions in degrees, visibility in statute miles.
#include "simlink/ExportFrame.h"

#include <cstdint>
#include <vector>

namespace Simlink {

std::vector<WriteValue> tempsWrites(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4, std::int32_t a5,
                                    std::int32_t a6, std::int32_t a7, std::int32_t a8, double a9);
std::vector<WriteValue> visibWrites(double a1);

enum class CloudLayer { Lower, Upper, Thunderstorm };
std::vector<WriteValue> cloudWrites(CloudLayer layer, std::int32_t a1, std::int32_t a2, double a3, std::int32_t a4,
                                    std::int32_t a5, std::int32_t a6, double a7);

std::vector<WriteValue> wind0Writes(std::int32_t a1, std::int32_t a2, double a3, double a4, std::int32_t a5);
// layer 1, 2 or 3.
std::vector<WriteValue> upperWindWrites(int layer, std::int32_t a1, double a2, std::int32_t a3, double a4, double a5,
                                        std::int32_t a6);

std::vector<WriteValue> apHeadWrites(double a1);
std::vector<WriteValue> apAltWrites(double a1);
std::vector<WriteValue> testWrites(std::int32_t a1);

} // namespace Simlink
