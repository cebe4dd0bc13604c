#include "WeatherFile.h"

#include "airports/StationList.h"
#include "state/ProgramTitle.h"
#include "platform/Files.h"
#include "weather/RunFiles.h"

#include <cmath>
#include <system_error>
#include <vector>

namespace Weather {

namespace {

constexpr std::string_view kScratchTail = "\\pilots\\wtemp.tmp";
constexpr std::string_view kStoppedText = " TORMEL has stopped writing weather.";

void reportStop(const App::Services& services, const std::string& text)
{
    services.messages.show(text + std::string(kStoppedText), std::string(App::kProgramTitle),
                           Platform::MessageIcon::Exclamation);
}

void reportWeatherFileProblem(const App::Settings& settings, const App::Services& services)
{
    reportStop(services, "TORMEL cannot write the weather file " + weatherFileText(settings) + ".");
}

void reportScratchProblem(const App::Settings& settings, const App::Services& services)
{
    reportStop(services, "TORMEL cannot write the weather record " + scratchRecordText(settings) + ".");
}

// The first whole record of a file, or nothing.
std::optional<Platform::Bytes> leadingRecord(const std::filesystem::path& path)
{
    auto bytes = Platform::readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    const auto size = leadingRecordSize(*bytes);
    if (!size)
        return std::nullopt;
    bytes->resize(*size);
    return bytes;
}

// The scratch record as another step left it, read by its path.
std::optional<Platform::Bytes> readScratchRecord(RunFiles& files, const App::Settings& settings,
                                                 const App::Services& services)
{
    files.forgetScratch();
    auto record = leadingRecord(files.scratchRecord());
    if (!record)
        reportStop(services, "The weather record " + scratchRecordText(settings) + " is missing or damaged.");
    return record;
}

// A longer weather file means a runaway run: the message, the file deleted, the program ended.
void applySizeGuard(RunFiles& files, const App::Services& services)
{
    // A file that cannot be opened counts as empty here; the append then reports it.
    if (files.weather().open().value_or(0) <= kWeatherFileSizeLimit)
        return;
    services.messages.show(
        "Oops! There must be an error with the weather file. Please choose another destination airport next time.",
        "", Platform::MessageIcon::Exclamation, Platform::MessageButtons::Ok);
    files.weather().close();
    files.forgetScratch();
    // The program ends whether or not the file could go.
    static_cast<void>(Platform::removeFileOrLink(files.weatherFile()));
    services.appExit.endNow();
}

// What one appender adds: the records in order, and the station stamped last.
struct Appendix {
    Platform::Bytes bytes;
    std::optional<int> lastStamp;

    void add(const Platform::Bytes& record, int station)
    {
        const auto stamped = stampedRecord(record, station);
        bytes.insert(bytes.end(), stamped.begin(), stamped.end());
        lastStamp = station;
    }
};

struct Copies {
    float centreLatitude;
    float centreLongitude;
    float halfWidth;
    double* stationField;  // receives each station copied
};

Copies departureCopies(App::ProgramState& state)
{
    return {state.stationSearch.departureLatDecimal, state.stationSearch.departureLonDecimal, kDepartureBoxHalfWidth,
            &state.worldRegion.departureStationIndex};
}

Copies destinationCopies(App::ProgramState& state)
{
    return {state.stationSearch.destinationLatDecimal, state.stationSearch.destinationLonDecimal,
            kDestinationBoxHalfWidth, &state.worldRegion.destinationStationIndex};
}

// The copies of appendScratchRecordForSecondStation: around the destination with the
// airport setting "c", else around the route point while spreadToNearbyStations is 1.
std::optional<Copies> secondStationCopies(App::ProgramState& state)
{
    if (state.settings.airportSourceSetting == "c")
        return destinationCopies(state);
    if (state.stationSearch.spreadToNearbyStations == 1)
        return departureCopies(state);
    return std::nullopt;
}

// The stations of the box, from the run's station list; nothing (after the station
// list's message) when it cannot be read.
std::optional<std::vector<int>> stationsFor(const Copies& copies, RunFiles& files, const App::ProgramState& state,
                                            const App::Services& services)
{
    const auto list = files.stationList();
    if (!list) {
        Airports::reportStationListProblem(services, state.settings, list.error());
        return std::nullopt;
    }
    return Airports::stationsInBox(**list, copies.centreLatitude, copies.centreLongitude, copies.halfWidth);
}

// Where the record to stamp comes from: the scratch record holds it already (another step
// wrote it), or it is new and goes into the scratch record here.
enum class Scratch { HoldsRecord, NewRecord };

// Stamp and append with the size guard, then the copies (if any). The scratch record is
// left holding the record with the last station stamped into it; everything is appended
// at once, after it.
bool appendRecord(App::ProgramState& state, const App::Services& services, RunFiles& files,
                  const Platform::Bytes& record, Scratch scratch, double stationField,
                  const std::optional<Copies>& copies)
{
    const auto& settings = state.settings;
    // A run that found no station has nothing to stamp: that record is left out.
    const auto station = stationNumberOf(stationField);
    // Without copies the last stamp is known before anything is appended.
    const bool finalAtOnce = scratch == Scratch::NewRecord && !copies;
    if (scratch == Scratch::NewRecord &&
        !files.scratch().replace(finalAtOnce && station ? stampedRecord(record, *station) : record)) {
        reportScratchProblem(settings, services);
        return false;
    }
    Appendix appendix;
    if (station) {
        applySizeGuard(files, services);
        appendix.add(record, *station);
    }
    std::vector<int> nearby;
    if (copies) {
        const auto found = stationsFor(*copies, files, state, services);
        if (!found)
            return false;
        nearby = *found;
        for (const int each : nearby)
            appendix.add(record, each);
    }
    if (!finalAtOnce && appendix.lastStamp &&
        !files.scratch().replace(stampedRecord(record, *appendix.lastStamp))) {
        reportScratchProblem(settings, services);
        return false;
    }
    if (!appendix.bytes.empty() && !files.weather().append(appendix.bytes)) {
        reportWeatherFileProblem(settings, services);
        return false;
    }
    if (copies && !nearby.empty())
        *copies->stationField = nearby.back();
    return true;
}

bool appendScratchRecord(App::ProgramState& state, const App::Services& services, double stationField,
                         const std::optional<Copies>& copies)
{
    auto& files = RunFiles::of(state, services);
    const auto record = readScratchRecord(files, state.settings, services);
    if (!record)
        return false;
    return appendRecord(state, services, files, *record, Scratch::HoldsRecord, stationField, copies);
}

bool appendNearby(App::ProgramState& state, const App::Services& services, const Copies& copies)
{
    auto& files = RunFiles::of(state, services);
    const auto record = readScratchRecord(files, state.settings, services);
    if (!record)
        return false;
    return appendRecord(state, services, files, *record, Scratch::HoldsRecord, 0.0, copies);
}

} // namespace

std::string weatherFileText(const App::Settings& settings)
{
    return settings.weatherFilePath;
}

std::string scratchRecordText(const App::Settings& settings)
{
    return settings.simulatorFolder + std::string(kScratchTail);
}

std::filesystem::path weatherFilePath(const App::Settings& settings, const App::Services& services)
{
    return services.resolve(weatherFileText(settings));
}

std::filesystem::path scratchRecordPath(const App::Settings& settings, const App::Services& services)
{
    return services.resolve(scratchRecordText(settings));
}

bool deleteWeatherFile(const App::Settings& settings, const App::Services& services)
{
    return Platform::removeFileOrLink(weatherFilePath(settings, services));
}

bool writeWorldRecord(const App::Settings& settings, const App::Services& services, const WeatherRecord& record)
{
    if (Platform::replaceFile(weatherFilePath(settings, services), record.bytes()))
        return true;
    reportStop(services, "TORMEL cannot write the weather file " + weatherFileText(settings) + ".");
    return false;
}

bool writeScratchRecord(const App::Settings& settings, const App::Services& services, const WeatherRecord& record)
{
    const auto path = scratchRecordPath(settings, services);
    if (Platform::removeFileIfExists(path) && Platform::replaceFile(path, record.bytes()))
        return true;
    reportStop(services, "TORMEL cannot write the weather record " + scratchRecordText(settings) + ".");
    return false;
}

std::optional<int> stationNumberOf(double field)
{
    if (!(field >= kFirstStation && field <= kLastStation) || std::floor(field) != field)
        return std::nullopt;
    return static_cast<int>(field);
}

bool startNewWeatherFile(App::ProgramState& state, const App::Services& services)
{
    auto& files = RunFiles::of(state, services);
    files.startRun();
    if (Platform::removeFileOrLink(files.weatherFile()))
        return true;
    services.messages.show("TORMEL cannot delete the weather file " + weatherFileText(state.settings) +
                               ". TORMEL has stopped writing weather.",
                           std::string(App::kProgramTitle), Platform::MessageIcon::Exclamation);
    return false;
}

bool writeWorldRecord(App::ProgramState& state, const App::Services& services, const WeatherRecord& record)
{
    auto& files = RunFiles::of(state, services);
    // A new file in its place: the one kept open, if any, is opened again at the next append.
    if (Platform::replaceFile(files.weatherFile(), record.bytes()))
        return true;
    reportWeatherFileProblem(state.settings, services);
    return false;
}

bool duplicateRecordForFirstStation(App::ProgramState& state, const App::Services& services)
{
    const auto& settings = state.settings;
    auto& files = RunFiles::of(state, services);
    // Only the first record: a file with more than one would otherwise be copied whole.
    const auto world = leadingRecord(files.weatherFile());
    if (!world) {
        reportStop(services, "The weather file " + weatherFileText(settings) + " is missing or damaged.");
        return false;
    }
    const auto station = stationNumberOf(state.worldRegion.departureStationIndex);
    if (!station)
        return true;  // no station to stamp: the copy is left out
    const auto copy = stampedRecord(*world, *station);
    if (!files.scratch().replace(copy)) {
        reportScratchProblem(settings, services);
        return false;
    }
    if (!files.weather().append(copy)) {
        reportWeatherFileProblem(settings, services);
        return false;
    }
    return true;
}

bool appendScratchRecordForFirstStation(App::ProgramState& state, const App::Services& services)
{
    return appendScratchRecord(state, services, state.worldRegion.departureStationIndex, departureCopies(state));
}

bool appendScratchRecordForSecondStation(App::ProgramState& state, const App::Services& services)
{
    return appendScratchRecord(state, services, state.worldRegion.destinationStationIndex,
                               secondStationCopies(state));
}

bool appendScratchRecordForOwnStation(App::ProgramState& state, const App::Services& services)
{
    return appendScratchRecord(state, services, state.worldRegion.destinationStationIndex, std::nullopt);
}

bool appendNewRecordForFirstStation(App::ProgramState& state, const App::Services& services,
                                    const WeatherRecord& record)
{
    return appendRecord(state, services, RunFiles::of(state, services), record.bytes(), Scratch::NewRecord,
                        state.worldRegion.departureStationIndex, departureCopies(state));
}

bool appendNewRecordForSecondStation(App::ProgramState& state, const App::Services& services,
                                     const WeatherRecord& record)
{
    return appendRecord(state, services, RunFiles::of(state, services), record.bytes(), Scratch::NewRecord,
                        state.worldRegion.destinationStationIndex, secondStationCopies(state));
}

bool appendNewRecordForOwnStation(App::ProgramState& state, const App::Services& services,
                                  const WeatherRecord& record)
{
    return appendRecord(state, services, RunFiles::of(state, services), record.bytes(), Scratch::NewRecord,
                        state.worldRegion.destinationStationIndex, std::nullopt);
}

bool appendStationsNearDeparture(App::ProgramState& state, const App::Services& services)
{
    return appendNearby(state, services, departureCopies(state));
}

bool appendStationsNearDestination(App::ProgramState& state, const App::Services& services)
{
    return appendNearby(state, services, destinationCopies(state));
}

} // namespace Weather
