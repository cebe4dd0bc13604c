#pragma once
// Weather along a flight plan of the simulator ("*.pln"): the waypoint lines of the plan,
// the airport record of each waypoint, and the run that gives every waypoint its station
// and a weather record.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace State {
struct ProgramState;
struct Services;
class ProgressNoticePort;
} // namespace State

namespace FlightSetup {

// A waypoint line begins with exactly these nine characters (case as written).
inline constexpr std::string_view kWaypointLineStart = "waypoint.";
inline constexpr const char* kPlanFilePattern = "*.pln";
inline constexpr const char* kPickerHint = "Select FS 2000 flight plan!";

// The fields of one waypoint line, found by position:
//   waypoint.0=KSEA, A, N47* 26.98', W122* 18.52', +000433.00,
// after the second comma a blank, the latitude letter and two characters of degrees; the
// whole minutes are the two characters before the next point; after the next comma a
// blank, the longitude letter and three characters of degrees, the minutes again before
// the next point; the altitude is the six characters before the point after that (a sign
// in front of them is not read). Each piece is read as the number at its start.
struct WaypointFields {
    char latitudeLetter = 'N';  // 'N' or 'S'
    int latitudeDegrees = 0;    // 0 to 99
    int latitudeMinutes = 0;    // whole minutes, 0 to 99
    char longitudeLetter = 'E'; // 'E' or 'W'
    int longitudeDegrees = 0;   // 0 to 999
    int longitudeMinutes = 0;   // whole minutes, 0 to 99
    double altitudeFeet = 0.0;

    friend bool operator==(const WaypointFields&, const WaypointFields&) = default;
};

// The fields of a waypoint line. Nothing for any other line, and for a waypoint line that
// lacks one of its commas or points, is too short for a piece, has a hemisphere letter
// other than N/S and E/W, or gives negative degrees or minutes: such a line cannot be
// placed and is skipped.
std::optional<WaypointFields> readWaypointLine(std::string_view line);

// Every waypoint of a plan file's text, in file order, without a limit on their number.
// Lines end at CR LF, a lone CR or a lone LF.
std::vector<WaypointFields> readFlightPlanWaypoints(std::string_view fileText);

// Whole metres of the waypoint's altitude: feet / 3.28, rounded down.
int waypointElevationMetres(double altitudeFeet);

// The waypoint's position texts, "N472600" and "W1221800" (seconds always 00).
std::string waypointLatitudeText(const WaypointFields& waypoint);
std::string waypointLongitudeText(const WaypointFields& waypoint);

// The waypoint's airport record: "VOID,N472600,W1221800,132,,".
std::string waypointRecord(const WaypointFields& waypoint);

// What the plan run needs of the picker and the main window.
class FlightPlanPickerPort {
public:
    virtual ~FlightPlanPickerPort() = default;
    virtual void closeMainWindow() = 0;       // nothing when it is closed already
    virtual std::string planText() const = 0; // the plan's path as the text box Text1 shows it
    virtual void closePicker() = 0;
};

enum class PlanRun {
    NothingChosen, // the text box was empty: only the main window has closed
    Refused,       // the plan or the station list could not be read; a message said so and the picker stays
    Finished,      // the picker has closed and the closing notice is shown
};

// "Select highlighted flight plan": closes the main window, sets weatherRecordCount 0 and
// waypointCounter 1; with an empty text box that is all. Otherwise reads the plan named by
// the text box (flightPlanFile becomes that path) and the station list, and refuses with a
// message, the picker open, when either cannot be read. Then closes the picker and, for
// every waypoint in file order, takes its letters into regionNorthSouth/regionEastWest, its
// record into the departure fields, finds its nearest station (destinationStationIndex),
// counts it in waypointCounter and has generateWaypointWeather write its weather. A plan
// without waypoints leaves the weather file alone. A writer that fails ends the waypoints
// after its message. At the end the progress notice becomes the closing notice, whose "&OK"
// ends the program. The size guard of the weather file ends the program
// (Platform::ProgramEnded passes up).
PlanRun createWeatherFromFlightPlan(State::ProgramState& state, const State::Services& services,
                                    FlightPlanPickerPort& picker, State::ProgressNoticePort& notice);

// The message when the plan named in the text box cannot be read.
std::string unreadablePlanMessage(const std::string& path);

} // namespace FlightSetup
