/*
 * Checks that the chosen airports are complete, then settles which kind of weather run follows.
 * The checks come before the save and the stored names, so a refusal leaves both the state and the
 * settings file as they were. The road is only returned: the caller acts on it, and for random
 * weather runRandomWeatherWriters is a separate call that passes one writer through both stages.
 */
#include "flightsetup/ConfirmAirports.h"

#include "state/ProgramState.h"
#include "state/Services.h"
#include "state/SettingsFile.h"
#include "weather/RandomWeatherRun.h"

namespace FlightSetup {

namespace {

ConfirmedRoad refuse(const State::Services& services, const char* message)
{
    services.messages.show(message, "", Platform::MessageIcon::Exclamation);
    return ConfirmedRoad::Refused;
}

} // namespace

ConfirmedRoad confirmAirports(State::ProgramState& state, const State::Services& services,
                              const Airports::TextFieldPort& departureField,
                              const Airports::TextFieldPort& destinationField)
{
    const std::string& setting = state.settings.airportSourceSetting;
    // The departure is tested first, so with "b" and both fields empty only the departure message
    // appears. The test is for an empty text; a single space passes.
    if (setting == "b" && departureField.text().empty())
        return refuse(services, kNeedDepartureMessage);
    if ((setting == "b" || setting == "c") && destinationField.text().empty())
        return refuse(services, kNeedDestinationMessage);

    State::writeSettingsFile(state, services);
    state.routeAirports.departureNameTyped = departureField.text();
    state.routeAirports.destinationNameTyped = destinationField.text();
    // Only the value 1 leads to real weather; every other value takes the random road.
    return state.runState.realWeatherMode == 1 ? ConfirmedRoad::RealWeather : ConfirmedRoad::RandomWeather;
}

void runRandomWeatherWriters(State::ProgramState& state, const State::Services& services,
                             State::ProgressNoticePort& progressNotice)
{
    // A writer that stops has shown its message; the next one would only add to a broken file.
    // The last writer's own stop needs nothing more from here.
    Weather::WeatherFileWriter writer(state, services);
    if (Weather::writeRandomWeather(state, services, writer, progressNotice))
        static_cast<void>(Weather::appendRandomWeatherAreas(state, services, writer, progressNotice));
}

} // namespace FlightSetup
