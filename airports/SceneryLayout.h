#pragma once
// Airports in the simulator's scenery files (.bgl): the generic airport records reached
// through the header pointer, and the airport directory "afd.bgl". Little-endian.
#include <cstddef>
#include <cstdint>

namespace Airports::SceneryLayout {

// 24-bit positions: above 8388608 is south (west) with the magnitude 16777216 - value.
inline constexpr std::uint32_t kHemisphereSplit = 8388608;
inline constexpr std::uint32_t kFullCircleUnits = 16777216;
inline constexpr double kLatitudeUnitsPerDegree = 111130.554; // directory; generic records hold half units
inline constexpr double kLongitudeUnitsPerDegree = 46603.377;

// Generic scenery file.
inline constexpr std::size_t kAirportPointerOffset = 66; // u32; 0: no airport information
inline constexpr std::uint8_t kFirstRecordType = 3;
inline constexpr std::uint8_t kChainEnd = 0;

// Generic airport record, from its type byte.
inline constexpr std::size_t kRecordLatitude = 4;   // 3 bytes
inline constexpr std::size_t kRecordLongitude = 8;  // 3 bytes above a fraction byte at 7
inline constexpr std::size_t kRecordElevation = 11; // i32, 1/256 metre
inline constexpr std::size_t kRecordHeading = 15;   // i16, 65536 to the circle
inline constexpr std::size_t kRecordAtis = 17;      // u16, four BCD digits after a leading 1
inline constexpr std::size_t kRecordName = 27;      // bytes ended by 0; the next record follows
inline constexpr double kHeadingUnitsPerDegree = 182.04;
inline constexpr double kElevationUnitsPerMetre = 256.0;

// Airport directory file.
inline constexpr std::uint8_t kDirectoryFirstByte = 1;
inline constexpr std::uint32_t kEntryMarker = 0x00050001; // bytes 01 00 05 00
inline constexpr std::size_t kEntryDetailOffset = 4;      // u32; low 16 bits alone when byte 6 is 0
inline constexpr std::size_t kEntryDetailHighByte = 6;
inline constexpr std::size_t kEntryName = 8;        // bytes ended by 0
inline constexpr std::size_t kEntrySearchStart = 3; // next entry: byte 5 with byte 1 two before

// Detail record, from its offset D.
inline constexpr std::size_t kDetailLength = 4;          // u16
inline constexpr std::size_t kDetailLatitude = 28;       // 3 bytes
inline constexpr std::size_t kDetailLongitude = 37;      // 3 bytes above a fraction byte at 36
inline constexpr std::size_t kDetailElevation = 44;      // i32, whole metres
inline constexpr std::size_t kDetailCode = 60;           // 4 bytes; 3 when the fourth is 0
inline constexpr std::uint32_t kAtisMarker = 0x00080002; // bytes 02 00 08 00
inline constexpr std::size_t kAtisLowByte = 7;           // BCD bytes at A+7 (hundredths), A+8, A+9
inline constexpr int kAtisLowestMHz = 108;
inline constexpr int kAtisHighestMHz = 136;

// Reading limits.
inline constexpr int kRecordsOfOneFile = 401;
inline constexpr int kRecordsPerScannedFile = 201;
inline constexpr int kScannedFileEntries = 101;
inline constexpr int kDirectoryEntries = 1801;

} // namespace Airports::SceneryLayout
