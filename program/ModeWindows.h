#pragma once
// The windows of the weather modes that this build of the program has, each wired to
// what it needs.
#include "app/ui/Shell.h"

namespace LiveLink {
class LinkApi;
}

namespace Program {

// The openers of every mode window. The live run reaches the simulator through `link`.
App::Ui::ModeWindows programModeWindows(LiveLink::LinkApi& link);

} // namespace Program
