/*
 * Shows a window for picking a flight plan and starts the weather run from it. A click in the file
 * list writes the chosen file both into the program state and into the text box, and the button
 * then starts the run with a port through which the run can read that box and close the windows.
 * Closing the picker can end the whole program, so a flag tells a close made by the run from one
 * made by the user.
 */
#include "flightsetup/ui/FlightPlanPicker.h"

#include "airports/AirportLists.h"
#include "app/MainWindowLogic.h"
#include "app/ui/MainWindow.h"
#include "flightsetup/FlightPlan.h"
#include "platform/qt/ControlTable.h"
#include "platform/qt/FileBrowserLists.h"
#include "platform/qt/QtAppExit.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowSupport.h"
#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace FlightSetup::Ui {

namespace {

using Platform::Ui::fromAnsi;
using Platform::Ui::control;
using Platform::Ui::ControlKind;

// The picker's controls, in twips; its drive, folder and file lists are its own.
constexpr Platform::Ui::ControlRow kControls[] = {
    {"Drive1", ControlKind::Made, "", 120, 120, 2655, 315},
    {"Dir1", ControlKind::Made, "", 120, 540, 2655, 3090},
    {"File1", ControlKind::Made, "", 2880, 120, 2715, 3510},
    {"Label1", ControlKind::Label, "Select FS 2000 flight plan!", 120, 3720, 5475, 315},
    {"Text1", ControlKind::TextBox, "", 120, 4140, 5475, 315},
    {"Command1", ControlKind::PushButton, "Select highlighted flight plan", 1200, 4680, 3315, 615},
};
using Platform::Ui::toAnsi;
using Platform::Ui::twips;

constexpr const char* kDriveNotReadyMessage = "Drive is not ready! Please insert disk!";

} // namespace

class FlightPlanPicker::PickerPort final : public FlightPlanPickerPort {
public:
    explicit PickerPort(FlightPlanPicker& picker) : m_picker(picker) {}
    void closeMainWindow() override { m_picker.m_shell.closeMainWindow(); }
    std::string planText() const override { return toAnsi(m_picker.m_path->text()); }
    void closePicker() override
    {
        // Set before close(), because close() calls closeEvent at once and that reads the flag. In
        // the other order the picker would look as if the user had closed it, and the program
        // could end in the middle of the run.
        m_picker.m_closedByRun = true;
        m_picker.close();
    }

private:
    FlightPlanPicker& m_picker;
};

FlightPlanPicker::FlightPlanPicker(App::Ui::Shell& shell) : m_shell(shell)
{
    setObjectName("Form13");
    setWindowTitle(fromAnsi(State::kProgramTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(Platform::Ui::sansSerif(8.25, true));
    setFixedSize(twips(5730), twips(5640));

    Platform::Ui::buildControls(*this, kControls, [this](std::string_view name) -> QWidget* {
        if (name == "Drive1")
            return m_drive = new Platform::Ui::DriveListBox(this);
        if (name == "Dir1")
            return m_folder = new Platform::Ui::FolderListBox(this);
        return m_files = new Platform::Ui::FileListBox(this);
    });
    m_hint = control<QLabel>(*this, "Label1");
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setFont(Platform::Ui::sansSerif(9.75, true));
    Platform::Ui::setTextColour(*m_hint, Platform::Ui::bgrColour(0x000000FF));
    m_path = control<QLineEdit>(*this, "Text1");
    auto* select = control<QPushButton>(*this, "Command1");
    select->setFont(Platform::Ui::sansSerif(9.75, true));

    connect(select, &QPushButton::clicked, this, [this] { run(&FlightPlanPicker::selectFlightPlan); });
    m_drive->setOnChanged([this] { run(&FlightPlanPicker::changeDrive); });
    m_folder->setOnChanged([this] { run(&FlightPlanPicker::changeFolder); });
    m_files->setOnClicked([this] { run(&FlightPlanPicker::clickFile); });
    m_files->setPattern(Platform::Ui::fromAnsi(kPlanFilePattern));

    // The plans lie in the simulator's pilots folder; without it the list starts in the
    // program folder.
    Platform::Ui::centreOnScreen(*this);
    const State::Services& services = m_shell.services();
    const QString pilots = Platform::Ui::qtPath(
        services.resolve(m_shell.state().settings.simulatorFolder + "\\pilots"));
    if (!m_folder->setPath(pilots))
        m_folder->setPath(Platform::Ui::qtPath(services.programFolder.path()));
    // Taken from the folder list, not from pilots, so the drive fits whichever of the two folders
    // was accepted.
    m_drive->setDrive(Platform::Ui::DriveListBox::driveOf(m_folder->path()));
    changeFolder();
    // changeFolder has just hidden the hint, so it is shown again here; the user's first choice in
    // one of the lists takes it away.
    m_hint->setVisible(true);
}

FlightPlanPicker::~FlightPlanPicker() = default;

void FlightPlanPicker::run(void (FlightPlanPicker::*handler)())
{
    Platform::Ui::runHandler([&] { (this->*handler)(); });
}

void FlightPlanPicker::changeDrive()
{
    const QString drive = m_drive->drive();
    if (Platform::Ui::DriveListBox::isReady(drive) && m_folder->setPath(drive)) {
        changeFolder();
    } else {
        m_shell.services().messages.show(kDriveNotReadyMessage, "", Platform::MessageIcon::Critical);
        // The new drive was not accepted, so the drive list goes back to the drive of the folder
        // list's path and the two agree again.
        m_drive->setDrive(Platform::Ui::DriveListBox::driveOf(m_folder->path()));
    }
    m_hint->setVisible(false);
}

void FlightPlanPicker::changeFolder()
{
    m_files->setFolder(m_folder->path());
    m_hint->setVisible(false);
}

void FlightPlanPicker::clickFile()
{
    std::string& plan = m_shell.state().fileSelection.flightPlanFile;
    // plan is a reference into the program state, so the choice is stored there at once, before
    // the button is pressed.
    plan = Airports::fileLabelFor(toAnsi(m_files->folder()), m_files->clickedFileName());
    m_path->setText(fromAnsi(plan));
    m_hint->setVisible(false);
}

void FlightPlanPicker::selectFlightPlan()
{
    App::Ui::Shell& shell = m_shell;
    // The port refers to this window and lives only for the length of the call.
    PickerPort port(*this);
    // The window may be gone once the run has closed it; only the shell is used after.
    createWeatherFromFlightPlan(shell.state(), shell.services(), port, shell.progressNotice());
}

void FlightPlanPicker::closeEvent(QCloseEvent* event)
{
    // Closed by the user after the main window went: nothing of the program would be left
    // on the screen, so the program ends as the main window's "&Exit" ends it.
    const App::Ui::MainWindow* main = m_shell.mainWindow();
    const bool mainWindowGone = main == nullptr || !main->isVisible();
    // Three cases let the window close without ending the program: the run closed it, the main
    // window is still on the screen, or an exit is already asked for and must not be started
    // again. A main window that exists but is hidden counts as gone.
    if (!m_closedByRun && mainWindowGone && !m_shell.services().appExit.quitRequested())
        App::exitProgram(m_shell.services());
    QWidget::closeEvent(event);
}

App::Ui::WindowOpener flightPlanPickerOpener()
{
    // Copies of the opener share this pointer and so agree on whether a picker is open. It turns
    // null when the picker is deleted, and the next call makes a new one.
    auto window = std::make_shared<QPointer<FlightPlanPicker>>();
    return [window](App::Ui::Shell& shell) {
        Platform::Ui::openOnce(*window, [&] { return new FlightPlanPicker(shell); });
    };
}

} // namespace FlightSetup::Ui
