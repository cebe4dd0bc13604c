/*
 * Checks the fixed-offset reading and writing of little-endian binary records. ByteWriter fills a
 * buffer of set size and throws when a write passes its end, while ByteReader returns a result
 * holding either the value or an error with offset and field.
 */
#include "platform/Binary.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(ByteWriter, LittleEndianIntoZeroFilledBuffer)
{
    ByteWriter w(16);
    w.i16(0, -1);
    w.u16(2, 0x1234);
    w.i32(4, 0x01020304);
    w.f32(8, 1.0f);
    // The field is 3 bytes wide, so "EDDFX" is cut to "EDD" and byte 15 keeps its zero.
    w.text(12, "EDDFX", 3);
    const Bytes expected = {0xFF, 0xFF, 0x34, 0x12, 0x04, 0x03, 0x02, 0x01,
                            0x00, 0x00, 0x80, 0x3F, 'E',  'D',  'D',  0x00};
    EXPECT_EQ(w.data(), expected);
    // Four bytes from offset 14 would end at 18, beyond the 16 available.
    EXPECT_THROW(w.i32(14, 1), std::out_of_range);
    EXPECT_THROW(w.u8(16, 1), std::out_of_range);
}

TEST(ByteReader, ReadsBackWhatWasWritten)
{
    ByteWriter w(12);
    w.i16(0, -300);
    w.f32(2, 50.0333f);
    w.u32(6, 0xDEADBEEF);
    w.text(10, "AB", 2);
    const Bytes bytes = w.take();
    ByteReader r(bytes, "record");
    EXPECT_EQ(r.i16(0, "station").value(), -300);
    EXPECT_EQ(r.f32(2, "latitude").value(), 50.0333f);
    EXPECT_EQ(r.u32(6, "x").value(), 0xDEADBEEFu);
    // The low byte EF lies at offset 6, so offset 7 holds BE.
    EXPECT_EQ(r.u8(7, "x").value(), 0xBEu);
    EXPECT_EQ(r.text(10, 2, "id").value(), "AB");
}

TEST(ByteReader, ShortReadNamesOffsetAndField)
{
    const Bytes bytes(7, 0);
    ByteReader r(bytes, "station record 17");
    const auto result = r.bytes(0, 16, "record");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().offset, 0u);
    EXPECT_EQ(result.error().message(), "station record 17 record: expected 16 bytes at offset 0, found 7");

    EXPECT_FALSE(r.i32(4, "x").ok());
    // Bytes 5 and 6 are the last two of seven, so this read just fits.
    EXPECT_TRUE(r.i16(5, "x").ok());
    EXPECT_FALSE(r.u8(7, "x").ok());
    EXPECT_FALSE(r.u8(static_cast<std::size_t>(-1), "x").ok()); // no overflow past the end
    EXPECT_EQ(r.f32(100, "lat").error().offset, 100u);
}
