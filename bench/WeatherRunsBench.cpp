// The weather runs end to end, each through the entry point that the program runs: a
// "&Create Weather " request over a long route with the copies for the stations along it,
// read from a full station list, a world region of many stations, each appended under the
// size guard, the scan of "Europe" over a list whose stations nearly all lie in it, a
// flight plan of many waypoints and "Select &all airports" over many reports, beside a
// plain copy of as many bytes to a new file.
//
// Each run's iteration also times the yardstick: writing the bytes that the run left in the
// weather file to a new file in the same folder, record by record through one buffered
// stream. The counter "ratio" is the run's time over the yardstick's, both measured in the
// same iterations.
#include "airports/RouteDistance.h"
#include "airports/StationSearches.h"
#include "flightsetup/ConfirmAirports.h"
#include "flightsetup/FlightPlan.h"
#include "flightsetup/WorldWeather.h"
#include "realweather/RealWeatherRun.h"
#include "realweather/ReportImport.h"
#include "state/NoticePorts.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "platform/Files.h"
#include "standin/fixtures/FlightFileFixture.h"
#include "standin/fixtures/FlightPlanFixture.h"
#include "standin/fixtures/StationListFixture.h"
#include "weather/RandomWeatherRun.h"
#include "weather/RealWeatherRecords.h"
#include "tests/common/TestServices.h"
#include "tests/common/NoticeFakes.h"
#include "tests/common/RealWeatherFakes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// The stations of a full station list: the demo airports, then stations every 0.05 degree
// along the line from Frankfurt to Athens, again and again.
std::vector<Fixtures::StationEntry> routeStations()
{
    std::vector<Fixtures::StationEntry> stations;
    for (const auto& a : Fixtures::demoAirports())
        stations.push_back({a.code, static_cast<float>(a.latitude), Fixtures::listLongitude(a.longitude),
                            static_cast<float>(a.elevation)});
    for (int i = 0; stations.size() < static_cast<std::size_t>(Fixtures::kFullStationCount); ++i) {
        const float f = static_cast<float>(i % 240) / 240.0f;
        stations.push_back({"R" + std::to_string(i), 50.03f - 12.13f * f, 8.57f + 15.16f * f, 300.0f});
    }
    return stations;
}

// A full station list over the whole Earth, one station every 3 degrees, each with a code
// of four letters: a report names one station, and no other lies near it.
std::string gridCode(int i)
{
    std::string code(4, 'A');
    for (int k = 3; k >= 0; --k, i /= 26)
        code[static_cast<std::size_t>(k)] = static_cast<char>('A' + i % 26);
    return code;
}

std::vector<Fixtures::StationEntry> gridStations()
{
    std::vector<Fixtures::StationEntry> stations;
    for (int i = 0; i < Fixtures::kFullStationCount; ++i) {
        const float latitude = -78.0f + 3.0f * static_cast<float>(i / 120);
        const float longitude = 1.5f + 3.0f * static_cast<float>(i % 120);
        stations.push_back({gridCode(i), latitude, longitude, 100.0f});
    }
    return stations;
}

// A simulator folder with the demo flight file and a full station list.
struct SimulatorFolder {
    fs::path root;

    explicit SimulatorFolder(const std::vector<Fixtures::StationEntry>& stations = routeStations())
    {
        root = fs::temp_directory_path() / ("tormel-runs-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "FS2000" / "weather");
        Fixtures::writeDemoFlightFile(root / "FS2000");
        if (!Platform::replaceFile(root / "FS2000" / "weather" / "ICAO POS.BIN", Fixtures::stationListBytes(stations)))
            throw std::runtime_error("cannot write the benchmark\'s simulator folder");
    }
    ~SimulatorFolder()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

struct Run {
    SimulatorFolder folder;
    Platform::SystemRandom random{2000};
    Platform::SystemClock clock;
    TestSupport::FolderServices fakes{folder.root, random, clock};
    const State::Services& services = fakes.services;
    State::RecordingProgressNotice notice;
    State::ProgramState state;

    explicit Run(const std::vector<Fixtures::StationEntry>& stations = routeStations()) : folder(stations)
    {
        auto& s = state.settings;
        s.simulatorFolder = "C:\\FS2000";
        s.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
        s.timeOfDaySetting = "a";
        s.seasonSetting = "e";
        s.cloudsSetting = "d";
        s.visibilitySetting = "d";
        s.weatherConditionsSetting = "a";
        s.airportSourceSetting = "b";
        s.windSetting = "c";
        s.turbulenceSetting = "d";
        s.thunderstormSetting = "b";
        s.visibilityTopsLayer = 0;
    }

    void departure(const std::string& record)
    {
        auto& r = state.routeAirports;
        r.currentAirportRecord = record;
        Weather::takeAirportFields(r);
        state.climateClassification.placeLatHemisphere = "N";
        state.climateClassification.placeLonHemisphere = "E";
        Airports::findStationNearDeparture(state, services, nullptr);
        Airports::entfernungsberechnung(state);
        Airports::takeRouteDistance(state);
    }

    void destination(const std::string& latitude, const std::string& longitude)
    {
        auto& r = state.routeAirports;
        r.destinationName = "LGAT";
        r.destinationLatitudeText = latitude;
        r.destinationLongitudeText = longitude;
        r.destinationElevation = "21";
        Airports::findStationNearDestination(state, services, nullptr);
        Airports::ipentfernungsberechnung(state);
        Airports::takeRouteDistance(state);
    }
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Times of the runs and of the yardstick over the iterations of one benchmark.
struct SideBySide {
    double run = 0.0;
    double yardstick = 0.0;
    std::size_t bytes = 0;

    void addRun(Clock::time_point start, benchmark::State& bench)
    {
        const double seconds = secondsSince(start);
        run += seconds;
        bench.SetIterationTime(seconds);
    }

    // Writes the weather file's bytes anew beside it, one record at a time, and times it.
    void measureYardstick(const fs::path& weatherFile, benchmark::State& bench)
    {
        const auto written = Platform::readFileBytes(weatherFile);
        if (!written || written->empty()) {
            bench.SkipWithError("no weather file");
            return;
        }
        bytes = written->size();
        const fs::path copy = weatherFile.parent_path() / "yardstick.wx";
        fs::remove(copy);
        const std::size_t record = (*written)[8] == 2 ? 316 : 272;
        const auto start = Clock::now();
        {
            std::ofstream out(copy, std::ios::binary | std::ios::trunc);
            for (std::size_t at = 0; at < written->size(); at += record)
                out.write(reinterpret_cast<const char*>(written->data() + at),
                          static_cast<std::streamsize>(std::min(record, written->size() - at)));
        }
        yardstick += secondsSince(start);
    }

    void report(benchmark::State& bench) const
    {
        const double n = static_cast<double>(bench.iterations());
        bench.counters["yardstick_ms"] = yardstick / n * 1000.0;
        bench.counters["ratio"] = yardstick > 0.0 ? run / yardstick : 0.0;
        bench.counters["MB"] = static_cast<double>(bytes) / 1e6;
    }
};

void CreateWeatherFrankfurtToAthens(benchmark::State& bench)
{
    Run run;
    SideBySide times;
    const fs::path weatherFile = run.folder.root / "FS2000/pilots/tormel.wx";
    for (auto _ : bench) {
        // The airport window's choices, as each request makes them; then its "&OK".
        run.departure("Frankfurt Main,N500200,E0083414,111,,");
        run.destination("N375337", "E0234334");
        const auto start = Clock::now();
        FlightSetup::runRandomWeatherWriters(run.state, run.services, run.notice);
        times.addRun(start, bench);
        if (!run.fakes.messages.shown().empty())
            bench.SkipWithError("run failed");
        times.measureYardstick(weatherFile, bench);
    }
    times.report(bench);
    bench.counters["records"] = static_cast<double>(times.bytes / 316);
    bench.counters["km"] = run.state.routeGeometry.routeDistance;
}

void WorldRegionStations(benchmark::State& bench)
{
    Run run;
    const int stations = static_cast<int>(bench.range(0));
    auto& region = run.state.worldRegion;
    region.regionNorthSouth = "N";
    region.regionEastWest = "E";
    SideBySide times;
    for (auto _ : bench) {
        const auto start = Clock::now();
        // As the world-weather window's buttons do before each scan, and as the scan hands
        // each station found to the writers, through the one writer of the run.
        region.progressShown = 0;
        region.worldStationsFound = 0;
        run.state.flightPlanLeg.waypointCounter = 1;
        run.state.flightPlanLeg.weatherRecordCount = 0;
        {
            Weather::WeatherFileWriter writer(run.state, run.services);
            for (int n = 1; n <= stations; ++n) {
                ++region.worldStationsFound;
                region.departureStationIndex = region.destinationStationIndex = n;
                region.stationLat = 45.0f + static_cast<float>(n % 100) * 0.1f;
                region.stationLon = 10.0f + static_cast<float>(n % 70) * 0.1f;
                const bool written = n == 1 ? Weather::writeRandomWeather(run.state, run.services, writer, run.notice)
                                            : Weather::appendRandomWeatherAreas(run.state, run.services, writer,
                                                                                run.notice);
                if (!written)
                    bench.SkipWithError("run failed");
            }
        }
        times.addRun(start, bench);
        times.measureYardstick(run.folder.root / "FS2000/pilots/tormel.wx", bench);
    }
    times.report(bench);
    bench.SetItemsProcessed(bench.iterations() * stations);
}

// "Europe" scans the list twice; about 5800 stations lie in its eastern box, so the weather
// file grows to some 1.8 MB, just under the 2,000,000-byte guard.
void WorldRegionEuropeUpToTheGuard(benchmark::State& bench)
{
    Run run;
    SideBySide times;
    for (auto _ : bench) {
        auto& region = run.state.worldRegion;
        const auto start = Clock::now();
        region.progressShown = 0;
        region.worldStationsFound = 0;
        region.regionRunDone = 0;
        FlightSetup::runRegionPreset(run.state, run.services, run.notice, FlightSetup::kRegionPresets[0]);
        times.addRun(start, bench);
        times.measureYardstick(run.folder.root / "FS2000/pilots/tormel.wx", bench);
    }
    times.report(bench);
    bench.counters["bytes"] = static_cast<double>(times.bytes);
    bench.counters["stations"] = run.state.worldRegion.worldStationsFound;
}

// The plan picker of the flight-plan run: the plan's path in its text box.
class PlanPicker final : public FlightSetup::FlightPlanPickerPort {
public:
    explicit PlanPicker(std::string path) : m_path(std::move(path)) {}
    void closeMainWindow() override {}
    std::string planText() const override { return m_path; }
    void closePicker() override {}

private:
    std::string m_path;
};

// "Select highlighted flight plan" for a plan of many waypoints spread from Frankfurt to
// Athens, each searching the full station list for its station.
void FlightPlanWaypoints(benchmark::State& bench)
{
    Run run;
    run.state.settings.cloudsSetting = "c";
    const int waypoints = static_cast<int>(bench.range(0));
    Fixtures::FlightPlanFixture plan("Frankfurt to Athens");
    for (int i = 0; i < waypoints; ++i) {
        const double f = static_cast<double>(i) / static_cast<double>(waypoints - 1);
        plan.add({"WP" + std::to_string(i), 50.03 - 12.13 * f, 8.57 + 15.16 * f, 30000.0, 'I'});
    }
    if (!plan.writeTo(run.folder.root / "FS2000/pilots/athens.pln"))
        bench.SkipWithError("cannot write the plan");
    PlanPicker picker("C:\\FS2000\\pilots\\athens.pln");
    SideBySide times;
    for (auto _ : bench) {
        // A plan's run ends the program: each iteration is the first run of a program run.
        run.state.worldRegion.progressShown = 0;
        const auto start = Clock::now();
        const auto outcome = FlightSetup::createWeatherFromFlightPlan(run.state, run.services, picker, run.notice);
        times.addRun(start, bench);
        if (outcome != FlightSetup::PlanRun::Finished || !run.fakes.messages.shown().empty())
            bench.SkipWithError("run failed");
        times.measureYardstick(run.folder.root / "FS2000/pilots/tormel.wx", bench);
    }
    times.report(bench);
    bench.counters["records"] = static_cast<double>(run.state.flightPlanLeg.weatherRecordCount);
    bench.SetItemsProcessed(bench.iterations() * waypoints);
}

// "Select &all airports" over many METAR reports, each naming a station of a full list;
// every report gets its record and the copy for its own station.
void AllAirportsReports(benchmark::State& bench)
{
    Run run(gridStations());
    auto& state = run.state;
    state.runState.realWeatherMode = 1;
    state.settings.cloudsSetting = "c";
    state.fileSelection.reportKind = 3;
    const int reports = static_cast<int>(bench.range(0));
    std::vector<std::string> lines;
    for (int i = 0; i < reports; ++i) {
        const int station = (i * 16 + 5) % Fixtures::kFullStationCount;
        lines.push_back(gridCode(station) + " 191250Z 24012KT 9999 FEW030 BKN045 06/02 Q1012 NOSIG");
    }
    RealWeather::FakeRealWeatherWindow window;
    SideBySide times;
    for (auto _ : bench) {
        // "That's all..." of the report picker, then the window's button.
        if (!Platform::replaceTextLines(run.folder.root / "temp2.rwx", lines))
            bench.SkipWithError("no reports");
        RealWeather::openRealWeatherWindow(window);
        RealWeather::finishReportChoice(state, run.services, window);
        state.decodedReport.airportsSelected = 0;
        state.decodedReport.firstAirportWritten = 0;
        const auto start = Clock::now();
        RealWeather::decodeAllReports(state, run.services, window);
        times.addRun(start, bench);
        if (!run.fakes.messages.shown().empty() || state.decodedReport.airportsSelected != reports)
            bench.SkipWithError("run failed");
        times.measureYardstick(run.folder.root / "FS2000/pilots/tormel.wx", bench);
    }
    times.report(bench);
    bench.SetItemsProcessed(bench.iterations() * reports);
}

// What the same number of bytes costs when it is only copied to a new file.
void CopyingAsManyBytes(benchmark::State& bench)
{
    Run run;
    const fs::path from = run.folder.root / "FS2000/pilots/region.wx";
    const fs::path to = run.folder.root / "FS2000/pilots/copy.wx";
    const auto size = static_cast<std::size_t>(bench.range(0));
    if (!Platform::replaceFile(from, Platform::Bytes(size, 0x5a)))
        bench.SkipWithError("cannot write the file to copy");
    for (auto _ : bench) {
        std::error_code ec;
        fs::remove(to, ec);
        const auto start = Clock::now();
        fs::copy_file(from, to, ec);
        bench.SetIterationTime(secondsSince(start));
        if (ec)
            bench.SkipWithError("copy failed");
    }
    bench.SetBytesProcessed(bench.iterations() * static_cast<std::int64_t>(size));
}

} // namespace

BENCHMARK(WorldRegionEuropeUpToTheGuard)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(CopyingAsManyBytes)->Arg(1'850'000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(CreateWeatherFrankfurtToAthens)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(WorldRegionStations)->Arg(500)->Arg(5800)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(FlightPlanWaypoints)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(AllAirportsReports)->Arg(350)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_MAIN();
