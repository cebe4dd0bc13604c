/*
 * Checks the byte layout of weather records by filling one through its setters and comparing it
 * with bytes placed by hand at fixed offsets. The clouds setting picks the shape: "a" and "b" give
 * one cloud block and 272 bytes, "c" and "d" two blocks and 316. The later tests cover stamping a
 * station number into finished bytes and measuring the record at the front of a buffer.
 */
#include "tests/weather/RecordBytes.h"
#include "weather/WeatherRecord.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Weather;
using WeatherTest::RecordBytes;

namespace {

// The altitudes differ from layer to layer, so a block written at another layer's offset changes
// the compared bytes.
void fillEveryBlock(WeatherRecord& record)
{
    record.setWind(WindLayer::Surface, {512.0f, 6.0f, 8.0f, 270.0f, 1});
    record.setWind(WindLayer::Layer1, {1900.0f, 14.0f, 0.0f, 275.0f, 2});
    record.setWind(WindLayer::Layer2, {4100.0f, 30.0f, 33.0f, 281.0f, 0});
    record.setWind(WindLayer::Layer3, {9000.0f, 45.0f, 0.0f, 290.0f, 3});
    record.setVisibility(16000.0f, 2500.0f);
    record.setLowerCloud({CloudType::Thunderstorm, 900.0f, 12500.0f, 42.0f, 6, 2});
    record.setPrecipitation(Precipitation::Rain, 3);
    record.setTemperature(TemperatureLayer::Surface, {0.0f, 18.0f, 2.0f, 21.0f});
    record.setTemperature(TemperatureLayer::Layer1, {3500.0f, 1.0f, 0.0f, 5.0f});
    record.setTemperature(TemperatureLayer::Layer2, {6500.0f, -25.0f, 4.0f, -24.0f});
    record.setTemperature(TemperatureLayer::Layer3, {9500.0f, -57.0f, 1.0f, -54.0f});
    record.setPressure(1013.0f);
}

// The blocks that do not move with the second cloud block, by hand.
void expectFixedBlocks(RecordBytes& e)
{
    // Wind blocks start 28 bytes apart: four floats, then one byte at 20 from the block's start,
    // so 28 + 20 = 48.
    e.f32(28, 512).f32(32, 6).f32(36, 8).f32(40, 270).byte(48, 1);
    e.f32(56, 1900).f32(60, 14).f32(64, 0).f32(68, 275).byte(76, 2);
    e.f32(84, 4100).f32(88, 30).f32(92, 33).f32(96, 281).byte(104, 0);
    e.f32(112, 9000).f32(116, 45).f32(120, 0).f32(124, 290).byte(132, 3);
    e.f32(140, 16000).f32(148, 2500);
    // The type, turbulence and precipitation values sit in the same 44-byte block, which runs from
    // 152 up to 196.
    e.byte(152, 10).f32(156, 900).f32(160, 12500).f32(164, 42).byte(168, 6).byte(175, 2).byte(180, 1).byte(188, 3);
}

// o is the size of the extra cloud block: with 0 the pressure is at 264, with 44 at 308.
void expectMovingBlocks(RecordBytes& e, std::size_t o)
{
    e.f32(196 + o, 0).f32(200 + o, 18).f32(204 + o, 2).f32(208 + o, 21);
    e.f32(212 + o, 3500).f32(216 + o, 1).f32(220 + o, 0).f32(224 + o, 5);
    e.f32(228 + o, 6500).f32(232 + o, -25).f32(236 + o, 4).f32(240 + o, -24);
    e.f32(244 + o, 9500).f32(248 + o, -57).f32(252 + o, 1).f32(256 + o, -54);
    e.f32(264 + o, 1013);
}

} // namespace

TEST(WeatherRecord, OneCloudBlockIs272BytesLaidOutByteByByte)
{
    auto record = WeatherRecord::forCloudsSetting("b");
    fillEveryBlock(record);

    RecordBytes e(272);
    e.header(1);
    expectFixedBlocks(e);
    expectMovingBlocks(e, 0);
    EXPECT_EQ(record.bytes(), e.bytes());
    EXPECT_EQ(WeatherRecord::forCloudsSetting("a").bytes().size(), 272u);
}

TEST(WeatherRecord, TwoCloudBlocksAre316BytesWithTemperaturesAndPressureMoved)
{
    auto record = WeatherRecord::forCloudsSetting("d");
    fillEveryBlock(record);
    // The last value, 3, has no counterpart in the expected bytes below.
    record.setUpperCloud({CloudType::Altocumulus, 4000.0f, 4600.0f, 77.0f, 5, 3});

    RecordBytes e(316);
    e.header(2);
    expectFixedBlocks(e);
    // The upper block never carries the thunderstorm value or precipitation.
    e.byte(196, 5).f32(200, 4000).f32(204, 4600).f32(208, 77).byte(212, 5);
    expectMovingBlocks(e, 44);
    EXPECT_EQ(record.bytes(), e.bytes());
    EXPECT_EQ(WeatherRecord::forCloudsSetting("c").cloudBlockCount(), 2);
}

TEST(WeatherRecord, AnUpperCloudOnARecordWithoutItsBlockIsRefused)
{
    auto record = WeatherRecord::forCloudsSetting("a");
    EXPECT_THROW(record.setUpperCloud({}), std::logic_error);
}

TEST(WeatherRecord, PrecipitationIsReadBackAndStampsTouchOnlyTheStationField)
{
    auto record = WeatherRecord::forCloudsSetting("c");
    record.setPrecipitation(Precipitation::Rain, 2);
    EXPECT_EQ(record.precipitation(), Precipitation::Rain);

    const auto stamped = stampedRecord(record.bytes(), 5852);
    // Must stop the test on a mismatch, because the loop indexes both arrays by the stamped size.
    ASSERT_EQ(stamped.size(), record.bytes().size());
    for (std::size_t i = 0; i < stamped.size(); ++i) {
        if (i < 20 || i > 23) {
            EXPECT_EQ(stamped[i], record.bytes()[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(stamped[20], 0xDC); // 5852 = 0x16DC
    EXPECT_EQ(stamped[21], 0x16);
    EXPECT_EQ(stamped[22], 0);
    EXPECT_EQ(stamped[23], 0);

    // Appended in place after what is there already; a record too short for the station
    // field is a fault of the caller.
    Platform::Bytes out{0xAA};
    appendStampedRecord(out, record.bytes(), 5852);
    EXPECT_EQ(Platform::Bytes(out.begin() + 1, out.end()), stamped);
    // 24 bytes is the shortest input accepted, since the station field fills bytes 20 to 23. The
    // stamp is therefore the last four bytes of out, and -1 makes them all 0xFF.
    const Platform::Bytes fieldOnly(24, 0);
    appendStampedRecord(out, fieldOnly, -1);
    EXPECT_EQ(Platform::Bytes(out.end() - 4, out.end()), Platform::Bytes(4, 0xFF));
    EXPECT_THROW(appendStampedRecord(out, Platform::Bytes(23, 0), 1), std::out_of_range);
}

TEST(WeatherRecord, LeadingRecordSizeFollowsTheCloudBlockCount)
{
    auto one = WeatherRecord::forCloudsSetting("a").bytes();
    auto two = WeatherRecord::forCloudsSetting("c").bytes();
    auto file = one;
    file.insert(file.end(), two.begin(), two.end());
    // The buffer holds 272 + 316 = 588 bytes, yet only the first record is measured.
    EXPECT_EQ(leadingRecordSize(file), 272u);
    EXPECT_EQ(leadingRecordSize(two), 316u);

    auto shortTwo = two;
    // 300 bytes would hold a one-block record, but the count in the header asks for 316.
    shortTwo.resize(300);
    EXPECT_EQ(leadingRecordSize(shortTwo), std::nullopt);
    auto badCount = one;
    // Byte 8 holds the cloud block count; 7 matches no record shape, so no size is returned.
    badCount[8] = 7;
    EXPECT_EQ(leadingRecordSize(badCount), std::nullopt);
    EXPECT_EQ(leadingRecordSize(Platform::Bytes(10, 0)), std::nullopt);
}
