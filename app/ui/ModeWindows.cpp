#include "ModeWindows.h"

namespace App::Ui {

// Each mode's window is plugged in here as it is built; a mode left out keeps its
// main-window button disabled.
ModeWindows programModeWindows()
{
    ModeWindows windows;
    return windows;
}

} // namespace App::Ui
