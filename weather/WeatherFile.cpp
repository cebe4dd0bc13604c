#include "WeatherFile.h"

#include "state/ProgramState.h"
#include "state/Services.h"
#include "airports/StationList.h"
#include "platform/Files.h"
#include "state/ProgramTitle.h"
#include "weather/WeatherRecordLayout.h"

#include <cmath>
#include <system_error>
#include <vector>

namespace Weather {

namespace {

constexpr std::string_view kScratchTail = "\\pilots\\wtemp.tmp";
constexpr std::string_view kStoppedText = " TORMEL has stopped writing weather.";

// Bytes appended to the weather file are written in pieces of about this size, and at the
// end of the run.
constexpr std::size_t kWeatherPiece = std::size_t{64} * 1024;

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

// The scratch record written over its old bytes in place, as a file of its own: a link in
// its place is not written through, and what cannot be written in place (a link, a file
// that may not be written, an empty folder) is deleted and made anew. It is scratch: a
// failed write may leave it damaged, and is reported. A file is cut short only when it was
// longer, and never replaced by renaming: on some file systems either makes the system
// write the file out at once, which costs more than the record.
bool writeScratchFile(const std::filesystem::path& path, const Platform::Bytes& bytes)
{
    namespace fs = std::filesystem;
    const auto write = [&](std::ios::openmode mode) {
        std::fstream out(path, mode | std::ios::out | std::ios::binary);
        if (!out)
            return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        return !out.fail();
    };
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() == fs::file_type::regular && write(std::ios::in)) {
        const auto size = fs::file_size(path, ec);
        if (!ec && size > bytes.size())
            fs::resize_file(path, bytes.size(), ec);
        return !ec;
    }
    return Platform::removeFileIfExists(path) && write(std::ios::trunc);
}

} // namespace

// The boxes of the nearby-station copies: a centre, a half-width, and the field that
// receives each station copied.
struct WeatherFileWriter::Copies {
    float centreLatitude;
    float centreLongitude;
    float halfWidth;
    double* stationField;
};

std::string weatherFileText(const State::Settings& settings)
{
    return settings.weatherFilePath;
}

std::string scratchRecordText(const State::Settings& settings)
{
    return settings.simulatorFolder + std::string(kScratchTail);
}

std::optional<int> stationNumberOf(double field)
{
    if (!(field >= kFirstStation && field <= kLastStation) || std::floor(field) != field)
        return std::nullopt;
    return static_cast<int>(field);
}

WeatherFileWriter::WeatherFileWriter(State::ProgramState& state, const State::Services& services)
    : m_state(state),
      m_services(services),
      m_weatherText(weatherFileText(state.settings)),
      m_scratchText(scratchRecordText(state.settings))
{
}

WeatherFileWriter::~WeatherFileWriter()
{
    try {
        close();
    } catch (...) {
        // A message that could not be shown while the run ends: the files are closed all the same.
    }
}

const std::filesystem::path& WeatherFileWriter::weatherPath()
{
    if (!m_weatherPath)
        m_weatherPath = m_services.resolve(m_weatherText);
    return *m_weatherPath;
}

const std::filesystem::path& WeatherFileWriter::scratchPath()
{
    if (!m_scratchPath)
        m_scratchPath = m_services.resolve(m_scratchText);
    return *m_scratchPath;
}

void WeatherFileWriter::reportStop(const std::string& text) const
{
    m_services.messages.show(text + std::string(kStoppedText), std::string(State::kProgramTitle),
                             Platform::MessageIcon::Exclamation);
}

const Platform::Result<Airports::StationList>& WeatherFileWriter::stationList()
{
    if (!m_stations)
        m_stations.emplace(Airports::readStationList(m_state.settings, m_services));
    return *m_stations;
}

// ---- the scratch record: written at once the first time in a run, so that a run that
// cannot write it stops before it appends anything; later contents are held and written
// when the run closes, since nothing reads the scratch record while the run goes on.

bool WeatherFileWriter::writeScratch(const Platform::Bytes& bytes)
{
    if (m_scratchWritten) {
        m_scratchHeld = bytes;
        return true;
    }
    if (!writeScratchFile(scratchPath(), bytes))
        return false;
    m_scratchWritten = true;
    m_scratchHeld.reset();
    return true;
}

bool WeatherFileWriter::flushScratch()
{
    if (!m_scratchHeld)
        return true;
    const bool written = writeScratchFile(scratchPath(), *m_scratchHeld);
    m_scratchHeld.reset();
    return written;
}

// ---- the weather file: opened for appending at the first append, its length asked once.

std::optional<std::uintmax_t> WeatherFileWriter::openWeather()
{
    if (m_weatherOpen)
        return m_weatherSize;
    m_weather.open(weatherPath(), std::ios::binary | std::ios::app);
    std::error_code ec;
    if (!m_weather || !std::filesystem::is_regular_file(weatherPath(), ec)) {
        m_weather.close();
        m_weather.clear();
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(weatherPath(), ec);
    if (ec) {
        m_weather.close();
        m_weather.clear();
        return std::nullopt;
    }
    m_weatherOpen = true;
    m_weatherSize = size;
    return m_weatherSize;
}

bool WeatherFileWriter::appendWeather(const Platform::Bytes& bytes)
{
    if (!openWeather())
        return false;
    m_weatherHeld.insert(m_weatherHeld.end(), bytes.begin(), bytes.end());
    m_weatherSize += bytes.size();
    return m_weatherHeld.size() < kWeatherPiece || flushWeather();
}

bool WeatherFileWriter::flushWeather()
{
    if (!m_weatherOpen || m_weatherHeld.empty())
        return true;
    m_weather.write(reinterpret_cast<const char*>(m_weatherHeld.data()),
                    static_cast<std::streamsize>(m_weatherHeld.size()));
    m_weather.flush();
    m_weatherHeld.clear();
    if (m_weather)
        return true;
    closeWeather();
    return false;
}

void WeatherFileWriter::closeWeather()
{
    m_weather.close();
    m_weather.clear();
    m_weatherOpen = false;
    m_weatherHeld.clear();
}

bool WeatherFileWriter::close()
{
    if (m_ended)
        return true;
    const bool weatherWritten = flushWeather();
    closeWeather();
    const bool scratchWritten = flushScratch();
    if (!weatherWritten)
        reportStop("TORMEL cannot write the weather file " + m_weatherText + ".");
    else if (!scratchWritten)
        reportStop("TORMEL cannot write the weather record " + m_scratchText + ".");
    return weatherWritten && scratchWritten;
}

// A longer weather file means a runaway run: the message, the file deleted, the program ended.
void WeatherFileWriter::applySizeGuard()
{
    // A file that cannot be opened counts as empty here; the append then reports it.
    if (openWeather().value_or(0) <= kWeatherFileSizeLimit)
        return;
    m_services.messages.show(
        "Oops! There must be an error with the weather file. Please choose another destination airport next time.", "",
        Platform::MessageIcon::Exclamation, Platform::MessageButtons::Ok);
    // Every file closed with what it holds; the program ends whether or not the file could go.
    m_ended = true;
    static_cast<void>(flushWeather());
    closeWeather();
    static_cast<void>(flushScratch());
    static_cast<void>(Platform::removeFileOrLink(weatherPath()));
    m_services.appExit.endNow();
}

// ---- the run's steps

bool WeatherFileWriter::deleteWeatherFile()
{
    const bool written = flushWeather();
    closeWeather();
    m_worldRecord.reset();
    return Platform::removeFileOrLink(weatherPath()) && written;
}

bool WeatherFileWriter::startNewWeatherFile()
{
    if (deleteWeatherFile())
        return true;
    reportStop("TORMEL cannot delete the weather file " + m_weatherText + ".");
    return false;
}

bool WeatherFileWriter::writeWorldRecord(const WeatherRecord& record)
{
    const bool written = flushWeather();
    closeWeather();
    m_worldRecord.reset();
    if (written && startWeatherFile(record.bytes())) {
        m_worldRecord = record.bytes();
        return true;
    }
    reportStop("TORMEL cannot write the weather file " + m_weatherText + ".");
    return false;
}

// The weather file made anew with the world record. Where the run has just deleted it, the
// file is created and kept open for the records that follow; whatever else stands at its
// path is replaced whole, a link by a file of its own.
bool WeatherFileWriter::startWeatherFile(const Platform::Bytes& world)
{
    std::error_code ec;
    if (std::filesystem::symlink_status(weatherPath(), ec).type() != std::filesystem::file_type::not_found)
        return Platform::replaceFile(weatherPath(), world);
    m_weather.open(weatherPath(), std::ios::binary | std::ios::trunc);
    if (!m_weather) {
        m_weather.clear();
        return false;
    }
    m_weatherOpen = true;
    m_weatherSize = world.size();
    m_weatherHeld = world;
    return true;
}

bool WeatherFileWriter::duplicateRecordForFirstStation()
{
    // Only the first record: a file with more than one would otherwise be copied whole.
    std::optional<Platform::Bytes> world = m_worldRecord;
    if (!world) {
        if (!flushWeather()) {
            reportStop("TORMEL cannot write the weather file " + m_weatherText + ".");
            return false;
        }
        world = leadingRecord(weatherPath());
    }
    if (!world) {
        reportStop("The weather file " + m_weatherText + " is missing or damaged.");
        return false;
    }
    const auto station = stationNumberOf(m_state.worldRegion.departureStationIndex);
    if (!station)
        return true; // no station to stamp: the copy is left out
    const auto copy = stampedRecord(*world, *station);
    if (!writeScratch(copy)) {
        reportStop("TORMEL cannot write the weather record " + m_scratchText + ".");
        return false;
    }
    if (!appendWeather(copy)) {
        reportStop("TORMEL cannot write the weather file " + m_weatherText + ".");
        return false;
    }
    return true;
}

std::optional<WeatherFileWriter::Copies> WeatherFileWriter::secondStationCopies() const
{
    auto& search = m_state.stationSearch;
    if (m_state.settings.airportSourceSetting == "c")
        return Copies{search.destinationLatDecimal, search.destinationLonDecimal, kDestinationBoxHalfWidth,
                      &m_state.worldRegion.destinationStationIndex};
    if (search.spreadToNearbyStations == 1)
        return Copies{search.departureLatDecimal, search.departureLonDecimal, kDepartureBoxHalfWidth,
                      &m_state.worldRegion.departureStationIndex};
    return std::nullopt;
}

// Stamp and append with the size guard, then the copies (if any). The scratch record is
// left holding the record with the last station stamped into it; everything is appended
// at once, after it.
bool WeatherFileWriter::appendRecord(const Platform::Bytes& record, double stationField,
                                     const std::optional<Copies>& copies)
{
    // A run that found no station has nothing to stamp: that record is left out.
    const auto station = stationNumberOf(stationField);
    // Without copies the last stamp is known before anything is appended.
    const bool finalAtOnce = !copies;
    if (!writeScratch(finalAtOnce && station ? stampedRecord(record, *station) : record)) {
        reportStop("TORMEL cannot write the weather record " + m_scratchText + ".");
        return false;
    }
    if (station)
        applySizeGuard();
    std::vector<int> nearby;
    if (copies) {
        const auto& list = stationList();
        if (!list) {
            Airports::reportStationListProblem(m_services, m_state.settings, list.error());
            return false;
        }
        nearby = Airports::stationsInBox(*list, copies->centreLatitude, copies->centreLongitude, copies->halfWidth);
    }
    const std::optional<int> lastStamp = !nearby.empty() ? std::optional<int>(nearby.back()) : station;
    if (!finalAtOnce && lastStamp && !writeScratch(stampedRecord(record, *lastStamp))) {
        reportStop("TORMEL cannot write the weather record " + m_scratchText + ".");
        return false;
    }
    if (lastStamp) {
        if (!openWeather()) {
            reportStop("TORMEL cannot write the weather file " + m_weatherText + ".");
            return false;
        }
        // Straight into what the run holds for the weather file.
        const std::size_t count = (station ? 1 : 0) + nearby.size();
        if (station)
            appendStampedRecord(m_weatherHeld, record, *station);
        for (const int each : nearby)
            appendStampedRecord(m_weatherHeld, record, each);
        m_weatherSize += count * record.size();
        if (m_weatherHeld.size() >= kWeatherPiece && !flushWeather()) {
            reportStop("TORMEL cannot write the weather file " + m_weatherText + ".");
            return false;
        }
    }
    if (copies && !nearby.empty())
        *copies->stationField = nearby.back();
    return true;
}

bool WeatherFileWriter::appendNewRecordForFirstStation(const WeatherRecord& record)
{
    auto& search = m_state.stationSearch;
    return appendRecord(record.bytes(), m_state.worldRegion.departureStationIndex,
                        Copies{search.departureLatDecimal, search.departureLonDecimal, kDepartureBoxHalfWidth,
                               &m_state.worldRegion.departureStationIndex});
}

bool WeatherFileWriter::appendNewRecordForSecondStation(const WeatherRecord& record)
{
    return appendRecord(record.bytes(), m_state.worldRegion.destinationStationIndex, secondStationCopies());
}

bool WeatherFileWriter::appendNewRecordForOwnStation(const WeatherRecord& record)
{
    return appendRecord(record.bytes(), m_state.worldRegion.destinationStationIndex, std::nullopt);
}

} // namespace Weather
