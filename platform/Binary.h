#pragma once
// Little-endian binary records: a bounds-checked reader over bytes, and a writer into a
// zero-filled buffer of fixed size, so every byte a layout does not set stays 0.
#include "Result.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

using Bytes = std::vector<std::uint8_t>;

// A number of `length` bytes (1 to 4), little-endian, byte by byte whatever the machine's
// order: read from `at`, or written there. The callers check the room.
inline std::uint32_t littleEndianAt(const std::uint8_t* at, std::size_t length = 4)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i)
        value |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    return value;
}
inline void putLittleEndian(std::uint8_t* at, std::uint32_t value, std::size_t length = 4)
{
    for (std::size_t i = 0; i < length; ++i)
        at[i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu);
}

class ByteReader {
public:
    // `what` names the input in errors ("station list").
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::string what = "input");

    std::size_t size() const { return m_bytes.size(); }

    // Each read names its field; a read past the end gives a ParseError with the offset.
    Result<std::uint8_t> u8(std::size_t offset, std::string_view field) const;
    Result<std::int16_t> i16(std::size_t offset, std::string_view field) const;
    Result<std::uint16_t> u16(std::size_t offset, std::string_view field) const;
    Result<std::int32_t> i32(std::size_t offset, std::string_view field) const;
    Result<std::uint32_t> u32(std::size_t offset, std::string_view field) const;
    Result<float> f32(std::size_t offset, std::string_view field) const;
    Result<std::string> text(std::size_t offset, std::size_t length, std::string_view field) const;
    Result<Bytes> bytes(std::size_t offset, std::size_t length, std::string_view field) const;

private:
    bool fits(std::size_t offset, std::size_t length) const;
    ParseError shortRead(std::size_t offset, std::size_t length, std::string_view field) const;

    std::span<const std::uint8_t> m_bytes;
    std::string m_what;
};

class ByteWriter {
public:
    explicit ByteWriter(std::size_t size) : m_bytes(size, 0) {}

    // A write outside the buffer is a fault of the layout code: it throws std::out_of_range.
    // The numbers are written by every setter of every record, so they are inline.
    void u8(std::size_t offset, std::uint8_t value)
    {
        check(offset, 1);
        m_bytes[offset] = value;
    }
    void i16(std::size_t offset, std::int16_t value) { u16(offset, static_cast<std::uint16_t>(value)); }
    void u16(std::size_t offset, std::uint16_t value)
    {
        check(offset, 2);
        put(offset, value, 2);
    }
    void i32(std::size_t offset, std::int32_t value) { u32(offset, static_cast<std::uint32_t>(value)); }
    void u32(std::size_t offset, std::uint32_t value)
    {
        check(offset, 4);
        put(offset, value, 4);
    }
    void f32(std::size_t offset, float value) { u32(offset, std::bit_cast<std::uint32_t>(value)); }
    void text(std::size_t offset, std::string_view value, std::size_t fieldLength);
    void bytes(std::size_t offset, std::span<const std::uint8_t> value);

    const Bytes& data() const { return m_bytes; }
    Bytes take() { return std::move(m_bytes); }

private:
    void check(std::size_t offset, std::size_t length) const
    {
        if (offset > m_bytes.size() || length > m_bytes.size() - offset)
            outOfRange(offset, length);
    }
    [[noreturn]] void outOfRange(std::size_t offset, std::size_t length) const;
    void put(std::size_t offset, std::uint32_t value, std::size_t length)
    {
        putLittleEndian(m_bytes.data() + offset, value, length);
    }
    Bytes m_bytes;
};

} // namespace Platform
