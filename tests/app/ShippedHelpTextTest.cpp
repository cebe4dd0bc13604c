#include "app/HelpText.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <set>

using namespace App;

// Every window with a help button finds its topic in both languages, in one run of lines,
// and the program's own help text is the English one.
TEST(ShippedHelpText, EveryTopicInBothLanguages)
{
    const std::filesystem::path data = TORMEL_DATA_DIR;
    for (const char* name : {"hie.lfe", "hig.lfe"}) {
        SCOPED_TRACE(name);
        const auto lines = Platform::readTextLines(data / name);
        ASSERT_TRUE(lines.has_value());
        EXPECT_LE(lines->size(), kHelpTextMaxLines);
        std::set<int> seen;
        int previous = -1;
        for (const auto& line : *lines) {
            const int topic = helpLineTopic(line);
            ASSERT_GE(line.size(), 3u) << line;
            if (topic != previous) {
                EXPECT_TRUE(seen.insert(topic).second) << "topic " << topic << " is scattered";
            }
            previous = topic;
        }
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 6, 7, 8, 11, 12}));
        for (int topic : seen) {
            const auto text = helpTopicText(*lines, topic);
            ASSERT_TRUE(text.has_value());
            EXPECT_GT(text->size(), 200u) << topic;
        }
    }
    EXPECT_EQ(Platform::readFileBytes(data / "hi.lfe"), Platform::readFileBytes(data / "hie.lfe"));
    const auto german = Platform::readFileText(data / "hig.lfe");
    ASSERT_TRUE(german.has_value());
    EXPECT_NE(german->find("f\xFCr"), std::string::npos); // umlauts in the Windows code page
}
