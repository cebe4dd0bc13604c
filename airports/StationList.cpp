#include "airports/StationList.h"

#include "airports/StationListLayout.h"
#include "state/Services.h"
#include "state/Settings.h"
#include "platform/Binary.h"
#include "platform/Files.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

namespace Airports {

namespace Layout = StationListLayout;

bool StationRecord::hasPosition() const
{
    // The ranges leave out infinities and numbers that are none (every comparison with them
    // is false).
    return latitude >= -90.0f && latitude <= 90.0f && longitude >= 0.0f && longitude <= 360.0f &&
           std::isfinite(elevation);
}

const StationRecord* StationList::station(int number) const
{
    if (number < 1 || number > size())
        return nullptr;
    return &m_records[static_cast<std::size_t>(number - 1)];
}

namespace {

// The four bytes of a code as one number; nothing for a text of another length, which no
// station's code equals.
std::optional<std::uint32_t> codeKey(std::string_view code)
{
    if (code.size() != StationListLayout::kCodeLength)
        return std::nullopt;
    std::uint32_t key = 0;
    for (const char c : code)
        key = key << 8 | static_cast<std::uint8_t>(c);
    return key;
}

std::size_t codeSlot(std::uint32_t key, std::size_t mask)
{
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
}

} // namespace

const StationRecord* StationList::firstWithCode(const std::string& code) const
{
    if (!m_byCode) {
        // Open addressing over twice as many slots as records; going in record order, a code
        // already placed keeps its first station.
        std::size_t slots = 2;
        while (slots < 2 * m_records.size())
            slots *= 2;
        std::vector<std::uint64_t> table(slots, 0);
        for (const StationRecord& r : m_records) {
            const auto key = codeKey(r.code);
            if (!key || !r.hasPosition())
                continue;
            std::size_t at = codeSlot(*key, slots - 1);
            while (table[at] != 0 && (table[at] >> 32) != *key)
                at = (at + 1) & (slots - 1);
            if (table[at] == 0)
                table[at] = std::uint64_t{*key} << 32 | static_cast<std::uint32_t>(r.number);
        }
        m_byCode = std::move(table);
    }
    const auto key = codeKey(code);
    if (!key)
        return nullptr;
    const auto& table = *m_byCode;
    const std::size_t mask = table.size() - 1;
    for (std::size_t at = codeSlot(*key, mask); table[at] != 0; at = (at + 1) & mask) {
        if ((table[at] >> 32) == *key)
            return station(static_cast<int>(table[at] & 0xffffffffu));
    }
    return nullptr;
}

namespace {

// The cell rows and columns of positions inside the list's ranges, -90 to 90 and 0 to 360:
// rising with the position (each a rounding of it), the same for the list and the bounds
// of a search, which is all the cells need. Latitude 90 has the last row to itself;
// longitude 360 goes with the last column.
int latitudeBand(float latitude)
{
    return static_cast<int>(latitude + 90.0f);
}

int longitudeBin(float longitude, int bins)
{
    return std::min(static_cast<int>(longitude * 0.1f), bins - 1);
}

} // namespace

const StationList::Cells& StationList::positionCells() const
{
    if (!m_cells) {
        // Counted by cell, then placed.
        auto cellOf = [](const StationRecord& r) {
            const int cell = latitudeBand(r.latitude) * kLongitudeBins + longitudeBin(r.longitude, kLongitudeBins);
            return static_cast<std::size_t>(cell);
        };
        Cells cells;
        cells.starts.assign(static_cast<std::size_t>(kLatitudeBands * kLongitudeBins) + 1, 0);
        for (const StationRecord& r : m_records)
            if (r.hasPosition())
                ++cells.starts[cellOf(r) + 1];
        for (std::size_t c = 1; c < cells.starts.size(); ++c)
            cells.starts[c] += cells.starts[c - 1];
        cells.stations.resize(cells.starts.back());
        std::vector<std::size_t> next(cells.starts.begin(), cells.starts.end() - 1);
        for (const StationRecord& r : m_records)
            if (r.hasPosition())
                cells.stations[next[cellOf(r)]++] = {r.latitude, r.longitude, r.number};
        m_cells = std::move(cells);
    }
    return *m_cells;
}

StationList::CellRange StationList::cellsNear(float latLow, float latHigh, float lonLow, float lonHigh)
{
    // Bounds beyond the poles or the 0/360 line, or no bounds at all (not numbers), hold no
    // station.
    if (!(latLow < latHigh) || latHigh < -90.0f || latLow > 90.0f || !(lonLow < lonHigh) || lonHigh < 0.0f ||
        lonLow > 360.0f)
        return {};
    return {latitudeBand(std::max(latLow, -90.0f)), latitudeBand(std::min(latHigh, 90.0f)),
            longitudeBin(std::max(lonLow, 0.0f), kLongitudeBins),
            longitudeBin(std::min(lonHigh, 360.0f), kLongitudeBins)};
}

namespace {

float floatAt(const std::uint8_t* p)
{
    return std::bit_cast<float>(Platform::littleEndianAt(p));
}

} // namespace

Platform::Result<StationList> parseStationList(std::span<const std::uint8_t> bytes)
{
    std::vector<StationRecord> records;
    records.reserve(Layout::kRecordCount);
    for (int n = 1; n <= Layout::kRecordCount; ++n) {
        const std::size_t at = Layout::recordOffset(n);
        if (at + Layout::kRecordSize > bytes.size()) {
            const std::size_t found = at < bytes.size() ? bytes.size() - at : 0;
            return Platform::ParseError{at, "station record " + std::to_string(n),
                                        std::to_string(Layout::kRecordSize) + " bytes, found " + std::to_string(found)};
        }
        // The record fits whole (checked above): its fields are read straight from it.
        const std::uint8_t* r = bytes.data() + at;
        records.push_back({std::string(reinterpret_cast<const char*>(r + Layout::kCodeOffset), Layout::kCodeLength),
                           floatAt(r + Layout::kLatitudeOffset), floatAt(r + Layout::kLongitudeOffset),
                           floatAt(r + Layout::kElevationOffset), n});
    }
    return StationList(std::move(records));
}

std::string stationListPath(const State::Settings& settings)
{
    return settings.simulatorFolder + Layout::kRelativePath;
}

Platform::Result<StationList> readStationList(const State::Settings& settings, const State::Services& services)
{
    const std::string path = stationListPath(settings);
    return readStationListFile(services.resolve(path), path);
}

Platform::Result<StationList> readStationListFile(const std::filesystem::path& file, const std::string& windowsText)
{
    const auto bytes = Platform::readFileBytes(file);
    if (!bytes)
        return Platform::ParseError{0, "station list " + windowsText, "a readable file",
                                    Platform::ParseError::Code::Unreadable};
    return parseStationList(*bytes);
}

void reportStationListProblem(const State::Services& services, const State::Settings& settings,
                              const Platform::ParseError& error)
{
    const bool unreadable = error.code == Platform::ParseError::Code::Unreadable;
    const std::string what = unreadable ? " cannot be read" : " is incomplete (" + error.message() + ")";
    services.messages.show("The weather station list " + stationListPath(settings) + what +
                               ". Please check the Flight Simulator folder in the settings!",
                           kStationLookupTitle, Platform::MessageIcon::Exclamation);
}

namespace {

// A square in raw degrees, its bounds in single precision, both ends open.
struct Box {
    Box(float centreLatitude, float centreLongitude, float halfWidth)
        : latLow(centreLatitude - halfWidth),
          latHigh(centreLatitude + halfWidth),
          lonLow(centreLongitude - halfWidth),
          lonHigh(centreLongitude + halfWidth)
    {
    }
    // A station with a position: the list keeps only those by latitude.
    bool holds(const StationList::Position& p) const
    {
        return latLow < p.latitude && p.latitude < latHigh && lonLow < p.longitude && p.longitude < lonHigh;
    }
    float latLow, latHigh, lonLow, lonHigh;
};

} // namespace

std::vector<int> stationsInBox(const StationList& list, float centreLatitude, float centreLongitude, float halfWidth)
{
    const Box box(centreLatitude, centreLongitude, halfWidth);
    std::vector<int> found;
    list.visitStationsNear(box.latLow, box.latHigh, box.lonLow, box.lonHigh, [&](const StationList::Position& station) {
        if (box.holds(station))
            found.push_back(station.number);
    });
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<int> findStationInGrowingBox(const StationList& list, float centreLatitude, float centreLongitude,
                                           double& tolerance)
{
    double h = 0.1;
    do {
        h += 0.1;
        tolerance = h;
        const Box box(centreLatitude, centreLongitude, static_cast<float>(h));
        std::optional<int> first;
        list.visitStationsNear(box.latLow, box.latHigh, box.lonLow, box.lonHigh,
                               [&](const StationList::Position& station) {
                                   if ((!first || station.number < *first) && box.holds(station))
                                       first = station.number;
                               });
        if (first)
            return first;
    } while (h < 8.0);
    return std::nullopt;
}

} // namespace Airports
