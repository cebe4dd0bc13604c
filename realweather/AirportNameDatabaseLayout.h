#pragma once
// "airporta.tmd": fixed records of 30 single-byte characters (Windows code page), no
// header, nothing between the records; record n (from 1) is bytes 30(n-1) to 30n-1.
#include <cstddef>
#include <string_view>

namespace RealWeather::AirportNameLayout {

inline constexpr std::string_view kFileName = "airporta.tmd";
inline constexpr std::size_t kRecordLength = 30;
inline constexpr std::size_t kCodeStart = 1; // characters 1-4: ICAO code
inline constexpr std::size_t kCodeLength = 4;
inline constexpr std::size_t kNameStart = 5; // characters 5-23: name, padded with blanks
inline constexpr std::size_t kNameLength = 19;
// Characters 24-30 are not interpreted; they take part in the search's text match only.

} // namespace RealWeather::AirportNameLayout
