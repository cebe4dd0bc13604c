#include "platform/Text.h"

#include <gtest/gtest.h>

using namespace Platform;

// A line ends at CR LF, a lone CR or a lone LF, whatever mix a file holds.
TEST(SplitLines, CrLfLoneCrAndLoneLfEachEndALine)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\n\r\nb", {"a", "", "b"}}, // a lone LF, then an empty line
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\nb\n", {"a", "", "b"}}, // an empty line between LF ends
        {"\r\n", {""}},
        {"\n", {""}},
        {"\r", {""}},
        {"", {}},
        {"a\r\r\nb", {"a", "", "b"}}, // a lone CR, then CR LF
        {"a\r\n\nb", {"a", "", "b"}}, // only one LF after a CR belongs to it
        {"a\n\rb", {"a", "", "b"}},   // LF then CR: two line ends
        {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << testing::PrintToString(c.text);
}

// nextLine walks the same lines one at a time, views into the text.
TEST(SplitLines, NextLineStepsOverEachLineEnd)
{
    const std::string_view text = "ab\ncd\r\n\ref";
    std::size_t at = 0;
    std::vector<std::string_view> lines;
    std::vector<std::size_t> positions;
    while (const auto line = nextLine(text, at)) {
        lines.push_back(*line);
        positions.push_back(at);
    }
    EXPECT_EQ(lines, (std::vector<std::string_view>{"ab", "cd", "", "ef"}));
    EXPECT_EQ(positions, (std::vector<std::size_t>{3, 7, 8, 10}));
    EXPECT_FALSE(nextLine(text, at).has_value());
    EXPECT_EQ(at, 10u);
}

TEST(SplitLines, JoinWritesCrLfAfterEveryLine)
{
    EXPECT_EQ(joinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(joinLinesCrLf({}), "");
}

TEST(FixedPosition, SafePastTheEnd)
{
    EXPECT_EQ(mid("N471234", 2, 2), "47");
    EXPECT_EQ(mid("N47", 2, 5), "47");
    EXPECT_EQ(mid("N47", 4, 2), "");
    EXPECT_EQ(mid("N47", 9, 2), "");
    EXPECT_EQ(mid("N47", 0, 2), "");
    EXPECT_EQ(mid("abcdef", 3), "cdef");
    EXPECT_EQ(left("abc", 5), "abc");
    EXPECT_EQ(left("abc", 2), "ab");
    EXPECT_EQ(right("abc", 5), "abc");
    EXPECT_EQ(right("abcdef", 3), "def");
}

TEST(CodePage, Windows1252RoundTripsThroughUtf8)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToAnsi(ansiToUtf8(all)), all);

    EXPECT_EQ(ansiToUtf8("M\xFC"
                         "nchen \x80"),
              "M\xC3\xBCnchen \xE2\x82\xAC");
    EXPECT_EQ(ansiToUtf8("\xE9\x80!"), "\xC3\xA9\xE2\x82\xAC!");
    EXPECT_EQ(ansiToUtf8(""), "");
    EXPECT_EQ(utf8ToAnsi("\xE2\x82\xAC"), "\x80");
    EXPECT_EQ(utf8ToAnsi("\xE4\xB8\xAD"), "?"); // not in the code page
    EXPECT_EQ(utf8ToAnsi("a\xC3"), "a?");       // cut short
    EXPECT_EQ(utf8ToAnsi("\xFF"
                         "b"),
              "?b"); // not UTF-8 at all
}

TEST(CodePage, CaseRulesCoverAccentedLetters)
{
    EXPECT_TRUE(equalsIgnoreCase("Pilots", "PILOTS"));
    EXPECT_TRUE(equalsIgnoreCase("M\xFC"
                                 "nchen",
                                 "M\xDC"
                                 "NCHEN"));
    EXPECT_FALSE(equalsIgnoreCase("abc", "abd"));
    EXPECT_FALSE(equalsIgnoreCase("ab", "abc"));
    EXPECT_LT(compareIgnoreCase("alpha", "BETA"), 0);
    EXPECT_GT(compareIgnoreCase("Beta", "alpha"), 0);
    EXPECT_LT(compareIgnoreCase("ab", "ABC"), 0);
    EXPECT_EQ(upperAnsi("eddf \xE9"), "EDDF \xC9");
    EXPECT_EQ(withoutControlCharacters("Frank\tfurt\x7F\r\n Main"), "Frankfurt Main");
}
