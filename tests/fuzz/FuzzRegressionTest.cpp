// Every reader's fuzz body over its seeds, over the inputs that the fuzz runs found faults
// with (kept in tests/fuzz/regressions/<target>/), over the minimized corpus of the last
// deep run (tests/fuzz/corpus/<target>/), and over cut-short and garbled seeds, in the
// ordinary test build.
#include "tests/fuzz/FuzzTargets.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;

class ReaderFuzzBodies : public ::testing::TestWithParam<Fuzz::Target> {};

std::string run(const Fuzz::Target& target, const std::vector<std::uint8_t>& input)
{
    return target.body(input);
}

TEST_P(ReaderFuzzBodies, SeedsAndKeptFindingsAreHandledSoundly)
{
    const auto& target = GetParam();
    const auto seeds = Fuzz::seeds(target.name);
    ASSERT_FALSE(seeds.empty());
    for (std::size_t i = 0; i < seeds.size(); ++i)
        EXPECT_EQ(run(target, seeds[i]), "") << "seed " << i + 1;
    EXPECT_EQ(run(target, {}), "") << "an empty file";

    for (const char* folder : {"tests/fuzz/regressions", "tests/fuzz/corpus"}) {
        const fs::path kept = fs::path(TORMEL_SOURCE_DIR) / folder / std::string(target.name);
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(kept, ec)) {
            const auto bytes = Platform::readFileBytes(entry.path());
            ASSERT_TRUE(bytes) << entry.path();
            EXPECT_EQ(run(target, *bytes), "") << folder << "/" << entry.path().filename().string();
        }
    }
}

// Each seed cut short at a few places and with a few bytes changed, from a fixed seed.
TEST_P(ReaderFuzzBodies, CutShortAndGarbledSeeds)
{
    const auto& target = GetParam();
    std::mt19937 rng(18);
    for (const auto& seed : Fuzz::seeds(target.name)) {
        for (std::size_t cut : {seed.size() / 3, seed.size() / 2, seed.size() - std::min<std::size_t>(seed.size(), 1)})
            EXPECT_EQ(run(target, {seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(cut)}), "")
                << "cut at " << cut;
        for (int round = 0; round < 20 && !seed.empty(); ++round) {
            auto garbled = seed;
            for (int edit = 0; edit < 4; ++edit) {
                const auto at = std::uniform_int_distribution<std::size_t>(0, garbled.size() - 1)(rng);
                garbled[at] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng));
            }
            EXPECT_EQ(run(target, garbled), "") << "round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderFuzzBodies, ::testing::ValuesIn(Fuzz::targets()),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
