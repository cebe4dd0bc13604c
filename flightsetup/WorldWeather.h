#pragma once
// The world-weather window's choices: the ten regions with their boxes, the user's own box
// from the four display boxes, and the coupling of its "From" and "To" scroll bars.
#include <array>
#include <optional>
#include <string>

namespace State {
struct ProgramState;
struct Services;
class ProgressNoticePort;
} // namespace State

namespace FlightSetup {

// One region button: its label and its box in WorldRegion's sense (southern boxes give the
// larger number of degrees south first). secondPass 1 or 2 asks for the second box of
// "Europe" or "Africa - Northern part"; 0 leaves regionSecondPass as it is.
struct RegionPreset {
    const char* label;
    int latFrom;
    int latTo;
    const char* northSouth;
    int lonFrom;
    int lonTo;
    const char* eastWest;
    int secondPass;
};

// From the top row to the bottom; row i belongs to Command(i + 2) and Label(i + 2).
inline constexpr std::array<RegionPreset, 10> kRegionPresets = {{
    {"Europe", 35, 70, "N", 0, 40, "E", 1},
    {"North America - Eastern part", 23, 89, "N", 23, 100, "W", 0},
    {"North America - Western part", 23, 89, "N", 100, 179, "W", 0},
    {"Central and South America - Northern part", 0, 23, "N", 30, 179, "W", 0},
    {"South America - Southern part", 66, 0, "S", 30, 179, "W", 0},
    {"Africa - Northern part", 0, 35, "N", 0, 60, "E", 2},
    {"Africa - Southern part", 66, 0, "S", 0, 97, "E", 0},
    {"Asia - Western part", 0, 80, "N", 40, 90, "E", 0},
    {"Asia - Eastern part", 0, 80, "N", 90, 179, "E", 0},
    {"Australia / New Zealand", 60, 0, "S", 98, 179, "E", 0},
}};

inline constexpr const char* kMissingBoundsMessage =
    "You must have values for north and south latitudes and for east and west longitudes!";
inline constexpr const char* kMissingBoundsTitle = "ATTENTION!";

// A region button's run: the region's box and letters into WorldRegion (and its second
// pass), progressShown 0, then the scan.
void runRegionPreset(State::ProgramState& state, const State::Services& services, State::ProgressNoticePort& notice,
                     const RegionPreset& preset);

// The user's box as the window shows it: the texts of the four display boxes (empty until
// their bar first moved) and the ticked boxes of the two pairs.
struct UserBox {
    std::string fromLatitude;
    std::string toLatitude;
    std::string fromLongitude;
    std::string toLongitude;
    bool north = true; // "North" ticked, else "South"
    bool east = true;  // "East" ticked, else "West"
};

// "Create weather": the four texts and the letters into WorldRegion, the latitude texts
// exchanged for "S" so the southern edge comes first. An empty bound gives the message
// "You must have values ..." (exclamation, title "ATTENTION!") and no scan: false.
// Otherwise progressShown 0 and the scan: true.
bool runUserBox(State::ProgramState& state, const State::Services& services, State::ProgressNoticePort& notice,
                const UserBox& box);

// The scroll-bar rules: after a "From" bar moved to `from`, the value its "To" bar must
// take when it stands below it (from + 1); after a "To" bar moved to `to`, the value its
// "From" bar must take when it stands above it (to - 1, never below 0). Nothing when the
// other bar may stay.
std::optional<int> toBarAfterFromMoved(int from, int to);
std::optional<int> fromBarAfterToMoved(int to, int from);

} // namespace FlightSetup
