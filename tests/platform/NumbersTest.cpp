#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Platform;

TEST(NumberAtStart, TakesLeadingNumberOrZero)
{
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"  258 ", 258}, {"258", 258}, {"abc", 0}, {"", 0},      {" -3.5x", -3.5}, {"+7", 7},  {"12abc", 12},
        {".5", 0.5},     {"1.", 1},    {"-", 0},   {"\t42", 42}, {"4 2", 4},       {" . ", 0}, {"0045", 45},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numberAtStart(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Rounding, FloorAndTheNamedRules)
{
    // r * 4 - 2 over r in [0, 1) spans -2 to 1.
    EXPECT_EQ(intFloor(0.0 * 4 - 2), -2);
    EXPECT_EQ(intFloor(0.3 * 4 - 2), -1);
    EXPECT_EQ(intFloor(0.999 * 4 - 2), 1);
    EXPECT_EQ(intFloor(-0.5), -1);
    EXPECT_EQ(intFloor(2.0), 2);

    EXPECT_EQ(roundHalfAwayFromZero(2.5), 3);
    EXPECT_EQ(roundHalfAwayFromZero(-2.5), -3);
    EXPECT_EQ(roundHalfAwayFromZero(2.49), 2);
    EXPECT_EQ(roundHalfToEven(2.5), 2);
    EXPECT_EQ(roundHalfToEven(3.5), 4);
    EXPECT_EQ(roundHalfToEven(-2.5), -2);
    EXPECT_EQ(roundHalfToEven(-3.5), -4);
    EXPECT_EQ(roundHalfToEven(2.6), 3);
}

TEST(NumberText, SettingsFormHasBlanksAroundDigits)
{
    EXPECT_EQ(numberFieldText(4000), " 4000 ");
    EXPECT_EQ(numberFieldText(0), " 0 ");
    EXPECT_EQ(numberFieldText(-7), "-7 ");
    EXPECT_EQ(plainNumberText(258), "258");
    EXPECT_EQ(plainNumberText(2.5), "2.5");
}

// What the settings file writes reads back as the same value, for every value the reader
// can give: fractions, sixteen digits and more, tiny ones, the largest double.
TEST(NumberText, SettingsFormReadsBackAsTheSameValue)
{
    const double cases[] = {
        0.1,  1.2345678, 1234567890123456.5,  1e15, 1e300, -2.5e-7, 4.9e-324, std::numeric_limits<double>::max(),
        -0.0, 6000,      123456789012345678.0};
    for (const double v : cases) {
        const std::string text = numberFieldText(v);
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        EXPECT_EQ(numberAtStart(text), v) << text;
    }
    EXPECT_EQ(numberFieldText(1.5), " 1.5 ");
    EXPECT_EQ(numberFieldText(1234567890123456.5), " 1234567890123456.5 ");
}

// Digits beyond a double read as the largest double, not as an infinity; the nearest
// double is taken ("0.3" is 0.3, not a sum of tenths).
TEST(NumberAtStart, TakesTheNearestDoubleAndNeverAnInfinity)
{
    EXPECT_EQ(numberAtStart(std::string(400, '9')), std::numeric_limits<double>::max());
    EXPECT_EQ(numberAtStart("-" + std::string(400, '9')), -std::numeric_limits<double>::max());
    EXPECT_EQ(numberAtStart("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(numberAtStart("0.3"), 0.3);
    EXPECT_EQ(numberAtStart("48.1234567"), 48.1234567);
}

// No conversion is out of range: no number gives 0, beyond the 64-bit range its end.
TEST(Rounding, ConversionsAreHeldToTheRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(intFloor(nan), 0);
    EXPECT_EQ(intFloor(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(intFloor(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(roundHalfAwayFromZero(std::numeric_limits<double>::infinity()), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(roundHalfToEven(nan), 0);
    EXPECT_EQ(roundHalfToEven(-1e300), std::numeric_limits<std::int64_t>::min());
}
