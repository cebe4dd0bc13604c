#pragma once
// "TORMEL 2000 (Version 1.1) - Airport Information" ("Form3"): the drive, folder and file
// lists of the scenery and airport list files, the sorted airport list, the departure and
// destination rows with the distance between them, and "&OK", which starts the weather.
#include "app/ui/Shell.h"
#include "flightsetup/AirportWindowControls.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Platform {
class Printer;
}
namespace Platform::Ui {
class DriveListBox;
class FileListBox;
class FolderListBox;
class SortedListBox;
} // namespace Platform::Ui

namespace FlightSetup::Ui {

class AirportInformationWindow final : public QWidget {
public:
    // Creating the window lays it out for the airport setting and restores the scenery
    // drive and folder of the settings, without running their handlers or saving.
    AirportInformationWindow(App::Ui::Shell& shell, Platform::Printer& printer);
    ~AirportInformationWindow() override;

    // The operations of the window's controls, as the user's clicks run them.
    void changeSceneryDrive();
    void changeSceneryFolder();
    void printAirportList();
    void showAirportHelp();
    void chooseDeparture();
    void chooseDestination();
    void pickDestinationFromList();
    // The route of a changing-weather run into this window's rows (the window stays as it is).
    void prepareChangingWeatherRoute();
    void confirmAirports();
    void listAirportsByIcao();
    void listAirportsByName();
    void listAllSceneryAirports();
    void loadAirportFile();
    void saveAirportListFile();

private:
    struct Ports;

    void initAirportWindow();
    void run(void (AirportInformationWindow::*handler)());

    App::Ui::Shell& m_shell;
    Platform::Printer& m_printer;
    Platform::Ui::DriveListBox* m_drive = nullptr;   // Drive1
    Platform::Ui::FolderListBox* m_folder = nullptr; // Dir1
    Platform::Ui::FileListBox* m_files = nullptr;    // File1
    Platform::Ui::SortedListBox* m_list = nullptr;   // List1
    std::unique_ptr<Ports> m_ports;
};

// The main window's ways into the one airport information window of a shell.
struct AirportWindowOpeners {
    App::Ui::WindowOpener show;                 // created if needed and shown; an open one comes to the front as it is
    App::Ui::WindowOpener loadHidden;           // created if needed, not shown; an open one stays as it is
    App::Ui::WindowOpener changingWeatherRoute; // the changing-weather route, into the window when there
    std::function<AirportInformationWindow*()> current; // the open window, or null
};

// Printing on the default printer, or on `printer` (tests).
AirportWindowOpeners airportInformationWindowOpeners();
AirportWindowOpeners airportInformationWindowOpeners(std::shared_ptr<Platform::Printer> printer);

} // namespace FlightSetup::Ui
