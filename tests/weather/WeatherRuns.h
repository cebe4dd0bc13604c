#pragma once
// Whole weather runs as the tests and the golden-file generator play them (no test framework
// here): a simulator folder "C:\FS2000" on the fake drive C: with a flight file and a station
// list, the program state as the windows leave it for a run, the airport window's choice of a
// departure and a destination, and the golden runs.
//
// The golden runs are whole weather runs over fixed inputs, drawn from a seeded generator and
// a fixed clock, so that the files they leave can be compared byte for byte with the files an
// earlier build left for the same runs (tests/weather/golden, made by make_weather_golden): a
// world-weather scan of two regions, "&Create Weather " along a route with the copies for the
// stations near it (airport settings "b" and "c"), a flight plan and a real-weather run.
#include "airports/AirportRecord.h"
#include "airports/RouteDistance.h"
#include "airports/StationList.h"
#include "airports/StationSearches.h"
#include "state/NoticePorts.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "app/Notices.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "standin/fixtures/StationListFixture.h"
#include "tests/common/NoticeFakes.h"
#include "tests/common/TestServices.h"
#include "weather/RandomWeatherRun.h"
#include "weather/RealWeatherRecords.h"
#include "weather/WeatherFile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace WeatherRunTest {

// The fake services with a real random source, seeded: runs draw realistic weather, the
// same on every run.
struct RunServices {
    TestSupport::TestServices t;
    Platform::SystemRandom random{20001219};
    State::Services services{t.messages, random, t.clock, t.appExit, t.programFolder, t.winPath};
    operator const State::Services&() const { return services; }
};

// The choices of the settings window in which the runs differ; the rest are the same for all.
struct RunChoices {
    std::string timeOfDay;
    std::string season;
    std::string clouds;
    std::string visibility;
    std::string turbulence;
};

// Drive C: holding the simulator folder "C:\FS2000" with its station list, and the program
// state as the windows leave it for a weather run into "C:\FS2000\pilots\tormel.wx".
struct WeatherRun {
    RunServices s;
    State::ProgramState state;

    WeatherRun(const RunChoices& choices, const Platform::Bytes& stationList)
    {
        auto& st = state.settings;
        st.timeOfDaySetting = choices.timeOfDay;
        st.seasonSetting = choices.season;
        st.cloudsSetting = choices.clouds;
        st.visibilitySetting = choices.visibility;
        st.unitsSetting = "a";
        st.weatherAreasSetting = "c";
        st.weatherConditionsSetting = "a";
        st.airportSourceSetting = "b";
        st.windSetting = "c";
        st.turbulenceSetting = choices.turbulence;
        st.thunderstormSetting = "b";
        st.minimumVisibility = 0;
        st.visibilityTopsLayer = 0;
        st.simulatorFolder = "C:\\FS2000";
        st.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
        state.runState.simulatorGeneration = 2;
        s.t.driveC.write("FS2000/weather/ICAO POS.BIN", stationList);
    }

    // The flight file the run starts from, "tormel.flt" in the pilots folder. False when it
    // cannot be written.
    [[nodiscard]] bool writeFlightFile(std::string_view text) const
    {
        return Platform::replaceFile(s.t.driveC.makeFolder("FS2000/pilots") / "tormel.flt", text);
    }

    std::filesystem::path pilots(std::string_view name) const
    {
        return s.t.driveC / "FS2000/pilots" / std::string(name);
    }
    std::filesystem::path weatherFile() const { return pilots("tormel.wx"); }
    std::vector<std::string> flightLines() const
    {
        return Platform::readTextLines(pilots("tormel.flt")).value_or(std::vector<std::string>{});
    }
    std::string flightLine(std::string_view key) const
    {
        for (const auto& line : flightLines())
            if (line.starts_with(key))
                return line;
        return "<none>";
    }
};

// The airport window's choice of a departure and a destination from airport record lines.
// The departure fields from an airport record line, as the airport window splits it.
inline void takeDepartureRecord(State::ProgramState& state, const std::string& record)
{
    auto& r = state.routeAirports;
    r.currentAirportRecord = record;
    Weather::takeAirportFields(r);
    state.climateClassification.placeLatHemisphere = Platform::left(r.departureLatitudeText, 1);
    state.climateClassification.placeLonHemisphere = Platform::left(r.departureLongitudeText, 1);
}

// The departure chosen from a list of scenery airports: its fields, its nearest station and
// the route distance. True when a station was found.
inline bool chooseDeparture(State::ProgramState& state, const State::Services& services, const std::string& record)
{
    takeDepartureRecord(state, record);
    state.flightPlanLeg.airportSelectMode = 0;
    const bool found = Airports::findStationNearDeparture(state, services, nullptr) == Airports::SearchOutcome::Found;
    Airports::entfernungsberechnung(state);
    Airports::takeRouteDistance(state);
    return found;
}

// ... and the destination.
inline bool chooseDestination(State::ProgramState& state, const State::Services& services, const std::string& record)
{
    auto& r = state.routeAirports;
    const auto f = Airports::splitAirportRecord(record);
    r.destinationRecord = record;
    r.destinationName = f.name;
    r.destinationLatitudeText = f.latitude;
    r.destinationLongitudeText = f.longitude;
    r.destinationElevation = f.elevation;
    const bool found = Airports::findStationNearDestination(state, services, nullptr) == Airports::SearchOutcome::Found;
    state.climateClassification.placeLatHemisphere = Platform::left(f.latitude, 1);
    state.climateClassification.placeLonHemisphere = Platform::left(r.departureLongitudeText, 1);
    Airports::ipentfernungsberechnung(state);
    Airports::takeRouteDistance(state);
    return found;
}

} // namespace WeatherRunTest

namespace GoldenRuns {

// The files a run leaves in the simulator's pilots folder.
inline const std::vector<std::string>& outputFiles()
{
    static const std::vector<std::string> names = {"tormel.wx", "wtemp.tmp", "tormel.flt"};
    return names;
}

inline const std::vector<std::string>& scenarios()
{
    static const std::vector<std::string> names = {"world", "route-b", "route-c", "plan", "real"};
    return names;
}

// Stations of the world scenario: 300 inside the box 35..60 N, 0..40 E, and among them,
// in record order, 50 inside the box 10..30 S, 40..70 W and 50 elsewhere.
inline std::vector<Fixtures::StationEntry> worldStations()
{
    std::vector<Fixtures::StationEntry> stations;
    int inside = 0;
    for (int i = 0; i < 400; ++i) {
        const int k = i / 4;
        Fixtures::StationEntry e;
        e.code = "W" + std::to_string(i);
        e.elevation = static_cast<float>((i * 37) % 900);
        if (i % 4 != 3) {
            // a grid with some jitter
            e.latitude = 35.5f + static_cast<float>(inside % 24) + static_cast<float>(inside % 7) * 0.013f;
            e.longitude = 0.5f + static_cast<float>(inside / 24) * 3.1f + static_cast<float>(inside % 5) * 0.021f;
            ++inside;
        } else if (k % 2 == 0) {
            e.latitude = -10.5f - static_cast<float>(k % 19);
            e.longitude = Fixtures::listLongitude(-40.5 - static_cast<double>(k % 29));
        } else {
            e.latitude = -70.0f + static_cast<float>(k % 13);
            e.longitude = 100.0f + static_cast<float>(k % 50);
        }
        stations.push_back(e);
    }
    return stations;
}

// Stations of the route scenarios: Frankfurt and Athens, then one every 0.1 degree of
// latitude along the line between them, then a few at other places.
inline std::vector<Fixtures::StationEntry> routeStations()
{
    std::vector<Fixtures::StationEntry> stations = {
        {"EDDF", 50.0333f, 8.5706f, 111.0f},
        {"LGAT", 37.8936f, 23.7261f, 21.0f},
    };
    for (int i = 0; i <= 121; ++i) {
        const float f = static_cast<float>(i) / 121.0f;
        stations.push_back({"R" + std::to_string(i), 50.03f - 12.13f * f, 8.57f + 15.16f * f,
                            static_cast<float>(100 + (i * 13) % 700)});
    }
    for (int i = 0; i < 20; ++i)
        stations.push_back({"X" + std::to_string(i), 47.0f + static_cast<float>(i) * 0.07f,
                            7.5f + static_cast<float>(i) * 0.09f, 400.0f});
    return stations;
}

inline std::string digits(int value, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

// A golden run: time of day "d", season "e", clouds, visibility and turbulence "d", and the
// flight file and the stations it starts from. The first step that fails is kept in `failure`.
struct Run : WeatherRunTest::WeatherRun {
    State::RecordingProgressNotice notice;
    std::string failure;

    Run(const std::string& flightFileText, const std::vector<Fixtures::StationEntry>& stations)
        : WeatherRun({"d", "e", "d", "d", "d"}, Fixtures::stationListBytes(stations))
    {
        check(writeFlightFile(flightFileText), "flight file");
    }

    bool check(bool ok, const char* what)
    {
        if (!ok && failure.empty())
            failure = what;
        return ok;
    }

    void takeDeparture(const std::string& record)
    {
        check(WeatherRunTest::chooseDeparture(state, s, record), "departure");
    }
    void takeDestination(const std::string& record)
    {
        check(WeatherRunTest::chooseDestination(state, s, record), "destination");
    }

    // The region scan: every station strictly inside the box, in record order.
    void scanRegion(const std::string& ns, const std::string& ew, float latFrom, float latTo, float lonFrom,
                    float lonTo)
    {
        auto& region = state.worldRegion;
        auto& leg = state.flightPlanLeg;
        if (region.worldStationsFound == 0) {
            leg.waypointCounter = 1;
            leg.weatherRecordCount = 0;
        }
        region.regionNorthSouth = ns;
        region.regionEastWest = ew;
        const auto list = Airports::readStationList(state.settings, s);
        if (!check(static_cast<bool>(list), "station list"))
            return;
        Weather::WeatherFileWriter writer(state, s);
        for (const auto& station : list->records()) {
            const float lat = std::fabs(station.latitude);
            const float lon = station.longitude > 180.0f ? 360.0f - station.longitude : station.longitude;
            const bool north = station.latitude >= 0.0f;
            const bool east = station.longitude <= 180.0f;
            if ((ns == "N") != north || (ew == "E") != east)
                continue;
            if (!(lat > latFrom && lat < latTo && lon > lonFrom && lon < lonTo))
                continue;
            ++region.worldStationsFound;
            region.departureStationIndex = region.destinationStationIndex = station.number;
            region.stationLat = lat;
            region.stationLon = lon;
            const bool ok = region.worldStationsFound == 1
                                ? Weather::writeRandomWeather(state, s, writer, notice)
                                : Weather::appendRandomWeatherAreas(state, s, writer, notice);
            if (!check(ok, "world station"))
                return;
        }
        App::closeProgressNotice(notice);
    }

    void world()
    {
        // An earlier airport choice that left a long route: a world run copies nothing to it.
        takeDeparture("Frankfurt Main,N500200,E0083414,111,,");
        takeDestination("Athens,N375337,E0234334,21,,");
        state.stationSearch.spreadToNearbyStations = 1;
        scanRegion("N", "E", 35.0f, 60.0f, 0.0f, 40.0f);
        scanRegion("S", "W", 10.0f, 30.0f, 40.0f, 70.0f);
    }

    void route(const std::string& airports)
    {
        state.settings.airportSourceSetting = airports;
        state.settings.cloudsSetting = airports == "c" ? "b" : "d";
        takeDeparture("Frankfurt Main,N500200,E0083414,111,,");
        takeDestination("Athens,N375337,E0234334,21,,");
        Weather::WeatherFileWriter writer(state, s);
        check(Weather::writeRandomWeather(state, s, writer, notice), "writeRandomWeather");
        check(Weather::appendRandomWeatherAreas(state, s, writer, notice), "appendRandomWeatherAreas");
    }

    void plan()
    {
        struct Waypoint {
            char ns;
            int latDeg, latMin;
            char ew;
            int lonDeg, lonMin, feet;
        };
        const std::vector<Waypoint> waypoints = {
            {'N', 50, 2, 'E', 8, 34, 3000},    {'N', 48, 30, 'E', 11, 10, 24000}, {'N', 46, 0, 'E', 14, 0, 33000},
            {'N', 44, 10, 'E', 17, 40, 33000}, {'N', 41, 20, 'E', 20, 15, 28000}, {'N', 38, 0, 'E', 23, 40, 4000},
        };
        state.settings.cloudsSetting = "c";
        state.stationSearch.spreadToNearbyStations = 1;
        auto& leg = state.flightPlanLeg;
        auto& r = state.routeAirports;
        leg.weatherRecordCount = 0;
        leg.waypointCounter = 1;
        Weather::WeatherFileWriter writer(state, s);
        for (const Waypoint& w : waypoints) {
            state.worldRegion.regionNorthSouth = std::string(1, w.ns);
            state.worldRegion.regionEastWest = std::string(1, w.ew);
            const std::string lat = std::string(1, w.ns) + digits(w.latDeg, 2) + digits(w.latMin, 2) + "00";
            const std::string lon = std::string(1, w.ew) + digits(w.lonDeg, 3) + digits(w.lonMin, 2) + "00";
            const int metres = static_cast<int>(w.feet / 3.28);
            r.currentAirportRecord = "VOID," + lat + "," + lon + "," + std::to_string(metres) + ",,";
            r.departureLatitudeText = lat;
            r.departureLongitudeText = lon;
            r.latitudeDegrees = digits(w.latDeg, 2);
            r.latitudeMinutes = digits(w.latMin, 2);
            r.latitudeSeconds = "00";
            r.longitudeDegrees = digits(w.lonDeg, 3);
            r.longitudeMinutes = digits(w.lonMin, 2);
            r.longitudeSeconds = "00";
            r.departureElevation = metres;
            check(Airports::findStationNearDeparture(state, s, writer.stationList(), nullptr) ==
                      Airports::SearchOutcome::Found,
                  "waypoint station");
            ++leg.waypointCounter;
            if (!check(Weather::generateWaypointWeather(state, s, writer, notice), "generateWaypointWeather"))
                return;
        }
        check(writer.close(), "closing the weather file");
        App::finishProgressNotice(notice);
    }

    void real()
    {
        state.runState.realWeatherMode = 1;
        state.fileSelection.reportKind = 3;
        state.settings.cloudsSetting = "c";
        state.settings.windSetting = "a";
        state.settings.turbulenceSetting = "a";
        state.routeAirports.destinationName = "LGAT";
        state.routeAirports.destinationElevation = "21";
        const auto list = Airports::readStationList(state.settings, s);
        if (!check(static_cast<bool>(list), "station list"))
            return;
        struct Airport {
            int station;
            int base1, cover1, base2, cover2, temperature, rain, snow, storm;
        };
        const std::vector<Airport> airports = {
            {1, 600, 6, 1500, 8, 18, 4, 0, 0},
            {40, 1200, 3, 0, 0, 22, 0, 0, 1},
            {80, 0, 0, 0, 0, -3, 0, 5, 0},
            {126, 300, 8, 900, 3, 9, 3, 0, 0},
        };
        auto& d = state.decodedReport;
        for (const Airport& a : airports) {
            State::DecodedReport report;
            report.reportCloudBase1 = a.base1;
            report.reportCloudCover1 = a.cover1;
            report.reportCloudBase2 = a.base2;
            report.reportCloudCover2 = a.cover2;
            report.reportWindDirection = 270;
            report.reportWindSpeed = 15;
            report.reportVisibility = 8000;
            report.reportVisibilityClass = 7;
            report.reportPressure16 = 16216;
            report.reportTemperature = a.temperature;
            report.temperatureReported = 1;
            report.rainLevel = a.rain;
            report.snowLevel = a.snow;
            report.thunderstormReported = a.storm;
            report.reportHour = "07";
            report.reportMinute = "05";
            report.airportsSelected = d.airportsSelected;
            report.firstAirportWritten = d.firstAirportWritten;
            d = report;
            const auto* station = list->station(a.station);
            if (!check(station != nullptr, "real station"))
                return;
            auto& r = state.routeAirports;
            r.currentAirportRecord = Airports::stationAirportRecord(*station, Airports::SecondsRule::WholePart);
            r.departureElevation = static_cast<double>(station->elevation);
            state.worldRegion.departureStationIndex = station->number;
            state.stationSearch.departureLatDecimal = station->latitude;
            state.stationSearch.departureLonDecimal = station->longitude;
            ++d.airportsSelected;
            // Each airport is handed over in a run of its own.
            Weather::WeatherFileWriter writer(state, s);
            bool ok = true;
            if (d.airportsSelected == 1) {
                ok = Weather::writeRealWeatherFirstAirport(state, s, writer);
                d.firstAirportWritten = 1;
            } else if (d.airportsSelected == 2) {
                ok = writer.duplicateRecordForFirstStation() && Weather::writeRealWeatherAreaRecord(state, s, writer);
            } else {
                ok = Weather::writeRealWeatherAreaRecord(state, s, writer);
            }
            ok = writer.close() && ok;
            if (!check(ok, "real-weather airport"))
                return;
        }
    }

    // Runs a scenario; the empty text on success, else what failed.
    std::string play(const std::string& scenario)
    {
        if (scenario == "world")
            world();
        else if (scenario == "route-b")
            route("b");
        else if (scenario == "route-c")
            route("c");
        else if (scenario == "plan")
            plan();
        else if (scenario == "real")
            real();
        else
            failure = "no scenario " + scenario;
        if (failure.empty() && !s.t.messages.shown().empty())
            failure = "message: " + s.t.messages.shown().front().text;
        return failure;
    }
};

inline std::vector<Fixtures::StationEntry> stationsFor(const std::string& scenario)
{
    return scenario == "world" ? worldStations() : routeStations();
}

} // namespace GoldenRuns
