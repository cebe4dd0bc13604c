/*
 * Turns the waypoint lines of a flight plan into weather records, one waypoint at a time.
 * createWeatherFromFlightPlan reads the plan, readFlightPlanWaypoints filters its text through
 * readWaypointLine into plain WaypointFields, and takeWaypoint copies each of them into the shared
 * ProgramState as if it were the departure airport. The station search and the weather generator
 * then work from that state, so the order take, search, count, generate has to hold for each
 * waypoint. One WeatherFileWriter serves the whole run and is destroyed before the closing notice.
 */
#include "flightsetup/FlightPlan.h"

#include "airports/StationList.h"
#include "airports/StationSearches.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "app/Notices.h"
#include "state/Services.h"
#include "state/Units.h"
#include "weather/RandomWeatherRun.h"

#include <cmath>
#include <cstdio>

namespace FlightSetup {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The whole number at the start of `length` characters from `start`; nothing when the
// piece does not lie inside the line.
std::optional<std::int64_t> numberIn(std::string_view line, std::size_t start, std::size_t length)
{
    // The first test keeps the unsigned subtraction from wrapping. A piece of 2 from position 9 of
    // a 10-character line is refused, because only 1 character remains.
    if (start > line.size() || line.size() - start < length)
        return std::nullopt;
    return Platform::intFloor(Platform::numberAtStart(line.substr(start, length)));
}

std::optional<char> characterAt(std::string_view line, std::size_t at)
{
    if (at >= line.size())
        return std::nullopt;
    return line[at];
}

// Pads with leading zeros: 7 at width 3 gives "007". The width is a minimum, so a longer number
// would push the later parts of a position text out of the places where takeWaypoint cuts them.
std::string digits(int value, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

} // namespace

std::optional<WaypointFields> readWaypointLine(std::string_view line)
{
    if (!line.starts_with(kWaypointLineStart))
        return std::nullopt;
    // Positions counted from 0 here; each is the place of a comma or point of the line.
    const std::size_t c1 = line.find(',');
    // Each search starts behind the hit before it, and a miss passes npos down the chain, so
    // testing d3 alone covers all six. In the header's KSEA line the hits are 15, 18, 27, 31, 41
    // and 54.
    const std::size_t c2 = c1 == npos ? npos : line.find(',', c1 + 1);
    const std::size_t d1 = c2 == npos ? npos : line.find('.', c2 + 1);
    const std::size_t c3 = d1 == npos ? npos : line.find(',', d1 + 1);
    const std::size_t d2 = c3 == npos ? npos : line.find('.', c3 + 1);
    const std::size_t d3 = d2 == npos ? npos : line.find('.', d2 + 1);
    // The positions are unsigned, so d1 - 2, d2 - 2 and d3 - 6 must not wrap. The nine leading
    // characters hold no comma, which puts c1 at 9 or more and the later hits beyond it.
    if (d3 == npos || d3 < 6)
        return std::nullopt;

    const auto latLetter = characterAt(line, c2 + 2);
    const auto latDegrees = numberIn(line, c2 + 3, 2);
    // Minutes are counted back from the point, so the gap after the degrees may vary in width.
    // With d1 at 27 this reads positions 25 and 26, "26"; the ".98" is dropped, a loss of less
    // than one minute.
    const auto latMinutes = numberIn(line, d1 - 2, 2);
    const auto lonLetter = characterAt(line, c3 + 2);
    const auto lonDegrees = numberIn(line, c3 + 3, 3);
    const auto lonMinutes = numberIn(line, d2 - 2, 2);
    const auto feet = numberIn(line, d3 - 6, 6);
    if (!latLetter || !latDegrees || !latMinutes || !lonLetter || !lonDegrees || !lonMinutes || !feet)
        return std::nullopt;
    if ((*latLetter != 'N' && *latLetter != 'S') || (*lonLetter != 'E' && *lonLetter != 'W'))
        return std::nullopt;
    // The altitude is not tested here: a negative one is accepted and later rounds downwards, so
    // -10 ft becomes -4 m.
    if (*latDegrees < 0 || *latMinutes < 0 || *lonDegrees < 0 || *lonMinutes < 0)
        return std::nullopt;

    WaypointFields w;
    w.latitudeLetter = *latLetter;
    w.latitudeDegrees = static_cast<int>(*latDegrees);
    w.latitudeMinutes = static_cast<int>(*latMinutes);
    w.longitudeLetter = *lonLetter;
    w.longitudeDegrees = static_cast<int>(*lonDegrees);
    w.longitudeMinutes = static_cast<int>(*lonMinutes);
    w.altitudeFeet = static_cast<double>(*feet);
    return w;
}

std::vector<WaypointFields> readFlightPlanWaypoints(std::string_view fileText)
{
    std::vector<WaypointFields> waypoints;
    for (const std::string& line : Platform::splitLines(fileText))
        if (auto waypoint = readWaypointLine(line))
            waypoints.push_back(*waypoint);
    // An empty result is no error: the caller then finishes its run without writing weather.
    return waypoints;
}

int waypointElevationMetres(double altitudeFeet)
{
    // 433 ft / 3.28 is 132.01, which gives 132.
    return static_cast<int>(Platform::intFloor(altitudeFeet / State::kFeetPerMetre));
}

std::string waypointLatitudeText(const WaypointFields& waypoint)
{
    // digits returns a std::string, so adding the char in front joins text instead of summing
    // numbers.
    return waypoint.latitudeLetter + digits(waypoint.latitudeDegrees, 2) + digits(waypoint.latitudeMinutes, 2) + "00";
}

std::string waypointLongitudeText(const WaypointFields& waypoint)
{
    return waypoint.longitudeLetter + digits(waypoint.longitudeDegrees, 3) + digits(waypoint.longitudeMinutes, 2) +
           "00";
}

std::string waypointRecord(const WaypointFields& waypoint)
{
    return "VOID," + waypointLatitudeText(waypoint) + "," + waypointLongitudeText(waypoint) + "," +
           std::to_string(waypointElevationMetres(waypoint.altitudeFeet)) + ",,";
}

std::string unreadablePlanMessage(const std::string& path)
{
    return "TORMEL cannot read the flight plan " + path + ". Please select another flight plan!";
}

namespace {

// The waypoint as the current position: the leg, the hemisphere letters of the place and
// the departure fields of the route.
void takeWaypoint(State::ProgramState& state, const WaypointFields& waypoint)
{
    State::FlightPlanLeg& leg = state.flightPlanLeg;
    leg.waypointLatHemisphere = std::string(1, waypoint.latitudeLetter);
    leg.waypointLatDegrees = waypoint.latitudeDegrees;
    leg.waypointLatMinutes = waypoint.latitudeMinutes;
    leg.waypointLonHemisphere = std::string(1, waypoint.longitudeLetter);
    leg.waypointLonDegrees = waypoint.longitudeDegrees;
    leg.waypointLonMinutes = waypoint.longitudeMinutes;
    // The plan's fractions of a minute were dropped on reading, so there are no seconds to pass
    // on.
    leg.waypointSeconds = 0;
    leg.waypointElevation = waypointElevationMetres(waypoint.altitudeFeet);
    state.worldRegion.regionNorthSouth = leg.waypointLatHemisphere;
    state.worldRegion.regionEastWest = leg.waypointLonHemisphere;

    State::RouteAirports& r = state.routeAirports;
    r.currentAirportRecord = waypointRecord(waypoint);
    r.departureLatitudeText = waypointLatitudeText(waypoint);
    r.departureLongitudeText = waypointLongitudeText(waypoint);
    // mid counts from 1. "N472600" splits into 47, 26 and 00, and "W1221800" into 122, 18 and 00;
    // these stay texts with their leading zeros, while the leg above holds numbers.
    r.latitudeDegrees = Platform::mid(r.departureLatitudeText, 2, 2);
    r.latitudeMinutes = Platform::mid(r.departureLatitudeText, 4, 2);
    r.latitudeSeconds = Platform::mid(r.departureLatitudeText, 6, 2);
    r.longitudeDegrees = Platform::mid(r.departureLongitudeText, 2, 3);
    r.longitudeMinutes = Platform::mid(r.departureLongitudeText, 5, 2);
    r.longitudeSeconds = Platform::mid(r.departureLongitudeText, 7, 2);
    r.departureElevation = leg.waypointElevation;
}

} // namespace

PlanRun createWeatherFromFlightPlan(State::ProgramState& state, const State::Services& services,
                                    FlightPlanPickerPort& picker, State::ProgressNoticePort& notice)
{
    picker.closeMainWindow();
    state.flightPlanLeg.weatherRecordCount = 0;
    // Raised before each waypoint's weather is generated, so the first waypoint is generated with
    // the counter at 2 and a full run over three waypoints ends at 4.
    state.flightPlanLeg.waypointCounter = 1;
    const std::string path = picker.planText();
    if (path.empty())
        return PlanRun::NothingChosen;

    const auto text = Platform::readFileText(services.resolve(path));
    if (!text) {
        services.messages.show(unreadablePlanMessage(path), std::string(State::kProgramTitle),
                               Platform::MessageIcon::Exclamation);
        return PlanRun::Refused;
    }
    // Set only once the file has been read, so a refused plan leaves the earlier name in place. It
    // holds the path as typed, not the resolved one.
    state.fileSelection.flightPlanFile = path;
    const std::vector<WaypointFields> waypoints = readFlightPlanWaypoints(*text);
    {
        // The inner block bounds the writer's life: it is destroyed at the closing brace, or on an
        // early return from inside.
        Weather::WeatherFileWriter writer(state, services);
        // A plan without waypoints does not need the station list, so an unreadable list does not
        // refuse it.
        if (!waypoints.empty()) {
            // Every waypoint searches the list, read once for the run; one that cannot be
            // read is said once, here.
            if (const auto& list = writer.stationList(); !list) {
                Airports::reportStationListProblem(services, state.settings, list.error());
                return PlanRun::Refused;
            }
        }
        // Both refusals lie above this line; from here on the run ends as Finished, even when a
        // waypoint breaks the loop.
        picker.closePicker();

        for (const WaypointFields& waypoint : waypoints) {
            takeWaypoint(state, waypoint);
            // Needs the departure fields that takeWaypoint has just set. The null stands for the
            // code box, which this run does not have.
            if (Airports::findStationNearDeparture(state, services, writer.stationList(), nullptr) ==
                Airports::SearchOutcome::ListUnreadable)
                break;
            ++state.flightPlanLeg.waypointCounter;
            if (!Weather::generateWaypointWeather(state, services, writer, notice))
                break;
        }
    }
    // The weather file is whole before the notice tells the pilot to start the simulator.
    App::finishProgressNotice(notice);
    return PlanRun::Finished;
}

} // namespace FlightSetup
