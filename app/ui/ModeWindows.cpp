#include "ModeWindows.h"

#include "flightsetup/ui/AirportInformationWindow.h"

namespace App::Ui {

// Each mode's window is plugged in here as it is built; a mode left out keeps its
// main-window button disabled.
ModeWindows programModeWindows()
{
    ModeWindows windows;
    windows.airportInformationWindow = FlightSetup::Ui::airportInformationWindowOpener();
    return windows;
}

} // namespace App::Ui
