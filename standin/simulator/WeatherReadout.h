#pragma once
// What the stand-in simulator's weather variables hold, as one line a person can read: the
// visibility, both cloud layers, a thunderstorm, the surface wind, temperature and pressure,
// taken back from the simulator's units. The demo prints it whenever it changes.
#include "standin/simulator/Simulator.h"

#include <string>
#include <string_view>

namespace Standin {

std::string weatherReadout(const Simulator& simulator, std::string_view windowClass);

} // namespace Standin
