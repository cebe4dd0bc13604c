/*
 * Checks how a help file is cut into topics: first on lists of lines in memory, then on real files
 * read from a temporary directory. Two leading characters give a line its topic number, and the
 * text of the topic's last unbroken run of lines is returned with CR LF ends, or nothing when the
 * topic has no line.
 */
#include "app/HelpText.h"
#include "tests/common/LineEnds.h"
#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

using namespace App;

TEST(HelpText, TopicRunsAsTheViewerShowsThem)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int topic;
        std::optional<std::string> text;
    };
    // As the third character this byte marks a continuation. An ordinary line gives CR LF, its
    // text and CR LF, a continuation just its text and CR LF, so A, continued B and C become
    // "\r\nA\r\nB\r\n\r\nC\r\n". In "3\xFC" it is the second character and marks nothing: the
    // result is an ordinary empty paragraph.
    const std::string u = "\xFC";
    const std::vector<Case> cases = {
        {"ordinary, continuation, ordinary", {"03A", "03" + u + "B", "03C"}, 3, "\r\nA\r\nB\r\n\r\nC\r\n"},
        {"topic 11 is not topic 1", {"01Main", "11Advanced", "01" + u + "more"}, 1, "more\r\n"},
        {"topic 1 alone", {"11Advanced", "01Main"}, 1, "\r\nMain\r\n"},
        {"digit and blank, blank and digit, zero and digit",
         {"3 one", " 3two", "03three"},
         3,
         "\r\none\r\n\r\ntwo\r\n\r\nthree\r\n"},
        {"a line of only the two digits adds an empty paragraph",
         {"03A", "03", "03B"},
         3,
         "\r\nA\r\n\r\n\r\n\r\nB\r\n"},
        {"scattered topic shows its last run", {"03A", "04X", "03B"}, 3, "\r\nB\r\n"},
        {"no line of the topic", {"01Main", "xxjunk"}, 3, std::nullopt},
        {"short and odd lines", {"", "0", "3", "xx", "3\xFC"}, 3, "\r\n\r\n"},
        {"two characters without a number are topic 0", {"ab text"}, 0, "\r\n text\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(helpTopicText(c.lines, c.topic), c.text);
    }
}

TEST(HelpText, OnlyTheFirst500LinesAreRead)
{
    // 499 lines plus "02last read" make 500. The next line is number 501, and reading it would add
    // a second paragraph to topic 2.
    std::vector<std::string> lines(499, "01x");
    lines.push_back("02last read");
    lines.push_back("02past the end");
    EXPECT_EQ(helpTopicText(lines, 2), "\r\nlast read\r\n");
}

TEST(HelpText, MissingOrEmptyFileNeverFails)
{
    TestSupport::TempDir dir;
    bool missing = false;
    EXPECT_EQ(readHelpTopic(dir / "hi.lfe", 1, &missing), std::nullopt);
    EXPECT_TRUE(missing);
    EXPECT_NE(missingHelpTextNotice(dir / "hi.lfe").find("hi.lfe"), std::string::npos);

    dir.write("hi.lfe", "");
    // An empty file gives no text either, so the flag alone tells it from a missing one. It is
    // still true from the call above and has to be cleared by this call.
    EXPECT_EQ(readHelpTopic(dir / "hi.lfe", 1, &missing), std::nullopt);
    EXPECT_FALSE(missing);

    // "no line end" starts with no number, which puts it in topic 0 and outside topic 1.
    dir.write("hi.lfe", "01First\r\n01\xFCgoes on\rno line end");
    EXPECT_EQ(readHelpTopic(dir / "hi.lfe", 1), "\r\nFirst\r\ngoes on\r\n");
}

// A help text edited on Linux (LF alone), with lone CRs or a mix of line ends shows the
// same topic as the CR LF file; the 500 lines are counted by the same line ends.
TEST(HelpText, EveryLineEndShowsTheSameTopic)
{
    TestSupport::TempDir dir;
    // The literal is split before the B because a \x escape takes in every hex digit that follows
    // it, and B is one.
    std::vector<std::string> lines = {"01Main", "03A",
                                      "03\xFC"
                                      "B",
                                      "03C", "11Advanced"};
    // Five lines are filled up to 500, so the line added next is number 501. As the last run of a
    // topic wins, a wrong count that let it in would replace the whole text of topic 3.
    lines.resize(500, "02x");
    lines.push_back("03past the 500th line");
    for (const auto ends : TestSupport::kEveryLineEnd) {
        SCOPED_TRACE(TestSupport::lineEndsName(ends));
        dir.write("hi.lfe", TestSupport::withLineEnds(lines, ends));
        EXPECT_EQ(readHelpTopic(dir / "hi.lfe", 3), "\r\nA\r\nB\r\n\r\nC\r\n");
        EXPECT_EQ(readHelpTopic(dir / "hi.lfe", 11), "\r\nAdvanced\r\n");
    }
}
