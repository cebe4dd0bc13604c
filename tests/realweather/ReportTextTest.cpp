/*
 * Checks the small readers that report decoding is built on: cutting text, reading a number,
 * searching for a word and writing a number for display. Positions count from 1, and a search
 * result of 0 means not found. The first tests fix single results by hand. The later ones compare
 * the readers with the general string and number functions over many lines, positions and lengths,
 * so a faster reader may replace another only if it gives identical results.
 */
#include "realweather/ReportText.h"

#include "platform/Numbers.h"
#include "standin/fixtures/ReportFileFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using RealWeather::Pos;

struct NumberCase {
    const char* text;
    double number;
};

TEST(ReportText, NumberAtIgnoresBlanksAndStopsAtTheFirstOtherCharacter)
{
    // Blanks are dropped before reading, so "1 2" gives 12. A letter in front, as in "E12" or
    // "M05", ends the number before it begins and gives 0.
    const NumberCase cases[] = {
        {"12 ", 12}, {" 5", 5},   {"1 2", 12},  {"E12", 0}, {"10SM", 10},
        {"M05", 0},  {"-5/", -5}, {"0.5", 0.5}, {"", 0},    {"   ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        EXPECT_EQ(RealWeather::numberAt(text, 1, static_cast<Pos>(text.size())), c.number);
    }
    // Only the n characters at p count.
    EXPECT_EQ(RealWeather::numberAt("27015G30KT", 1, 3), 270);
    // Position 7 is the 3 after the G, so two characters give the gust of 30.
    EXPECT_EQ(RealWeather::numberAt("27015G30KT", 7, 2), 30);
}

TEST(ReportText, PositionsOutsideTheLineReadAsNothing)
{
    const std::string line = "EDDF 24012KT";
    // The five positions from -3 to 1 are counted, but only position 1 lies in the line, which
    // leaves "E".
    EXPECT_EQ(RealWeather::textAt(line, -3, 5), "E");
    EXPECT_EQ(RealWeather::textAt(line, 11, 5), "KT");
    EXPECT_EQ(RealWeather::textAt(line, 13, 2), "");
    // The extreme positions here and below would overflow in a careless p + n; the result must be
    // the same as for any position off the line.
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
    // A start before the line counts as position 1.
    EXPECT_EQ(RealWeather::searchFrom(line, "EDDF", -7), 1);
    EXPECT_EQ(RealWeather::searchFrom(line, "kt", 1), 0);
    EXPECT_EQ(RealWeather::searchFrom(line, "RA ", 1), 27);
    EXPECT_EQ(RealWeather::searchFrom(line, "FEW", 100), 0);
}

std::vector<std::string> linesToRead()
{
    auto lines = Fixtures::metarStandardLines();
    for (const auto& line : Fixtures::saReportLines())
        lines.push_back(line);
    // Added to the real lines are forms they may not contain: a tab, signs followed by a blank, a
    // negative zero, numbers without a leading digit and digit runs of up to 37 characters.
    lines.insert(lines.end(),
                 {"XXX SA 1200 -0.3/-1.5/0.1/", "YUL SA 1200 M8 OVC 2S- 090/-12/+15/-2012/992",
                  "A\t-12 \t 7.25 1234567890123456789 .5 -.5 - 5 -0 00012",
                  "EDDF 191250Z 2401KKT SSM BBKN //-1.5/ 99999 1234567890123456789012345678901234567", ""});
    return lines;
}

// The decoder's own readers give what the general ones give, at every position of real
// lines: the number (its sign of zero too) and the place of every word searched for.
TEST(ReportText, NumbersAndSearchesAsTheGeneralReadersGiveThem)
{
    for (const auto& line : linesToRead()) {
        SCOPED_TRACE(line);
        const auto length = static_cast<Pos>(line.size());
        // The start runs from before the line to beyond its end, so both edges are crossed with
        // every length.
        for (Pos p = -2; p <= length + 2; ++p) {
            for (const Pos n : {Pos{0}, Pos{1}, Pos{2}, Pos{3}, Pos{4}, Pos{5}, Pos{8}, Pos{32}, Pos{33}, Pos{34},
                                Pos{40}, length + 3}) {
                std::string text = RealWeather::textAt(line, p, n);
                // The text is cut first and the blanks are removed afterwards, so blanks use up
                // part of n: two characters of "1 2" give 1, not 12.
                std::erase(text, ' ');
                const double expected = Platform::numberAtStart(text);
                const double read = RealWeather::numberAt(line, p, n);
                ASSERT_EQ(read, expected) << p << " " << n;
                // 0.0 and -0.0 compare equal, so the sign needs a check of its own; "-0" in the
                // lines brings it into play.
                ASSERT_EQ(std::signbit(read), std::signbit(expected)) << p << " " << n;
            }
            const std::vector<std::string> words{"KT",  " RMK",     "SM",
                                                 "/",   "9999",     "CAVOK",
                                                 "BKN", " ",        "-1.5/",
                                                 "Z",   "99",       "/-1",
                                                 line,  line + "X", line.empty() ? "" : line.substr(line.size() - 1)};
            for (const auto& word : words) {
                // Turns a position counted from 1 into an index counted from 0, with starts below
                // 1 taken as 1.
                const std::size_t from = static_cast<std::size_t>(std::max<Pos>(p, 1) - 1);
                const std::size_t found = from > line.size() ? std::string::npos : line.find(word, from);
                // std::string::find finds an empty word at once, whereas searchFrom reports 0 for
                // it. Empty words do occur here, because the empty line is itself one of the
                // words.
                const Pos expected = word.empty() || found == std::string::npos ? 0 : static_cast<Pos>(found) + 1;
                ASSERT_EQ(RealWeather::searchFrom(line, word, p), expected) << p << " " << word;
            }
        }
    }
}

TEST(ReportText, ShownNumbersAsThePlainNumberTextWritesThem)
{
    // Every tenth up to 2000 (pressures, miles), then a sample up to the last one written so.
    for (int tenths = -20000; tenths <= 20000; ++tenths) {
        // Each value is divided afresh instead of adding up 0.1, so no rounding error builds up
        // over the run.
        const double value = tenths / 10.0;
        ASSERT_EQ(RealWeather::shownNumber(value), Platform::plainNumberText(value)) << tenths;
    }
    // The step of 997 ends in 7, so the samples run through all ten digits after the decimal
    // point.
    for (int tenths = 20001; tenths <= 10'000'000; tenths += 997) {
        for (const double value : {tenths / 10.0, -tenths / 10.0})
            ASSERT_EQ(RealWeather::shownNumber(value), Platform::plainNumberText(value)) << value;
    }
    // These are values that are no whole tenths, lie beyond the sampled range or are not finite.
    for (const double value : {0.25, 0.125, 1.0 / 3.0, 1e-5, 9999999.5, 1e7 + 0.5, 1e16, -0.0, 1013.2, 80467.0,
                               std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(RealWeather::shownNumber(value), Platform::plainNumberText(value)) << value;
}

} // namespace
