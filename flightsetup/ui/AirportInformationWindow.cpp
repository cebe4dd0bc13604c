/*
 * Builds the airport window and passes its clicks to core functions for airport lists and route
 * choice, which see the controls only through small port objects. The constructor makes the
 * controls, then the ports over them, then the connections, and last restores the saved drive and
 * folder. An event then goes through run to a member function, which calls the core with the ports
 * it needs. Confirming the airports closes the window and leads to the report-file chooser or the
 * random weather. The openers share one slot, so they work on the same window.
 */
#include "AirportInformationWindow.h"

#include "airports/AirportLists.h"
#include "airports/SceneryAirports.h"
#include "airports/ui/SortedListPort.h"
#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"
#include "state/SettingsFile.h"
#include "platform/qt/ControlTable.h"
#include "platform/qt/WindowSupport.h"
#include "flightsetup/ConfirmAirports.h"
#include "flightsetup/RouteChoice.h"
#include "platform/Printer.h"
#include "platform/qt/FileBrowserLists.h"
#include "platform/qt/QtAppExit.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SortedListBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <filesystem>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace FlightSetup::Ui {

namespace {

using Platform::Ui::qtPath;
using Platform::Ui::twips;
using Platform::Ui::fromAnsi;
using Platform::Ui::toAnsi;

constexpr const char* kWindowTitle = "TORMEL 2000 (Version 1.1) - Airport Information";
constexpr const char* kFilePattern = "*.bgl;*.tml";
constexpr const char* kDriveNotReadyMessage = "Drive is not ready! Please insert disk!";

using Platform::Ui::ControlKind;
using Platform::Ui::control;
constexpr auto L = ControlKind::Label;
constexpr auto B = ControlKind::Button;
constexpr auto T = ControlKind::TextBox;

// The window's controls, in twips. The position boxes of the departure (Text4 .. Text11) and
// the destination (Text16 .. Text23) take the focus in turn, column by column.
constexpr Platform::Ui::ControlRow kControls[] = {
    // Left column: drives, folders, files and the list buttons.
    {"Label4", L, "&Drives:", 120, 0, 2775, 255},
    {"Drive1", ControlKind::Made, "", 120, 240, 2775, 315},
    {"Label3", L, "D&irectories:", 120, 600, 2775, 255},
    {"Dir1", ControlKind::Made, "", 120, 840, 2775, 1830},
    {"Label2", L, "", 120, 2640, 2295, 255},
    {"File1", ControlKind::Made, "", 120, 3120, 2775, 1620},
    {"Command1", B, "&OK", 240, 5160, 975, 615},
    {"Command4", B, "&List all airports in this directory", 1320, 5160, 1575, 615},
    {"Command5", B, "&Save Airport list as TML-file", 1320, 5880, 1575, 615},
    {"Command6", B, "HELP", 360, 6120, 735, 375},
    {"Line1", ControlKind::VerticalLine, "", 3000, 0, 15, 6480},
    // Right half: the airport list and its buttons.
    {"List1", ControlKind::Made, "", 3120, 120, 6015, 2205},
    {"Command10", B, "Use ICAO to select departure and destination", 3240, 2400, 1815, 855},
    {"Command11", B, "Use airport names to select departure and destination", 5400, 2400, 1695, 855},
    {"Command9", B, "&Print Airport List", 8040, 2400, 1095, 615},
    {"Label1", L, "", 3120, 3360, 4215, 255},
    {"Check1", ControlKind::CheckBox, "", 7440, 3120, 255, 255},
    {"Label8", L, "Add to airport list", 7680, 3120, 1725, 255},
    {"Check2", ControlKind::CheckBox, "", 7440, 3360, 255, 255},
    {"Label20", L, "No heading info", 7680, 3360, 1725, 255},
    // The departure row, with the destination's position boxes.
    {"Label5", L, "Departure Airport:", 3120, 3600, 2055, 255},
    {"Label13", L, "P o s i t i o n :", 6720, 3720, 1455, 255},
    {"Text3", T, "", 3120, 4080, 2055, 285},
    {"Text27", T, "", 3120, 4080, 2055, 285},
    {"Text4", T, "", 5280, 4080, 375, 285},
    {"Text16", T, "", 5280, 6240, 375, 285},
    {"Text5", T, "", 5640, 4080, 495, 285},
    {"Text17", T, "", 5640, 6240, 495, 285},
    {"Text6", T, "", 6120, 4080, 495, 285},
    {"Text18", T, "", 6120, 6240, 495, 285},
    {"Text7", T, "", 6600, 4080, 495, 285},
    {"Text19", T, "", 6600, 6240, 495, 285},
    {"Text8", T, "", 7320, 4080, 375, 285},
    {"Text20", T, "", 7320, 6240, 375, 285},
    {"Text9", T, "", 7680, 4080, 495, 285},
    {"Text21", T, "", 7680, 6240, 495, 285},
    {"Text10", T, "", 8160, 4080, 495, 285},
    {"Text22", T, "", 8160, 6240, 495, 285},
    {"Text11", T, "", 8640, 4080, 495, 285},
    {"Text23", T, "", 8640, 6240, 495, 285},
    {"Label9", L, "Elev.", 3120, 4560, 615, 255},
    {"Label10", L, "ATIS", 4080, 4560, 855, 255},
    {"Label12", L, "Hdg.", 5280, 4560, 495, 255},
    {"Text12", T, "", 3120, 4800, 615, 285},
    {"Label18", L, "", 3720, 4800, 375, 255},
    {"Text13", T, "", 4080, 4800, 855, 285},
    {"Text14", T, "", 5280, 4800, 495, 285},
    {"Command2", B, "", 7920, 4680, 1215, 495},
    // The distance line.
    {"Label11", L, "D I S T A N C E :", 3840, 5400, 1575, 255},
    {"Label7", L, "", 5520, 5400, 2895, 255},
    {"Label19", L, "", 5280, 5760, 615, 375},
    // The destination row.
    {"Label6", L, "Destination Airport:", 3120, 5880, 2055, 255},
    {"Label17", L, "P o s i t i o n :", 6720, 5880, 1455, 255},
    {"Text15", T, "", 3120, 6240, 2055, 285},
    {"Label14", L, "Elev.", 3120, 6720, 615, 255},
    {"Label15", L, "ATIS", 4080, 6720, 855, 255},
    {"Label16", L, "Hdg.", 5280, 6720, 495, 255},
    {"Text24", T, "", 3120, 6960, 615, 285},
    {"Text25", T, "", 4080, 6960, 855, 285},
    {"Text26", T, "", 5280, 6960, 495, 285},
    {"Command3", B, "", 7920, 6840, 1215, 495},
    // Kept hidden: the route's departure and destination codes.
    {"Text1", T, "", 4680, 3720, 1215, 285},
    {"Text2", T, "", 4800, 5880, 1215, 285},
};

void setRegular(QWidget* widget)
{
    widget->setFont(Platform::Ui::sansSerif(8.25, false));
}

// A text box or label as the core sees it.
template <class Widget>
class WidgetText final : public Airports::TextFieldPort {
public:
    explicit WidgetText(Widget* widget) : m_widget(widget) {}
    // The guarded pointer is read once per call: each read of a QPointer asks its guard
    // again, which the compiler cannot see is the same answer.
    std::string text() const override
    {
        const Widget* widget = m_widget.data();
        return widget ? toAnsi(widget->text()) : std::string();
    }
    void setText(const std::string& text) override
    {
        Widget* widget = m_widget.data();
        if (!widget)
            return;
        widget->setText(fromAnsi(text));
        // A text box shows the start of a name too long for it, not its end.
        if constexpr (std::is_same_v<Widget, QLineEdit>)
            widget->setCursorPosition(0);
    }
    void setVisible(bool visible) override
    {
        if (Widget* widget = m_widget.data())
            widget->setVisible(visible);
    }

private:
    // Turns null when Qt destroys the widget; from then on text() gives an empty string and the
    // two setters do nothing.
    QPointer<Widget> m_widget;
};

using ListPort = Airports::Ui::SortedListPort;

// Holds a plain pointer, so it may be used only while the list box lives. The box is a child of
// the window that also owns the ports.
class FilesPort final : public Airports::FileListPort {
public:
    explicit FilesPort(Platform::Ui::FileListBox* box) : m_box(box) {}
    std::string folderPath() const override { return toAnsi(m_box->folder()); }
    std::string clickedFileName() const override { return m_box->clickedFileName(); }
    std::string entry(std::size_t index) const override { return m_box->entry(index); }

private:
    Platform::Ui::FileListBox* m_box;
};

// Reads the tick at the moment the core asks, so a box ticked just before a button click counts
// for that click.
class CheckPort final : public Airports::CheckBoxPort {
public:
    explicit CheckPort(QCheckBox* box) : m_box(box) {}
    bool ticked() const override { return m_box->isChecked(); }

private:
    QCheckBox* m_box;
};

} // namespace

// The core's view of the window's controls.
struct AirportInformationWindow::Ports {
    // Order matters: members are initialised in the order declared here, and listControls and
    // route are built from the ports above them. They refer to those ports rather than hold
    // copies, so a Ports object must stay where it was made; the window keeps it behind a
    // unique_ptr and does not move it.
    ListPort list;
    FilesPort files;
    WidgetText<QLabel> fileLabel;
    CheckPort addToList;
    CheckPort noHeadingInfo;
    std::vector<std::unique_ptr<WidgetText<QLineEdit>>> texts; // Text1 .. Text27 at 0 .. 26
    WidgetText<QLabel> distance;
    Airports::AirportListControls listControls;
    RouteChoiceControls route;

    Ports(Platform::Ui::SortedListBox* listBox, Platform::Ui::FileListBox* fileBox, QLabel* label1, QCheckBox* check1,
          QCheckBox* check2, const std::array<QLineEdit*, 27>& boxes, QLabel* label7)
        : list(listBox),
          files(fileBox),
          fileLabel(label1),
          addToList(check1),
          noHeadingInfo(check2),
          texts(makeTexts(boxes)),
          distance(label7),
          listControls{list, files, fileLabel, addToList, noHeadingInfo},
          route{list,
                text(1),
                text(2),
                DepartureRow{text(3), text(27), positionBoxes(4), text(12), text(13), text(14)},
                DestinationRow{text(15), positionBoxes(16), text(24), text(25), text(26)},
                distance}
    {
    }

    // Takes the number from the control's name, 1 to 27: text(27) is the element at index 26. The
    // initialiser list may call it only once texts has been made.
    WidgetText<QLineEdit>& text(int number) { return *texts[static_cast<std::size_t>(number - 1)]; }

private:
    static std::vector<std::unique_ptr<WidgetText<QLineEdit>>> makeTexts(const std::array<QLineEdit*, 27>& boxes)
    {
        std::vector<std::unique_ptr<WidgetText<QLineEdit>>> made;
        made.reserve(boxes.size());
        for (QLineEdit* box : boxes)
            made.push_back(std::make_unique<WidgetText<QLineEdit>>(box));
        return made;
    }
    // positionBoxes(16) gathers Text16 to Text23, so it relies on the eight boxes of a row being
    // numbered without a gap.
    PositionBoxes positionBoxes(int first)
    {
        return PositionBoxes{text(first),     text(first + 1), text(first + 2), text(first + 3),
                             text(first + 4), text(first + 5), text(first + 6), text(first + 7)};
    }
};

AirportInformationWindow::AirportInformationWindow(App::Ui::Shell& shell, Platform::Printer& printer)
    : m_shell(shell), m_printer(printer)
{
    setObjectName("Form3");
    setWindowTitle(Platform::Ui::fromAnsi(kWindowTitle));
    setFont(Platform::Ui::sansSerif(8.25, true));
    setFixedSize(twips(9405), twips(7440));

    // The four rows marked Made get their widgets here. The first three are told apart by name,
    // and what falls through is List1, so a further Made row needs its own test above the last
    // return.
    Platform::Ui::buildControls(*this, kControls, [this](std::string_view name) -> QWidget* {
        if (name == "Drive1")
            return m_drive = new Platform::Ui::DriveListBox(this);
        if (name == "Dir1")
            return m_folder = new Platform::Ui::FolderListBox(this);
        if (name == "File1")
            return m_files = new Platform::Ui::FileListBox(this);
        // The list box asks this function where a new line belongs. m_ports is still null here and
        // is read only when the function runs, so no line may go into the list before the ports
        // are made below.
        return m_list = new Platform::Ui::SortedListBox(
                   [this](std::string_view line) { return m_ports->list.insertIndex(line); }, this);
    });

    // The & in "&Drives:" and "D&irectories:" makes a shortcut key; the label does not take the
    // focus itself, so the key moves it to the buddy list.
    control<QLabel>(*this, "Label4")->setBuddy(m_drive);
    control<QLabel>(*this, "Label3")->setBuddy(m_folder);
    auto* label1 = control<QLabel>(*this, "Label1");
    label1->setAutoFillBackground(true);
    QPalette grey = label1->palette();
    grey.setColor(QPalette::Window, Platform::Ui::bgrColour(0x00C0C0C0));
    label1->setPalette(grey);
    for (const char* name : {"Label13", "Label17", "Label9", "Label10", "Label12", "Label14", "Label15", "Label16"})
        setRegular(control<QLabel>(*this, name));
    QFont underlined = Platform::Ui::sansSerif(8.25, true);
    underlined.setUnderline(true);
    control<QLabel>(*this, "Label11")->setFont(underlined);
    std::array<QLineEdit*, 27> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = control<QLineEdit>(*this, ("Text" + std::to_string(i + 1)).c_str());
    control<QLineEdit>(*this, "Text1")->hide();
    control<QLineEdit>(*this, "Text2")->hide();

    // Comes after the controls are found, since the ports point at them, and before any event can
    // arrive, since the list and route handlers go through m_ports.
    m_ports = std::make_unique<Ports>(m_list, m_files, label1, control<QCheckBox>(*this, "Check1"),
                                      control<QCheckBox>(*this, "Check2"), boxes, control<QLabel>(*this, "Label7"));

    const std::pair<const char*, void (AirportInformationWindow::*)()> clicks[] = {
        {"Command1", &AirportInformationWindow::confirmAirports},
        {"Command4", &AirportInformationWindow::listAllSceneryAirports},
        {"Command5", &AirportInformationWindow::saveAirportListFile},
        {"Command6", &AirportInformationWindow::showAirportHelp},
        {"Command10", &AirportInformationWindow::listAirportsByIcao},
        {"Command11", &AirportInformationWindow::listAirportsByName},
        {"Command9", &AirportInformationWindow::printAirportList},
        {"Command2", &AirportInformationWindow::chooseDeparture},
        {"Command3", &AirportInformationWindow::chooseDestination},
    };
    // The member pointer is copied into each lambda, because the clicks array is gone once the
    // constructor returns.
    for (const auto& [name, handler] : clicks)
        connect(control<QPushButton>(*this, name), &QPushButton::clicked, this, [this, h = handler] { run(h); });
    m_list->setOnLineClicked([this] { run(&AirportInformationWindow::pickDestinationFromList); });
    m_files->setOnClicked([this] { run(&AirportInformationWindow::loadAirportFile); });
    m_drive->setOnChanged([this] { run(&AirportInformationWindow::changeSceneryDrive); });
    m_folder->setOnChanged([this] { run(&AirportInformationWindow::changeSceneryFolder); });

    initAirportWindow();
}

AirportInformationWindow::~AirportInformationWindow() = default;

// Sets captions, lists and units from the saved settings. It finds controls by object name, so it
// can run only after the constructor has built them. With the source setting "c" the departure is
// not chosen here: its row is mostly hidden and the two selection buttons speak of the destination
// only.
void AirportInformationWindow::initAirportWindow()
{
    State::ProgramState& state = m_shell.state();
    const State::Services& services = m_shell.services();
    State::Settings& settings = state.settings;
    const bool departureFromFlightFile = settings.airportSourceSetting == "c";

    findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(true);
    if (departureFromFlightFile) {
        findChild<QPushButton*>(QStringLiteral("Command10"))
            ->setText(QStringLiteral("Use ICAO to select destination airport"));
        findChild<QPushButton*>(QStringLiteral("Command11"))
            ->setText(QStringLiteral("Use airport names to select destination airport"));
    }
    // Boxes that the system's font does not fit grow.
    Platform::Ui::fitTexts(*this);
    Platform::Ui::centreOnScreen(*this);

    // The lists restore what was saved; nothing here is a change by the user, so no
    // handler runs and nothing is written. What no longer exists is skipped.
    const QString programFolder = qtPath(services.programFolder.path());
    // The program folder is the starting point, so the three lists have a place to show even when
    // the settings are empty or name a folder that is gone.
    m_drive->setDrive(Platform::Ui::DriveListBox::driveOf(programFolder));
    m_folder->setPath(programFolder);
    m_files->setFolder(programFolder);
    auto realPath = [&services](const std::string& windowsText) { return qtPath(services.resolve(windowsText)); };
    if (!settings.sceneryPath.empty())
        m_folder->setPath(realPath(settings.sceneryPath));
    if (!settings.sceneryDrive.empty())
        m_drive->setDrive(realPath(settings.sceneryDrive));
    // The folder is set once more after the drive. The file list moves only if setPath took the
    // saved folder; otherwise it stays on the program folder.
    if (!settings.sceneryPath.empty() && m_folder->setPath(realPath(settings.sceneryPath)))
        m_files->setFolder(m_folder->path());

    m_files->setPattern(Platform::Ui::fromAnsi(kFilePattern));
    findChild<QLabel*>(QStringLiteral("Label2"))->setText(QStringLiteral("Files (*.bgl) (*.tml) :"));
    // Only "b" gives feet; any other value, an empty one included, gives metres.
    const QString unit = settings.unitsSetting == "b" ? QStringLiteral("ft") : QStringLiteral("m");
    findChild<QLabel*>(QStringLiteral("Label18"))->setText(unit);
    findChild<QLabel*>(QStringLiteral("Label19"))->setText(unit);
    // Text27 is left out of this list. It lies exactly where Text3 does, so hiding Text3 leaves
    // that place to it.
    if (departureFromFlightFile) {
        for (const char* name :
             {"Text3", "Text12", "Text13", "Text14", "Command2", "Label9", "Label10", "Label12", "Label18"})
            findChild<QWidget*>(fromAnsi(name))->hide();
    }
    // Takes over what the drive list really shows, which may differ from the saved drive if that
    // one is gone. Only the state changes here; the settings file is not written.
    settings.sceneryDrive = toAnsi(m_drive->drive());
    findChild<QPushButton*>(QStringLiteral("Command2"))->setText(QStringLiteral("De&parture"));
    findChild<QPushButton*>(QStringLiteral("Command3"))->setText(QStringLiteral("D&estination"));
    // Each new window resets this mode, one loaded hidden as well, so a value set before the
    // window is made does not last.
    state.runState.changingWeatherMode = 0;
}

// The way in for the events of the controls. Code that calls the public member functions directly,
// such as the changing-weather opener, does not pass through runHandler.
void AirportInformationWindow::run(void (AirportInformationWindow::*handler)())
{
    Platform::Ui::runHandler([&] { (this->*handler)(); });
}

// On success changeSceneryFolder is called by hand, because a path set by the program does not run
// the list's own change handler. The settings file is then written twice, first with the new
// folder and then with the new drive as well. When the drive cannot be used, sceneryPath keeps its
// value, but the chosen drive is still stored.
void AirportInformationWindow::changeSceneryDrive()
{
    State::ProgramState& state = m_shell.state();
    const State::Services& services = m_shell.services();
    const QString drive = m_drive->drive();
    if (Platform::Ui::DriveListBox::isReady(drive) && m_folder->setPath(drive))
        changeSceneryFolder();
    else
        services.messages.show(kDriveNotReadyMessage, "", Platform::MessageIcon::Critical);
    state.settings.sceneryDrive = toAnsi(drive);
    State::writeSettingsFile(state, services);
}

// Brings the file list, the state and the settings file in line with the folder list. sceneryPath
// must be set before the write, which is given the state and not the path.
void AirportInformationWindow::changeSceneryFolder()
{
    State::ProgramState& state = m_shell.state();
    m_files->setFolder(m_folder->path());
    state.settings.sceneryPath = toAnsi(m_folder->path());
    State::writeSettingsFile(state, m_shell.services());
}

void AirportInformationWindow::printAirportList()
{
    // Two blank lines stand above the airports on paper. An empty list still goes to printJob, as
    // just these two lines.
    std::vector<std::string> lines{"", ""};
    for (std::size_t i = 0; i < m_ports->list.count(); ++i)
        lines.push_back(m_ports->list.line(i));
    // Without a printer nothing is printed and nothing is said.
    m_printer.printJob(lines);
}

void AirportInformationWindow::showAirportHelp()
{
    m_shell.openHelp(State::HelpTopic::AirportInformation);
}

// The namespace in front of the call is needed here and in the functions below that share a name
// with a core function: without it the name would mean this member function, which takes no
// arguments.
void AirportInformationWindow::chooseDeparture()
{
    FlightSetup::chooseDeparture(m_shell.state(), m_shell.services(), m_ports->route);
}

void AirportInformationWindow::chooseDestination()
{
    FlightSetup::chooseDestination(m_shell.state(), m_shell.services(), m_ports->route);
}

void AirportInformationWindow::pickDestinationFromList()
{
    FlightSetup::pickDestinationFromList(m_shell.state(), m_shell.services(), m_ports->route);
}

void AirportInformationWindow::prepareChangingWeatherRoute()
{
    FlightSetup::beidepaira(m_shell.state(), m_shell.services(), &m_ports->route);
}

// Hands the core the departure box Text3 and the destination box Text15. On Refused the window
// stays open with its entries, so the user can change them and press the button again.
void AirportInformationWindow::confirmAirports()
{
    App::Ui::Shell& shell = m_shell;
    const ConfirmedRoad road = FlightSetup::confirmAirports(shell.state(), shell.services(), m_ports->text(3),
                                                            m_ports->text(15));
    if (road == ConfirmedRoad::Refused)
        return;
    // The window is gone from here on; the route stays in the program's state.
    hide();
    // deleteLater and not delete, because this runs inside the clicked signal of the window's own
    // button. Qt destroys the window once control is back in the event loop, and that also clears
    // the opener's slot.
    deleteLater();
    if (road == ConfirmedRoad::RealWeather) {
        // The report-file chooser: the source-file dialog, in its real-weather mode.
        if (const auto& openReportFileChooser = shell.modeWindows().sourceFileDialog)
            openReportFileChooser(shell);
        return;
    }
    runRandomWeatherWriters(shell.state(), shell.services(), shell.progressNotice());
}

void AirportInformationWindow::listAirportsByIcao()
{
    Airports::listAirportsByIcao(m_shell.state(), m_shell.services(), m_ports->list, m_ports->addToList);
}

void AirportInformationWindow::listAirportsByName()
{
    Airports::listAirportsByName(m_shell.state(), m_shell.services(), m_ports->list, m_ports->addToList);
}

void AirportInformationWindow::listAllSceneryAirports()
{
    Airports::listAllSceneryAirports(m_shell.state(), m_shell.services(), m_ports->listControls, m_shell.waitNotice());
}

void AirportInformationWindow::loadAirportFile()
{
    Airports::loadAirportFile(m_shell.state(), m_shell.services(), m_ports->listControls, m_shell.waitNotice());
}

void AirportInformationWindow::saveAirportListFile()
{
    Airports::saveAirportListFile(m_shell.services(), m_ports->list, m_ports->fileLabel);
}

namespace {

// The one window of an opener; it goes with the shell that holds the opener.
struct WindowSlot {
    QPointer<AirportInformationWindow> window;
    WindowSlot() = default;
    // A copy would delete the window at its own end while the first slot still stood for it; the
    // openers share one slot through a shared_ptr instead.
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;
    ~WindowSlot() { delete window.data(); }
};

} // namespace

// The printer is captured with the slot because the window keeps only a reference to it; it lives
// as long as the openers that can create a window.
AirportWindowOpeners airportInformationWindowOpeners(std::shared_ptr<Platform::Printer> printer)
{
    auto slot = std::make_shared<WindowSlot>();
    AirportWindowOpeners openers;
    openers.show = [slot, printer](App::Ui::Shell& shell) {
        // A window loaded hidden for changing weather is shown as it is.
        Platform::Ui::openOnce(slot->window, [&] { return new AirportInformationWindow(shell, *printer); })->show();
    };
    openers.loadHidden = [slot, printer](App::Ui::Shell& shell) {
        if (slot->window)
            return;
        // The window is made without openOnce and is not shown, so delete-on-close has to be set
        // here. Once closed it is deleted, the slot turns null and the next call of show or
        // loadHidden builds a new one.
        slot->window = new AirportInformationWindow(shell, *printer);
        slot->window->setAttribute(Qt::WA_DeleteOnClose);
    };
    openers.changingWeatherRoute = [slot](App::Ui::Shell& shell) {
        if (slot->window)
            slot->window->prepareChangingWeatherRoute();
        else
            FlightSetup::beidepaira(shell.state(), shell.services(), nullptr);
    };
    // Also returns a window that is loaded but hidden. The pointer is good only until that window
    // is deleted, so ask again rather than keep it.
    openers.current = [slot] { return slot->window.data(); };
    return openers;
}

AirportWindowOpeners airportInformationWindowOpeners()
{
    return airportInformationWindowOpeners(std::make_shared<Platform::Ui::QtPrinter>());
}

} // namespace FlightSetup::Ui
