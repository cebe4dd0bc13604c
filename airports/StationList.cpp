#include "airports/StationList.h"

#include "airports/StationListLayout.h"
#include "state/Services.h"
#include "state/Settings.h"
#include "platform/Binary.h"
#include "platform/Files.h"

#include <algorithm>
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

const StationRecord* StationList::firstWithCode(const std::string& code) const
{
    if (!m_firstByCode) {
        m_firstByCode.emplace();
        m_firstByCode->reserve(m_records.size());
        for (const StationRecord& r : m_records)
            if (r.hasPosition())
                m_firstByCode->try_emplace(r.code, r.number);
    }
    const auto found = m_firstByCode->find(code);
    return found == m_firstByCode->end() ? nullptr : station(found->second);
}

std::span<const StationList::LatitudeEntry> StationList::latitudesBetween(float low, float high) const
{
    if (!m_byLatitude) {
        m_byLatitude.emplace();
        m_byLatitude->reserve(m_records.size());
        for (const StationRecord& r : m_records)
            if (r.hasPosition())
                m_byLatitude->push_back({r.latitude, r.number});
        std::sort(m_byLatitude->begin(), m_byLatitude->end(),
                  [](const LatitudeEntry& a, const LatitudeEntry& b) { return a.latitude < b.latitude; });
    }
    const auto& sorted = *m_byLatitude;
    const auto first = std::upper_bound(sorted.begin(), sorted.end(), low,
                                        [](float value, const LatitudeEntry& e) { return value < e.latitude; });
    const auto last = std::lower_bound(first, sorted.end(), high,
                                       [](const LatitudeEntry& e, float value) { return e.latitude < value; });
    if (first >= last)
        return {};
    return {&*first, static_cast<std::size_t>(last - first)};
}

Platform::Result<StationList> parseStationList(std::span<const std::uint8_t> bytes)
{
    const Platform::ByteReader reader(bytes, "station list");
    std::vector<StationRecord> records;
    records.reserve(Layout::kRecordCount);
    for (int n = 1; n <= Layout::kRecordCount; ++n) {
        const std::size_t at = Layout::recordOffset(n);
        if (at + Layout::kRecordSize > bytes.size()) {
            const std::size_t found = at < bytes.size() ? bytes.size() - at : 0;
            return Platform::ParseError{at, "station record " + std::to_string(n),
                                        std::to_string(Layout::kRecordSize) + " bytes, found " + std::to_string(found)};
        }
        StationRecord record;
        record.code = reader.text(at + Layout::kCodeOffset, Layout::kCodeLength, "station code").value();
        record.latitude = reader.f32(at + Layout::kLatitudeOffset, "latitude").value();
        record.longitude = reader.f32(at + Layout::kLongitudeOffset, "longitude").value();
        record.elevation = reader.f32(at + Layout::kElevationOffset, "elevation").value();
        record.number = n;
        records.push_back(std::move(record));
    }
    return StationList(std::move(records));
}

namespace {

constexpr const char* kUnreadable = "a readable file";

} // namespace

std::string stationListPath(const App::Settings& settings)
{
    return settings.simulatorFolder + Layout::kRelativePath;
}

Platform::Result<StationList> readStationList(const App::Settings& settings, const App::Services& services)
{
    const std::string path = stationListPath(settings);
    return readStationListFile(services.resolve(path), path);
}

Platform::Result<StationList> readStationListFile(const std::filesystem::path& file, const std::string& windowsText)
{
    const auto bytes = Platform::readFileBytes(file);
    if (!bytes)
        return Platform::ParseError{0, "station list " + windowsText, kUnreadable};
    return parseStationList(*bytes);
}

void reportStationListProblem(const App::Services& services, const App::Settings& settings,
                              const Platform::ParseError& error)
{
    const std::string what = error.expected == kUnreadable ? " cannot be read" : " is incomplete (" + error.message() + ")";
    services.messages.show("The weather station list " + stationListPath(settings) + what +
                               ". Please check the Flight Simulator folder in the settings!",
                           kStationLookupTitle, Platform::MessageIcon::Exclamation);
}

namespace {

// A square in raw degrees, its bounds in single precision, both ends open.
struct Box {
    Box(float centreLatitude, float centreLongitude, float halfWidth)
        : latLow(centreLatitude - halfWidth), latHigh(centreLatitude + halfWidth),
          lonLow(centreLongitude - halfWidth), lonHigh(centreLongitude + halfWidth)
    {
    }
    bool holds(const StationRecord& r) const
    {
        return r.hasPosition() && latLow < r.latitude && r.latitude < latHigh && lonLow < r.longitude && r.longitude < lonHigh;
    }
    float latLow, latHigh, lonLow, lonHigh;
};

} // namespace

std::vector<int> stationsInBox(const StationList& list, float centreLatitude, float centreLongitude, float halfWidth)
{
    const Box box(centreLatitude, centreLongitude, halfWidth);
    std::vector<int> found;
    for (const auto& entry : list.latitudesBetween(box.latLow, box.latHigh)) {
        if (box.holds(*list.station(entry.number)))
            found.push_back(entry.number);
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
        for (const auto& entry : list.latitudesBetween(box.latLow, box.latHigh)) {
            if ((!first || entry.number < *first) && box.holds(*list.station(entry.number)))
                first = entry.number;
        }
        if (first)
            return first;
    } while (h < 8.0);
    return std::nullopt;
}

} // namespace Airports
