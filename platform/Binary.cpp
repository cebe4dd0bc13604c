/*
 * Reads and writes little-endian numbers, text and raw bytes at given offsets. Each typed read
 * asks fits() first and returns the error built by shortRead() when the field crosses the end, so
 * the unchecked access after it stays inside the input. The reader holds a view and not a copy, so
 * the bytes must outlive it. The writer checks its range in the same way but throws, before it has
 * changed a byte.
 */
#include "Binary.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace Platform {

ByteReader::ByteReader(std::span<const std::uint8_t> bytes, std::string what) : m_bytes(bytes), m_what(std::move(what))
{
}

// Comparing with the room left avoids offset + length, which could wrap round; the first test
// keeps the subtraction from going below zero. With 10 bytes, offset 8 and length 2 fit, length 4
// does not, and offset 10 with length 0 does.
bool ByteReader::fits(std::size_t offset, std::size_t length) const
{
    return offset <= m_bytes.size() && length <= m_bytes.size() - offset;
}

ParseError ByteReader::shortRead(std::size_t offset, std::size_t length, std::string_view field) const
{
    // An offset beyond the end counts as 0 bytes available. A u32 at offset 8 of 10 bytes reports
    // 4 bytes wanted, found 2.
    const std::size_t available = offset <= m_bytes.size() ? m_bytes.size() - offset : 0;
    return ParseError{offset, m_what + " " + std::string(field),
                      std::to_string(length) + " bytes at offset " + std::to_string(offset) + ", found " +
                          std::to_string(available)};
}

namespace {
// Does no check of its own: the caller must have passed fits() for the same range.
std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t length)
{
    return littleEndianAt(bytes.data() + offset, length);
}
} // namespace

Result<std::uint8_t> ByteReader::u8(std::size_t offset, std::string_view field) const
{
    if (!fits(offset, 1))
        return shortRead(offset, 1, field);
    return m_bytes[offset];
}

Result<std::uint16_t> ByteReader::u16(std::size_t offset, std::string_view field) const
{
    if (!fits(offset, 2))
        return shortRead(offset, 2, field);
    return static_cast<std::uint16_t>(littleEndian(m_bytes, offset, 2));
}

Result<std::int16_t> ByteReader::i16(std::size_t offset, std::string_view field) const
{
    if (!fits(offset, 2))
        return shortRead(offset, 2, field);
    // The cast brings the sign back: bytes FE FF are read as 65534 and become -2.
    return static_cast<std::int16_t>(littleEndian(m_bytes, offset, 2));
}

Result<std::uint32_t> ByteReader::u32(std::size_t offset, std::string_view field) const
{
    if (!fits(offset, 4))
        return shortRead(offset, 4, field);
    return littleEndian(m_bytes, offset, 4);
}

Result<std::int32_t> ByteReader::i32(std::size_t offset, std::string_view field) const
{
    if (!fits(offset, 4))
        return shortRead(offset, 4, field);
    return static_cast<std::int32_t>(littleEndian(m_bytes, offset, 4));
}

Result<float> ByteReader::f32(std::size_t offset, std::string_view field) const
{
    if (!fits(offset, 4))
        return shortRead(offset, 4, field);
    // The 32 bits are taken over as they are; converting the number instead would turn 00 00 80 3F
    // into 1065353216 and not 1.0.
    return std::bit_cast<float>(littleEndian(m_bytes, offset, 4));
}

Result<std::string> ByteReader::text(std::size_t offset, std::size_t length, std::string_view field) const
{
    if (!fits(offset, length))
        return shortRead(offset, length, field);
    // The full length is kept, with any zero bytes or blanks that pad the field.
    return std::string(reinterpret_cast<const char*>(m_bytes.data() + offset), length);
}

Result<Bytes> ByteReader::bytes(std::size_t offset, std::size_t length, std::string_view field) const
{
    if (!fits(offset, length))
        return shortRead(offset, length, field);
    const auto first = m_bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    return Bytes(first, first + static_cast<std::ptrdiff_t>(length));
}

void ByteWriter::outOfRange(std::size_t offset, std::size_t length) const
{
    throw std::out_of_range("record write of " + std::to_string(length) + " bytes at offset " + std::to_string(offset) +
                            " outside " + std::to_string(m_bytes.size()) + " bytes");
}

// The whole field must lie in the buffer, even for a short value. In a field of 5, "ABCDEFG" is
// cut to "ABCDE" with no ending zero, while "ABC" leaves the last two bytes as they were.
void ByteWriter::text(std::size_t offset, std::string_view value, std::size_t fieldLength)
{
    check(offset, fieldLength);
    const std::size_t n = value.size() < fieldLength ? value.size() : fieldLength;
    std::memcpy(m_bytes.data() + offset, value.data(), n);
}

void ByteWriter::bytes(std::size_t offset, std::span<const std::uint8_t> value)
{
    check(offset, value.size());
    std::memcpy(m_bytes.data() + offset, value.data(), value.size());
}

} // namespace Platform
