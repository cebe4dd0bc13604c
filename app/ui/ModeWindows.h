#pragma once
// The windows of the weather modes that this build of the program has.
#include "app/ui/Shell.h"

namespace App::Ui {

ModeWindows programModeWindows();

} // namespace App::Ui
