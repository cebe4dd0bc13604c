#pragma once
// The simulator's weather-station list "\weather\ICAO POS.BIN": 16-byte little-endian
// records, record n (1 to 5852) at byte 16 * n; the 16 bytes of a record 0 are never read.
#include <cstddef>

namespace Airports::StationListLayout {

inline constexpr const char* kRelativePath = "\\weather\\ICAO POS.BIN";

inline constexpr int kRecordCount = 5852;
inline constexpr std::size_t kRecordSize = 16;

inline constexpr std::size_t kCodeOffset = 0;
inline constexpr std::size_t kCodeLength = 4;
inline constexpr std::size_t kLatitudeOffset = 4;   // float, degrees, south negative
inline constexpr std::size_t kLongitudeOffset = 8;  // float, degrees east 0 to 360, west as 360 - w
inline constexpr std::size_t kElevationOffset = 12; // float, metres

constexpr std::size_t recordOffset(int number)
{
    return kRecordSize * static_cast<std::size_t>(number);
}

// A complete list holds the place of record 0 and all 5852 records.
inline constexpr std::size_t kMinimumFileSize = recordOffset(kRecordCount + 1);

} // namespace Airports::StationListLayout
