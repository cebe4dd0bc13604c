/*
 * Builds one weather record as bytes at fixed offsets, and copies finished records with a station
 * number put in. The constructor settles the cloud-block count, and with it the buffer size and
 * the shift of the temperature and pressure blocks; the setters then fill separate fields, so
 * their order does not matter. Stamping works on the finished bytes, so one record can be appended
 * for many stations while its own station field stays as it was.
 */
#include "WeatherRecord.h"

#include <stdexcept>
#include <string>

namespace Weather {

namespace L = RecordLayout;

bool hasUpperCloudBlock(std::string_view cloudsSetting)
{
    return cloudsSetting != "a" && cloudsSetting != "b";
}

// Any count but 2 becomes 1, so the header, the buffer size and the block offsets agree. The
// buffer is sized from m_cloudBlockCount, which must therefore stay declared before m_bytes.
WeatherRecord::WeatherRecord(int cloudBlockCount)
    : m_cloudBlockCount(cloudBlockCount == 2 ? 2 : 1), m_bytes(L::recordSize(m_cloudBlockCount))
{
    m_bytes.i32(L::kHeaderFirst, L::kHeaderFirstValue);
    m_bytes.i32(L::kHeaderSecond, L::kHeaderSecondValue);
    m_bytes.i32(L::kCloudBlockCount, m_cloudBlockCount);
    m_bytes.i32(L::kHeaderFourth, L::kHeaderFourthValue);
    // Three bytes are written; the fourth byte of this slot keeps the buffer's zero.
    m_bytes.bytes(L::kHeaderMarker, L::kHeaderMarkerBytes);
    m_bytes.i32(L::kStationField, L::kWholeWorld);
}

WeatherRecord WeatherRecord::forCloudsSetting(std::string_view cloudsSetting)
{
    return WeatherRecord(hasUpperCloudBlock(cloudsSetting) ? 2 : 1);
}

void WeatherRecord::setWind(WindLayer layer, const WindValues& wind)
{
    // Layer2 starts at 28 + 2 * 28 = 84.
    const std::size_t at = L::kWindBlocks + static_cast<std::size_t>(layer) * L::kWindBlockSize;
    m_bytes.f32(at + L::kWindTop, wind.top);
    m_bytes.f32(at + L::kWindSpeed, wind.speed);
    m_bytes.f32(at + L::kWindGust, wind.gust);
    m_bytes.f32(at + L::kWindDirection, wind.direction);
    m_bytes.u8(at + L::kWindTurbulence, wind.turbulence);
}

void WeatherRecord::setVisibility(float visibilityMetres, float hazeTopMetres)
{
    m_bytes.f32(L::kVisibilityBlock + L::kVisibility, visibilityMetres);
    m_bytes.f32(L::kVisibilityBlock + L::kHazeTop, hazeTopMetres);
}

void WeatherRecord::setCloud(std::size_t block, const CloudValues& cloud)
{
    m_bytes.u8(block + L::kCloudType, static_cast<std::uint8_t>(cloud.type));
    m_bytes.f32(block + L::kCloudBase, cloud.base);
    m_bytes.f32(block + L::kCloudTop, cloud.top);
    m_bytes.f32(block + L::kCloudExtra, cloud.extra);
    m_bytes.u8(block + L::kCloudCover, cloud.cover);
    m_bytes.u8(block + L::kThunderstormValue, cloud.thunderstormValue);
}

void WeatherRecord::setLowerCloud(const CloudValues& cloud)
{
    setCloud(L::kLowerCloudBlock, cloud);
}

void WeatherRecord::setUpperCloud(const CloudValues& cloud)
{
    // With one cloud block, offset 196 is the surface temperature block, which an upper cloud
    // would overwrite.
    if (m_cloudBlockCount != 2)
        throw std::logic_error("weather record: no upper cloud block");
    // The upper block never carries a thunderstorm value.
    CloudValues upper = cloud;
    upper.thunderstormValue = 0;
    setCloud(L::kUpperCloudBlock, upper);
}

void WeatherRecord::setPrecipitation(Precipitation kind, std::uint8_t rate)
{
    // setCloud leaves these two bytes alone, so a later setLowerCloud keeps the precipitation.
    m_bytes.u8(L::kLowerCloudBlock + L::kPrecipitationKind, static_cast<std::uint8_t>(kind));
    m_bytes.u8(L::kLowerCloudBlock + L::kPrecipitationRate, rate);
}

Precipitation WeatherRecord::precipitation() const
{
    return static_cast<Precipitation>(m_bytes.data()[L::kLowerCloudBlock + L::kPrecipitationKind]);
}

void WeatherRecord::setTemperature(TemperatureLayer layer, const TemperatureValues& temperature)
{
    // Layer1 starts at 196 + 0 + 16 = 212 with one cloud block, at 196 + 44 + 16 = 256 with two.
    const std::size_t at = L::kTemperatureBlocks + cloudBlockOffset() +
                           static_cast<std::size_t>(layer) * L::kTemperatureBlockSize;
    m_bytes.f32(at + L::kTemperatureAltitude, temperature.altitude);
    m_bytes.f32(at + L::kTemperature, temperature.temperature);
    m_bytes.f32(at + L::kTemperatureExtra, temperature.extra);
    m_bytes.f32(at + L::kTemperaturePlusExtra, temperature.plusExtra);
}

void WeatherRecord::setPressure(float hectopascals)
{
    m_bytes.f32(L::kPressureBlock + cloudBlockOffset() + L::kPressure, hectopascals);
}

std::optional<std::size_t> leadingRecordSize(const Platform::Bytes& bytes)
{
    const Platform::ByteReader reader(bytes, "weather record");
    const auto count = reader.i32(L::kCloudBlockCount, "cloud-block count");
    if (!count || (*count != 1 && *count != 2))
        return std::nullopt;
    // recordSize gives 272 for any count but 2, hence the check before it. Bytes past the first
    // record are allowed: 300 bytes pass with count 1, but not with count 2, which needs 316.
    const std::size_t size = L::recordSize(*count);
    if (bytes.size() < size)
        return std::nullopt;
    return size;
}

Platform::Bytes stampedRecord(const Platform::Bytes& record, std::int32_t station)
{
    Platform::Bytes copy;
    appendStampedRecord(copy, record, station);
    return copy;
}

void appendStampedRecord(Platform::Bytes& out, const Platform::Bytes& record, std::int32_t station)
{
    if (record.size() < L::kStationField + 4)
        throw std::out_of_range("a weather record of " + std::to_string(record.size()) + " bytes has no station field");
    // Taken before the insert, while out.size() is still where the copy will start: with 272 bytes
    // held, the field is at 292. The insert may move the buffer, so out.data() is asked only
    // afterwards; `record` must not be `out` itself.
    const std::size_t at = out.size() + L::kStationField;
    out.insert(out.end(), record.begin(), record.end());
    Platform::putLittleEndian(out.data() + at, static_cast<std::uint32_t>(station));
}

} // namespace Weather
