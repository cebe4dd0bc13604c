#pragma once
// The chosen departure and destination: their airport record lines and parsed fields.
#include "state/Value.h"

#include <string>

namespace State {

struct RouteAirports {
    // Departure (or the aircraft position, or the current waypoint).
    std::string currentAirportRecord;   // airport record line of the departure
    std::string departureName;          // field 1; empty when the place has no name
    std::string departureLatitudeText;  // latitude position text, "N473000"
    std::string departureLongitudeText; // longitude position text, "E0083000"
    std::string latitudeDegrees;        // two digits; the route point's decimal degrees after a step
    std::string latitudeMinutes;        // two digits
    std::string latitudeSeconds;        // two digits
    std::string longitudeDegrees;       // three digits; the route point's decimal degrees after a step
    std::string longitudeMinutes;       // two digits
    std::string longitudeSeconds;       // two digits
    Value departureElevation;           // metres: the record's text, or a number from a lookup
    std::string departureAtis;          // field 5, frequency text or empty
    std::string departureHeading;       // field 6, whole degrees or empty
    double groundElevation = 0.0;       // metres; cloud bases are drawn above it
    double airportElevation = 0.0;      // numeric value of departureElevation, metres
    std::string departureNameTyped;     // text of the departure field at OK

    // Destination.
    std::string destinationRecord;        // airport record line of the destination
    std::string destinationName;          // field 1; empty when the place has no name
    std::string destinationLatitudeText;  // latitude position text
    std::string destinationLongitudeText; // longitude position text
    std::string destinationElevation;     // field 4, metres as text
    std::string destinationAtis;          // field 5
    std::string destinationHeading;       // field 6
    std::string destinationNameTyped;     // text of the destination field at OK

    friend bool operator==(const RouteAirports&, const RouteAirports&) = default;
};

} // namespace State
