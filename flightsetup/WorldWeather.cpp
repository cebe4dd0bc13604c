/*
 * Fills the region bounds of the program state, from a fixed preset or from the texts the user
 * set, and then starts the scan, which is handed that same state. Two helpers work without any
 * state: they keep a pair of scroll bars in order by answering where the other bar must go.
 */
#include "flightsetup/WorldWeather.h"

#include "flightsetup/RegionScan.h"
#include "state/ProgramState.h"
#include "state/Services.h"

#include <algorithm>

namespace FlightSetup {

void runRegionPreset(State::ProgramState& state, const State::Services& services, State::ProgressNoticePort& notice,
                     const RegionPreset& preset)
{
    State::WorldRegion& region = state.worldRegion;
    region.regionLatFrom = preset.latFrom;
    region.regionLatTo = preset.latTo;
    region.regionLonFrom = preset.lonFrom;
    region.regionLonTo = preset.lonTo;
    region.regionNorthSouth = preset.northSouth;
    region.regionEastWest = preset.eastWest;
    if (preset.secondPass != 0)
        region.regionSecondPass = preset.secondPass;
    region.progressShown = 0;
    generateRegionWeather(state, services, notice);
}

bool runUserBox(State::ProgramState& state, const State::Services& services, State::ProgressNoticePort& notice,
                const UserBox& box)
{
    State::WorldRegion& region = state.worldRegion;
    region.regionLatFrom = box.fromLatitude;
    region.regionLatTo = box.toLatitude;
    region.regionLonFrom = box.fromLongitude;
    region.regionLonTo = box.toLongitude;
    region.regionNorthSouth = box.north ? "N" : "S";
    region.regionEastWest = box.east ? "E" : "W";
    // With "10" and "40" and South ticked, regionLatFrom becomes "40" and regionLatTo "10".
    if (region.regionNorthSouth == "S") {
        region.regionLatFrom = box.toLatitude;
        region.regionLatTo = box.fromLatitude;
    }
    // The region is filled before this check, so a refused run still leaves the new bounds and
    // letters in the state.
    const bool complete = !box.fromLatitude.empty() && !box.toLatitude.empty() && !box.fromLongitude.empty() &&
                          !box.toLongitude.empty();
    if (!complete) {
        services.messages.show(kMissingBoundsMessage, kMissingBoundsTitle, Platform::MessageIcon::Exclamation);
        return false;
    }
    region.progressShown = 0;
    generateRegionWeather(state, services, notice);
    return true;
}

std::optional<int> toBarAfterFromMoved(int from, int to)
{
    // From 12 against To 10 gives 13; equal values leave the other bar alone.
    if (to < from)
        return from + 1;
    return std::nullopt;
}

std::optional<int> fromBarAfterToMoved(int to, int from)
{
    // Dragging "To" to 0 would put "From" at -1, below its bar's range.
    if (to < from)
        return std::max(0, to - 1);
    return std::nullopt;
}

} // namespace FlightSetup
