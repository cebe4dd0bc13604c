/*
 * Holds the records by value, so one ProgramState object owns them all and default construction
 * gives each its initial values. Functions such as those of the progress notice take it by
 * reference and change the records in place; a copy would be a separate state.
 */
#pragma once
// Every program-wide record in one place; a test makes a fresh one.
#include "state/AircraftPosition.h"
#include "state/ClimateClassification.h"
#include "state/DecodedReport.h"
#include "state/FileSelection.h"
#include "state/FlightPlanLeg.h"
#include "state/LiveWeather.h"
#include "state/PlaceWeather.h"
#include "state/RouteAirports.h"
#include "state/RouteGeometry.h"
#include "state/RunState.h"
#include "state/Settings.h"
#include "state/StationSearch.h"
#include "state/WeatherAreaTable.h"
#include "state/WorldRegion.h"

namespace State {

struct ProgramState {
    Settings settings;
    SavedSettings savedSettings;
    RunState runState;
    FileSelection fileSelection;
    RouteAirports routeAirports;
    RouteGeometry routeGeometry;
    StationSearch stationSearch;
    WorldRegion worldRegion;
    FlightPlanLeg flightPlanLeg;
    ClimateClassification climateClassification;
    PlaceWeather placeWeather;
    WeatherAreaTable weatherAreaTable;
    DecodedReport decodedReport;
    LiveWeather liveWeather;
    AircraftPosition aircraftPosition;

    // Compares member by member, so a record added here needs its own operator== too.
    friend bool operator==(const ProgramState&, const ProgramState&) = default;
};

} // namespace State
