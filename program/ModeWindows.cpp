#include "program/ModeWindows.h"

#include "flightsetup/ui/AirportInformationWindow.h"
#include "flightsetup/ui/FlightPlanPicker.h"
#include "flightsetup/ui/WorldWeatherWindow.h"
#include "live/ui/LiveWeatherWindow.h"
#include "livelink/LinkApi.h"
#include "platform/qt/QtPrinter.h"
#include "realweather/ui/RealWeatherRoad.h"

namespace Program {

// The window of every weather mode, each as the opener through which the shell opens it.
App::Ui::ModeWindows programModeWindows(LiveLink::LinkApi& link)
{
    App::Ui::ModeWindows windows;
    const auto airportWindow = FlightSetup::Ui::airportInformationWindowOpeners();
    windows.airportInformationWindow = airportWindow.show;
    windows.airportInformationWindowHidden = airportWindow.loadHidden;
    windows.worldWeatherWindow = FlightSetup::Ui::worldWeatherWindowOpener();
    windows.flightPlanPicker = FlightSetup::Ui::flightPlanPickerOpener();
    // The flight-file chooser of the start-up and the report-file chooser of the real-weather
    // road are one dialog, whose mode follows realWeatherMode.
    windows.sourceFileDialog = RealWeather::Ui::sourceFileDialogOpener(
        std::make_shared<RealWeather::Ui::RealWeatherRoad>(std::make_shared<Platform::Ui::QtPrinter>()));
    windows.changingWeatherRoute = airportWindow.changingWeatherRoute;
    windows.liveWeatherWindow = Live::Ui::liveWeatherWindowOpener(link);
    return windows;
}

} // namespace Program
