#include "WeatherFile.h"

#include "airports/StationList.h"
#include "state/ProgramTitle.h"
#include "platform/Files.h"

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

std::optional<Platform::Bytes> readScratchRecord(const App::Settings& settings, const App::Services& services)
{
    auto record = leadingRecord(scratchRecordPath(settings, services));
    if (!record)
        reportStop(services, "The weather record " + scratchRecordText(settings) + " is missing or damaged.");
    return record;
}

std::uintmax_t fileSize(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

// A longer weather file means a runaway run: the message, the file deleted, the program ended.
void applySizeGuard(const App::Settings& settings, const App::Services& services)
{
    const auto path = weatherFilePath(settings, services);
    if (fileSize(path) <= kWeatherFileSizeLimit)
        return;
    services.messages.show(
        "Oops! There must be an error with the weather file. Please choose another destination airport next time.",
        "", Platform::MessageIcon::Exclamation, Platform::MessageButtons::Ok);
    // The program ends whether or not the file could go.
    static_cast<void>(Platform::removeFileIfExists(path));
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

// The stations of the box, from one reading of the station list; nothing (after the
// station list's message) when it cannot be read.
std::optional<std::vector<int>> stationsFor(const Copies& copies, const App::ProgramState& state,
                                            const App::Services& services)
{
    const auto list = Airports::readStationList(state.settings, services);
    if (!list) {
        Airports::reportStationListProblem(services, state.settings, list.error());
        return std::nullopt;
    }
    return Airports::stationsInBox(*list, copies.centreLatitude, copies.centreLongitude, copies.halfWidth);
}

// Appends everything at once, then leaves the last stamp in the scratch record.
bool commit(const App::Settings& settings, const App::Services& services, const Platform::Bytes& record,
            const Appendix& appendix)
{
    if (appendix.bytes.empty())
        return true;
    if (!Platform::appendFileBytes(weatherFilePath(settings, services), appendix.bytes)) {
        reportStop(services, "TORMEL cannot write the weather file " + weatherFileText(settings) + ".");
        return false;
    }
    if (appendix.lastStamp && !Platform::replaceFile(scratchRecordPath(settings, services),
                                                     stampedRecord(record, *appendix.lastStamp))) {
        reportStop(services, "TORMEL cannot write the weather record " + scratchRecordText(settings) + ".");
        return false;
    }
    return true;
}

// Stamp and append of the scratch record with the size guard, then the copies (if any).
bool appendScratchRecord(App::ProgramState& state, const App::Services& services, double stationField,
                         const std::optional<Copies>& copies)
{
    const auto record = readScratchRecord(state.settings, services);
    if (!record)
        return false;
    Appendix appendix;
    // A run that found no station has nothing to stamp: that record is left out.
    if (const auto station = stationNumberOf(stationField)) {
        applySizeGuard(state.settings, services);
        appendix.add(*record, *station);
    }
    std::vector<int> nearby;
    if (copies) {
        const auto found = stationsFor(*copies, state, services);
        if (!found)
            return false;
        nearby = *found;
        for (const int station : nearby)
            appendix.add(*record, station);
    }
    if (!commit(state.settings, services, *record, appendix))
        return false;
    if (copies && !nearby.empty())
        *copies->stationField = nearby.back();
    return true;
}

bool appendNearby(App::ProgramState& state, const App::Services& services, const Copies& copies)
{
    const auto record = readScratchRecord(state.settings, services);
    if (!record)
        return false;
    const auto found = stationsFor(copies, state, services);
    if (!found)
        return false;
    Appendix appendix;
    for (const int station : *found)
        appendix.add(*record, station);
    if (!commit(state.settings, services, *record, appendix))
        return false;
    if (!found->empty())
        *copies.stationField = found->back();
    return true;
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
    return Platform::removeFileIfExists(weatherFilePath(settings, services));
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

bool duplicateRecordForFirstStation(App::ProgramState& state, const App::Services& services)
{
    const auto& settings = state.settings;
    // Only the first record: a file with more than one would otherwise be copied whole.
    const auto world = leadingRecord(weatherFilePath(settings, services));
    if (!world) {
        reportStop(services, "The weather file " + weatherFileText(settings) + " is missing or damaged.");
        return false;
    }
    const auto station = stationNumberOf(state.worldRegion.departureStationIndex);
    if (!station)
        return true;  // no station to stamp: the copy is left out
    const auto copy = stampedRecord(*world, *station);
    if (!Platform::replaceFile(scratchRecordPath(settings, services), copy)) {
        reportStop(services, "TORMEL cannot write the weather record " + scratchRecordText(settings) + ".");
        return false;
    }
    Appendix appendix;
    appendix.add(*world, *station);
    return commit(settings, services, *world, appendix);
}

bool appendScratchRecordForFirstStation(App::ProgramState& state, const App::Services& services)
{
    return appendScratchRecord(state, services, state.worldRegion.departureStationIndex, departureCopies(state));
}

bool appendScratchRecordForSecondStation(App::ProgramState& state, const App::Services& services)
{
    std::optional<Copies> copies;
    if (state.settings.airportSourceSetting == "c")
        copies = destinationCopies(state);
    else if (state.stationSearch.spreadToNearbyStations == 1)
        copies = departureCopies(state);
    return appendScratchRecord(state, services, state.worldRegion.destinationStationIndex, copies);
}

bool appendScratchRecordForOwnStation(App::ProgramState& state, const App::Services& services)
{
    return appendScratchRecord(state, services, state.worldRegion.destinationStationIndex, std::nullopt);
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
