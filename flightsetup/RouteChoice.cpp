/*
 * Makes a line of the airport list, or the flight file's aircraft position, into an end of the
 * route. The chosen record goes into RouteAirports first, and the window rows, the station search
 * and the distance are then worked out from that shared state, not from the list. When both ends
 * change, the departure has to be taken before the destination, because the geometry and distance
 * computed at the end use both. entfernungsberechnung runs before takeRouteDistance on each path.
 * beidepaira follows the same path with a fixed destination and can run without a window.
 */
#include "flightsetup/RouteChoice.h"

#include "airports/AirportLists.h"
#include "airports/AirportRecord.h"
#include "airports/RouteDistance.h"
#include "airports/StationSearches.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "state/Units.h"
#include "flightsetup/FlightFileDeparture.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdio>

namespace FlightSetup {

namespace {

using Platform::mid;

using State::kFeetPerMetre;

// Exactly "b" means feet; any other setting, an empty one included, leaves the metres as they are.
bool feetShown(std::string_view unitsSetting)
{
    return unitsSetting == "b";
}

void showNothingChosen(const State::Services& services, const char* message)
{
    services.messages.show(message, "", Platform::MessageIcon::Exclamation);
}

// The departure from the flight file's aircraft position. Its station is the one nearest to
// that position, so that the departure's copy of the world record is never stamped with the
// station of an earlier departure.
void takeFlightFileDeparture(State::ProgramState& state, const State::Services& services, RouteChoiceControls& controls)
{
    // Must come first: it puts the aircraft position into the departure fields, and the search
    // below starts from them. The search gets no box to fill, so only the position boxes of the
    // row change here.
    depairbeic(state, services, &controls.departure.position);
    Airports::findStationNearDeparture(state, services, nullptr);
}

void showDistance(State::ProgramState& state, RouteChoiceControls& controls)
{
    // Shows the distance of the geometry last worked out, so both callers run
    // entfernungsberechnung just before.
    controls.distanceLabel.setText(Airports::takeRouteDistance(state));
}

// The destination's parts from its record into RouteAirports.
void takeDestinationRecord(State::ProgramState& state)
{
    State::RouteAirports& r = state.routeAirports;
    const Airports::AirportRecordFields f = Airports::splitAirportRecord(r.destinationRecord);
    // All six parts are overwritten even when the record leaves some empty, so no ATIS or heading
    // of the former destination survives.
    r.destinationName = f.name;
    r.destinationLatitudeText = f.latitude;
    r.destinationLongitudeText = f.longitude;
    r.destinationElevation = f.elevation;
    r.destinationAtis = f.atis;
    r.destinationHeading = f.heading;
    state.climateClassification.placeLatHemisphere = mid(f.latitude, 1, 1);
    state.climateClassification.placeLonHemisphere = mid(r.departureLongitudeText, 1, 1);
}

// Only "D&estination" reads the feet back from 15 digits; a click on a line shows them as
// the departure row does.
void showDestinationRow(const State::ProgramState& state, DestinationRow& row, bool byDestinationButton)
{
    const State::RouteAirports& r = state.routeAirports;
    const std::string& lat = r.destinationLatitudeText;
    const std::string& lon = r.destinationLongitudeText;
    row.name.setText(r.destinationName);
    // The texts have fixed places counted from 1: "S890000" gives S, 89, 00 and 00, and "W1790000"
    // gives W, 179, 00 and 00. Degrees of longitude take three characters, which moves its minutes
    // and seconds one place on.
    row.position.latitudeLetter.setText(mid(lat, 1, 1));
    row.position.latitudeDegrees.setText(mid(lat, 2, 2));
    row.position.latitudeMinutes.setText(mid(lat, 4, 2));
    row.position.latitudeSeconds.setText(mid(lat, 6, 2));
    row.position.longitudeLetter.setText(mid(lon, 1, 1));
    row.position.longitudeDegrees.setText(mid(lon, 2, 3));
    row.position.longitudeMinutes.setText(mid(lon, 5, 2));
    row.position.longitudeSeconds.setText(mid(lon, 7, 2));
    row.elevation.setText(byDestinationButton
                              ? destinationElevationText(r.destinationElevation, state.settings.unitsSetting)
                              : departureElevationText(r.destinationElevation, state.settings.unitsSetting));
    row.atis.setText(r.destinationAtis);
    row.heading.setText(r.destinationHeading);
}

// The record in destinationRecord becomes the destination. For a list from files the
// station nearest to the new destination is searched on its own position (not on the one
// of the destination before), so that its number and position stamp the destination's
// records; the row then shows the record's name, not the station's code.
void takeDestination(State::ProgramState& state, const State::Services& services, RouteChoiceControls& controls,
                     bool byDestinationButton)
{
    // chooseDeparture hides the label while the destination row has no name; from here on there is
    // a destination to measure to.
    controls.distanceLabel.setVisible(true);
    takeDestinationRecord(state);
    if (state.flightPlanLeg.airportSelectMode == Airports::kListFromFiles) {
        // These are boxes of the visible destination row, handed to the search together with the
        // name box. That is why showDestinationRow has to run after the search and not before it.
        Airports::DestinationRowFields searchRow{controls.destination.position.latitudeLetter,
                                                 controls.destination.position.latitudeDegrees,
                                                 controls.destination.position.latitudeMinutes,
                                                 controls.destination.position.latitudeSeconds,
                                                 controls.destination.name};
        Airports::findStationNearDestination(state, services, &searchRow);
    }
    showDestinationRow(state, controls.destination, byDestinationButton);
    // The weather-area setting follows the whole route, so it is worked out again here.
    Airports::entfernungsberechnung(state);
    showDistance(state, controls);
}

} // namespace

std::string departureElevationText(std::string_view metres, std::string_view unitsSetting)
{
    if (!feetShown(unitsSetting))
        return std::string(metres);
    // Rounds down, so 132 m, which is 432.96 ft, shows as 432.
    return Platform::plainNumberText(std::floor(kFeetPerMetre * Platform::numberAtStart(metres)));
}

std::string destinationElevationText(std::string_view metres, std::string_view unitsSetting)
{
    if (!feetShown(unitsSetting))
        return std::string(metres);
    // The product as text of 15 significant digits, read back: 983.9999999999999 is 984.
    char text[64];
    // 15 digits are fewer than a double carries, so an error in the last places disappears before
    // the rounding down. A real fraction stays: 432.96 still becomes 432.
    std::snprintf(text, sizeof text, "%.15g", kFeetPerMetre * Platform::numberAtStart(metres));
    return Platform::plainNumberText(std::floor(Platform::numberAtStart(text)));
}

void chooseDeparture(State::ProgramState& state, const State::Services& services, RouteChoiceControls& controls)
{
    State::RouteAirports& r = state.routeAirports;
    const int source = state.flightPlanLeg.airportSelectMode;
    controls.departureLine.setText(controls.list.selectedLine());
    // Both branches leave their result in currentAirportRecord. Modes above kListFromFiles need a
    // lookup to get a record, while a line from files is the record itself.
    if (source > Airports::kListFromFiles)
        Airports::lookupDepartureByIcao(state, services, &controls.list, nullptr);
    else
        r.currentAirportRecord = controls.departureLine.text();
    // Without a destination there is no route to measure. The distance is still worked out below,
    // but its label stays hidden until takeDestination shows it.
    if (controls.destination.name.text().empty())
        controls.distanceLabel.setVisible(false);
    // By now the departure line and the record have been replaced, but the name, position,
    // elevation and station of the earlier departure are still in place.
    if (r.currentAirportRecord.empty()) {
        showNothingChosen(services, kNoDepartureChosenMessage);
        return;
    }

    const Airports::AirportRecordFields f = Airports::splitAirportRecord(r.currentAirportRecord);
    r.departureName = f.name;
    const bool fromFiles = source == Airports::kListFromFiles;
    // One of the two boxes is visible, depending on the source, though both receive the name.
    controls.departure.fileName.setVisible(fromFiles);
    controls.departure.code.setVisible(!fromFiles);
    controls.departure.code.setText(f.name);
    controls.departure.fileName.setText(f.name);
    // A record can have text but no name, such as one that starts with a comma. The name and its
    // boxes are then already cleared, while the position and the distance stay those of the
    // earlier departure.
    if (f.name.empty()) {
        showNothingChosen(services, kNoDepartureChosenMessage);
        return;
    }

    r.departureLatitudeText = f.latitude;
    r.departureLongitudeText = f.longitude;
    r.departureElevation = f.elevation;
    r.departureAtis = f.atis;
    r.departureHeading = f.heading;
    // Gets no record, only the state, so the latitude and longitude texts have to be stored above
    // first.
    takeDeparturePosition(state, &controls.departure.position);
    controls.departure.elevation.setText(departureElevationText(f.elevation, state.settings.unitsSetting));
    controls.departure.atis.setText(f.atis);
    controls.departure.heading.setText(f.heading);

    // The search is handed the code box, which is hidden for this source, so the name in the
    // visible fileName box is left alone.
    if (fromFiles)
        Airports::findStationNearDeparture(state, services, &controls.departure.code);
    Airports::entfernungsberechnung(state);
    showDistance(state, controls);
}

void chooseDestination(State::ProgramState& state, const State::Services& services, RouteChoiceControls& controls)
{
    State::RouteAirports& r = state.routeAirports;
    // Happens before the selection is looked at, so the departure is renewed even when no
    // destination is chosen and the message below appears.
    if (state.settings.airportSourceSetting == "c")
        takeFlightFileDeparture(state, services, controls);
    controls.destinationLine.setText(controls.list.selectedLine());
    if (state.flightPlanLeg.airportSelectMode > Airports::kListFromFiles)
        Airports::lookupDestinationByIcao(state, services, &controls.list);
    else
        r.destinationRecord = controls.destinationLine.text();
    // The former destination's name, position and row stay as they were; only the line and the
    // record are empty.
    if (r.destinationRecord.empty()) {
        showNothingChosen(services, kNoDestinationChosenMessage);
        return;
    }
    // The true selects the 15-digit rule for the elevation, so 300 m reads 984 ft here and 983 ft
    // after a click.
    takeDestination(state, services, controls, true);
}

void pickDestinationFromList(State::ProgramState& state, const State::Services& services, RouteChoiceControls& controls)
{
    // Both conditions are needed. With another airport setting the same click may be meant for
    // either end, so it must not set the destination by itself.
    if (state.flightPlanLeg.airportSelectMode != Airports::kListFromFiles || state.settings.airportSourceSetting != "c")
        return;
    const std::string line = controls.list.selectedLine();
    // Unlike the button, a click on no line is ignored without a message, and it is ignored before
    // the departure is read again.
    if (line.empty())
        return;
    takeFlightFileDeparture(state, services, controls);
    controls.destinationLine.setText(line);
    state.routeAirports.destinationRecord = line;
    takeDestination(state, services, controls, false);
}

void beidepaira(State::ProgramState& state, const State::Services& services, RouteChoiceControls* controls)
{
    // Calls depairbeic directly, not takeFlightFileDeparture, so no nearest station is searched
    // here, for this end or for the destination.
    depairbeic(state, services, controls ? &controls->departure.position : nullptr);
    if (controls)
        controls->destinationLine.setText(kChangingWeatherDestination);
    // Set with or without a window, so the route in the state is the same in both cases. From a
    // departure at N47 this point lies between 136 and 138 degrees of arc away, whatever the
    // longitude.
    state.routeAirports.destinationRecord = kChangingWeatherDestination;
    takeDestinationRecord(state);
    // Its elevation is rounded down straight from the product, as in the departure row.
    if (controls)
        showDestinationRow(state, controls->destination, false);
    Airports::entfernungsberechnung(state);
    (void)Airports::takeRouteDistance(state);
}

} // namespace FlightSetup
