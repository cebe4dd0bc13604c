// Garbled and cut-short reports: the reading and the decoders never crash, never read
// outside a line, and always leave values in their ranges. Seeded, so a failure repeats.
#include "standin/fixtures/ReportFileFixture.h"
#include "tests/realweather/DecoderFuzzing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Joins the four sets of fixture lines, so that reports of different layouts are cut and garbled.
std::vector<std::string> seedLines()
{
    std::vector<std::string> lines;
    for (const auto& set : {Fixtures::saReportLines(), Fixtures::metarNoTimeGroupLines(),
                            Fixtures::metarTimeFirstLines(), Fixtures::metarStandardLines()})
        lines.insert(lines.end(), set.begin(), set.end());
    return lines;
}

TEST(DecoderFuzz, EveryCutShortLineDecodes)
{
    // n runs up to the length itself, so both the whole line and an empty one are decoded; substr
    // at the length is allowed and gives an empty text.
    for (const auto& line : seedLines())
        for (std::size_t n = 0; n <= line.size(); ++n) {
            // Cut at the end and at the start: positions before column 1 are taken too.
            ASSERT_EQ(RealWeatherTest::exerciseLine(line.substr(0, n)), "") << line.substr(0, n);
            ASSERT_EQ(RealWeatherTest::exerciseLine(line.substr(n)), "") << line.substr(n);
        }
}

// Makes one to six random edits, each on the result of the one before. The text is taken by value,
// so the seed stays whole.
std::string mutate(std::string text, std::mt19937& rng)
{
    // The zero byte is added as a string of its own, because a literal turned into a string ends
    // at its first zero.
    static const std::string alphabet = "0123456789/ +-MVGKTSQAPRBCNOFWE.,\r\n\t\xff\xb0" + std::string(1, '\0');
    auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    const int edits = 1 + static_cast<int>(pick(6));
    for (int e = 0; e < edits; ++e) {
        // An earlier edit may have removed everything. pick(0) would wrap round to a huge range,
        // so an empty text gets one character instead.
        if (text.empty()) {
            text += alphabet[pick(alphabet.size())];
            continue;
        }
        const std::size_t at = pick(text.size());
        switch (pick(6)) {
        case 0:
            text[at] = alphabet[pick(alphabet.size())];
            break;
        case 1:
            text.insert(at, 1, alphabet[pick(alphabet.size())]);
            break;
        case 2:
            // erase stops at the end of the text when fewer characters are left.
            text.erase(at, 1 + pick(8));
            break;
        case 3:
            text.resize(at);
            break;
        case 4:
            // substr makes a copy first, so a piece of the text can be inserted into the text
            // itself.
            text.insert(at, text.substr(pick(text.size()), 1 + pick(12)));
            break;
        default:
            text.insert(at, std::string(1 + pick(200), '9'));
            break; // very long numbers
        }
    }
    return text;
}

TEST(DecoderFuzz, GarbledLinesDecode)
{
    // One generator serves all 12000 lines, so the edits of a line depend on those before it. The
    // failure message therefore prints the garbled line.
    std::mt19937 rng(20001219);
    const auto lines = seedLines();
    for (int i = 0; i < 12000; ++i) {
        const std::string line = mutate(lines[static_cast<std::size_t>(i) % lines.size()], rng);
        ASSERT_EQ(RealWeatherTest::exerciseLine(line), "") << line;
    }
}

TEST(DecoderFuzz, GarbledFilesRead)
{
    std::mt19937 rng(42);
    const std::vector<std::string> files{Fixtures::saReportFile(), Fixtures::metarNoTimeGroupFile(),
                                         Fixtures::metarTimeFirstFile(), Fixtures::metarStandardPage(),
                                         Fixtures::metarStandardDatedFile()};
    for (int i = 0; i < 150; ++i) {
        // Five files over 150 rounds give 30 garbled copies of each.
        const std::string file = mutate(files[static_cast<std::size_t>(i) % files.size()], rng);
        ASSERT_EQ(RealWeatherTest::exerciseDecoders(file), "");
    }
}

} // namespace
