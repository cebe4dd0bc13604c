#include "AirportInformationWindow.h"

#include "airports/AirportLists.h"
#include "airports/SceneryAirports.h"
#include "airports/ui/SortedListPort.h"
#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"
#include "state/SettingsFile.h"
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
#include <type_traits>
#include <vector>

namespace FlightSetup::Ui {

namespace {

using Platform::Ui::button;
using Platform::Ui::label;
using Platform::Ui::place;
using Platform::Ui::qtPath;
using Platform::Ui::twips;
using Platform::Ui::fromAnsi;
using Platform::Ui::toAnsi;

constexpr const char* kWindowTitle = "TORMEL 2000 (Version 1.1) - Airport Information";
constexpr const char* kFilePattern = "*.bgl;*.tml";
constexpr const char* kDriveNotReadyMessage = "Drive is not ready! Please insert disk!";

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
    QPointer<Widget> m_widget;
};

using ListPort = Airports::Ui::SortedListPort;

class FilesPort final : public Airports::FileListPort {
public:
    explicit FilesPort(Platform::Ui::FileListBox* box) : m_box(box) {}
    std::string folderPath() const override { return toAnsi(m_box->folder()); }
    std::string clickedFileName() const override { return m_box->clickedFileName(); }
    std::string entry(std::size_t index) const override { return m_box->entry(index); }

private:
    Platform::Ui::FileListBox* m_box;
};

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
    ListPort list;
    FilesPort files;
    WidgetText<QLabel> fileLabel;
    CheckPort addToList;
    CheckPort noHeadingInfo;
    std::vector<std::unique_ptr<WidgetText<QLineEdit>>> texts;  // Text1 .. Text27 at 0 .. 26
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

    WidgetText<QLineEdit>& text(int number) { return *texts[static_cast<std::size_t>(number - 1)]; }

private:
    static std::vector<std::unique_ptr<WidgetText<QLineEdit>>> makeTexts(const std::array<QLineEdit*, 27>& boxes)
    {
        std::vector<std::unique_ptr<WidgetText<QLineEdit>>> made;
        for (QLineEdit* box : boxes)
            made.push_back(std::make_unique<WidgetText<QLineEdit>>(box));
        return made;
    }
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

    // Left column: drives, folders, files and the list buttons.
    auto* label4 = label(this, "Label4", "&Drives:", 120, 0, 2775);
    m_drive = place(new Platform::Ui::DriveListBox(this), "Drive1", 120, 240, 2775, 315);
    label4->setBuddy(m_drive);
    auto* label3 = label(this, "Label3", "D&irectories:", 120, 600, 2775);
    m_folder = place(new Platform::Ui::FolderListBox(this), "Dir1", 120, 840, 2775, 1830);
    label3->setBuddy(m_folder);
    label(this, "Label2", "", 120, 2640, 2295);
    m_files = place(new Platform::Ui::FileListBox(this), "File1", 120, 3120, 2775, 1620);
    auto* ok = button(this, "Command1", "&OK", 240, 5160, 975, 615);
    auto* listAll = button(this, "Command4", "&List all airports in this directory", 1320, 5160, 1575, 615);
    auto* saveList = button(this, "Command5", "&Save Airport list as TML-file", 1320, 5880, 1575, 615);
    auto* help = button(this, "Command6", "HELP", 360, 6120, 735, 375);
    auto* line1 = place(new QFrame(this), "Line1", 3000, 0, 15, 6480);
    line1->setFrameShape(QFrame::VLine);

    // Right half: the airport list and its buttons.
    m_list = place(new Platform::Ui::SortedListBox(
                       [this](std::string_view line) { return Airports::sortedInsertIndex(m_ports->list, line); },
                       this),
                   "List1", 3120, 120, 6015, 2205);
    auto* byIcao = button(this, "Command10", "Use ICAO to select departure and destination", 3240, 2400, 1815, 855);
    auto* byName =
        button(this, "Command11", "Use airport names to select departure and destination", 5400, 2400, 1695, 855);
    auto* print = button(this, "Command9", "&Print Airport List", 8040, 2400, 1095, 615);
    auto* label1 = label(this, "Label1", "", 3120, 3360, 4215);
    label1->setAutoFillBackground(true);
    QPalette grey = label1->palette();
    grey.setColor(QPalette::Window, Platform::Ui::bgrColour(0x00C0C0C0));
    label1->setPalette(grey);
    auto* check1 = place(new QCheckBox(this), "Check1", 7440, 3120, 255, 255);
    label(this, "Label8", "Add to airport list", 7680, 3120, 1725);
    auto* check2 = place(new QCheckBox(this), "Check2", 7440, 3360, 255, 255);
    label(this, "Label20", "No heading info", 7680, 3360, 1725);

    // The departure row.
    label(this, "Label5", "Departure Airport:", 3120, 3600, 2055);
    setRegular(label(this, "Label13", "P o s i t i o n :", 6720, 3720, 1455));
    std::array<QLineEdit*, 27> boxes{};
    auto box = [this, &boxes](int number, int left, int top, int width) {
        const QByteArray name = "Text" + QByteArray::number(number);
        auto* edit = place(new QLineEdit(this), name.constData(), left, top, width, 285);
        boxes[static_cast<std::size_t>(number - 1)] = edit;
        return edit;
    };
    box(3, 3120, 4080, 2055);
    box(27, 3120, 4080, 2055);
    const std::array<int, 8> positionLefts{5280, 5640, 6120, 6600, 7320, 7680, 8160, 8640};
    const std::array<int, 8> positionWidths{375, 495, 495, 495, 375, 495, 495, 495};
    for (int i = 0; i < 8; ++i) {
        box(4 + i, positionLefts[static_cast<std::size_t>(i)], 4080, positionWidths[static_cast<std::size_t>(i)]);
        box(16 + i, positionLefts[static_cast<std::size_t>(i)], 6240, positionWidths[static_cast<std::size_t>(i)]);
    }
    auto* label9 = label(this, "Label9", "Elev.", 3120, 4560, 615);
    auto* label10 = label(this, "Label10", "ATIS", 4080, 4560, 855);
    auto* label12 = label(this, "Label12", "Hdg.", 5280, 4560, 495);
    box(12, 3120, 4800, 615);
    label(this, "Label18", "", 3720, 4800, 375);
    box(13, 4080, 4800, 855);
    box(14, 5280, 4800, 495);
    auto* departure = button(this, "Command2", "", 7920, 4680, 1215, 495);

    // The distance line.
    auto* label11 = label(this, "Label11", "D I S T A N C E :", 3840, 5400, 1575);
    QFont underlined = Platform::Ui::sansSerif(8.25, true);
    underlined.setUnderline(true);
    label11->setFont(underlined);
    auto* label7 = label(this, "Label7", "", 5520, 5400, 2895);
    label(this, "Label19", "", 5280, 5760, 615, 375);

    // The destination row.
    label(this, "Label6", "Destination Airport:", 3120, 5880, 2055);
    setRegular(label(this, "Label17", "P o s i t i o n :", 6720, 5880, 1455));
    box(15, 3120, 6240, 2055);
    for (QLabel* caption : {label9, label10, label12})
        setRegular(caption);
    setRegular(label(this, "Label14", "Elev.", 3120, 6720, 615));
    setRegular(label(this, "Label15", "ATIS", 4080, 6720, 855));
    setRegular(label(this, "Label16", "Hdg.", 5280, 6720, 495));
    box(24, 3120, 6960, 615);
    box(25, 4080, 6960, 855);
    box(26, 5280, 6960, 495);
    auto* destination = button(this, "Command3", "", 7920, 6840, 1215, 495);
    box(1, 4680, 3720, 1215)->hide();
    box(2, 4800, 5880, 1215)->hide();

    m_ports = std::make_unique<Ports>(m_list, m_files, label1, check1, check2, boxes, label7);

    connect(ok, &QPushButton::clicked, this, [this] { run(&AirportInformationWindow::confirmAirports); });
    connect(listAll, &QPushButton::clicked, this, [this] { run(&AirportInformationWindow::listAllSceneryAirports); });
    connect(saveList, &QPushButton::clicked, this, [this] { run(&AirportInformationWindow::saveAirportListFile); });
    connect(help, &QPushButton::clicked, this, [this] { run(&AirportInformationWindow::showAirportHelp); });
    connect(byIcao, &QPushButton::clicked, this, [this] { run(&AirportInformationWindow::listAirportsByIcao); });
    connect(byName, &QPushButton::clicked, this, [this] { run(&AirportInformationWindow::listAirportsByName); });
    connect(print, &QPushButton::clicked, this, [this] { run(&AirportInformationWindow::printAirportList); });
    connect(departure, &QPushButton::clicked, this, [this] { run(&AirportInformationWindow::chooseDeparture); });
    connect(destination, &QPushButton::clicked, this, [this] { run(&AirportInformationWindow::chooseDestination); });
    m_list->setOnLineClicked([this] { run(&AirportInformationWindow::pickDestinationFromList); });
    m_files->setOnClicked([this] { run(&AirportInformationWindow::loadAirportFile); });
    m_drive->setOnChanged([this] { run(&AirportInformationWindow::changeSceneryDrive); });
    m_folder->setOnChanged([this] { run(&AirportInformationWindow::changeSceneryFolder); });

    initAirportWindow();
}

AirportInformationWindow::~AirportInformationWindow() = default;

void AirportInformationWindow::initAirportWindow()
{
    App::ProgramState& state = m_shell.state();
    const App::Services& services = m_shell.services();
    App::Settings& settings = state.settings;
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
    m_drive->setDrive(Platform::Ui::DriveListBox::driveOf(programFolder));
    m_folder->setPath(programFolder);
    m_files->setFolder(programFolder);
    auto realPath = [&services](const std::string& windowsText) { return qtPath(services.resolve(windowsText)); };
    if (!settings.sceneryPath.empty())
        m_folder->setPath(realPath(settings.sceneryPath));
    if (!settings.sceneryDrive.empty())
        m_drive->setDrive(realPath(settings.sceneryDrive));
    if (!settings.sceneryPath.empty() && m_folder->setPath(realPath(settings.sceneryPath)))
        m_files->setFolder(m_folder->path());

    m_files->setPattern(Platform::Ui::fromAnsi(kFilePattern));
    findChild<QLabel*>(QStringLiteral("Label2"))->setText(QStringLiteral("Files (*.bgl) (*.tml) :"));
    const QString unit = settings.unitsSetting == "b" ? QStringLiteral("ft") : QStringLiteral("m");
    findChild<QLabel*>(QStringLiteral("Label18"))->setText(unit);
    findChild<QLabel*>(QStringLiteral("Label19"))->setText(unit);
    if (departureFromFlightFile) {
        for (const char* name : {"Text3", "Text12", "Text13", "Text14", "Command2", "Label9", "Label10", "Label12",
                                 "Label18"})
            findChild<QWidget*>(fromAnsi(name))->hide();
    }
    settings.sceneryDrive = toAnsi(m_drive->drive());
    findChild<QPushButton*>(QStringLiteral("Command2"))->setText(QStringLiteral("De&parture"));
    findChild<QPushButton*>(QStringLiteral("Command3"))->setText(QStringLiteral("D&estination"));
    state.runState.changingWeatherMode = 0;
}

void AirportInformationWindow::run(void (AirportInformationWindow::*handler)())
{
    Platform::Ui::runHandler([&] { (this->*handler)(); });
}

void AirportInformationWindow::changeSceneryDrive()
{
    App::ProgramState& state = m_shell.state();
    const App::Services& services = m_shell.services();
    const QString drive = m_drive->drive();
    if (Platform::Ui::DriveListBox::isReady(drive) && m_folder->setPath(drive))
        changeSceneryFolder();
    else
        services.messages.show(kDriveNotReadyMessage, "", Platform::MessageIcon::Critical);
    state.settings.sceneryDrive = toAnsi(drive);
    App::writeSettingsFile(state, services);
}

void AirportInformationWindow::changeSceneryFolder()
{
    App::ProgramState& state = m_shell.state();
    m_files->setFolder(m_folder->path());
    state.settings.sceneryPath = toAnsi(m_folder->path());
    App::writeSettingsFile(state, m_shell.services());
}

void AirportInformationWindow::printAirportList()
{
    std::vector<std::string> lines{"", ""};
    for (std::size_t i = 0; i < m_ports->list.count(); ++i)
        lines.push_back(m_ports->list.line(i));
    // Without a printer nothing is printed and nothing is said.
    m_printer.printJob(lines);
}

void AirportInformationWindow::showAirportHelp()
{
    m_shell.openHelp(App::HelpTopic::AirportInformation);
}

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

void AirportInformationWindow::confirmAirports()
{
    App::Ui::Shell& shell = m_shell;
    const ConfirmedRoad road = FlightSetup::confirmAirports(shell.state(), shell.services(), m_ports->text(3),
                                                            m_ports->text(15));
    if (road == ConfirmedRoad::Refused)
        return;
    // The window is gone from here on; the route stays in the program's state.
    hide();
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
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;
    ~WindowSlot() { delete window.data(); }
};

} // namespace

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
        slot->window = new AirportInformationWindow(shell, *printer);
        slot->window->setAttribute(Qt::WA_DeleteOnClose);
    };
    openers.changingWeatherRoute = [slot](App::Ui::Shell& shell) {
        if (slot->window)
            slot->window->prepareChangingWeatherRoute();
        else
            FlightSetup::beidepaira(shell.state(), shell.services(), nullptr);
    };
    openers.current = [slot] { return slot->window.data(); };
    return openers;
}

AirportWindowOpeners airportInformationWindowOpeners()
{
    return airportInformationWindowOpeners(std::make_shared<Platform::Ui::QtPrinter>());
}

} // namespace FlightSetup::Ui
