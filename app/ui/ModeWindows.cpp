#include "ModeWindows.h"

#include "flightsetup/ui/AirportInformationWindow.h"

namespace App::Ui {

// Each mode's window is plugged in here as it is built; a mode left out keeps its
// main-window button disabled.
ModeWindows programModeWindows()
{
    ModeWindows windows;
    const auto airportWindow = FlightSetup::Ui::airportInformationWindowOpeners();
    windows.airportInformationWindow = airportWindow.show;
    windows.airportInformationWindowHidden = airportWindow.loadHidden;
    return windows;
}

} // namespace App::Ui
