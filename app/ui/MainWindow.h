#pragma once
// "TORMEL 2000 (Version 1.1)", the program's first window ("Form1"): the buttons of the five
// weather modes, the two settings dialogs, help, the emergency button and exit.
#include "app/MainWindowLogic.h"

#include <QMainWindow>

namespace App::Ui {

class Shell;

class MainWindow final : public QMainWindow, private App::MainWindowPort {
public:
    explicit MainWindow(Shell& shell);

    // The start-up, run once as the window is loaded; true when the window is to be shown.
    bool load();
    // Closes the window for good (a mode takes over); the running handler goes on.
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void run(void (MainWindow::*handler)());
    void createWeatherClicked();
    void createWorldWeatherClicked();
    void createFlightPlanWeatherClicked();
    void createChangingWeatherClicked();
    void startRealWeatherClicked();
    void clearAllWeatherClicked();
    void exitClicked();

    // App::MainWindowPort
    void centreMainWindow() override;
    void hideMainWindow() override;
    void closeMainWindow() override;
    bool loadBackgroundPicture(const std::filesystem::path& file) override;
    bool openSourceFileDialog() override;
    bool openAirportInformationWindow() override;
    bool loadAirportInformationWindowHidden() override;
    bool prepareChangingWeatherRoute() override;
    bool openLiveWeatherWindow() override;

    bool openMode(const std::function<void(Shell&)>& opener);

    Shell& m_shell;
    bool m_unloading = false;
};

} // namespace App::Ui
