#pragma once
// The airport window's choice of a departure and a destination from airport record lines,
// as the weather-run tests and the golden-run generator take them (no test framework here).
#include "airports/AirportRecord.h"
#include "airports/RouteDistance.h"
#include "airports/StationSearches.h"
#include "platform/Text.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "weather/RealWeatherRecords.h"

#include <string>

namespace RouteSteps {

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

} // namespace RouteSteps
