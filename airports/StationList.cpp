#include "airports/StationList.h"

#include "airports/StationListLayout.h"
#include "state/Services.h"
#include "state/Settings.h"
#include "platform/Files.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Airports {

namespace Layout = StationListLayout;

bool StationRecord::hasPosition() const
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::isfinite(elevation) && latitude >= -90.0f &&
           latitude <= 90.0f && longitude >= 0.0f && longitude <= 360.0f;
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
std::optional<std::uint64_t> codeKey(const std::string& code)
{
    if (code.size() != StationListLayout::kCodeLength)
        return std::nullopt;
    std::uint64_t key = 0;
    for (const char c : code)
        key = key << 8 | static_cast<std::uint8_t>(c);
    return key;
}

} // namespace

const StationRecord* StationList::firstWithCode(const std::string& code) const
{
    if (!m_byCode) {
        std::vector<std::uint64_t> keys;
        keys.reserve(m_records.size());
        for (const StationRecord& r : m_records)
            if (const auto key = codeKey(r.code); key && r.hasPosition())
                keys.push_back(*key << 32 | static_cast<std::uint32_t>(r.number));
        std::sort(keys.begin(), keys.end());
        m_byCode = std::move(keys);
    }
    const auto key = codeKey(code);
    if (!key)
        return nullptr;
    const auto found = std::lower_bound(m_byCode->begin(), m_byCode->end(), *key << 32);
    if (found == m_byCode->end() || (*found >> 32) != *key)
        return nullptr;
    return station(static_cast<int>(*found & 0xffffffffu));
}

namespace {

constexpr int kLatitudeBands = 181; // whole degrees -90 to 90

int latitudeBand(float latitude)
{
    return std::clamp(static_cast<int>(std::floor(latitude)) + 90, 0, kLatitudeBands - 1);
}

} // namespace

std::span<const StationList::Position> StationList::stationsNearLatitudes(float low, float high) const
{
    if (!m_bands) {
        LatitudeBands bands;
        bands.starts.assign(kLatitudeBands + 1, 0);
        for (const StationRecord& r : m_records)
            if (r.hasPosition())
                ++bands.starts[static_cast<std::size_t>(latitudeBand(r.latitude)) + 1];
        for (std::size_t b = 1; b < bands.starts.size(); ++b)
            bands.starts[b] += bands.starts[b - 1];
        bands.stations.resize(bands.starts.back());
        std::vector<std::size_t> next(bands.starts.begin(), bands.starts.end() - 1);
        for (const StationRecord& r : m_records)
            if (r.hasPosition())
                bands.stations[next[static_cast<std::size_t>(latitudeBand(r.latitude))]++] = {r.latitude, r.longitude,
                                                                                              r.number};
        m_bands = std::move(bands);
    }
    // Bounds beyond the poles, or no bounds at all (not numbers), hold no station.
    if (!(low < high) || high < -90.0f || low > 90.0f)
        return {};
    const auto first = m_bands->starts[static_cast<std::size_t>(latitudeBand(std::max(low, -90.0f)))];
    const auto last = m_bands->starts[static_cast<std::size_t>(latitudeBand(std::min(high, 90.0f))) + 1];
    return std::span<const Position>(m_bands->stations).subspan(first, last - first);
}

namespace {

float floatAt(const std::uint8_t* p)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return std::bit_cast<float>(bits);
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
        StationRecord& record = records.emplace_back();
        record.code.assign(reinterpret_cast<const char*>(r + Layout::kCodeOffset), Layout::kCodeLength);
        record.latitude = floatAt(r + Layout::kLatitudeOffset);
        record.longitude = floatAt(r + Layout::kLongitudeOffset);
        record.elevation = floatAt(r + Layout::kElevationOffset);
        record.number = n;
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
    for (const auto& station : list.stationsNearLatitudes(box.latLow, box.latHigh)) {
        if (box.holds(station))
            found.push_back(station.number);
    }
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
        for (const auto& station : list.stationsNearLatitudes(box.latLow, box.latHigh)) {
            if ((!first || station.number < *first) && box.holds(station))
                first = station.number;
        }
        if (first)
            return first;
    } while (h < 8.0);
    return std::nullopt;
}

} // namespace Airports
