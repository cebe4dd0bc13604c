#pragma once
// "TORMEL 2000 (Version 1.1) - World Weather" ("Form24"): ten region buttons, and the
// user's own latitude and longitude box from four scroll bars and two pairs of check
// boxes. Every run adds its stations to the one weather file of the program run.
#include "app/ui/Shell.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace FlightSetup::Ui {

class WorldWeatherWindow final : public QWidget {
public:
    // Loading centres the window, ticks "North" and "East" and closes the main window.
    explicit WorldWeatherWindow(App::Ui::Shell& shell);

    void runRegion(std::size_t row); // Command2 .. Command11
    void createWeather();            // Command12, the user's box
    void ausmachen();                // disables "Create weather"
    void vorchecking();              // the check boxes from the letters of WorldRegion
    void chooseNorth();
    void chooseSouth();
    void chooseEast();
    void chooseWest();
    void showHelp();
    void exitTormel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum Bar : std::size_t { FromLatitude, ToLatitude, FromLongitude, ToLongitude };
    void barMoved(Bar bar);
    static void run(const std::function<void()>& handler);

    App::Ui::Shell& m_shell;
    std::array<QPushButton*, 10> m_regionButtons{};
    std::array<QLabel*, 10> m_regionLabels{};
    std::array<QScrollBar*, 4> m_bars{};
    std::array<QLineEdit*, 4> m_boxes{};
    QCheckBox* m_north = nullptr;    // Check1
    QCheckBox* m_south = nullptr;    // Check2
    QCheckBox* m_east = nullptr;     // Check5
    QCheckBox* m_west = nullptr;     // Check6
    QPushButton* m_create = nullptr; // Command12
    bool m_exiting = false;
};

// The main window's way into the one world-weather window of a shell.
App::Ui::WindowOpener worldWeatherWindowOpener();

} // namespace FlightSetup::Ui
