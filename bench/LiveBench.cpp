// One pass of the live update loop without its three-second sleep, against the stand-in
// simulator through the built link library: the glide steps of every quantity, the nine
// writers and the two position readers (no change is due, so no new weather is made).
#include "live/RegionalWeatherLoop.h"
#include "livelink/LinkLibrary.h"
#include "standin/simulator/Aircraft.h"
#include "standin/simulator/Simulator.h"
#include "state/ProgramState.h"
#include "tests/common/PlatformFakes.h"
#include "tests/common/TempDir.h"
#include "tests/common/TestServices.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// The built library with its sleep left out: the pass's own work only.
class WithoutSleep final : public LiveLink::LinkApi {
public:
    // Keeps a reference and owns nothing, so the wrapped link must outlive this object.
    explicit WithoutSleep(LiveLink::LinkApi& link) : m_link(link) {}
    double get_curr_lat() override { return m_link.get_curr_lat(); }
    double get_curr_lon() override { return m_link.get_curr_lon(); }
    double get_TAS() override { return m_link.get_TAS(); }
    // The one call that is not passed on. A real sleep of seconds would drown work that is
    // measured in microseconds.
    int sleep_secs(int) override { return 0; }
    // Arguments are forwarded in their given order. Since int and double convert silently, a
    // swapped pair in any of these forwards would still compile and send wrong weather.
    int upd_temps(int a, int b, int c, int d, int e, int f, int g, int h, double p) override
    {
        return m_link.upd_temps(a, b, c, d, e, f, g, h, p);
    }
    int upd_cloud1(int a, int b, double c, int d, int e, int f, double g) override
    {
        return m_link.upd_cloud1(a, b, c, d, e, f, g);
    }
    int upd_cloud2(int a, int b, double c, int d, int e, int f, double g) override
    {
        return m_link.upd_cloud2(a, b, c, d, e, f, g);
    }
    int upd_Tstorm(int a, int b, double c, int d, int e, int f, double g) override
    {
        return m_link.upd_Tstorm(a, b, c, d, e, f, g);
    }
    int upd_visib(double v) override { return m_link.upd_visib(v); }
    int upd_wind0(int a, int b, double c, double d, int e) override { return m_link.upd_wind0(a, b, c, d, e); }
    int upd_wind1(int a, double b, int c, double d, double e, int f) override
    {
        return m_link.upd_wind1(a, b, c, d, e, f);
    }
    int upd_wind2(int a, double b, int c, double d, double e, int f) override
    {
        return m_link.upd_wind2(a, b, c, d, e, f);
    }
    int upd_wind3(int a, double b, int c, double d, double e, int f) override
    {
        return m_link.upd_wind3(a, b, c, d, e, f);
    }

private:
    LiveLink::LinkApi& m_link;
};

// Every quantity far from its target, so that every glide step runs in every pass.
void gliding(State::ProgramState& state)
{
    auto& live = state.liveWeather;
    live.liveStepCount = 1;
    // Pointers to members let one loop set all sixteen targets to the same value. At 1e9 a target
    // lies far beyond any real altitude, speed or pressure, so the glides do not arrive during the
    // run. A quantity added to the live weather needs its target listed here too, or its glide may
    // go untimed.
    for (double State::LiveWeather::*target :
         {&State::LiveWeather::targetCloudBase1, &State::LiveWeather::targetCloudTop1,
          &State::LiveWeather::targetCloudCover1, &State::LiveWeather::targetVisibility,
          &State::LiveWeather::targetCloudBase2, &State::LiveWeather::targetCloudTop2,
          &State::LiveWeather::targetCloudCover2, &State::LiveWeather::targetSurfaceWindTop,
          &State::LiveWeather::targetSurfaceWindSpeed, &State::LiveWeather::targetSurfaceWindDir,
          &State::LiveWeather::targetSurfaceTempF, &State::LiveWeather::targetTempLayer1Alt,
          &State::LiveWeather::targetTempLayer1F, &State::LiveWeather::targetTempLayer2F,
          &State::LiveWeather::targetTempLayer3F, &State::LiveWeather::targetPressure})
        live.*target = 1e9;
    state.settings.barometerChange = 1;
    // The clock is a fixed one, so an interval of 45 minutes does not run out between passes.
    state.settings.weatherChangeMinutes = 45;
}

void livePass(benchmark::State& bench)
{
    // The exchange folder is named in the environment before the simulator and the library are
    // created, and lies inside the temporary folder so that it is removed with it.
    TestSupport::TempDir folder;
    ::setenv("TORMEL_IPC_DIR", (folder / "ipc").c_str(), 1);
    // Held by pointer so that it can be destroyed at a chosen moment, before the end of the
    // function.
    auto simulator = std::make_unique<Standin::Simulator>(Standin::Simulator::Windows{true, false});
    Standin::placeAircraft(*simulator, "FS98MAIN", Standin::Route{47.26, 11.34, 48.35, 11.78, 250, 10000}, 0);
    LiveLink::LinkLibrary library(TORMEL_LINK_LIBRARY);
    // Declared after library, which it refers to, and so destroyed before it.
    WithoutSleep link(library);
    Platform::ScriptedRandom random;
    Platform::FixedClock clock;
    TestSupport::FolderServices services(folder.path(), random, clock);
    Platform::ScriptedEventPump window;

    State::ProgramState state;
    // The loop is started first and the targets are set afterwards, so that nothing the start
    // writes into the state can replace them.
    Live::startRegionalWeatherLoop(state, services);
    gliding(state);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(Live::runRegionalWeatherPass(state, services, link, window));
        // Emptied in every pass, as the log would otherwise grow with the number of iterations.
        // This small cost is part of the measured time.
        simulator->clearLog();
    }
    bench.SetItemsProcessed(bench.iterations());
    // Done by hand because a local would be destroyed only at the end of the scope, after the
    // variable is unset. This way the simulator is gone while its folder is still named and
    // present.
    simulator.reset();
    ::unsetenv("TORMEL_IPC_DIR");
}
BENCHMARK(livePass)->Unit(benchmark::kMicrosecond);

// The same pass over a library that answers at once: the glides and the loop's own work.
class AnswersAtOnce final : public LiveLink::LinkApi {
public:
    // A constant position and speed: the aircraft stays at one point through all passes.
    double get_curr_lat() override { return 47.5; }
    double get_curr_lon() override { return 8.25; }
    double get_TAS() override { return 250; }
    int sleep_secs(int) override { return 0; }
    int upd_temps(int, int, int, int, int, int, int, int, double) override { return 0; }
    int upd_cloud1(int, int, double, int, int, int, double) override { return 0; }
    int upd_cloud2(int, int, double, int, int, int, double) override { return 0; }
    int upd_Tstorm(int, int, double, int, int, int, double) override { return 0; }
    int upd_visib(double) override { return 0; }
    int upd_wind0(int, int, double, double, int) override { return 0; }
    int upd_wind1(int, double, int, double, double, int) override { return 0; }
    int upd_wind2(int, double, int, double, double, int) override { return 0; }
    int upd_wind3(int, double, int, double, double, int) override { return 0; }
};

// No simulator, library or exchange folder is needed here. The set-up otherwise matches livePass,
// so the difference between the two times is roughly the cost of the exchanges, including clearing
// the log.
void livePassWithoutExchanges(benchmark::State& bench)
{
    TestSupport::TempDir folder;
    AnswersAtOnce link;
    Platform::ScriptedRandom random;
    Platform::FixedClock clock;
    TestSupport::FolderServices services(folder.path(), random, clock);
    Platform::ScriptedEventPump window;
    State::ProgramState state;
    Live::startRegionalWeatherLoop(state, services);
    gliding(state);
    for (auto _ : bench)
        benchmark::DoNotOptimize(Live::runRegionalWeatherPass(state, services, link, window));
    // One item is one pass, so the reported rate is passes per second.
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(livePassWithoutExchanges)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
