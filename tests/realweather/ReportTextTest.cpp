#include "realweather/ReportText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using RealWeather::Pos;

struct NumberCase {
    const char* text;
    double number;
};

TEST(ReportText, NumberAtIgnoresBlanksAndStopsAtTheFirstOtherCharacter)
{
    const NumberCase cases[] = {
        {"12 ", 12}, {" 5", 5}, {"1 2", 12}, {"E12", 0}, {"10SM", 10}, {"M05", 0},
        {"-5/", -5}, {"0.5", 0.5}, {"", 0}, {"   ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        EXPECT_EQ(RealWeather::numberAt(text, 1, static_cast<Pos>(text.size())), c.number);
    }
    // Only the n characters at p count.
    EXPECT_EQ(RealWeather::numberAt("27015G30KT", 1, 3), 270);
    EXPECT_EQ(RealWeather::numberAt("27015G30KT", 7, 2), 30);
}

TEST(ReportText, PositionsOutsideTheLineReadAsNothing)
{
    const std::string line = "EDDF 24012KT";
    EXPECT_EQ(RealWeather::textAt(line, -3, 5), "E");
    EXPECT_EQ(RealWeather::textAt(line, 11, 5), "KT");
    EXPECT_EQ(RealWeather::textAt(line, 13, 2), "");
    EXPECT_EQ(RealWeather::textAt(line, std::numeric_limits<Pos>::min(), 2), "");
    EXPECT_EQ(RealWeather::charAt(line, 0), '\0');
    EXPECT_EQ(RealWeather::charAt(line, 13), '\0');
    EXPECT_EQ(RealWeather::numberAt(line, -2, 4), 0);
    EXPECT_EQ(RealWeather::numberAt(line, 6, std::numeric_limits<Pos>::max() / 2), 24012);
}

TEST(ReportText, SearchIsExactAndCountsFromOne)
{
    const std::string line = "EDDF 191250Z 24012KT 9999 RA FEW030";
    EXPECT_EQ(RealWeather::searchFrom(line, "KT", 5), 19);
    EXPECT_EQ(RealWeather::searchFrom(line, "KT", 20), 0);
    EXPECT_EQ(RealWeather::searchFrom(line, "EDDF", -7), 1);
    EXPECT_EQ(RealWeather::searchFrom(line, "kt", 1), 0);
    EXPECT_EQ(RealWeather::searchFrom(line, "RA ", 1), 27);
    EXPECT_EQ(RealWeather::searchFrom(line, "FEW", 100), 0);
}

} // namespace
