// The station searches over a full 5852-record station list, and the folder scan over 100
// scenery files. Each operation reads its file once, as the program does.
#include "tests/common/AirportPortFakes.h"
#include "airports/SceneryAirports.h"
#include "airports/StationList.h"
#include "airports/StationSearches.h"
#include "state/NoticePorts.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "platform/Files.h"
#include "standin/fixtures/SceneryFixture.h"
#include "standin/fixtures/StationListFixture.h"
#include "tests/common/TestServices.h"
#include "tests/common/NoticeFakes.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A drive C: of its own with "C:\FS2000\weather\ICAO POS.BIN" and a scenery folder.
std::filesystem::path freshFolder()
{
    // The six X characters are a template: mkdtemp overwrites them in place with a unique suffix
    // and creates the folder. It therefore needs the string's own writable buffer, and pattern
    // holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "tormel-airports-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        std::abort();
    return pattern;
}

// Member order matters here. m_root is initialised first and creates the folder; fakes comes after
// m_root, random and clock because it is constructed from all three, and services refers into
// fakes. The object must outlive whatever uses its services.
class SimulatorDrive {
    std::filesystem::path m_root = freshFolder();
    std::vector<std::string> m_sceneryNames;

public:
    SimulatorDrive()
    {
        std::filesystem::create_directories(m_root / "FS2000" / "weather");
        std::filesystem::create_directories(m_root / "FS2000" / "Scenery");
        if (!Platform::replaceFile(m_root / "FS2000" / "weather" / "ICAO POS.BIN", Fixtures::demoStationList()))
            throw std::runtime_error("cannot write the benchmark\'s simulator folder");
        std::vector<Fixtures::GenericAirport> airports;
        // Twenty fields in steps of 0.1 degree, from latitude 45.0, longitude 8.0 up to 46.9 and
        // 9.9. The same bytes go into each of the 100 files, which gives the 2000 entries that the
        // folder scan checks for.
        for (int i = 0; i < 20; ++i) {
            Fixtures::GenericAirport a;
            a.name = "Field " + std::to_string(i);
            a.latitude = Fixtures::genericLatitudeUnits(45.0 + i * 0.1);
            a.longitude = Fixtures::longitudeUnits(8.0 + i * 0.1);
            airports.push_back(a);
        }
        const Platform::Bytes scenery = Fixtures::genericSceneryFile(airports);
        for (int i = 0; i < 100; ++i) {
            const std::string name = "scen" + std::to_string(i) + ".bgl";
            if (!Platform::replaceFile(m_root / "FS2000" / "Scenery" / name, scenery))
                throw std::runtime_error("cannot write the benchmark\'s simulator folder");
            // Bare names without a folder; the scan benchmark sets the folder on its file list
            // separately.
            m_sceneryNames.push_back(name);
        }
        state.settings.simulatorFolder = "C:\\FS2000";
    }
    ~SimulatorDrive()
    {
        // The error_code overload reports a failed removal through its argument, so a leftover
        // file does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    const std::vector<std::string>& sceneryNames() const { return m_sceneryNames; }

    State::ProgramState state;
    Platform::ScriptedRandom random;
    Platform::FixedClock clock;
    TestSupport::FolderServices fakes{m_root, random, clock};
    const State::Services& services = fakes.services;
};

void growingBoxWithoutHit(benchmark::State& run)
{
    // Parsed once outside the timed loop, so only the search is measured.
    const auto list = Airports::parseStationList(Fixtures::demoStationList()).value();
    for (auto _ : run) {
        // Reset in every pass, so that each search starts from the same tolerance and not from
        // what an earlier one may have left.
        double tolerance = 0;
        benchmark::DoNotOptimize(Airports::findStationInGrowingBox(list, 10.0f, 200.0f, tolerance));
    }
}
BENCHMARK(growingBoxWithoutHit);

void stationsInBox(benchmark::State& run)
{
    const auto list = Airports::parseStationList(Fixtures::demoStationList()).value();
    for (auto _ : run)
        benchmark::DoNotOptimize(Airports::stationsInBox(list, 50.0f, 8.5f, 0.9f));
}
BENCHMARK(stationsInBox);

void departureSearchFromTheFile(benchmark::State& run)
{
    SimulatorDrive drive;
    // The texts and the degree fields must describe the same place: S335600 carries the 33 and
    // E1511000 the 151.
    drive.state.routeAirports.departureLatitudeText = "S335600";
    drive.state.routeAirports.departureLongitudeText = "E1511000";
    drive.state.routeAirports.latitudeDegrees = "33";
    drive.state.routeAirports.longitudeDegrees = "151";
    for (auto _ : run) {
        // Checking the outcome keeps a search that gave up early from being reported as a fast
        // one.
        if (Airports::findStationNearDeparture(drive.state, drive.services, nullptr) != Airports::SearchOutcome::Found)
            run.SkipWithError("no station found");
    }
}
BENCHMARK(departureSearchFromTheFile);

void lookupsFromTheFile(benchmark::State& run)
{
    SimulatorDrive drive;
    Airports::RecordingAirportList list;
    // The code before the equals sign matches no station, so NotFound is the expected answer here.
    // Any other outcome marks the run as failed, since the time would not be that of a full
    // unsuccessful lookup.
    list.addLine("XQXQ=not in the list");
    list.select(0);
    drive.state.flightPlanLeg.airportSelectMode = 1;
    for (auto _ : run) {
        if (Airports::lookupDestinationByIcao(drive.state, drive.services, &list) != Airports::SearchOutcome::NotFound)
            run.SkipWithError("the station list was not read");
    }
}
BENCHMARK(lookupsFromTheFile);

void folderScanOf100SceneryFiles(benchmark::State& run)
{
    SimulatorDrive drive;
    Airports::RecordingAirportList list;
    Airports::RecordingFileList files;
    // The fake list is filled by hand, so its folder and names have to agree with the files
    // SimulatorDrive wrote.
    files.setFolder("C:\\FS2000\\Scenery");
    files.setEntries(drive.sceneryNames());
    Airports::RecordingTextField label;
    Airports::RecordingCheckBox addToList(false);
    Airports::RecordingCheckBox noHeading(true);
    State::RecordingWaitNotice wait;
    Airports::AirportListControls controls{list, files, label, addToList, noHeading};
    for (auto _ : run) {
        Airports::listAllSceneryAirports(drive.state, drive.services, controls, wait);
        // 100 files of 20 airports each. The list is reused between passes with addToList off, so
        // the count has to be 2000 after every pass and must not grow to 4000 on the second.
        if (list.count() != 2000)
            run.SkipWithError("scenery files not read");
    }
}
BENCHMARK(folderScanOf100SceneryFiles);

} // namespace

BENCHMARK_MAIN();
