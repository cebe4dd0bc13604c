// Random weather for a long route: one record generated per route point, built in the
// scratch record and appended with its copies for the stations around the point, over a
// full station list. Each append reads the station list once.
#include "state/ProgramState.h"
#include "state/Services.h"
#include "platform/Files.h"
#include "standin/fixtures/StationListFixture.h"
#include "weather/RandomWeather.h"
#include "weather/WeatherFile.h"
#include "tests/common/TestServices.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

#include <filesystem>
#include <map>
#include <random>

namespace {

namespace fs = std::filesystem;

// Owns a temporary folder tree for the length of one benchmark function: the constructor builds it
// with its station list, the destructor deletes it. The random number in the name keeps two
// benchmark processes from sharing a folder.
struct RouteFolder {
    fs::path root;

    RouteFolder()
    {
        root = fs::temp_directory_path() / ("tormel-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "FS2000" / "pilots");
        fs::create_directories(root / "FS2000" / "weather");
        // Stations every 0.25 degree along the route from 47 N 8 E to 40 N 20 E, the rest padding.
        std::map<int, Fixtures::StationEntry> placed;
        // The keys run 1, 15, 29 and so on to 5587, so the 400 route stations are spread thinly
        // through the list instead of standing together at its start. The last one, i = 399, lies
        // at about 40.02 N 19.97 E.
        for (int i = 0; i < 400; ++i)
            placed[1 + i * 14] = {"S" + std::to_string(i), 47.0f - 0.0175f * static_cast<float>(i),
                                  8.0f + 0.03f * static_cast<float>(i), 400.0f};
        if (!Platform::replaceFile(root / "FS2000" / "weather" / "ICAO POS.BIN", Fixtures::stationListBytes(placed)))
            throw std::runtime_error("cannot write the benchmark\'s simulator folder");
    }
    ~RouteFolder()
    {
        // With the error code a failed removal is ignored; the throwing form would end the program
        // if it failed inside a destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

void RouteWithNearbyCopies(benchmark::State& bench)
{
    // Declared first and so destroyed last: the folder outlives the services built on its path.
    // `services` below is a reference into `fakes`, which must stay alive as long.
    RouteFolder folder;
    Platform::SystemRandom random(2000);
    Platform::SystemClock clock;
    TestSupport::FolderServices fakes(folder.root, random, clock);
    const State::Services& services = fakes.services;

    State::ProgramState state;
    auto& s = state.settings;
    s.simulatorFolder = "C:\\FS2000";
    s.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
    s.cloudsSetting = "d";
    s.weatherConditionsSetting = "a";
    s.thunderstormSetting = "b";
    s.windSetting = "c";
    s.turbulenceSetting = "d";
    s.visibilitySetting = "d";
    s.seasonSetting = "e";
    s.airportSourceSetting = "b";
    state.stationSearch.spreadToNearbyStations = 1;
    state.worldRegion.destinationStationIndex = 1;

    const int points = static_cast<int>(bench.range(0));
    // No manual timing is used, so the whole body counts: creating the writer and deleting the
    // file as well as the appends. The deletion makes each iteration start without the records of
    // the one before.
    for (auto _ : bench) {
        Weather::WeatherFileWriter writer(state, services);
        if (!writer.deleteWeatherFile())
            throw std::runtime_error("cannot delete the weather file");
        for (int p = 0; p < points; ++p) {
            // The position moves linearly with p: of 50 points, p = 25 gives 43.5 N 14 E and p =
            // 49 gives 40.14 N 19.76 E. The end of the route, 40 N 20 E, is not reached.
            state.stationSearch.departureLatDecimal = 47.0f - 7.0f * static_cast<float>(p) / static_cast<float>(points);
            state.stationSearch.departureLonDecimal = 8.0f + 12.0f * static_cast<float>(p) / static_cast<float>(points);
            auto record = Weather::WeatherRecord::forCloudsSetting(s.cloudsSetting);
            Weather::generateRandomPlaceWeather(state, services, record);
            if (!writer.appendNewRecordForSecondStation(record))
                bench.SkipWithError("append failed");
            ++state.flightPlanLeg.weatherRecordCount;
        }
    }
    // An item is a route point, not a record in the file; the copies made for nearby stations do
    // not raise the rate.
    bench.SetItemsProcessed(bench.iterations() * points);
}

} // namespace

BENCHMARK(RouteWithNearbyCopies)->Arg(50)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
