#include "platform/Text.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(SplitLines, CrEndsALineAndLoneLfDoesNot)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a\nb\n"}},           // LF-only: one line
        {"a\n\r\nb", {"a\n", "b"}},       // LF before CR belongs to the line
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
        {"a\r\r\nb", {"a", "", "b"}},     // a lone CR, then CR LF
        {"a\r\n\nb", {"a", "\nb"}},       // only one LF after a CR belongs to it
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << testing::PrintToString(c.text);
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
    EXPECT_EQ(trim("  a b \t"), "a b");
}

TEST(CodePage, Windows1252RoundTripsThroughUtf8)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToAnsi(ansiToUtf8(all)), all);

    EXPECT_EQ(ansiToUtf8("M\xFC" "nchen \x80"), "M\xC3\xBCnchen \xE2\x82\xAC");
    EXPECT_EQ(utf8ToAnsi("\xE2\x82\xAC"), "\x80");
    EXPECT_EQ(utf8ToAnsi("\xE4\xB8\xAD"), "?");      // not in the code page
    EXPECT_EQ(utf8ToAnsi("a\xC3"), "a?");            // cut short
    EXPECT_EQ(utf8ToAnsi("\xFF" "b"), "?b");         // not UTF-8 at all
}

TEST(CodePage, CaseRulesCoverAccentedLetters)
{
    EXPECT_TRUE(equalsIgnoreCase("Pilots", "PILOTS"));
    EXPECT_TRUE(equalsIgnoreCase("M\xFC" "nchen", "M\xDC" "NCHEN"));
    EXPECT_FALSE(equalsIgnoreCase("abc", "abd"));
    EXPECT_FALSE(equalsIgnoreCase("ab", "abc"));
    EXPECT_LT(compareIgnoreCase("alpha", "BETA"), 0);
    EXPECT_GT(compareIgnoreCase("Beta", "alpha"), 0);
    EXPECT_LT(compareIgnoreCase("ab", "ABC"), 0);
    EXPECT_EQ(upperAnsi("eddf \xE9"), "EDDF \xC9");
    EXPECT_EQ(withoutControlCharacters("Frank\tfurt\x7F\r\n Main"), "Frankfurt Main");
}
