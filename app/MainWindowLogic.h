#pragma once
// The main window ("Form1") as the core sees it: the start-up and the handlers of its
// buttons. The window itself and the windows of the modes are reached through the port;
// a mode window that the shell has no opener for answers false and nothing opens.
#include <filesystem>
#include <string_view>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace App {

inline constexpr std::string_view kAirportDatabaseName = "airporta.tmd";
inline constexpr std::string_view kBackgroundPictureName = "tbg20002.jpg";
inline constexpr std::string_view kReportWorkFileName = "temp.rwx";
inline constexpr std::string_view kFlightFileTail = "\\pilots\\tormel.flt";

inline constexpr std::string_view kMissingFlightFileMessage =
    "You must have a file named TORMEL.FLT in your Flight Simulator's PILOTS folder! You may now create such a "
    "file....";
inline constexpr std::string_view kRealWeatherNeedsAirportsMessage =
    "With Real Weather you must have departure and destination airports! Please change configuration!";
inline constexpr std::string_view kEmergencyQuestion =
    "You should use this button, if you had errors in WEATHER.DLL before. All weather will be cleared. After this "
    "you can either start FS 2000 or try to create new weather with TORMEL and different weather settings. Well, do "
    "you really want to clear all weather?";
inline constexpr std::string_view kWeatherClearedMessage =
    "All weather has been cleared! Please select other settings if you still have errors with WEATHER.DLL in FS "
    "2000!";

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    virtual void centreMainWindow() = 0;
    virtual void hideMainWindow() = 0;
    virtual void closeMainWindow() = 0; // unload; the running handler goes on
    // The picture as the window's background; false when it cannot be read (kept plain).
    virtual bool loadBackgroundPicture(const std::filesystem::path& file) = 0;

    // Mode windows, each opened modeless; false when the shell has no opener for it.
    virtual bool openSourceFileDialog() = 0;         // in its flight-file mode
    virtual bool openAirportInformationWindow() = 0; // created if needed, shown
    // Changing weather: the airport information window loaded but not shown, the route
    // from the flight file's aircraft position prepared, then the live-weather window.
    virtual bool loadAirportInformationWindowHidden() = 0;
    virtual bool prepareChangingWeatherRoute() = 0;
    virtual bool openLiveWeatherWindow() = 0;
};

// Start-up, run as the main window loads: the settings, the flight-file test (a missing
// flight file shows its message and sends the user to the flight-file chooser, hiding the
// main window; with no chooser in the program the main window stays shown), the flags of
// the run, the background picture (skipped when missing). True when the main window
// stays shown.
bool startMainWindow(State::ProgramState& state, const State::Services& services, MainWindowPort& window);

// True when `simulatorFolder` + "\pilots\tormel.flt" can be opened for reading.
bool flightFileExists(const State::ProgramState& state, const State::Services& services);

// "&Create Weather ": reads the settings again and opens the airport information window
// unless the airport setting is "a". An unexpected failure is shown and ends the program.
void createWeather(State::ProgramState& state, const State::Services& services, MainWindowPort& window);

// "Create C&hanging Weather": closes the main window, forces and saves the airport
// setting "a" (the user's own kept in savedAirportSource), prepares the route and opens
// the live-weather window.
void createChangingWeather(State::ProgramState& state, const State::Services& services, MainWindowPort& window);

// "R&eal Weather": deletes the report work file, opens the airport information window
// with the settings in memory, and warns when the airport setting is "a".
void startRealWeather(State::ProgramState& state, const State::Services& services, MainWindowPort& window);

// "&Emergency": after Yes, deletes the weather file of the stored settings and says whether
// all weather is cleared (also when there was no weather file). The flight file stays.
void clearAllWeather(State::ProgramState& state, const State::Services& services);

// "&Exit": ends the program at once; nothing is saved.
void exitProgram(const State::Services& services);

} // namespace App
