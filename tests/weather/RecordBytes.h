#pragma once
// Expected record bytes made by hand: little-endian values put at literal offsets into a
// zero-filled buffer, independent of the layout code under test.
#include "platform/Binary.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace WeatherTest {

class RecordBytes {
public:
    explicit RecordBytes(std::size_t size) : m_bytes(size, 0) {}

    RecordBytes& byte(std::size_t at, std::uint8_t value)
    {
        m_bytes.at(at) = value;
        return *this;
    }
    RecordBytes& i32(std::size_t at, std::int32_t value)
    {
        const auto u = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < 4; ++i)
            m_bytes.at(at + i) = static_cast<std::uint8_t>(u >> (8 * i));
        return *this;
    }
    RecordBytes& f32(std::size_t at, float value) { return i32(at, std::bit_cast<std::int32_t>(value)); }

    // Header: 3, 1, the cloud-block count, 4, 52 14 09 00, the station field, 0.
    RecordBytes& header(int cloudBlocks, std::int32_t station = -1)
    {
        i32(0, 3).i32(4, 1).i32(8, cloudBlocks).i32(12, 4).byte(16, 0x52).byte(17, 0x14).byte(18, 0x09);
        return i32(20, station);
    }

    const Platform::Bytes& bytes() const { return m_bytes; }

private:
    Platform::Bytes m_bytes;
};

} // namespace WeatherTest
