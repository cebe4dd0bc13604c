/*
 * Lets the user choose either a simulator flight file or a weather report file with one set of
 * controls, in a mode that is read once at load. A change of drive leads to the folder list, the
 * folder to the file list, and a click on a file to the core, which answers through the setters
 * below. OK asks the core for an outcome, and that decides which window follows.
 */
#include "realweather/ui/SourceFileDialog.h"

#include "state/HelpTopics.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "platform/qt/FileBrowserLists.h"
#include "platform/qt/ControlTable.h"
#include "platform/qt/QtAppExit.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowSupport.h"
#include "realweather/ReportImport.h"
#include "realweather/ui/RealWeatherRoad.h"
#include "realweather/ui/ReportPickerDialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

namespace RealWeather::Ui {

namespace {

using Platform::Ui::fromAnsi;
using Platform::Ui::toAnsi;
using Platform::Ui::twips;

using Platform::Ui::ControlKind;
using Platform::Ui::control;
constexpr auto L = ControlKind::Label;
constexpr auto B = ControlKind::Button;

// The dialog's controls, in twips; its drive, folder and file lists are its own.
constexpr Platform::Ui::ControlRow kControls[] = {
    {"Label1", L, "", 3480, 0, 4095, 375},
    {"Text1", ControlKind::TextBox, "", 3720, 360, 3015, 375},
    {"Drive2", ControlKind::Made, "", 240, 240, 2775, 315},
    {"Dir2", ControlKind::Made, "", 240, 600, 2775, 1605},
    {"File2", ControlKind::Made, "", 240, 2520, 2775, 2205},
    {"Label2", L, "", 3480, 960, 3615, 1695},
    {"Label3", L, "", 3360, 1920, 3015, 615},
    {"Label4", L, "", 3600, 2520, 3135, 495},
    {"Label5", L, "", 3360, 2880, 3735, 855},
    {"Command1", B, "&OK", 5160, 4320, 975, 615},
    {"Command2", B, "&Cancel", 3600, 4320, 975, 615},
    {"Command3", B, "?", 6600, 4440, 375, 375},
};

QLabel* wrapped(QLabel* label)
{
    label->setWordWrap(true);
    // Labels centre their text vertically by default; anchoring it at the top keeps the first line
    // in place however many lines the text wraps to.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Maps the core's label to the object name in the control table. Label4 has no enumerator, so the
// core cannot write to it. The final return serves a value outside the enumeration.
const char* labelName(SourceLabel which)
{
    switch (which) {
    case SourceLabel::Label1:
        return "Label1";
    case SourceLabel::Label2:
        return "Label2";
    case SourceLabel::Label3:
        return "Label3";
    case SourceLabel::Label5:
        return "Label5";
    }
    return "Label1";
}

} // namespace

SourceFileDialog::SourceFileDialog(App::Ui::Shell& shell, RealWeatherRoad& road) : m_shell(shell), m_road(road)
{
    setObjectName("Form7");
    resize(twips(7335), twips(5100));
    const QFont bold = Platform::Ui::sansSerif(8.25, true);

    Platform::Ui::buildControls(*this, kControls, [this](std::string_view name) -> QWidget* {
        if (name == "Drive2")
            return m_drive = new Platform::Ui::DriveListBox(this);
        if (name == "Dir2")
            return m_folder = new Platform::Ui::FolderListBox(this);
        // Reached for File2, the last of the three Made rows; a fourth would need a test of its
        // own.
        return m_files = new Platform::Ui::FileListBox(this);
    });
    m_fileText = control<QLineEdit>(*this, "Text1");
    for (const char* name : {"Label2", "Label3", "Label5"})
        wrapped(control<QLabel>(*this, name));
    auto* label2 = control<QLabel>(*this, "Label2");
    Platform::Ui::setTextColour(*label2, Qt::red);
    m_ok = control<QPushButton>(*this, "Command1");
    auto* cancelButton = control<QPushButton>(*this, "Command2");
    auto* help = control<QPushButton>(*this, "Command3");
    for (QWidget* widget : std::initializer_list<QWidget*>{control<QLabel>(*this, "Label1"), label2,
                                                           control<QLabel>(*this, "Label5"), m_ok, cancelButton})
        widget->setFont(bold);

    connect(m_ok, &QPushButton::clicked, this, [this] { run(&SourceFileDialog::confirm); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { run(&SourceFileDialog::cancel); });
    connect(help, &QPushButton::clicked, this, [this] { run(&SourceFileDialog::showHelp); });
    m_drive->setOnChanged([this] { run(&SourceFileDialog::changeDrive); });
    m_folder->setOnChanged([this] { run(&SourceFileDialog::changeFolder); });
    m_files->setOnClicked([this] { run(&SourceFileDialog::clickFile); });

    // The load: the mode, the lists in the program's folder, the texts of the mode.
    State::ProgramState& state = m_shell.state();
    // Kept as a copy, so help and closing follow the mode the dialog was loaded in, even if the
    // program state changes while it is open.
    m_flightFileMode = isFlightFileMode(state);
    Platform::Ui::centreOnScreen(*this);
    const QString programFolder = Platform::Ui::qtPath(m_shell.services().programFolder.path());
    // The order matters: the file list takes its folder from the folder list, which must already
    // stand in the program's folder.
    m_drive->setDrive(Platform::Ui::DriveListBox::driveOf(programFolder));
    m_folder->setPath(programFolder);
    m_files->setFolder(m_folder->path());
    // Comes last because it sets texts, file pattern and the OK button through controls created
    // above.
    initSourceFileDialog(state, *this);
}

SourceFileDialog::~SourceFileDialog() = default;

void SourceFileDialog::run(void (SourceFileDialog::*handler)())
{
    Platform::Ui::runHandler([&] { (this->*handler)(); });
}

void SourceFileDialog::changeDrive()
{
    const QString drive = m_drive->drive();
    // A drive that is not ready, or whose folder cannot be set, leaves the folder and file lists
    // as they were.
    if (Platform::Ui::DriveListBox::isReady(drive) && m_folder->setPath(drive))
        changeFolder();
}

void SourceFileDialog::changeFolder()
{
    // The file list moves first, because folderShown() reads the folder from it; the other way
    // round, detection would examine the previous folder.
    m_files->setFolder(m_folder->path());
    detectSimulatorFolder(m_shell.state(), m_shell.services(), folderShown());
}

void SourceFileDialog::clickFile()
{
    const std::string name = m_files->clickedFileName();
    // A click that names no file leaves the choice and the OK button unchanged.
    if (!name.empty())
        classifyReportFile(m_shell.state(), m_shell.services(), *this, name);
}

void SourceFileDialog::confirm()
{
    // Shell and road are held locally because some outcomes close or replace this dialog while the
    // handler is still running.
    App::Ui::Shell& shell = m_shell;
    RealWeatherRoad& road = m_road;
    switch (confirmSourceFile(shell.state(), shell.services(), *this)) {
    case SourceFileConfirmed::Stay:
        return;
    case SourceFileConfirmed::FlightFileInPlace:
        // The main window is up before the dialog goes. In this mode closeEvent asks for it once
        // more.
        shell.showMainWindow();
        close();
        return;
    case SourceFileConfirmed::StartAgain:
        // The road hides this dialog and defers its deletion, so returning from here is still
        // valid.
        road.reopenSourceFileDialog(shell);
        return;
    case SourceFileConfirmed::ImportReports: {
        // The picker is loaded unshown so that the import can fill its list. It appears only when
        // the import succeeds, and this dialog closes after that.
        ReportPickerDialog& picker = road.loadPicker(shell);
        if (!importRealWeatherReports(shell.state(), shell.services(), picker.reportList())) {
            picker.close(); // the dialog stays for another file
            return;
        }
        picker.show();
        picker.raise();
        close();
        return;
    }
    }
}

void SourceFileDialog::cancel()
{
    close();
}

void SourceFileDialog::showHelp()
{
    m_shell.openHelp(m_flightFileMode ? State::HelpTopic::FlightFileChooser : State::HelpTopic::ReportFileChooser);
}

// Reopening hides the old dialog instead of closing it, so it does not pass through here and the
// main window is not brought back between two dialogs.
void SourceFileDialog::closeEvent(QCloseEvent* event)
{
    // The main window was hidden for the flight-file chooser: every way out shows it again,
    // also a close by the window frame.
    if (m_flightFileMode)
        m_shell.showMainWindow();
    QWidget::closeEvent(event);
}

void SourceFileDialog::setCaption(const std::string& text)
{
    setWindowTitle(fromAnsi(text));
}

void SourceFileDialog::setLabel(SourceLabel which, const std::string& text)
{
    // An absent label is passed over. The box is fitted after the text is set, since the texts
    // differ in length from mode to mode.
    if (auto* l = findChild<QLabel*>(Platform::Ui::fromAnsi(labelName(which)))) {
        l->setText(fromAnsi(text));
        Platform::Ui::fitText(*l);
    }
}

void SourceFileDialog::setFileText(const std::string& text)
{
    m_fileText->setText(fromAnsi(text));
}

std::string SourceFileDialog::fileText() const
{
    // Reads what the box holds now, which may be a name the user typed over the clicked one.
    return toAnsi(m_fileText->text());
}

void SourceFileDialog::setFilePattern(const std::string& pattern)
{
    m_files->setPattern(fromAnsi(pattern));
}

void SourceFileDialog::setOkEnabled(bool enabled)
{
    m_ok->setEnabled(enabled);
}

std::string SourceFileDialog::folderShown() const
{
    // Taken from the file list, so it names the folder whose files the user sees.
    return toAnsi(m_files->folder());
}

} // namespace RealWeather::Ui
