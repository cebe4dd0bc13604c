// How fast report lines decode, and how fast a large report file is read into its report
// lines. Run: build/<dir>/tests/realweather_bench
#include "state/ProgramState.h"
#include "realweather/RealWeatherPorts.h"
#include "realweather/ReportDecoder.h"
#include "realweather/ReportFiles.h"
#include "platform/Text.h"
#include "standin/fixtures/ReportFileFixture.h"
#include "tests/common/TestServices.h"
#include "tests/common/RealWeatherFakes.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> manyLines(const std::vector<std::string>& seed, std::size_t count)
{
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back(seed[i % seed.size()]);
    return lines;
}

// 10,000 report lines of one kind, decoded one after the other.
void decodeLines(benchmark::State& s, const std::vector<std::string>& seed, int kind)
{
    TestSupport::TestServices t;
    App::ProgramState state;
    RealWeather::RecordingReportValues boxes;
    const auto lines = manyLines(seed, 10000);
    for (auto _ : s)
        for (const auto& line : lines)
            RealWeather::decodeReportLine(state, t, boxes, line, kind);
    s.SetItemsProcessed(s.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK_CAPTURE(decodeLines, metar, Fixtures::metarStandardLines(), 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeLines, sa, Fixtures::saReportLines(), 0)->Unit(benchmark::kMillisecond);

// A downloaded page of 50,000 lines: kind, line-end repair and the report lines.
void importLargeFile(benchmark::State& s)
{
    std::vector<std::string> lines{"<html>", "<pre>"};
    const auto reports = manyLines(Fixtures::metarStandardLines(), 50000);
    lines.insert(lines.end(), reports.begin(), reports.end());
    const std::string file = Fixtures::reportFileText(lines, Fixtures::ReportLineEnds::LfOnly);
    for (auto _ : s) {
        int kind = 0;
        const std::string repaired = RealWeather::repairLineEnds(file);
        RealWeather::detectReportKind(repaired, kind);
        auto accepted = RealWeather::reportLinesOf(Platform::splitLines(repaired), kind);
        benchmark::DoNotOptimize(accepted);
    }
    s.SetItemsProcessed(s.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(importLargeFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
