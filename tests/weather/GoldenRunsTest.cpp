// Whole weather runs leave the same files, byte for byte, as the build that made the golden
// files in tests/weather/golden (see WeatherRuns.h).
//
// The golden files are files that this code made itself, not files worked out by hand: the
// test detects a change in what the runs write, not a fault that was already there when the
// files were made. Each behaviour the files show has its own tests beside this one; a
// difference here says that something changed, and where, so that the change can be judged
// (and the files made again by make_weather_golden when it was meant).
#include "tests/weather/WeatherRuns.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path kGolden = std::filesystem::path(TORMEL_SOURCE_DIR) / "tests/weather/golden";

// The first byte at which two files differ, for a readable failure.
std::string firstDifference(const Platform::Bytes& a, const Platform::Bytes& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return "first difference at byte " + std::to_string(i) +
                   " (record of 316 bytes: " + std::to_string(i / 316) + ", of 272 bytes: " + std::to_string(i / 272) +
                   ")";
    return "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

class GoldenRunsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenRunsTest, LeavesTheSameFiles)
{
    const std::string scenario = GetParam();
    const auto flight = Platform::readFileText(kGolden / "input.flt");
    ASSERT_TRUE(flight);
    GoldenRuns::Run run(*flight, GoldenRuns::stationsFor(scenario));
    ASSERT_EQ(run.play(scenario), "");
    for (const auto& name : GoldenRuns::outputFiles()) {
        const auto expected = Platform::readFileBytes(kGolden / scenario / name);
        const auto written = Platform::readFileBytes(run.pilots(name));
        ASSERT_TRUE(expected) << name;
        ASSERT_TRUE(written) << name;
        EXPECT_TRUE(*expected == *written) << scenario << "/" << name << ": " << firstDifference(*expected, *written);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenRunsTest, ::testing::ValuesIn(GoldenRuns::scenarios()), [](const auto& param) {
    std::string name = param.param;
    std::erase(name, '-');
    return name;
});

} // namespace
