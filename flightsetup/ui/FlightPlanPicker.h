#pragma once
// "TORMEL 2000 (Version 1.1)" flight-plan picker ("Form13"): the drive, folder and file
// lists of the simulator's flight plans (*.pln), the chosen plan's path, and "Select
// highlighted flight plan", which makes weather at every waypoint of the plan.
#include "app/ui/Shell.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;

namespace Platform::Ui {
class DriveListBox;
class FileListBox;
class FolderListBox;
} // namespace Platform::Ui

namespace FlightSetup::Ui {

class FlightPlanPicker final : public QWidget {
public:
    // Loading opens the folder list at the simulator folder's "\pilots" and shows the hint.
    explicit FlightPlanPicker(App::Ui::Shell& shell);
    ~FlightPlanPicker() override;

    // The operations of the window's controls, as the user's clicks run them.
    void changeDrive();
    void changeFolder();
    void clickFile();
    void selectFlightPlan();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class PickerPort;
    void run(void (FlightPlanPicker::*handler)());

    App::Ui::Shell& m_shell;
    Platform::Ui::DriveListBox* m_drive = nullptr;   // Drive1
    Platform::Ui::FolderListBox* m_folder = nullptr; // Dir1
    Platform::Ui::FileListBox* m_files = nullptr;    // File1
    QLabel* m_hint = nullptr;                        // Label1
    QLineEdit* m_path = nullptr;                     // Text1
    bool m_closedByRun = false;
};

// The main window's way into the one picker of a shell.
App::Ui::WindowOpener flightPlanPickerOpener();

} // namespace FlightSetup::Ui
