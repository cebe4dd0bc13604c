// One reader call and one writer call of the link library against the stand-in simulator.
// Each call makes and releases its own channel (message, atom, 64 KiB mapping).
#include "simlink/Orvalink.h"
#include "standin/simulator/Simulator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A runtime folder of its own, and a simulator with an FS98MAIN window in it.
class StandinRun {
public:
    StandinRun()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tormel-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_folder = pattern;
        ::setenv("TORMEL_IPC_DIR", (m_folder / "ipc").c_str(), 1);
        m_simulator = std::make_unique<Standin::Simulator>(Standin::Simulator::Windows{true, false});
    }
    ~StandinRun()
    {
        m_simulator.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    Standin::Simulator& simulator() { return *m_simulator; }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<Standin::Simulator> m_simulator;
};

void readerCall(benchmark::State& state)
{
    StandinRun run;
    for (auto _ : state) {
        benchmark::DoNotOptimize(get_TAS());
        run.simulator().clearLog();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(readerCall)->Unit(benchmark::kMicrosecond);

void writerCall(benchmark::State& state)
{
    StandinRun run;
    for (auto _ : state) {
        benchmark::DoNotOptimize(upd_temps(0, 59, 3281, 32, 6562, 14, 9843, -40, 1013.25));
        run.simulator().clearLog();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(writerCall)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
