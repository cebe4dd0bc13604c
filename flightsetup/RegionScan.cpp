#include "flightsetup/RegionScan.h"

#include "airports/StationList.h"
#include "airports/StationListLayout.h"
#include "platform/Binary.h"
#include "platform/Files.h"
#include "state/ProgramState.h"
#include "app/Notices.h"
#include "state/Services.h"
#include "weather/RandomWeatherRun.h"

#include <vector>

namespace FlightSetup {

namespace {

namespace Layout = Airports::StationListLayout;

// Position of one record of the station list; the identifier and elevation are not needed.
struct StationPosition {
    float latitude = 0.0f;
    float longitude = 0.0f;
};

// The records of the station list up to 5852, as far as the file holds whole records.
// Nothing when the file cannot be read.
std::optional<std::vector<StationPosition>> readStationPositions(const State::ProgramState& state,
                                                                 const State::Services& services)
{
    const auto bytes = Platform::readFileBytes(services.resolve(Airports::stationListPath(state.settings)));
    if (!bytes)
        return std::nullopt;
    const Platform::ByteReader reader(*bytes, "station list");
    std::vector<StationPosition> positions;
    positions.reserve(Layout::kRecordCount);
    for (int n = 1; n <= Layout::kRecordCount; ++n) {
        const std::size_t at = Layout::recordOffset(n);
        if (at + Layout::kRecordSize > bytes->size())
            break;
        positions.push_back({reader.f32(at + Layout::kLatitudeOffset, "latitude").value(),
                             reader.f32(at + Layout::kLongitudeOffset, "longitude").value()});
    }
    return positions;
}

// The second box of a two-box region, or false when the passes are over.
bool moveToSecondBox(State::WorldRegion& region)
{
    switch (region.regionSecondPass) {
    case kSecondPassEurope:
        region.regionLatFrom = 35;
        region.regionLatTo = 70;
        region.regionLonFrom = 0;
        region.regionLonTo = 23;
        break;
    case kSecondPassNorthAfrica:
        region.regionLatFrom = 0;
        region.regionLatTo = 35;
        region.regionLonFrom = 0;
        region.regionLonTo = 30;
        break;
    default:
        return false;
    }
    region.regionNorthSouth = "N";
    region.regionEastWest = "W";
    region.regionSecondPass = kSecondPassDone;
    return true;
}

// One pass over the list; false when a writer stopped the run.
bool scanBox(State::ProgramState& state, const State::Services& services, Weather::WeatherFileWriter& writer,
             State::ProgressNoticePort& notice, const std::vector<StationPosition>& positions)
{
    State::WorldRegion& region = state.worldRegion;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        region.stationRecord = static_cast<int>(i) + 1;
        const float latitude = positions[i].latitude;
        region.stationLat = latitude < 0.0f ? -latitude : latitude;
        if (!latitudeInRegion(region, latitude))
            continue;
        const float longitude = positions[i].longitude;
        region.stationLon = longitude <= 180.0f ? longitude : 360.0f - longitude;
        if (!longitudeInRegion(region, longitude))
            continue;

        ++region.worldStationsFound;
        region.departureStationIndex = region.stationRecord;
        region.destinationStationIndex = region.stationRecord;
        const bool written = region.worldStationsFound == 1
                                 ? Weather::writeRandomWeather(state, services, writer, notice)
                                 : Weather::appendRandomWeatherAreas(state, services, writer, notice);
        if (!written)
            return false;
    }
    return true;
}

} // namespace

bool latitudeInRegion(const State::WorldRegion& region, float latitude)
{
    // Single precision, as the list holds the positions; the bounds are whole degrees.
    const auto from = static_cast<float>(region.regionLatFrom.number());
    const auto to = static_cast<float>(region.regionLatTo.number());
    if (region.regionNorthSouth == "N")
        return from < latitude && latitude < to;
    if (region.regionNorthSouth == "S")
        return -from < latitude && latitude < -to;
    return false;
}

bool longitudeInRegion(const State::WorldRegion& region, float longitude)
{
    const auto from = static_cast<float>(region.regionLonFrom.number());
    const auto to = static_cast<float>(region.regionLonTo.number());
    if (region.regionEastWest == "E")
        return from < longitude && longitude < to;
    if (region.regionEastWest == "W") {
        const float west = 360.0f - longitude;
        return from < west && west < to;
    }
    return false;
}

void generateRegionWeather(State::ProgramState& state, const State::Services& services,
                           State::ProgressNoticePort& notice)
{
    State::WorldRegion& region = state.worldRegion;
    if (region.regionRunDone != 1) {
        state.flightPlanLeg.waypointCounter = 1;
        state.flightPlanLeg.weatherRecordCount = 0;
    }

    const auto positions = readStationPositions(state, services);
    if (!positions) {
        Airports::reportStationListProblem(
            services, state.settings,
            Platform::ParseError{0, "station list " + Airports::stationListPath(state.settings), "a readable file",
                                 Platform::ParseError::Code::Unreadable});
    } else {
        Weather::WeatherFileWriter writer(state, services);
        while (scanBox(state, services, writer, notice, *positions) && moveToSecondBox(region)) {
        }
    }
    // The second box belongs to this region's run alone: a run that stopped before it (a
    // station list that could not be read, a writer that failed) leaves none pending for
    // the next region, which would otherwise scan it as its own.
    if (region.regionSecondPass == kSecondPassEurope || region.regionSecondPass == kSecondPassNorthAfrica)
        region.regionSecondPass = kSecondPassDone;
    region.regionRunDone = 1;
    App::closeProgressNotice(notice);
}

} // namespace FlightSetup
