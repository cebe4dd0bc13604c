#include "simlink/Conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Simlink;

TEST(WriterConversions, CelsiusInTheHighByteWrapping)
{
    const struct {
        std::int32_t fahrenheit;
        std::uint16_t value;
    } cases[] = {{59, 0x0F00}, {32, 0}, {14, 0xF600}, {-40, 0xD800}, {300, 0x9400}, {33, 0}, {31, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(celsiusValue(c.fahrenheit), c.value) << c.fahrenheit;
    // F - 32 is a 32-bit integer: the lowest value wraps instead of overflowing.
    EXPECT_NO_FATAL_FAILURE(celsiusValue(std::numeric_limits<std::int32_t>::min()));
}

TEST(WriterConversions, HeightsAreTruncatedMetres)
{
    EXPECT_EQ(metresValue(3281), 1000);
    EXPECT_EQ(metresValue(3280.9), 999);
    EXPECT_EQ(metresValue(3.2), 0);
    EXPECT_EQ(metresValue(-3.29), 0xFFFF);
    EXPECT_EQ(metresValue(35000), 10667);
}

TEST(WriterConversions, CoverageRule)
{
    const struct {
        double oktas;
        std::uint16_t value;
    } cases[] = {{0, 0}, {4, 32768}, {7, 57344}, {7.9, 57344}, {8.0, 0xFFFF}, {8.5, 0}, {9, 8192}, {1, 8192}};
    for (const auto& c : cases)
        EXPECT_EQ(coverageValue(c.oktas), c.value) << c.oktas;
}

TEST(WriterConversions, AnglesPressureVisibilityWhole)
{
    EXPECT_EQ(angleValue(90), 16384);
    EXPECT_EQ(angleValue(360), 0);
    EXPECT_EQ(angleValue(-90), 49152);
    EXPECT_EQ(angleValue(0.004), 0);
    EXPECT_EQ(pressureValue(1013.25), 16212);
    EXPECT_EQ(pressureValue(1013.99), 16223);
    EXPECT_EQ(visibilityValue(2.58), 258);
    EXPECT_EQ(visibilityValue(10.0), 1000);
    EXPECT_EQ(wholeValue(12.9), 12);
    EXPECT_EQ(wholeValue(-1.5), 0xFFFF);
    EXPECT_EQ(wholeValue(70000), 70000 - 65536);
    EXPECT_EQ(autopilotAltitudeValue(3281.0), 65536000);
}

TEST(WriterConversions, ValuesNoIntegerHoldsTruncateAsTheProcessorDoes)
{
    EXPECT_EQ(truncateToInt32(std::nan("")), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(truncateToInt32(1e12), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(truncateToInt32(-2147483648.9), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(truncateToInt32(2147483647.9), 2147483647);
    EXPECT_EQ(wholeValue(1e12), 0);
    EXPECT_EQ(visibilityValue(std::numeric_limits<double>::infinity()), 0);
}

} // namespace
