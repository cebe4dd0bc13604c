#pragma once
// Layout of one record of the weather file that the simulator reads: little-endian, 32-bit
// floats, every byte not named here 0. 272 bytes with one cloud block, 316 with two; the
// temperature and pressure blocks move by the size of the second cloud block.
#include <cstddef>
#include <cstdint>

namespace Weather {

// Cloud type codes of a cloud block's type byte.
enum class CloudType : std::uint8_t {
    Haze = 0,
    Cirrus = 1,
    Cirrostratus = 2,
    Cirrocumulus = 3,
    Altostratus = 4,
    Altocumulus = 5,
    Stratocumulus = 6,
    Nimbostratus = 7,
    Stratus = 8,
    Cumulus = 9,
    Thunderstorm = 10, // cumulonimbus; lower block only
};

// Precipitation byte of the lower cloud block.
enum class Precipitation : std::uint8_t { None = 0, Rain = 1, Snow = 2 };

namespace RecordLayout {

constexpr std::size_t kSizeOneCloudBlock = 272;
constexpr std::size_t kCloudBlockSize = 44;
constexpr std::size_t kSizeTwoCloudBlocks = kSizeOneCloudBlock + kCloudBlockSize; // 316

// Header (28 bytes): fixed values, the cloud-block count and the station field.
constexpr std::size_t kHeaderFirst = 0;     // int32 3
constexpr std::size_t kHeaderSecond = 4;    // int32 1
constexpr std::size_t kCloudBlockCount = 8; // int32 1 or 2
constexpr std::size_t kHeaderFourth = 12;   // int32 4
constexpr std::size_t kHeaderMarker = 16;   // bytes 52 14 09 00
constexpr std::size_t kStationField = 20;   // int32: -1 whole world, else station number
constexpr std::int32_t kHeaderFirstValue = 3;
constexpr std::int32_t kHeaderSecondValue = 1;
constexpr std::int32_t kHeaderFourthValue = 4;
constexpr std::uint8_t kHeaderMarkerBytes[3] = {82, 20, 9};
constexpr std::int32_t kWholeWorld = -1;

// Wind blocks: surface, layers 1 to 3 (28 bytes each).
constexpr std::size_t kWindBlocks = 28;
constexpr std::size_t kWindBlockSize = 28;
constexpr std::size_t kWindTop = 0;         // float metres
constexpr std::size_t kWindSpeed = 4;       // float knots
constexpr std::size_t kWindGust = 8;        // float knots, 0 when steady
constexpr std::size_t kWindDirection = 12;  // float degrees
constexpr std::size_t kWindTurbulence = 20; // byte 0..3

// Visibility block (12 bytes).
constexpr std::size_t kVisibilityBlock = 140;
constexpr std::size_t kVisibility = 0; // float metres, 0 = unlimited
constexpr std::size_t kHazeTop = 8;    // float metres

// Cloud blocks (44 bytes): lower at 152, upper at 196 when present.
constexpr std::size_t kLowerCloudBlock = 152;
constexpr std::size_t kUpperCloudBlock = kLowerCloudBlock + kCloudBlockSize;
constexpr std::size_t kCloudType = 0;          // byte, CloudType
constexpr std::size_t kCloudBase = 4;          // float metres above sea level, 0 = no layer
constexpr std::size_t kCloudTop = 8;           // float metres, 0 = no layer
constexpr std::size_t kCloudExtra = 12;        // float, a whole number 0..99
constexpr std::size_t kCloudCover = 16;        // byte oktas
constexpr std::size_t kThunderstormValue = 23; // byte 0..3, lower block of a thunderstorm
constexpr std::size_t kPrecipitationKind = 28; // byte, Precipitation; lower block only
constexpr std::size_t kPrecipitationRate = 36; // byte 0..4; lower block only

// Temperature blocks: surface, layers 1 to 3 (16 bytes each), at 196 + cloud-block offset.
constexpr std::size_t kTemperatureBlocks = 196;
constexpr std::size_t kTemperatureBlockSize = 16;
constexpr std::size_t kTemperatureAltitude = 0;   // float metres, 0 in the surface block
constexpr std::size_t kTemperature = 4;           // float degrees Celsius
constexpr std::size_t kTemperatureExtra = 8;      // float, a whole number 0..4
constexpr std::size_t kTemperaturePlusExtra = 12; // float, temperature plus a whole number 0..4

// Pressure block (12 bytes) at 260 + cloud-block offset.
constexpr std::size_t kPressureBlock = 260;
constexpr std::size_t kPressure = 4; // float hectopascals

// Record length from the cloud-block count of its header.
constexpr std::size_t recordSize(int cloudBlockCount)
{
    return cloudBlockCount == 2 ? kSizeTwoCloudBlocks : kSizeOneCloudBlock;
}

} // namespace RecordLayout

// Station numbers of the simulator's station list that a record may carry.
constexpr int kFirstStation = 1;
constexpr int kLastStation = 5852;

} // namespace Weather
