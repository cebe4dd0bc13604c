/*
 * Writes random weather to the weather file, record by record, for whole runs, for further areas
 * along a route and for single waypoints. All three ways classify a place, generate a record in
 * memory and hand it to the file writer. They share weatherRecordCount, which counts what has been
 * written and also decides when a random season is drawn, so it may go up only after a record has
 * succeeded.
 */
#include "RandomWeatherRun.h"

#include "state/ProgramState.h"
#include "state/Services.h"
#include "airports/RouteDistance.h"
#include "app/Notices.h"
#include "weather/ClimateZones.h"
#include "weather/FlightFile.h"
#include "weather/RandomWeather.h"
#include "weather/WeatherRecord.h"

namespace Weather {

namespace {

bool worldWeatherRun(const State::ProgramState& state)
{
    return state.worldRegion.worldStationsFound > 0;
}

// One random record for the place being classified; the generator fills all but its header.
WeatherRecord generatedRecord(State::ProgramState& state, const State::Services& services,
                              State::ProgressNoticePort& notice)
{
    // The generator reads the climate zone found here, so the place must be classified first. The
    // clouds setting then fixes which cloud blocks the record has.
    classifyClimateZone(state, notice);
    auto record = WeatherRecord::forCloudsSetting(state.settings.cloudsSetting);
    generateRandomPlaceWeather(state, services, record);
    return record;
}

// A record built in the scratch record and appended for destinationStationIndex; the copies
// for nearby stations only where the run has a place of its own to copy around.
bool appendGeneratedRecord(State::ProgramState& state, const State::Services& services, WeatherFileWriter& writer,
                           State::ProgressNoticePort& notice, bool withNearbyCopies)
{
    const auto record = generatedRecord(state, services, notice);
    return withNearbyCopies ? writer.appendNewRecordForSecondStation(record)
                            : writer.appendNewRecordForOwnStation(record);
}

bool writeRecords(State::ProgramState& state, const State::Services& services, WeatherFileWriter& writer,
                  State::ProgressNoticePort& notice)
{
    auto& count = state.flightPlanLeg.weatherRecordCount;
    const std::string& airports = state.settings.airportSourceSetting;

    if (!writer.writeWorldRecord(generatedRecord(state, services, notice)))
        return false;
    // Must be set before the next record is generated: at 0 a random season would be drawn again
    // and the records would no longer share one.
    count = 1;
    // Airport sources other than "b" and "c" end with the world record alone.
    if (airports != "b" && airports != "c")
        return true;

    if (!writer.duplicateRecordForFirstStation())
        return false;
    count = 2;

    // The third record gets new weather rather than a copy, with copies for nearby stations unless
    // this is a world run.
    if (!appendGeneratedRecord(state, services, writer, notice, !worldWeatherRun(state)))
        return false;
    count = 3;
    return true;
}

} // namespace

bool writeRandomWeather(State::ProgramState& state, const State::Services& services, WeatherFileWriter& writer,
                        State::ProgressNoticePort& notice)
{
    // Starting at 0 makes the first record draw a new random season.
    state.flightPlanLeg.weatherRecordCount = 0;
    // A flight file that cannot be patched has been reported; the weather is still written.
    prepareFlightFileForRun(state, services);

    const bool written = writer.startNewWeatherFile() && writeRecords(state, services, writer, notice);
    // The notice is closed here on failure only, and not in a world run; after success it is left
    // open.
    if (!written && !worldWeatherRun(state))
        App::closeProgressNotice(notice);
    return written;
}

bool appendRandomWeatherAreas(State::ProgramState& state, const State::Services& services, WeatherFileWriter& writer,
                              State::ProgressNoticePort& notice)
{
    auto& geometry = state.routeGeometry;
    auto& search = state.stationSearch;
    // Set above 30 but not cleared below it, so a value of 1 from earlier stays in force.
    if (geometry.routeDistance > 30)
        search.spreadToNearbyStations = 1;
    geometry.routeStepStarted = 0;

    // A world run adds one record per call and leaves the notice open, also on failure.
    if (worldWeatherRun(state)) {
        if (!appendGeneratedRecord(state, services, writer, notice, false))
            return false;
        ++state.flightPlanLeg.weatherRecordCount;
        return true;
    }

    bool written = true;
    // The distance is tested after writing, so even a short route gets one record. The pass limit
    // ends the loop if the distance does not come down to 30.
    for (int pass = 0; pass < kMaxRouteRecords; ++pass) {
        written = appendGeneratedRecord(state, services, writer, notice, true);
        if (!written)
            break;
        ++state.flightPlanLeg.weatherRecordCount;
        if (search.spreadToNearbyStations != 1 || geometry.routeDistance <= 30)
            break;
        Airports::advanceRoutePoint(state);
    }
    App::closeProgressNotice(notice);
    return written;
}

bool generateWaypointWeather(State::ProgramState& state, const State::Services& services, WeatherFileWriter& writer,
                             State::ProgressNoticePort& notice)
{
    auto& count = state.flightPlanLeg.weatherRecordCount;
    auto& region = state.worldRegion;
    // The file is started at waypoint 2; other values of the counter add to the file already
    // begun.
    if (state.flightPlanLeg.waypointCounter == 2 && !writer.startNewWeatherFile())
        return false;

    // The count picks the step: world record, then its copy, then new records. A failure returns
    // before the count goes up, so calling again repeats the same step.
    if (count == 0) {
        if (!writer.writeWorldRecord(generatedRecord(state, services, notice)))
            return false;
        // The copy that follows belongs to the station the world record was drawn for.
        region.departureStationIndex = region.destinationStationIndex;
    } else if (count == 1) {
        if (!writer.duplicateRecordForFirstStation())
            return false;
    } else if (!appendGeneratedRecord(state, services, writer, notice, false)) {
        return false;
    }
    ++count;
    return true;
}

} // namespace Weather
