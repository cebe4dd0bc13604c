#include "airports/StationList.h"

#include "airports/StationListLayout.h"
#include "state/Services.h"
#include "state/Settings.h"
#include "platform/Binary.h"
#include "platform/Files.h"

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
        return Platform::ParseError{0, "station list " + windowsText, "a readable file",
                                    Platform::ParseError::Code::Unreadable};
    return parseStationList(*bytes);
}

void reportStationListProblem(const App::Services& services, const App::Settings& settings,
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
    for (const StationRecord& r : list.records()) {
        if (box.holds(r))
            found.push_back(r.number);
    }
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
        for (const StationRecord& r : list.records()) {
            if (box.holds(r))
                return r.number;
        }
    } while (h < 8.0);
    return std::nullopt;
}

} // namespace Airports
