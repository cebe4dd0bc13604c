#pragma once
// One weather record, built in a zero-filled buffer and written whole. The constructor
// writes the header with the station field -1; the generators and the real-weather
// writers fill the blocks.
#include "platform/Binary.h"
#include "weather/WeatherRecordLayout.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Weather {

// True when the clouds setting gives the record its upper cloud block ("c", "d" and any
// letter other than "a" and "b").
bool hasUpperCloudBlock(std::string_view cloudsSetting);

enum class WindLayer : std::size_t { Surface = 0, Layer1 = 1, Layer2 = 2, Layer3 = 3 };
enum class TemperatureLayer : std::size_t { Surface = 0, Layer1 = 1, Layer2 = 2, Layer3 = 3 };

struct WindValues {
    float top = 0.0f;       // metres
    float speed = 0.0f;     // knots
    float gust = 0.0f;      // knots, 0 when steady
    float direction = 0.0f; // degrees
    std::uint8_t turbulence = 0;
};

struct CloudValues {
    CloudType type = CloudType::Haze;
    float base = 0.0f;                  // metres above sea level, 0 = no layer
    float top = 0.0f;                   // metres, 0 = no layer
    float extra = 0.0f;                 // a whole number 0..99
    std::uint8_t cover = 0;             // oktas
    std::uint8_t thunderstormValue = 0; // lower block of a thunderstorm only
};

struct TemperatureValues {
    float altitude = 0.0f;    // metres, 0 at the surface
    float temperature = 0.0f; // degrees Celsius
    float extra = 0.0f;       // a whole number 0..4
    float plusExtra = 0.0f;   // temperature plus a whole number 0..4
};

class WeatherRecord {
public:
    // A record with one cloud block or two (cloudBlockCount 1 or 2), header written.
    explicit WeatherRecord(int cloudBlockCount);
    static WeatherRecord forCloudsSetting(std::string_view cloudsSetting);

    int cloudBlockCount() const { return m_cloudBlockCount; }
    std::size_t cloudBlockOffset() const { return m_cloudBlockCount == 2 ? RecordLayout::kCloudBlockSize : 0; }
    std::size_t size() const { return m_bytes.data().size(); }

    void setWind(WindLayer layer, const WindValues& wind);
    void setVisibility(float visibilityMetres, float hazeTopMetres);
    void setLowerCloud(const CloudValues& cloud);
    // Only for a record with two cloud blocks; otherwise a fault of the caller (throws std::logic_error).
    void setUpperCloud(const CloudValues& cloud);
    void setPrecipitation(Precipitation kind, std::uint8_t rate);
    Precipitation precipitation() const;
    void setTemperature(TemperatureLayer layer, const TemperatureValues& temperature);
    void setPressure(float hectopascals);

    const Platform::Bytes& bytes() const { return m_bytes.data(); }

private:
    void setCloud(std::size_t block, const CloudValues& cloud);

    int m_cloudBlockCount;
    Platform::ByteWriter m_bytes;
};

// The length of the record that starts the given bytes, from its cloud-block count:
// nothing when the bytes hold no whole record of either length.
std::optional<std::size_t> leadingRecordSize(const Platform::Bytes& bytes);

// A copy of the record bytes with the station number in the station field.
Platform::Bytes stampedRecord(const Platform::Bytes& record, std::int32_t station);
// The same copy added at the end of `out`, made there in place.
void appendStampedRecord(Platform::Bytes& out, const Platform::Bytes& record, std::int32_t station);

} // namespace Weather
