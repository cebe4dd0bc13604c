// Runs one after another in one program run, each through a writer of its own that opens
// the files anew. Whatever happens between the runs (the weather cleared, another program
// deleting or replacing a file, the settings naming another simulator folder, the station
// list replaced), each sequence must leave the same files and show the same messages as the
// same sequence played from a copy of the program state at every step: nothing about a file
// is kept in the state from one run to the next.
#include "tests/weather/WeatherRuns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

namespace {

namespace fs = std::filesystem;
using WeatherRun = GoldenRuns::Run;
using Step = std::function<void(WeatherRun&)>;

// The golden folder in the source tree. The sequences and the last test here take from it the same
// input.flt, the flight a run starts from.
const fs::path kGolden = fs::path(TORMEL_SOURCE_DIR) / "tests/weather/golden";

fs::path pilotsFile(WeatherRun& run, const std::string& name)
{
    return run.pilots(name);
}

// The world stations come first and the route stations behind them in one list, so a sequence can
// mix region scans and route runs over a single station file.
std::vector<Fixtures::StationEntry> bothStationSets()
{
    auto stations = GoldenRuns::worldStations();
    const auto route = GoldenRuns::routeStations();
    stations.insert(stations.end(), route.begin(), route.end());
    return stations;
}

// The spreading switched on here stays in the state. The second and third region do not set it
// again, so a sequence that starts with this step hands it on to them.
void firstRegion(WeatherRun& run)
{
    run.state.stationSearch.spreadToNearbyStations = 1;
    run.scanRegion("N", "E", 35.0f, 60.0f, 0.0f, 40.0f);
}
void secondRegion(WeatherRun& run)
{
    run.scanRegion("S", "W", 10.0f, 30.0f, 40.0f, 70.0f);
}
// The ranges 40 to 50 and 10 to 20 lie inside the first region's 35 to 60 and 0 to 40, so this run
// goes over ground that an earlier step has already covered.
void thirdRegion(WeatherRun& run)
{
    run.scanRegion("N", "E", 40.0f, 50.0f, 10.0f, 20.0f);
}
void routeRun(WeatherRun& run)
{
    run.route("b");
}
// Clearing the weather as a step between two runs. A failed assertion leaves only this function,
// so the steps after it are still played.
void emergency(WeatherRun& run)
{
    ASSERT_TRUE(Platform::removeFileIfExists(pilotsFile(run, "tormel.wx")));
}

// The steps are played in order on one run. The folders are those whose output files are compared
// afterwards; a sequence that moves to another simulator folder names both, so that a file written
// into the old one shows too.
struct Sequence {
    std::string name;
    std::vector<Step> steps;
    std::vector<std::string> folders = {"FS2000/pilots"};
    std::string failure = ""; // what stops the sequence, where something does
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter, where it
// would otherwise dump the raw bytes of the struct.
void PrintTo(const Sequence& sequence, std::ostream* out)
{
    *out << sequence.name;
}

// What a sequence leaves behind. A file that could not be read keeps its entry with an empty
// optional, so the lists of two plays have the same length and order and can be compared by index.
struct Outcome {
    std::vector<std::pair<std::string, std::optional<Platform::Bytes>>> files;
    std::vector<std::string> messages;
    std::string failure;
};

// Plays the steps on a run made for this call and collects files, messages and failure at the end.
// The two ways of playing differ only in whether the state goes through a copy before each step,
// the first step included.
Outcome play(const Sequence& sequence, bool keepBetweenSteps)
{
    const auto flight = Platform::readFileText(kGolden / "input.flt");
    // The function returns a value, so a fatal assertion cannot be used here. Without the input
    // the test is marked as failed and the run starts from an empty flight.
    EXPECT_TRUE(flight);
    WeatherRun run(flight.value_or(""), bothStationSets());
    for (const Step& step : sequence.steps) {
        if (!keepBetweenSteps) {
            // The run's files live in its writer, never in the state.
            const State::ProgramState copy = run.state;
            // The state is assigned back from its copy, so the next step meets just what copying a
            // state carries over.
            run.state = copy;
        }
        step(run);
    }
    Outcome outcome;
    for (const auto& folder : sequence.folders)
        for (const auto& name : GoldenRuns::outputFiles())
            outcome.files.emplace_back(folder + "/" + name, Platform::readFileBytes(run.s.t.driveC / folder / name));
    for (const auto& shown : run.s.t.messages.shown())
        outcome.messages.push_back(shown.text);
    outcome.failure = run.failure;
    return outcome;
}

// The names become parts of test names, so each must be unique and made of letters, digits and
// underscores.
std::vector<Sequence> sequences()
{
    std::vector<Sequence> list;
    list.push_back({"EmergencyBetweenTwoRoutes", {routeRun, emergency, routeRun}});
    list.push_back({"TwoRegionsEmergencyAndAThird", {firstRegion, secondRegion, emergency, thirdRegion}});
    list.push_back({"RouteThenFlightPlan", {routeRun, [](WeatherRun& r) { r.plan(); }}});
    list.push_back({"RandomThenRealWeather", {routeRun, [](WeatherRun& r) { r.real(); }}});
    list.push_back(
        {"LiveStartDeletesTheWeatherFile",
         {firstRegion, [](WeatherRun& r) { ASSERT_TRUE(Platform::removeFileIfExists(pilotsFile(r, "tormel.wx"))); },
          thirdRegion}});
    list.push_back(
        {"WeatherFileDeletedByAnotherProgram",
         {firstRegion, secondRegion, [](WeatherRun& r) { fs::remove(pilotsFile(r, "tormel.wx")); }, thirdRegion}});
    list.push_back({"WeatherFileRenamedAwayAndMadeAnewByAnotherProgram",
                    {firstRegion,
                     [](WeatherRun& r) {
                         // The rename must come first: it frees the name, so the stream makes a
                         // new file and the old records live on as tormel.bak. The stream is a
                         // temporary and closes at the end of its statement, before the next run
                         // opens the path.
                         fs::rename(pilotsFile(r, "tormel.wx"), pilotsFile(r, "tormel.bak"));
                         std::ofstream(pilotsFile(r, "tormel.wx"), std::ios::binary) << "other";
                     },
                     thirdRegion}});
    list.push_back(
        {"ScratchRecordRenamedAwayByAnotherProgram",
         {firstRegion, [](WeatherRun& r) { fs::rename(pilotsFile(r, "wtemp.tmp"), pilotsFile(r, "wtemp.bak")); },
          thirdRegion}});
    list.push_back({"WeatherFileAFolderByThen",
                    {firstRegion,
                     [](WeatherRun& r) {
                         fs::remove(pilotsFile(r, "tormel.wx"));
                         // The file has to go before a folder can take its name. The folder inside
                         // keeps it from being empty, so it cannot be cleared away by a plain
                         // removal.
                         fs::create_directories(pilotsFile(r, "tormel.wx") / "inside");
                     },
                     thirdRegion},
                    {"FS2000/pilots"},
                    "world station"});
    list.push_back({"SimulatorFolderChangedInTheSettings",
                    {routeRun,
                     [](WeatherRun& r) {
                         // The second folder gets a flight and a station list of its own. That
                         // list holds the route stations alone, each 0.05 degree further south, so
                         // it differs from the one the first run read under FS2000.
                         r.s.t.driveC.write("FS2K/pilots/tormel.flt",
                                            Platform::readFileText(kGolden / "input.flt").value());
                         auto stations = GoldenRuns::routeStations();
                         for (auto& station : stations)
                             station.latitude -= 0.05f;
                         r.s.t.driveC.write("FS2K/weather/ICAO POS.BIN", Fixtures::stationListBytes(stations));
                         r.state.settings.simulatorFolder = "C:\\FS2K";
                     },
                     routeRun},
                    {"FS2000/pilots", "FS2K/pilots"}});
    list.push_back({"StationListReplacedWithTheSameSizeAndTime",
                    {routeRun,
                     [](WeatherRun& r) {
                         const fs::path file = r.s.t.driveC / "FS2000/weather/ICAO POS.BIN";
                         // The time is read before the list is rewritten and put back afterwards.
                         // The number of stations stays the same and only the longitudes move by
                         // 0.2 degree, so a reader that judged the list by size and time would go
                         // on using the old one.
                         const auto time = fs::last_write_time(file);
                         auto stations = bothStationSets();
                         for (auto& station : stations)
                             station.longitude += 0.2f;
                         const auto bytes = Fixtures::stationListBytes(stations);
                         std::ofstream(file, std::ios::binary | std::ios::trunc)
                             .write(reinterpret_cast<const char*>(bytes.data()),
                                    static_cast<std::streamsize>(bytes.size()));
                         // This must follow the statement above, whose temporary stream has closed
                         // by then; a later write would set a new time.
                         fs::last_write_time(file, time);
                     },
                     routeRun}});
    return list;
}

class RunSequencesTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(RunSequencesTest, LeaveWhatTheyLeaveWithNothingKept)
{
    const Sequence& sequence = GetParam();
    const Outcome kept = play(sequence, true);
    const Outcome fresh = play(sequence, false);
    // Checked against the sequence's own expectation as well, since two plays that stop in the
    // same wrong way would still agree with each other.
    EXPECT_EQ(kept.failure, sequence.failure);
    if (sequence.failure.empty()) {
        EXPECT_EQ(kept.messages, std::vector<std::string>{});
    }
    EXPECT_EQ(kept.failure, fresh.failure);
    EXPECT_EQ(kept.messages, fresh.messages);
    // Fatal, because the loop below indexes both lists by the same number.
    ASSERT_EQ(kept.files.size(), fresh.files.size());
    for (std::size_t i = 0; i < kept.files.size(); ++i) {
        EXPECT_EQ(kept.files[i].second.has_value(), fresh.files[i].second.has_value()) << kept.files[i].first;
        if (kept.files[i].second && fresh.files[i].second) {
            // Compared as a truth value, so a difference reports the file's name and not its
            // bytes.
            EXPECT_TRUE(*kept.files[i].second == *fresh.files[i].second) << kept.files[i].first;
        }
    }
}

// The name function puts the sequence's name in place of a number, as in
// Sequences/RunSequencesTest.LeaveWhatTheyLeaveWithNothingKept/RouteThenFlightPlan.
INSTANTIATE_TEST_SUITE_P(Sequences, RunSequencesTest, ::testing::ValuesIn(sequences()),
                         [](const auto& param) { return param.param.name; });

// What the sequences above show besides: a weather file that turned into a folder stops
// the run with its message; the records after the weather was cleared start a new file.
TEST(RunSequences, AfterTheWeatherFileWentTheRunGoesOnInANewFileOrStops)
{
    const auto flight = Platform::readFileText(kGolden / "input.flt");
    ASSERT_TRUE(flight);
    {
        WeatherRun run(*flight, bothStationSets());
        firstRegion(run);
        fs::rename(pilotsFile(run, "tormel.wx"), pilotsFile(run, "tormel.bak"));
        // Read before the third region runs, so the comparison below shows that the new run did
        // not go on writing into the renamed file.
        const auto kept = Platform::readFileBytes(pilotsFile(run, "tormel.bak"));
        thirdRegion(run);
        EXPECT_EQ(run.failure, "");
        EXPECT_TRUE(Platform::readFileBytes(pilotsFile(run, "tormel.bak")) == kept);
        const auto fresh = Platform::readFileBytes(pilotsFile(run, "tormel.wx"));
        ASSERT_TRUE(fresh);
        EXPECT_GT(fresh->size(), 0u);
    }
    {
        WeatherRun run(*flight, bothStationSets());
        firstRegion(run);
        fs::remove(pilotsFile(run, "tormel.wx"));
        fs::create_directories(pilotsFile(run, "tormel.wx") / "inside");
        thirdRegion(run);
        EXPECT_EQ(run.failure, "world station");
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(run.s.t.messages.shown().empty());
        EXPECT_EQ(
            run.s.t.messages.shown().back().text,
            "TORMEL cannot write the weather file C:\\FS2000\\pilots\\tormel.wx. TORMEL has stopped writing weather.");
    }
}

} // namespace
