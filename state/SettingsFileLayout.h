#pragma once
// The settings file "tormel2k.cfg": 21 pairs of a header line and a value line, read and
// written by position. Pairs 9 and 10 (lines 17 to 20) are reserved and kept as read.
#include <array>
#include <cstddef>
#include <string_view>

namespace State::SettingsFileLayout {

inline constexpr std::string_view kFileName = "tormel2k.cfg";
inline constexpr std::size_t kPairCount = 21;
inline constexpr std::size_t kLineCount = 2 * kPairCount;
inline constexpr std::size_t kFirstReservedLine = 16; // 0-based: lines 17 to 20
inline constexpr std::size_t kReservedLineCount = 4;

// Header lines in file order; the reserved pairs have none of their own.
inline constexpr std::array<std::string_view, kPairCount> kHeaders = {"[Time of day]",
                                                                      "[Season]",
                                                                      "[Wind]",
                                                                      "[Haze]",
                                                                      "[Measure]",
                                                                      "[Zones]",
                                                                      "[Difficulty]",
                                                                      "[Departure Airport]",
                                                                      "",
                                                                      "",
                                                                      "[Wind Type]",
                                                                      "[Turbulence]",
                                                                      "[Thunderstorm]",
                                                                      "[BGL-Drive]",
                                                                      "[BGL-Path]",
                                                                      "[Weather Update Minutes]",
                                                                      "[Barometer Update]",
                                                                      "[Minimum visibility]",
                                                                      "[Main FS Directory]",
                                                                      "[Tormel2000file]",
                                                                      "[Top of visibility]"};

} // namespace State::SettingsFileLayout
