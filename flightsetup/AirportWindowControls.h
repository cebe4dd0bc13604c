#pragma once
// The controls of the airport information window ("Form3") that the choice of departure
// and destination reads and fills. The Qt window implements the ports; tests use the
// recording fakes of tests/common/AirportPortFakes.h.
#include "airports/AirportPorts.h"

namespace FlightSetup {

using Airports::AirportListPort;
using Airports::TextFieldPort;

// The eight position boxes of a row: latitude letter, degrees, minutes, seconds, then
// longitude letter, degrees, minutes, seconds.
struct PositionBoxes {
    TextFieldPort& latitudeLetter;
    TextFieldPort& latitudeDegrees;
    TextFieldPort& latitudeMinutes;
    TextFieldPort& latitudeSeconds;
    TextFieldPort& longitudeLetter;
    TextFieldPort& longitudeDegrees;
    TextFieldPort& longitudeMinutes;
    TextFieldPort& longitudeSeconds;
};

struct DepartureRow {
    TextFieldPort& code;      // Text3: the name, or for a list from files the nearest station's code (hidden)
    TextFieldPort& fileName;  // Text27: the name for a list from files, over Text3
    PositionBoxes position;   // Text4 .. Text11
    TextFieldPort& elevation; // Text12, in the units of the settings
    TextFieldPort& atis;      // Text13
    TextFieldPort& heading;   // Text14
};

struct DestinationRow {
    TextFieldPort& name;      // Text15
    PositionBoxes position;   // Text16 .. Text23
    TextFieldPort& elevation; // Text24
    TextFieldPort& atis;      // Text25
    TextFieldPort& heading;   // Text26
};

struct RouteChoiceControls {
    AirportListPort& list;          // List1
    TextFieldPort& departureLine;   // Text1, never visible
    TextFieldPort& destinationLine; // Text2, never visible
    DepartureRow departure;
    DestinationRow destination;
    TextFieldPort& distanceLabel; // Label7
};

} // namespace FlightSetup
