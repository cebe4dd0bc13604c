#pragma once
// Great-circle distance between the departure and destination position texts, the
// weather-area setting it decides, and the route point stepped from the departure towards
// the destination. Only degrees and minutes of the texts count; a missing or non-numeric
// part reads as 0, a first letter other than "S" ("W") as north (east).
#include <string>

namespace State {
struct ProgramState;
}

namespace Airports {

// Sets airportElevation from departureElevation, the parsed degrees and radians of both
// ends and computedDistanceKm (whole kilometres, 0 for equal positions, 1 when the cosine
// is exactly 1).
void ipentfernungsberechnung(State::ProgramState& state);

// ipentfernungsberechnung, then weatherAreasSetting (in memory only): "a" below 60 km,
// "b" from 60 to 299 km, "c" from 300 km.
void entfernungsberechnung(State::ProgramState& state);

// What every caller of a distance operation does with its result: routeDistance :=
// computedDistanceKm, areaDistanceMiles := Int(routeDistance / 1.609). Gives the distance
// label's text, "812  km / 504  miles".
std::string takeRouteDistance(State::ProgramState& state);

// One step of the route point (latitudeDegrees, longitudeDegrees) towards the destination,
// about one per 100 km of routeDistance, then its decimal position; a routeDistance of 0 or
// less arrives at once without moving.
// The first step after routeStepStarted was cleared works out the spans and direction.
// Gives true on arrival, when spreadToNearbyStations is also set to 0.
bool advanceRoutePoint(State::ProgramState& state);

} // namespace Airports
