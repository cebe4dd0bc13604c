// Real weather: how fast report lines decode, how fast a large downloaded page is read
// into its report lines, and the import of a report file into the picker's sorted list.
//
// The import's iteration also times the yardstick: reading the same file, splitting it into
// lines, sorting them in the list's order and writing them to a new file in the same
// folder through one buffered stream. The counter "ratio" is the import's time over the
// yardstick's, both measured in the same iterations.
//
// Run: build/<dir>/bench/realweather_bench (offscreen unless QT_QPA_PLATFORM says otherwise).
#include "airports/ui/SortedListPort.h"
#include "state/ProgramState.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/qt/SortedListBox.h"
#include "realweather/RealWeatherPorts.h"
#include "realweather/ReportDecoder.h"
#include "realweather/ReportFiles.h"
#include "realweather/ReportImport.h"
#include "standin/fixtures/ReportFileFixture.h"
#include "tests/common/RealWeatherFakes.h"
#include "tests/common/TestServices.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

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
    State::ProgramState state;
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
        auto accepted = RealWeather::reportLinesOf(repaired, kind);
        benchmark::DoNotOptimize(accepted);
    }
    s.SetItemsProcessed(s.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(importLargeFile)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Report lines of many stations in no order: the real lines with their station codes
// replaced by codes spread over the alphabet.
std::vector<std::string> reportsOfManyStations(std::size_t count)
{
    auto lines = manyLines(Fixtures::metarStandardLines(), count);
    std::uint32_t code = 12345;
    for (auto& line : lines) {
        code = code * 1664525u + 1013904223u;
        for (std::size_t i = 0; i < 4; ++i)
            line[i] = static_cast<char>('A' + (code >> (8 + 5 * i)) % 26);
    }
    return lines;
}

// "R&eal Weather" with a report file of that many lines: the file copied into the work file,
// its reports listed in the picker's sorted list, the work file written in list order.
void ReportImport(benchmark::State& bench)
{
    TestSupport::TestServices t;
    State::ProgramState state;
    const auto count = static_cast<std::size_t>(bench.range(0));
    const std::string text = Fixtures::reportFileText(reportsOfManyStations(count));
    const fs::path source = t.driveC.write("reports/metar.txt", text);
    state.fileSelection.realWeatherFileName = "C:\\reports\\metar.txt";
    state.fileSelection.reportKind = 3;

    double run = 0.0;
    double yardstick = 0.0;
    const fs::path copy = source.parent_path() / "yardstick.txt";
    for (auto _ : bench) {
        // The list of a picker just opened, wired as the report picker wires it.
        std::unique_ptr<Airports::Ui::SortedListPort> port;
        Platform::Ui::SortedListBox list([&port](std::string_view line) { return port->insertIndex(line); });
        port = std::make_unique<Airports::Ui::SortedListPort>(&list);

        const auto start = Clock::now();
        if (!RealWeather::importRealWeatherReports(state, t, *port) || port->count() != count)
            bench.SkipWithError("import failed");
        const double seconds = secondsSince(start);
        run += seconds;
        bench.SetIterationTime(seconds);

        fs::remove(copy);
        const auto yardstickStart = Clock::now();
        {
            const auto bytes = Platform::readFileText(source);
            auto lines = Platform::splitLines(bytes.value_or(std::string()));
            std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
                return Platform::compareIgnoreCase(a, b) < 0;
            });
            std::ofstream out(copy, std::ios::binary | std::ios::trunc);
            for (const auto& line : lines) {
                out.write(line.data(), static_cast<std::streamsize>(line.size()));
                out.write("\r\n", 2);
            }
        }
        yardstick += secondsSince(yardstickStart);
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["yardstick_ms"] = yardstick / n * 1000.0;
    bench.counters["ratio"] = yardstick > 0.0 ? run / yardstick : 0.0;
    bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(ReportImport)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
