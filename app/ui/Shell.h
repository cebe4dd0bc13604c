#pragma once
// The program's windows and the shared state they work on. The shell opens its own
// windows (main window, settings dialogs, help, about, notices); the windows of the weather
// modes belong to other parts of the program and are plugged in as openers.
#include "state/HelpTopics.h"
#include "state/NoticePorts.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace App::Ui {

class Shell;
class MainWindow;
class ConfigurationDialog;
class AdvancedSettingsDialog;
class HelpViewer;
class AboutBox;

// Opens (or loads) one window of a weather mode, modeless, on the shell's state.
using WindowOpener = std::function<void(Shell&)>;

// The windows of the weather modes. A shell given no opener for one (as window tests that
// need no mode window make it) disables the buttons that need it, and nothing opens.
struct ModeWindows {
    WindowOpener sourceFileDialog;               // flight-file or report-file chooser, by realWeatherMode
    WindowOpener airportInformationWindow;       // created if needed, shown
    WindowOpener airportInformationWindowHidden; // loaded for changing weather, not shown
    WindowOpener changingWeatherRoute;           // route from the flight file's aircraft position
    WindowOpener liveWeatherWindow;
    WindowOpener worldWeatherWindow; // closes the main window as it loads
    WindowOpener flightPlanPicker;

    bool canChangeWeather() const
    {
        return airportInformationWindowHidden && changingWeatherRoute && liveWeatherWindow;
    }
};

class Shell {
public:
    Shell(State::ProgramState& state, const State::Services& services, ModeWindows modeWindows);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    State::ProgramState& state() { return m_state; }
    const State::Services& services() const { return m_services; }
    const ModeWindows& modeWindows() const { return m_modeWindows; }

    // Loads the main window, which runs the start-up, and shows it unless the start-up
    // sent the user to the flight-file chooser.
    MainWindow& startMainWindow();
    MainWindow* mainWindow() const; // null once closed
    void showMainWindow();
    void hideMainWindow();
    void closeMainWindow(); // unloads it; nothing when it is closed already

    // helpTopic := topic, then the help viewer; an open viewer only comes to the front.
    void openHelp(State::HelpTopic topic);
    void openBasicSettings();
    void openAdvancedSettings();
    void tormeltext(); // the about box

    State::ProgressNoticePort& progressNotice();
    State::WaitNoticePort& waitNotice();

    // The open instances, for the windows that look at each other and for tests.
    HelpViewer* helpViewer() const;

private:
    State::ProgramState& m_state;
    const State::Services& m_services;
    ModeWindows m_modeWindows;
    QPointer<MainWindow> m_mainWindow;
    QPointer<ConfigurationDialog> m_configuration;
    QPointer<AdvancedSettingsDialog> m_advanced;
    QPointer<HelpViewer> m_helpViewer;
    QPointer<AboutBox> m_about;
    std::unique_ptr<State::ProgressNoticePort> m_progressNotice;
    std::unique_ptr<State::WaitNoticePort> m_waitNotice;
};

} // namespace App::Ui
