#pragma once
// The aircraft position read from the running simulator through the link library, split
// into hemisphere letters, degrees, minutes and seconds, and written as the departure's
// position texts: in a live run the aircraft is the departure of every distance and climate
// computation. The live update loop and the live weather regeneration call it.
#include "state/ProgramState.h"
#include "livelink/LinkApi.h"

namespace Live {

// Calls get_curr_lat, then get_curr_lon (degrees, north and east positive). The readers'
// failure values (1.0, 9992.0) are taken as positions; a value with more digits than the
// position text holds gives a longer text. LinkUnavailable passes up to the caller.
void readAircraftPosition(App::ProgramState& state, LinkApi& link);

} // namespace Live
