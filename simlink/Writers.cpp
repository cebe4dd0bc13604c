/*
 * Turns the values of each weather, autopilot or test request into a list of numbered entries with
 * converted values, and leaves the sending to the caller. The functions keep no state, and the
 * order of a returned list is the order of the writes. That order often differs from the order of
 * the arguments, so an argument has to be followed to its entry number and not to its place in the
 * list.
 */
#include "simlink/Writers.h"

#include "simlink/Conversions.h"

#include <array>

namespace Simlink {

std::vector<WriteValue> tempsWrites(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t a4, std::int32_t a5,
                                    std::int32_t a6, std::int32_t a7, std::int32_t a8, double a9)
{
    // The arguments come as height then temperature, but each pair is written temperature first:
    // a2 goes to entry 6 before a1 goes to entry 7. Entry 49 gets a plain 0 after all the others.
    return {{6, celsiusValue(a2)},   {7, metresValue(a1)},
            {8, celsiusValue(a4)},   {9, metresValue(a3)},
            {10, celsiusValue(a6)},  {11, metresValue(a5)},
            {12, celsiusValue(a8)},  {13, metresValue(a7)},
            {41, pressureValue(a9)}, {49, 0}};
}

std::vector<WriteValue> visibWrites(double a1)
{
    return {{37, visibilityValue(a1)}};
}

std::vector<WriteValue> cloudWrites(CloudLayer layer, std::int32_t a1, std::int32_t a2, double a3, std::int32_t a4,
                                    std::int32_t a5, std::int32_t a6, double a7)
{
    // Entries of the seven writes of each layer, in write order.
    static constexpr std::array<std::array<std::size_t, 7>, 3> kEntries{{
        {50, 51, 38, 52, 53, 54, 39},
        {55, 56, 59, 57, 36, 58, 60},
        {64, 63, 65, 61, 66, 68, 67},
    }};
    // The enumerator is the row number, so the order in CloudLayer and the order of the rows must
    // change together.
    const auto& entries = kEntries[static_cast<std::size_t>(layer)];
    // The storm layer takes its coverage argument but always writes full cover.
    const std::uint16_t coverage = layer == CloudLayer::Thunderstorm ? std::uint16_t{0xFFFF} : coverageValue(a3);
    // The last two arguments swap places: for the lower layer a7 goes to entry 54 first, then a6
    // to entry 39.
    return {{entries[0], metresValue(a1)}, {entries[1], metresValue(a2)}, {entries[2], coverage},
            {entries[3], metresValue(a4)}, {entries[4], wholeValue(a5)},  {entries[5], wholeValue(a7)},
            {entries[6], wholeValue(a6)}};
}

std::vector<WriteValue> wind0Writes(std::int32_t a1, std::int32_t a2, double a3, double a4, std::int32_t a5)
{
    return {
        {18, metresValue(a1)}, {16, wholeValue(a2)}, {15, angleValue(a3)}, {19, wholeValue(a4)}, {25, wholeValue(a5)}};
}

std::vector<WriteValue> upperWindWrites(int layer, std::int32_t a1, double a2, std::int32_t a3, double a4, double a5,
                                        std::int32_t a6)
{
    static constexpr std::array<std::array<std::size_t, 6>, 3> kEntries{{
        {40, 33, 28, 17, 20, 14},
        {21, 34, 30, 29, 22, 26},
        {23, 35, 32, 31, 24, 27},
    }};
    // Layers count from 1, so layer 2 takes row 1. The number is not checked here; a caller must
    // keep to 1, 2 or 3.
    const auto& entries = kEntries[static_cast<std::size_t>(layer - 1)];
    // The top goes before the lower boundary.
    return {{entries[0], metresValue(a2)}, {entries[1], metresValue(a1)}, {entries[2], wholeValue(a3)},
            {entries[3], angleValue(a4)},  {entries[4], wholeValue(a5)},  {entries[5], wholeValue(a6)}};
}

std::vector<WriteValue> apHeadWrites(double a1)
{
    return {{43, angleValue(a1)}};
}

std::vector<WriteValue> apAltWrites(double a1)
{
    // The one write here that gives a third field; the others leave it at its default.
    return {{47, static_cast<std::uint32_t>(autopilotAltitudeValue(a1)), 4}};
}

std::vector<WriteValue> testWrites(std::int32_t a1)
{
    // Entry 13 is also the one that tempsWrites fills from its a7, with the same conversion.
    return {{13, metresValue(a1)}};
}

} // namespace Simlink
