#include "airports/StationSearches.h"

#include "airports/PositionText.h"
#include "airports/StationList.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <cmath>
#include <string>

namespace Airports {

namespace {

using Platform::left;
using Platform::mid;

std::string selectedLine(const AirportListPort* list)
{
    return list ? list->selectedLine() : std::string();
}

std::string selectedLine(const ReportListPort* list)
{
    return list ? list->selectedLine() : std::string();
}

// The code inside the parentheses of a name-list line "name, (CCCC)": the four characters
// before the last one.
std::string codeBeforeLastCharacter(const std::string& line)
{
    if (line.empty())
        return {};
    const std::size_t end = line.size() - 1;
    const std::size_t start = end >= 4 ? end - 4 : 0;
    return line.substr(start, end - start);
}

// A report names its station by three letters (read as "K" + the letters) when a blank
// follows them.
bool hasThreeLetterIdentifier(const std::string& reportLine)
{
    return reportLine.size() == 3 || (reportLine.size() > 3 && reportLine[3] == ' ');
}

// Identifiers the selected line can name a station by, in the order the rules are tried.
struct IdentifierRules {
    std::string reportKCode;  // a: "K" + three letters of the report line
    std::string reportCode;   // b: first four characters of the report line
    std::string nameListCode; // c: the code in parentheses of a name-list line
    std::string listCode;     // d: first four characters of the airport-list line
};

// The first record in record order that one of the rules names, whichever rule it is;
// foundIcao is left at the code of the last record compared (the match, else the list's last).
const StationRecord* firstMatch(const StationList& list, const IdentifierRules& rules, std::string& foundIcao)
{
    const StationRecord* first = nullptr;
    for (const std::string* code : {&rules.reportKCode, &rules.reportCode, &rules.nameListCode, &rules.listCode}) {
        if (code->empty())
            continue;
        const StationRecord* named = list.firstWithCode(*code);
        if (named && (!first || named->number < first->number))
            first = named;
    }
    if (first)
        foundIcao = first->code;
    else if (!list.records().empty())
        foundIcao = list.records().back().code;
    return first;
}

IdentifierRules airportListRules(const State::ProgramState& state, const std::string& line)
{
    IdentifierRules rules;
    if (state.flightPlanLeg.airportSelectMode == 2)
        rules.nameListCode = codeBeforeLastCharacter(line);
    rules.listCode = left(line, 4);
    return rules;
}

std::string displayCode(const StationRecord& station)
{
    return Platform::withoutControlCharacters(station.code);
}

// The record line of a station whose position texts are made.
std::string airportRecordOf(const StationRecord& station, std::string_view latText, std::string_view lonText)
{
    // The code is the record's name field, which holds no comma: a comma in a code of the
    // list would move every field after it.
    std::string record = displayCode(station);
    std::erase(record, ',');
    record += ',';
    record += latText;
    record += ',';
    record += lonText;
    record += ',';
    record += Platform::plainNumberText(static_cast<double>(station.elevation));
    record += ",,";
    return record;
}

} // namespace

std::string stationAirportRecord(const StationRecord& station, SecondsRule rule)
{
    return airportRecordOf(station, stationLatitudeText(station.latitude, rule),
                           stationLongitudeText(station.longitude, rule));
}

void findStationNearRoutePoint(State::ProgramState& state)
{
    const State::RouteAirports& r = state.routeAirports;
    state.stationSearch.departureLatDecimal = decimalLatitude(r.latitudeDegrees, r.latitudeMinutes, r.latitudeSeconds,
                                                              r.departureLatitudeText);
    state.stationSearch.departureLonDecimal = decimalLongitude(r.longitudeDegrees, r.longitudeMinutes,
                                                               r.longitudeSeconds, r.departureLongitudeText);
}

SearchOutcome findStationNearDeparture(State::ProgramState& state, const State::Services& services,
                                       TextFieldPort* departureCode)
{
    return findStationNearDeparture(state, services, readStationList(state.settings, services), departureCode);
}

SearchOutcome findStationNearDeparture(State::ProgramState& state, const State::Services& services,
                                       const Platform::Result<StationList>& list, TextFieldPort* departureCode)
{
    findStationNearRoutePoint(state);
    State::StationSearch& search = state.stationSearch;
    const bool flightPlanRun = state.flightPlanLeg.waypointCounter > 0;
    // The point's station field, cleared first: a point with no station within reach gets
    // no record of its own rather than the station of an earlier search.
    double& stationField = flightPlanRun ? state.worldRegion.destinationStationIndex
                                         : state.worldRegion.departureStationIndex;
    stationField = kNoStation;
    if (flightPlanRun)
        search.waypointStationIcao.clear();

    if (!list) {
        reportStationListProblem(services, state.settings, list.error());
        return SearchOutcome::ListUnreadable;
    }
    const auto hit = findStationInGrowingBox(*list, search.departureLatDecimal, search.departureLonDecimal,
                                             search.stationSearchTolerance);
    if (!hit)
        return SearchOutcome::NotFound;
    const StationRecord& station = *list->station(*hit);
    if (departureCode) {
        departureCode->setText(displayCode(station));
        departureCode->setVisible(state.flightPlanLeg.airportSelectMode != 0);
    }
    if (!flightPlanRun) {
        stationField = station.number;
        return SearchOutcome::Found;
    }
    // A waypoint's record belongs to the first station carrying the code found.
    search.waypointStationIcao = station.code;
    if (const StationRecord* first = list->firstWithCode(search.waypointStationIcao))
        stationField = first->number;
    return SearchOutcome::Found;
}

SearchOutcome findStationNearDestination(State::ProgramState& state, const State::Services& services,
                                         DestinationRowFields* row)
{
    return findStationNearDestination(state, services, readStationList(state.settings, services), row);
}

SearchOutcome findStationNearDestination(State::ProgramState& state, const State::Services& services,
                                         const Platform::Result<StationList>& list, DestinationRowFields* row)
{
    const State::RouteAirports& r = state.routeAirports;
    const std::string& latText = r.destinationLatitudeText;
    const std::string& lonText = r.destinationLongitudeText;
    if (row) {
        row->latitudeLetter.setText(left(latText, 1));
        row->latitudeDegrees.setText(mid(latText, 2, 2));
        row->latitudeMinutes.setText(mid(latText, 4, 2));
        row->latitudeSeconds.setText(mid(latText, 6, 2));
    }
    state.climateClassification.placeLatHemisphere = left(latText, 1);
    State::StationSearch& search = state.stationSearch;
    search.destinationLatDecimal = decimalLatitude(mid(latText, 2, 2), mid(latText, 4, 2), mid(latText, 6, 2), latText);
    search.destinationLonDecimal = decimalLongitude(mid(lonText, 2, 3), mid(lonText, 5, 2), mid(lonText, 7, 2),
                                                    lonText);

    // As for the departure: no station within reach leaves no station behind.
    const bool flightPlanRun = state.flightPlanLeg.waypointCounter > 0;
    if (!flightPlanRun)
        state.worldRegion.destinationStationIndex = kNoStation;

    if (!list) {
        reportStationListProblem(services, state.settings, list.error());
        return SearchOutcome::ListUnreadable;
    }
    const auto hit = findStationInGrowingBox(*list, search.destinationLatDecimal, search.destinationLonDecimal,
                                             search.stationSearchTolerance);
    if (!hit)
        return SearchOutcome::NotFound;
    const StationRecord& station = *list->station(*hit);
    if (row)
        row->name.setText(displayCode(station));
    if (!flightPlanRun)
        state.worldRegion.destinationStationIndex = station.number;
    return SearchOutcome::Found;
}

SearchOutcome lookupDepartureByIcao(State::ProgramState& state, const State::Services& services,
                                    const AirportListPort* airportList, const ReportListPort* reportList)
{
    return lookupDepartureByIcao(state, services, readStationList(state.settings, services), airportList, reportList);
}

SearchOutcome lookupDepartureByIcao(State::ProgramState& state, const State::Services& services,
                                    const Platform::Result<StationList>& list, const AirportListPort* airportList,
                                    const ReportListPort* reportList)
{
    state.flightPlanLeg.stationUnknown = 0;
    const bool realWeather = state.runState.realWeatherMode == 1;
    const std::string reportLine = realWeather ? selectedLine(reportList) : std::string();
    const std::string listLine = selectedLine(airportList);

    IdentifierRules rules = airportListRules(state, listLine);
    if (realWeather) {
        if (hasThreeLetterIdentifier(reportLine))
            rules.reportKCode = "K" + left(reportLine, 3);
        rules.reportCode = left(reportLine, 4);
    }

    // When the lookup fails the departure stays the one before, whole: its record line,
    // position, elevation and station number, as the airport window goes on showing it.
    if (!list) {
        reportStationListProblem(services, state.settings, list.error());
        state.flightPlanLeg.stationUnknown = 1;
        return SearchOutcome::ListUnreadable;
    }
    const StationRecord* station = firstMatch(*list, rules, state.stationSearch.foundIcao);
    if (!station) {
        const std::string identifier = realWeather                                  ? rules.reportCode
                                       : state.flightPlanLeg.airportSelectMode == 2 ? rules.nameListCode
                                                                                    : rules.listCode;
        services.messages.show("Airport " + identifier + " is not in FS2000 database. Please select another airport!",
                               kStationLookupTitle, Platform::MessageIcon::Exclamation);
        state.flightPlanLeg.stationUnknown = 1;
        return SearchOutcome::NotFound;
    }

    state.worldRegion.departureStationIndex = station->number;
    state.stationSearch.departureLatDecimal = station->latitude;
    state.stationSearch.departureLonDecimal = station->longitude;
    const std::string latText = stationLatitudeText(station->latitude, SecondsRule::WholePart);
    const std::string lonText = stationLongitudeText(station->longitude, SecondsRule::WholePart);
    state.worldRegion.regionNorthSouth = left(latText, 1);
    state.worldRegion.regionEastWest = left(lonText, 1);
    state.routeAirports.departureElevation = static_cast<double>(station->elevation);
    state.routeAirports.groundElevation = std::floor(static_cast<double>(station->elevation));
    state.routeAirports.currentAirportRecord = airportRecordOf(*station, latText, lonText);
    return SearchOutcome::Found;
}

SearchOutcome lookupDestinationByIcao(State::ProgramState& state, const State::Services& services,
                                      const AirportListPort* airportList)
{
    const IdentifierRules rules = airportListRules(state, selectedLine(airportList));
    const auto list = readStationList(state.settings, services);
    if (!list) {
        reportStationListProblem(services, state.settings, list.error());
        state.routeAirports.destinationRecord.clear();
        return SearchOutcome::ListUnreadable;
    }
    const StationRecord* station = firstMatch(*list, rules, state.stationSearch.foundIcao);
    if (!station) {
        // The airport window takes an empty record as no destination chosen.
        state.routeAirports.destinationRecord.clear();
        return SearchOutcome::NotFound;
    }
    state.worldRegion.destinationStationIndex = station->number;
    state.stationSearch.destinationLatDecimal = station->latitude;
    state.stationSearch.destinationLonDecimal = station->longitude;
    state.routeAirports.destinationRecord = stationAirportRecord(*station, SecondsRule::RoundHalfAwayFromZero);
    return SearchOutcome::Found;
}

} // namespace Airports
