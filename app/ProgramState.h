/*
 * Gathers the program's shared records into one value that functions take by reference, so that
 * they work on the same data without globals.
 */
#pragma once
// Every program-wide record in one place; a test makes a fresh one.
#include "app/AircraftPosition.h"
#include "app/ClimateClassification.h"
#include "app/DecodedReport.h"
#include "app/FileSelection.h"
#include "app/FlightPlanLeg.h"
#include "app/LiveWeather.h"
#include "app/PlaceWeather.h"
#include "app/RouteAirports.h"
#include "app/RouteGeometry.h"
#include "app/RunState.h"
#include "app/Settings.h"
#include "app/StationSearch.h"
#include "app/WeatherAreaTable.h"
#include "app/WorldRegion.h"

namespace App {

struct ProgramState {
    // Working settings, changed by the dialogs; `savedSettings` below holds the copies that a
    // Cancel goes back to.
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

    // Compares member by member, so a record added here needs its own `==`; without one this
    // operator is deleted and comparing two states no longer compiles.
    friend bool operator==(const ProgramState&, const ProgramState&) = default;
};

} // namespace App
