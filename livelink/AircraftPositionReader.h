#pragma once
// The aircraft position read from the running simulator through the link library, split
// into hemisphere letters, degrees, minutes and seconds, and written as the departure's
// position texts: in a live run the aircraft is the departure of every distance and climate
// computation. The live update loop and the live weather regeneration call it.
#include "state/ProgramState.h"
#include "livelink/LinkApi.h"

namespace LiveLink {

// Calls get_curr_lat, then get_curr_lon (degrees, north and east positive). The value the
// library gives without a simulator (1.0) is taken as a position. A pair that lies off the
// globe (|latitude| above 90 or |longitude| above 180, such as the 9992.0 after twelve
// failed exchanges, or not a number) is no reading: the position stays as it was.
// LinkUnavailable passes up to the caller.
void readAircraftPosition(State::ProgramState& state, LinkApi& link);

} // namespace LiveLink
