/*
 * Runs the main window's start-up and its button commands without touching a GUI class: windows
 * are reached through `MainWindowPort`, while messages, paths and the end of the program go
 * through `Services`. The commands share `ProgramState`, where they set mode flags and clear
 * counters before they open the window of the mode. `startMainWindow` has to run first, because it
 * fills the settings. `startRealWeather` then uses them as they stand in memory, while
 * `createWeather`, `createChangingWeather` and `clearAllWeather` read the file again.
 */
#include "MainWindowLogic.h"

#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/SettingsFile.h"
#include "state/Services.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <exception>
#include <fstream>
#include <string>

namespace App {

namespace {

const std::string kTitle(State::kProgramTitle);

void showExclamation(const State::Services& services, std::string_view text, const std::string& title = {})
{
    services.messages.show(std::string(text), title, Platform::MessageIcon::Exclamation);
}

// `u8string` gives UTF-8 whatever the platform's narrow encoding is; the bytes are copied into a
// plain string because the conversion to the Windows code page for messages starts from one.
std::string displayPath(const std::filesystem::path& path)
{
    const std::u8string u8 = path.u8string();
    return Platform::utf8ToAnsi(std::string(u8.begin(), u8.end()));
}

} // namespace

bool flightFileExists(const State::ProgramState& state, const State::Services& services)
{
    // The tail brings its own leading backslash: "C:\FS" becomes "C:\FS\pilots\tormel.flt".
    const auto file = services.resolve(state.settings.simulatorFolder + std::string(kFlightFileTail));
    if (!Platform::isRegularFile(file))
        return false;
    std::ifstream in(file, std::ios::binary);
    return in.is_open();
}

bool startMainWindow(State::ProgramState& state, const State::Services& services, MainWindowPort& window)
{
    window.centreMainWindow();
    state.fileSelection.airportDatabaseName = std::string(kAirportDatabaseName);
    // Must precede the flight-file test, which builds its path from `simulatorFolder`.
    State::readSettingsFile(state, services);

    // Turns false only when a chooser really opened; otherwise hiding the main window would leave
    // the user with no window at all.
    bool shown = true;
    if (!flightFileExists(state, services)) {
        services.messages.show(std::string(kMissingFlightFileMessage), kTitle, Platform::MessageIcon::Exclamation);
        // The chooser shows the main window again with its OK or Cancel.
        if (window.openSourceFileDialog()) {
            window.hideMainWindow();
            shown = false;
        }
    }

    state.runState.simulatorGeneration = 2;
    State::readSettingsFile(state, services);
    state.runState.changingWeatherActive = 0;
    state.runState.storeForChangingWeather = 0;
    window.loadBackgroundPicture(services.programFile(kBackgroundPictureName));
    return shown;
}

void createWeather(State::ProgramState& state, const State::Services& services, MainWindowPort& window)
{
    state.runState.realWeatherMode = 0;
    state.decodedReport.airportsSelected = 0;
    state.runState.initialCloudsSent = 0;
    try {
        State::readSettingsFile(state, services);
        if (state.settings.airportSourceSetting != "a")
            window.openAirportInformationWindow();
    } catch (const Platform::ProgramEnded&) {
        // This handler has to stand before the one for `std::exception`, so that an intended end
        // of the program passes through and is not reported as an unexpected error.
        throw;
    } catch (const std::exception& e) {
        showExclamation(services,
                        "TORMEL ran into an unexpected error (" + std::string(e.what()) +
                            ") and will end now. Your settings file and weather files were left as they were.");
        services.appExit.endNow();
    }
}

void createChangingWeather(State::ProgramState& state, const State::Services& services, MainWindowPort& window)
{
    window.closeMainWindow();
    state.runState.changingWeatherMode = 1;
    state.runState.changingWeatherRun = 1;
    State::readSettingsFile(state, services);
    // The order matters: the reading above brings in the user's own letter, which is kept here
    // before "a" replaces it in memory and in the file. With "c" in the file, `savedAirportSource`
    // becomes "c" and the file then holds "a". Reading after the override would undo it.
    state.runState.savedAirportSource = state.settings.airportSourceSetting;
    state.settings.airportSourceSetting = "a";
    State::writeSettingsFile(state, services);
    window.loadAirportInformationWindowHidden();
    window.prepareChangingWeatherRoute();
    window.openLiveWeatherWindow();
}

void startRealWeather(State::ProgramState& state, const State::Services& services, MainWindowPort& window)
{
    const auto workFile = services.programFile(kReportWorkFileName);
    // A failed delete only warns; real weather starts all the same.
    if (!Platform::removeFileIfExists(workFile))
        showExclamation(services, "The report work file " + displayPath(workFile) +
                                      " could not be deleted. Real weather may show reports of an earlier import.");
    state.runState.realWeatherMode = 1;
    // Cleared before the window opens, so that it does not start with the counts of an earlier
    // import.
    state.decodedReport.airportsSelected = 0;
    state.decodedReport.firstAirportWritten = 0;
    state.decodedReport.reportsLoaded = 0;
    window.openAirportInformationWindow();
    if (state.settings.airportSourceSetting == "a")
        showExclamation(services, kRealWeatherNeedsAirportsMessage);
}

void clearAllWeather(State::ProgramState& state, const State::Services& services)
{
    const auto answer = services.messages.show(std::string(kEmergencyQuestion), kTitle, Platform::MessageIcon::None,
                                               Platform::MessageButtons::YesNo);
    if (answer != Platform::MessageAnswer::Yes)
        return;
    State::readSettingsFile(state, services);

    // Starts true so that an empty weather path counts as cleared. The failure message below can
    // therefore appear only after `file` has been set.
    bool cleared = true;
    std::filesystem::path file;
    if (!state.settings.weatherFilePath.empty()) {
        file = services.resolve(state.settings.weatherFilePath);
        // A folder is never a weather file: it is left alone, and the weather is not cleared.
        cleared = Platform::removeFileOrLink(file);
    }
    if (cleared)
        showExclamation(services, kWeatherClearedMessage);
    else
        showExclamation(services, "The weather file " + displayPath(file) +
                                      " could not be deleted, so the weather has not been cleared! Close Flight "
                                      "Simulator and any program that may use the file, then try again.");
}

void exitProgram(const State::Services& services)
{
    services.appExit.quit();
}

} // namespace App
