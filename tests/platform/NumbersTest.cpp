#include "platform/Numbers.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(NumberAtStart, TakesLeadingNumberOrZero)
{
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"  258 ", 258}, {"258", 258},  {"abc", 0},    {"", 0},       {" -3.5x", -3.5},
        {"+7", 7},       {"12abc", 12}, {".5", 0.5},   {"1.", 1},     {"-", 0},
        {"\t42", 42},    {"4 2", 4},    {" . ", 0},    {"0045", 45},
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
    EXPECT_EQ(roundNearest(2.4), 2);
    EXPECT_EQ(roundNearest(-2.6), -3);
}

TEST(NumberText, SettingsFormHasBlanksAroundDigits)
{
    EXPECT_EQ(numberFieldText(4000), " 4000 ");
    EXPECT_EQ(numberFieldText(0), " 0 ");
    EXPECT_EQ(numberFieldText(-7), "-7 ");
    EXPECT_EQ(plainNumberText(258), "258");
    EXPECT_EQ(plainNumberText(2.5), "2.5");
}
