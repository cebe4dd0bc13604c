/*
 * Drives the airport window "Form3" as a user would, against a demo simulator folder built inside
 * a temporary directory. The fixture fills that folder and reads its settings into the state; a
 * test then adjusts the state, opens the window through the shell, works its controls by name and
 * checks texts, recorded messages and the settings file. Changes that shape the layout are
 * therefore made before open(). The second fixture starts at the main window, goes on to OK and
 * reads back the weather and flight files written on the way.
 */
#include "flightsetup/ui/AirportInformationWindow.h"

#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "app/ui/HelpViewer.h"
#include "app/ui/MainWindow.h"
#include "flightsetup/ConfirmAirports.h"
#include "platform/Binary.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/qt/FileBrowserLists.h"
#include "standin/fixtures/AirportListFixture.h"
#include "standin/fixtures/FlightFileFixture.h"
#include "standin/fixtures/SceneryFixture.h"
#include "standin/fixtures/StationListFixture.h"
#include "standin/demo/DemoFolder.h"
#include "tests/common/TempDir.h"
#include "tests/flightsetup/FlightSetupTestSupport.h"
#include "tests/common/PlatformFakes.h"
#include "tests/common/TestServices.h"
#include "tests/common/WidgetLookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>

using FlightSetupTest::demoStationNumber;
using Platform::MessageIcon;

namespace {

namespace fs = std::filesystem;

// Counts shown windows only: null means that the window is closed or merely hidden. A window
// loaded without being shown is reached through openers.current() instead.
QWidget* topLevel(const char* name)
{
    return TestSupport::topLevel(name, true);
}

using TestSupport::settle;

using TestSupport::WindowServices;

// Gives the path's UTF-8 bytes, the encoding QString::toStdString() returns too, so paths from the
// folder lists and the settings can be compared with it directly.
std::string ansi(const fs::path& path)
{
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

// One record as read back: station -1 marks the record for the whole world, other values are
// station numbers.
struct StationRecordSeen {
    std::int32_t station;
    std::size_t size;
};

// The weather file's records in order: station field and size (228 + 44 per cloud block).
std::vector<StationRecordSeen> weatherRecords(const fs::path& file)
{
    std::vector<StationRecordSeen> seen;
    const auto bytes = Platform::readFileBytes(file);
    // A missing file gives an empty list without a failure here; the callers' checks on the number
    // of records catch it.
    if (!bytes)
        return seen;
    std::size_t at = 0;
    // Copies the four bytes out, since a record may start at an offset unsuitable for a direct
    // integer read. It checks no bounds: the loop condition below has to guarantee them.
    auto i32 = [&](std::size_t offset) {
        std::int32_t v = 0;
        std::memcpy(&v, bytes->data() + offset, 4);
        return v;
    };
    // 24 bytes reach just past the station field (offset 20, four bytes), the last one read. The
    // cloud block count at offset 8 gives the step: one block makes 228 + 44 = 272, so the next
    // record starts 272 bytes further on.
    while (at + 24 <= bytes->size()) {
        const std::size_t size = 228 + 44 * static_cast<std::size_t>(i32(at + 8));
        seen.push_back({i32(at + 20), size});
        at += size;
    }
    // A last record cut short makes the position overshoot the file's size, and a leftover of
    // under 24 bytes makes it fall short; both fail here.
    EXPECT_EQ(at, bytes->size()) << "the records fill the file exactly";
    return seen;
}

// The demo simulator folder and its settings file, as the run command makes them.
std::vector<std::int32_t> stationsOf(const std::vector<StationRecordSeen>& records)
{
    // Drops the sizes, so that a test can compare the whole sequence at once, order and repeats
    // included.
    std::vector<std::int32_t> stations;
    for (const auto& r : records)
        stations.push_back(r.station);
    return stations;
}

// The order of the members matters: the demo folder is built inside the temporary directory of the
// services, the scenery path comes from the demo result, and the shell works on the state and the
// services declared before it.
struct AirportWindowTest : ::testing::Test {
    WindowServices t;
    State::ProgramState state;
    std::shared_ptr<Platform::RecordingPrinter> printer = std::make_shared<Platform::RecordingPrinter>();
    FlightSetup::Ui::AirportWindowOpeners openers;
    int sourceFileDialogOpened = 0;
    std::unique_ptr<App::Ui::Shell> shell;
    Demo::DemoFolderResult demo = Demo::makeDemoFolder(t.programDir.path());
    fs::path sceneryFolder = demo.simulatorFolder / "Scenery" / "Demo" / "scenery";

    AirportWindowTest()
    {
        // The member initialisers have run by now, so the demo folder exists before its settings
        // are read.
        EXPECT_TRUE(demo.failures.empty());
        State::readSettingsFile(state, t.services);
        // One known airport at 300 m, for the tests that choose from a list file.
        EXPECT_TRUE(Platform::replaceFile(sceneryFolder / "ALPS.TML",
                                          Fixtures::airportListFileText({"Somewhere,N470000,E0080000,300,,"})));
        // Has an ending the file list must leave out; the test of the restored folder counts on
        // it.
        EXPECT_TRUE(Platform::replaceFile(sceneryFolder / "readme.txt", std::string_view("not listed")));
        // An empty subfolder to open: its file list must then show no entries.
        fs::create_directories(sceneryFolder / "Sub");
    }
    ~AirportWindowTest() override
    {
        // The shell goes first, then the deferred deletions run. Both happen in the destructor's
        // body, while the state and the services are still alive, as the members are destroyed
        // only afterwards.
        shell.reset();
        settle();
    }

    // Replaces any earlier shell. The openers are kept in the fixture as well as handed to the
    // shell, so that a test can ask for the current window even while it is hidden.
    App::Ui::Shell& makeShell()
    {
        App::Ui::ModeWindows modes;
        openers = FlightSetup::Ui::airportInformationWindowOpeners(printer);
        modes.airportInformationWindow = openers.show;
        modes.airportInformationWindowHidden = openers.loadHidden;
        modes.sourceFileDialog = [this](App::Ui::Shell&) { ++sourceFileDialogOpened; };
        shell = std::make_unique<App::Ui::Shell>(state, t.services, std::move(modes));
        return *shell;
    }
    QWidget* open()
    {
        // The shell is made at the first call and reused later, so opening twice in a test reaches
        // the same shell and can show that there is one window.
        if (!shell)
            makeShell();
        shell->modeWindows().airportInformationWindow(*shell);
        return topLevel("Form3");
    }
    // Searches the shown "Form3" only, so the window must be open before this or the helpers built
    // on it are used. A missing window or control fails the test and gives null.
    template <class T>
    T* child(const char* name)
    {
        return TestSupport::child<T>(topLevel("Form3"), name);
    }
    void click(const char* button) { child<QPushButton>(button)->click(); }
    QString text(const char* box) { return child<QLineEdit>(box)->text(); }
    // Asks whether the control would be seen once its window is, which separates a control hidden
    // by the layout from one whose window is not on the screen.
    bool shown(const char* name) { return child<QWidget>(name)->isVisibleTo(topLevel("Form3")); }
    // Making a line current in code sends no itemClicked, so the click is emitted separately where
    // a test needs its effect. The text must match whole; of equal lines the first is taken. A
    // failed ASSERT leaves this helper, not the calling test.
    void selectLine(const char* list, const QString& line, bool clickIt = false)
    {
        auto* box = child<QListWidget>(list);
        const auto items = box->findItems(line, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << line.toStdString();
        box->setCurrentItem(items.front());
        if (clickIt)
            emit box->itemClicked(items.front());
    }
    // The lines from top to bottom, as the list shows them, so that order can be checked too.
    std::vector<std::string> listLines()
    {
        std::vector<std::string> lines;
        auto* box = child<QListWidget>("List1");
        for (int i = 0; i < box->count(); ++i)
            lines.push_back(box->item(i)->text().toStdString());
        return lines;
    }
    fs::path settingsFile() const { return t.programDir.path() / "tormel2k.cfg"; }
    fs::path simulatorFile(const char* relative) const { return demo.simulatorFolder / relative; }
    std::string settingsText() const { return TestSupport::fileText(settingsFile()); }
};

// Runs on the demo settings unchanged: both airports are chosen from the list, so both rows and
// both buttons are there, and heights are in metres.
TEST_F(AirportWindowTest, LayoutForDepartureAndDestinationFromTheList)
{
    QWidget* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("TORMEL 2000 (Version 1.1) - Airport Information"));
    for (const char* name :
         {"Drive1",    "Dir1",      "File1",    "Label2", "Command1", "Command4", "Command5", "Command6", "List1",
          "Command10", "Command11", "Command9", "Label1", "Check1",   "Label8",   "Check2",   "Label20",  "Text3",
          "Text27",    "Text4",     "Text11",   "Text12", "Label18",  "Text13",   "Text14",   "Command2", "Label7",
          "Label19",   "Text15",    "Text16",   "Text23", "Text24",   "Text25",   "Text26",   "Command3"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("Text1"));
    EXPECT_FALSE(shown("Text2"));
    EXPECT_EQ(text("Text3"), QStringLiteral(""));
    EXPECT_EQ(text("Text27"), QStringLiteral(""));
    // The ampersand marks the letter of the keyboard shortcut and is part of the text that the
    // button returns.
    EXPECT_EQ(child<QPushButton>("Command2")->text(), QStringLiteral("De&parture"));
    EXPECT_EQ(child<QPushButton>("Command3")->text(), QStringLiteral("D&estination"));
    EXPECT_EQ(child<QPushButton>("Command10")->text(), QStringLiteral("Use ICAO to select departure and destination"));
    EXPECT_EQ(child<QLabel>("Label2")->text(), QStringLiteral("Files (*.bgl) (*.tml) :"));
    EXPECT_EQ(child<QLabel>("Label18")->text(), QStringLiteral("m"));
    EXPECT_EQ(child<QLabel>("Label19")->text(), QStringLiteral("m"));
    EXPECT_TRUE(child<QCheckBox>("Check2")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(child<QLabel>("Label1")->text(), QStringLiteral(""));

    // A second open brings the same window to the front.
    EXPECT_EQ(open(), window);
}

// With the departure taken from the flight file, its button and part of its row disappear and the
// captions speak of the destination alone.
TEST_F(AirportWindowTest, LayoutForTheDepartureFromTheFlightFile)
{
    state.settings.airportSourceSetting = "c";
    state.settings.unitsSetting = "b";
    // Set to 1 beforehand so that the check at the end proves that opening the window puts it back
    // to 0.
    state.runState.changingWeatherMode = 1;
    ASSERT_NE(open(), nullptr);
    for (const char* name :
         {"Text3", "Text12", "Text13", "Text14", "Command2", "Label9", "Label10", "Label12", "Label18"})
        EXPECT_FALSE(shown(name)) << name;
    for (const char* name : {"Text27", "Text4", "Text11", "Label19", "Command3"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(child<QPushButton>("Command10")->text(), QStringLiteral("Use ICAO to select destination airport"));
    EXPECT_EQ(child<QPushButton>("Command11")->text(),
              QStringLiteral("Use airport names to select destination airport"));
    // Label18 is hidden in this layout, yet its text must still follow the units setting.
    EXPECT_EQ(child<QLabel>("Label18")->text(), QStringLiteral("ft"));
    EXPECT_EQ(child<QLabel>("Label19")->text(), QStringLiteral("ft"));
    EXPECT_EQ(state.runState.changingWeatherMode, 0);
}

// Covers the hidden load in three states: with no window yet it creates one, with a hidden window
// it keeps that one, and with a shown window it must not hide it.
TEST_F(AirportWindowTest, ChangingWeatherLoadsTheWindowWithoutShowingIt)
{
    state.runState.changingWeatherMode = 1;
    makeShell();
    shell->modeWindows().airportInformationWindowHidden(*shell);
    // topLevel() would pass over a hidden window, hence the question to the openers.
    FlightSetup::Ui::AirportInformationWindow* window = openers.current();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(window->objectName(), QStringLiteral("Form3"));
    EXPECT_EQ(state.runState.changingWeatherMode, 0);
    shell->modeWindows().airportInformationWindowHidden(*shell);
    EXPECT_EQ(openers.current(), window) << "one window";

    // An open window stays open and unchanged.
    shell->modeWindows().airportInformationWindow(*shell);
    EXPECT_EQ(openers.current(), window);
    EXPECT_FALSE(window->isHidden());
    shell->modeWindows().airportInformationWindowHidden(*shell);
    EXPECT_FALSE(window->isHidden());
}

TEST_F(AirportWindowTest, RestoresTheSavedFolderWithoutSaving)
{
    state.settings.sceneryDrive = "C:"; // an old drive letter; "C:" reads as the root here
    // Taken after the drive was changed in the state only, so the file still holds its own value
    // and any write on opening would show up as a difference.
    const std::string before = settingsText();
    ASSERT_NE(open(), nullptr);
    auto* folders = child<Platform::Ui::FolderListBox>("Dir1");
    auto* files = child<Platform::Ui::FileListBox>("File1");
    EXPECT_EQ(folders->path().toStdString(), ansi(sceneryFolder));
    EXPECT_EQ(files->folder().toStdString(), ansi(sceneryFolder));
    // The folder also holds readme.txt and the subfolder Sub; neither belongs in the file list.
    ASSERT_EQ(files->entryCount(), 2u);
    EXPECT_EQ(files->entry(0), "ALPS.TML");
    EXPECT_EQ(files->entry(1), "demo.bgl");
    EXPECT_EQ(settingsText(), before) << "restoring writes nothing";
    // The old drive letter is replaced in memory by the entry that the drive list settled on,
    // while the file stays as it was.
    EXPECT_EQ(state.settings.sceneryDrive, child<Platform::Ui::DriveListBox>("Drive1")->drive().toStdString());
    EXPECT_TRUE(t.messages.shown().empty());
}

// With neither the saved folder nor the drive to be found, the folder list stands at the program
// folder and the user is told nothing.
TEST_F(AirportWindowTest, AMissingSavedFolderIsIgnored)
{
    state.settings.sceneryPath = ansi(demo.simulatorFolder / "gone");
    state.settings.sceneryDrive = "/no/such/drive";
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(child<Platform::Ui::FolderListBox>("Dir1")->path().toStdString(), ansi(t.programDir.path()));
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(AirportWindowTest, OpeningAFolderListsItsFilesAndSavesIt)
{
    ASSERT_NE(open(), nullptr);
    auto* folders = child<Platform::Ui::FolderListBox>("Dir1");
    // Matches the end of the line, since entries of a folder list may have blanks in front of the
    // name.
    const auto sub = folders->findItems(QStringLiteral("Sub"), Qt::MatchEndsWith);
    ASSERT_EQ(sub.size(), 1);
    emit folders->itemActivated(sub.front());
    EXPECT_EQ(child<Platform::Ui::FileListBox>("File1")->entryCount(), 0u);
    // A fresh settings object read from the file shows that the folder was really written, not
    // just changed in the state.
    State::Settings saved;
    State::readSettingsFile(saved, settingsFile());
    EXPECT_EQ(saved.sceneryPath, ansi(sceneryFolder / "Sub"));
}

TEST_F(AirportWindowTest, ChangingTheDriveMovesTheFoldersAndSavesTheDrive)
{
    ASSERT_NE(open(), nullptr);
    FlightSetup::Ui::AirportInformationWindow* window = openers.current();
    ASSERT_NE(window, nullptr);
    auto* drives = child<Platform::Ui::DriveListBox>("Drive1");
    auto* folders = child<Platform::Ui::FolderListBox>("Dir1");

    // The added entry is last in the list, hence the index count() - 1. It names a folder that
    // does not exist, which makes the change of drive fail.
    drives->addItem(QStringLiteral("/no/such/drive"));
    drives->setCurrentIndex(drives->count() - 1);
    window->changeSceneryDrive();
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text, "Drive is not ready! Please insert disk!");
    EXPECT_EQ(t.messages.last().title, "");
    EXPECT_EQ(t.messages.last().icon, MessageIcon::Critical);
    EXPECT_EQ(folders->path().toStdString(), ansi(sceneryFolder)) << "the folder list stays";
    State::Settings saved;
    State::readSettingsFile(saved, settingsFile());
    // The drive is saved even though it could not be opened, while the folder list keeps its
    // place.
    EXPECT_EQ(saved.sceneryDrive, "/no/such/drive");

    ASSERT_TRUE(drives->setDrive(QStringLiteral("/")));
    window->changeSceneryDrive();
    // Still the one message from before: a drive that can be read adds none. The folder list, the
    // file list and both saved settings move to the root together.
    EXPECT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(folders->path(), QStringLiteral("/"));
    EXPECT_EQ(child<Platform::Ui::FileListBox>("File1")->folder(), QStringLiteral("/"));
    State::readSettingsFile(saved, settingsFile());
    EXPECT_EQ(saved.sceneryDrive, "/");
    EXPECT_EQ(saved.sceneryPath, "/");
}

// The same 300 m is expected as 983 ft in the departure row and 984 ft in the destination row, so
// one shared conversion for both would break a check here. The state keeps the destination's
// height in metres, as the text "300".
TEST_F(AirportWindowTest, ElevationsInFeetFromAnAirportListFile)
{
    state.settings.unitsSetting = "b";
    ASSERT_NE(open(), nullptr);
    selectLine("File1", QStringLiteral("ALPS.TML"), true);
    selectLine("List1", QStringLiteral("Somewhere,N470000,E0080000,300,,"));
    click("Command2");
    EXPECT_EQ(text("Text12"), QStringLiteral("983"));
    EXPECT_EQ(child<QLabel>("Label18")->text(), QStringLiteral("ft"));
    click("Command3");
    EXPECT_EQ(text("Text24"), QStringLiteral("984"));
    EXPECT_EQ(state.routeAirports.destinationElevation, "300");
}

// Without the check box a second load replaces the lines, so the count stays the same; with it the
// second list joins the first and the count doubles.
TEST_F(AirportWindowTest, AddToAirportListKeepsTheLinesAndTheListStaysSorted)
{
    ASSERT_NE(open(), nullptr);
    click("Command10");
    const std::size_t names = listLines().size();
    ASSERT_EQ(names, Fixtures::demoAirports().size());
    click("Command10");
    EXPECT_EQ(listLines().size(), names) << "emptied first";
    child<QCheckBox>("Check1")->setChecked(true);
    click("Command11");
    const auto lines = listLines();
    EXPECT_EQ(lines.size(), 2 * names);
    // Compares without regard to case. Equal neighbours pass, as is_sorted objects only to a line
    // that belongs before the one above it.
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
    }));
}

TEST_F(AirportWindowTest, PrintsTwoEmptyLinesThenTheList)
{
    ASSERT_NE(open(), nullptr);
    click("Command9");
    ASSERT_EQ(printer->jobs().size(), 1u);
    // An empty list is still printed: the job consists of just the two leading empty lines.
    EXPECT_EQ(printer->jobs()[0], (std::vector<std::string>{"", ""}));

    click("Command10");
    click("Command9");
    ASSERT_EQ(printer->jobs().size(), 2u);
    std::vector<std::string> expected{"", ""};
    for (const auto& line : listLines())
        expected.push_back(line);
    EXPECT_EQ(printer->jobs()[1], expected);

    // The window's openers were given this same printer object, so switching it off here takes
    // effect in the window already open.
    printer->setAvailable(false);
    click("Command9");
    EXPECT_TRUE(t.messages.shown().empty()) << "no printer: nothing is said";
}

// The button leaves the topic number in the run state, and the shell has a help viewer afterwards.
TEST_F(AirportWindowTest, HelpShowsTopicTwo)
{
    ASSERT_NE(open(), nullptr);
    click("Command6");
    EXPECT_EQ(state.runState.helpTopic, 2);
    EXPECT_NE(shell->helpViewer(), nullptr);
}

TEST_F(AirportWindowTest, OkWithoutARouteKeepsTheWindow)
{
    const std::string before = settingsText();
    ASSERT_NE(open(), nullptr);
    click("Command1");
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text, FlightSetup::kNeedDepartureMessage);
    EXPECT_EQ(t.messages.last().icon, MessageIcon::Exclamation);
    // Lets a deferred deletion happen first; otherwise a window that had wrongly been closed might
    // still be found.
    settle();
    EXPECT_NE(topLevel("Form3"), nullptr);
    EXPECT_EQ(settingsText(), before);
}

// In this mode OK saves the settings, closes the window and hands over to the report file chooser,
// without writing a weather file itself.
TEST_F(AirportWindowTest, RealWeatherGoesOnToTheReportFileChooser)
{
    state.runState.realWeatherMode = 1;
    ASSERT_NE(open(), nullptr);
    click("Command10");
    selectLine("List1", QStringLiteral("EDDF=Frankfurt Main"));
    click("Command2");
    selectLine("List1", QStringLiteral("EGLL=London Heathrow"));
    click("Command3");
    click("Command1");
    settle();
    EXPECT_EQ(topLevel("Form3"), nullptr);
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_EQ(sourceFileDialogOpened, 1);
    EXPECT_FALSE(fs::exists(simulatorFile("pilots/tormel.wx")));
    State::Settings saved;
    State::readSettingsFile(saved, settingsFile());
    // This route comes from the list of identifiers and is saved as "c"; the route from a scenery
    // file further down is expected to give "b".
    EXPECT_EQ(saved.weatherAreasSetting, "c") << "the settings are saved before the road goes on";
}

// With the departure fixed by the flight file, one click on a list line is enough: the destination
// row and the distance fill without the destination button.
TEST_F(AirportWindowTest, SettingCClickOnALineShowsTheRoute)
{
    state.settings.airportSourceSetting = "c";
    ASSERT_NE(open(), nullptr);
    auto* files = child<QListWidget>("File1");
    const auto bgl = files->findItems(QStringLiteral("demo.bgl"), Qt::MatchExactly);
    ASSERT_EQ(bgl.size(), 1);
    files->setCurrentItem(bgl.front());
    emit files->itemClicked(bgl.front());
    const auto lines = listLines();
    ASSERT_EQ(lines.size(), 5u);
    // Found by the start of the line, because the coordinates and the height follow the name.
    const auto frankfurt = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.rfind("Frankfurt Main,", 0) == 0; });
    ASSERT_NE(frankfurt, lines.end());
    selectLine("List1", QString::fromStdString(*frankfurt), true);
    EXPECT_EQ(text("Text15"), QStringLiteral("Frankfurt Main"));
    // The four boxes read together give one latitude, N 47 degrees 27 minutes 40 seconds. That is
    // the departure's position; Frankfurt lies at about 50 degrees.
    EXPECT_EQ(text("Text4") + text("Text5") + text("Text6") + text("Text7"), QStringLiteral("N472740"));
    EXPECT_TRUE(child<QLabel>("Label7")->text().endsWith(QStringLiteral("  miles")));
    EXPECT_TRUE(shown("Label7"));
}

TEST_F(AirportWindowTest, LongNamesInTheRowsShowTheirStart)
{
    const std::string departure = "Aeroporto Internazionale Leonardo da Vinci di Fiumicino Roma";
    const std::string destination = "Flughafen Frankfurt am Main Rhein-Main International";
    // The list file is replaced before the window opens, so the names chosen below come from the
    // new text.
    ASSERT_TRUE(Platform::replaceFile(sceneryFolder / "ALPS.TML",
                                      Fixtures::airportListFileText({departure + ",N414800,E0121500,5,,",
                                                                     destination + ",N500200,E0083400,111,,"})));
    ASSERT_NE(open(), nullptr);
    selectLine("File1", QStringLiteral("ALPS.TML"), true);
    selectLine("List1", QString::fromStdString(departure + ",N414800,E0121500,5,,"));
    click("Command2");
    selectLine("List1", QString::fromStdString(destination + ",N500200,E0083400,111,,"));
    click("Command3");
    for (const auto& [box, name] : {std::pair{"Text27", departure}, std::pair{"Text15", destination}}) {
        auto* field = child<QLineEdit>(box);
        EXPECT_EQ(field->text().toStdString(), name);
        // Makes sure the name really is wider than its box; a name that fitted would show its
        // start anyway and the cursor check would prove nothing.
        EXPECT_LT(field->width(), field->fontMetrics().horizontalAdvance(field->text())) << box << ": too long to fit";
        EXPECT_EQ(field->cursorPosition(), 0) << box << ": scrolled to the start of the name";
    }
}

// The road of a pilot: the main window's "&Create Weather ", the airports, "&OK".
struct CreateWeatherRoad : AirportWindowTest {
    // Writes the state to the settings file first, so that settings changed by the test are on
    // disk as well when the main window starts. Such changes must come before this call.
    void startFromMainWindow()
    {
        ASSERT_TRUE(State::writeSettingsFile(state, t.services));
        makeShell();
        shell->startMainWindow();
        // Searched in the main window directly, as child() looks in "Form3", where Command1 is a
        // different button, OK.
        auto* createWeather = shell->mainWindow()->findChild<QPushButton*>(QStringLiteral("Command1"));
        ASSERT_NE(createWeather, nullptr);
        ASSERT_TRUE(createWeather->isEnabled());
        createWeather->click();
        ASSERT_NE(topLevel("Form3"), nullptr);
    }
    // Expects a run without any message. A test that provoked one earlier must clear the recorded
    // messages first, or the count here fails.
    void confirm()
    {
        click("Command1");
        settle();
        EXPECT_EQ(topLevel("Form3"), nullptr) << "the window is gone";
        EXPECT_EQ(t.messages.shown().size(), 0u) << (t.messages.shown().empty() ? "" : t.messages.last().text);
        EXPECT_FALSE(t.appExit.ended());
    }
    // Collects the position lines of the [Plane] section. A missing file or section gives an empty
    // list, so callers that need the lines check their number or contents.
    std::vector<std::string> planeLines()
    {
        const auto lines = Platform::readTextLines(simulatorFile("pilots/tormel.flt"));
        std::vector<std::string> found;
        if (!lines)
            return found;
        const auto plane = std::find(lines->begin(), lines->end(), "[Plane]");
        // The header counts as the first of the six lines, so the five after it are searched and
        // position lines further down stay out.
        for (auto it = plane; it != lines->end() && it - plane < 6; ++it)
            if (it->rfind("Latitude=", 0) == 0 || it->rfind("Longitude=", 0) == 0)
                found.push_back(*it);
        return found;
    }
};

TEST_F(CreateWeatherRoad, StationNamesFromFrankfurtToHeathrow)
{
    startFromMainWindow();
    click("Command10");
    selectLine("List1", QStringLiteral("EDDF=Frankfurt Main"));
    click("Command2");
    selectLine("List1", QStringLiteral("EGLL=London Heathrow"));
    click("Command3");
    // The miles are cut off, not rounded: 650 km / 1.609 is 403.98 and shows as 403.
    const int km = state.routeGeometry.computedDistanceKm;
    EXPECT_EQ(child<QLabel>("Label7")->text().toStdString(),
              std::to_string(km) + "  km / " + std::to_string(static_cast<int>(km / 1.609)) + "  miles");
    confirm();

    const auto records = weatherRecords(simulatorFile("pilots/tormel.wx"));
    ASSERT_GE(records.size(), 4u);
    EXPECT_EQ(records[0].station, -1) << "the whole world";
    // Then the departure copy, the destination record and the records along the route
    // (stamped with the destination), each followed by its copies for the stations near
    // the route point: Frankfurt at the start, Brussels on the way, Heathrow at the end.
    const int eddf = demoStationNumber("EDDF"), egll = demoStationNumber("EGLL"), ebbr = demoStationNumber("EBBR");
    // Read from the left: the world, the departure's copy and the destination's record, then the
    // first route record (Heathrow's number) with Frankfurt's copy behind it. Brussels comes after
    // three more route records.
    EXPECT_EQ(stationsOf(records),
              (std::vector<std::int32_t>{-1, eddf, egll, egll, eddf, egll, egll, egll, ebbr, egll, egll, egll, egll}));
    EXPECT_EQ(records[1].station, demoStationNumber("EDDF"));
    EXPECT_EQ(records[2].station, demoStationNumber("EGLL"));
    EXPECT_EQ(records[1].size, records[0].size) << "a copy of the world record";
    for (const auto& r : records) {
        // One cloud block gives 228 + 44 = 272 bytes, two give 228 + 88 = 316.
        EXPECT_TRUE(r.size == 272 || r.size == 316) << r.size;
        EXPECT_TRUE(r.station == -1 || (r.station >= 1 && r.station <= 5852)) << r.station;
    }
    // The flight file's aircraft now stands at the chosen departure, Frankfurt.
    EXPECT_EQ(planeLines(),
              (std::vector<std::string>{"Latitude=N050* 01' 59.0000\"", "Longitude=E008* 34' 14.0000\""}));
    State::Settings saved;
    State::readSettingsFile(saved, settingsFile());
    EXPECT_EQ(saved.weatherAreasSetting, "c");
    EXPECT_EQ(state.routeAirports.departureNameTyped, "EDDF");
    EXPECT_EQ(state.routeAirports.destinationNameTyped, "EGLL");
    EXPECT_NE(shell->mainWindow(), nullptr) << "the main window stays";
}

TEST_F(CreateWeatherRoad, SceneryFileFromZurichToGeneva)
{
    startFromMainWindow();
    auto* files = child<QListWidget>("File1");
    const auto bgl = files->findItems(QStringLiteral("demo.bgl"), Qt::MatchExactly);
    ASSERT_EQ(bgl.size(), 1);
    files->setCurrentItem(bgl.front());
    emit files->itemClicked(bgl.front());
    EXPECT_TRUE(child<QLabel>("Label1")->text().endsWith(QStringLiteral("demo.bgl")));
    const auto lines = listLines();
    // Gives the full line for a name at its start. An unknown name gives an empty text, which
    // selectLine() then reports as not found.
    auto line = [&lines](const char* name) {
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [name](const std::string& l) { return l.rfind(name, 0) == 0; });
        return it == lines.end() ? QString() : QString::fromStdString(*it);
    };
    selectLine("List1", line("Zurich Kloten,"));
    click("Command2");
    EXPECT_EQ(text("Text27"), QStringLiteral("Zurich Kloten"));
    // The identifier is filled in although its box is hidden: for an airport from a scenery file
    // the row shows the name instead.
    EXPECT_EQ(text("Text3"), QStringLiteral("LSZH"));
    EXPECT_FALSE(shown("Text3"));
    selectLine("List1", line("Geneva Cointrin,"));
    click("Command3");
    EXPECT_EQ(text("Text15"), QStringLiteral("Geneva Cointrin"));
    confirm();

    const auto records = weatherRecords(simulatorFile("pilots/tormel.wx"));
    ASSERT_GE(records.size(), 4u);
    EXPECT_EQ(records[0].station, -1);
    const int lszh = demoStationNumber("LSZH"), lsgg = demoStationNumber("LSGG");
    // The same pattern as from Frankfurt to Heathrow on a shorter route: Zurich's copy follows the
    // first route record, and no third station appears on the way.
    EXPECT_EQ(stationsOf(records), (std::vector<std::int32_t>{-1, lszh, lsgg, lsgg, lszh, lsgg, lsgg, lsgg}));
    EXPECT_EQ(records[1].station, demoStationNumber("LSZH"));
    EXPECT_EQ(records[2].station, demoStationNumber("LSGG"));
    EXPECT_EQ(state.settings.weatherAreasSetting, "b");
    const auto plane = planeLines();
    ASSERT_EQ(plane.size(), 2u);
    // Thirteen characters cover "Latitude=" and "N047", so the aircraft's latitude is checked to
    // the degree only.
    EXPECT_EQ(plane[0].substr(0, 13), "Latitude=N047");
}

TEST_F(CreateWeatherRoad, SettingCFromTheAircraftToFrankfurt)
{
    state.settings.airportSourceSetting = "c";
    // Read before the run starts, as the value to compare with after OK.
    const auto planeBefore = planeLines();
    startFromMainWindow();
    selectLine("File1", QStringLiteral("demo.bgl"), true);
    const auto lines = listLines();
    const auto frankfurt = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.rfind("Frankfurt Main,", 0) == 0; });
    ASSERT_NE(frankfurt, lines.end());
    selectLine("List1", QString::fromStdString(*frankfurt), true);
    EXPECT_EQ(text("Text15"), QStringLiteral("Frankfurt Main"));
    confirm();

    const auto records = weatherRecords(simulatorFile("pilots/tormel.wx"));
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[0].station, -1);
    // No departure was chosen in the window, so the station comes from the aircraft's position in
    // the flight file: Zurich.
    EXPECT_EQ(records[1].station, demoStationNumber("LSZH")) << "the station nearest to the aircraft";
    EXPECT_EQ(records[2].station, demoStationNumber("EDDF"));
    EXPECT_EQ(planeLines(), planeBefore) << "the aircraft stays where the flight file puts it";
}

// An identifier missing from the station list leaves the departure as it was: the window
// goes on showing Frankfurt, and the departure's copy is still stamped with Frankfurt.
TEST_F(CreateWeatherRoad, AnUnknownIdentifierKeepsTheDepartureBeforeWithItsStation)
{
    startFromMainWindow();
    click("Command10");
    selectLine("List1", QStringLiteral("EDDF=Frankfurt Main"));
    click("Command2");
    // The line is added by hand, since the list itself offers known stations only.
    child<QListWidget>("List1")->addItem(QStringLiteral("XQXQ=Nowhere"));
    selectLine("List1", QStringLiteral("XQXQ=Nowhere"));
    click("Command2");
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text, "Airport XQXQ is not in FS2000 database. Please select another airport!");
    EXPECT_EQ(text("Text3"), QStringLiteral("EDDF")) << "the departure row still shows Frankfurt";
    // confirm() expects no messages at all, so the one just checked has to go.
    t.messages.clear();
    selectLine("List1", QStringLiteral("EGLL=London Heathrow"));
    click("Command3");
    confirm();

    const auto records = weatherRecords(simulatorFile("pilots/tormel.wx"));
    const int eddf = demoStationNumber("EDDF"), egll = demoStationNumber("EGLL"), ebbr = demoStationNumber("EBBR");
    EXPECT_EQ(stationsOf(records),
              (std::vector<std::int32_t>{-1, eddf, egll, egll, eddf, egll, egll, egll, ebbr, egll, egll, egll, egll}))
        << "the same file as from Frankfurt chosen once";
}

// A destination beyond the reach of every station, after a route to Heathrow in the same
// program run: the records of the destination and of the points along the route have no
// station of their own and are left out, as in a fresh program run; none is stamped with
// the earlier destination's station.
TEST_F(CreateWeatherRoad, ARouteOutOfReachOfEveryStationAfterOneToHeathrow)
{
    startFromMainWindow();
    click("Command10");
    selectLine("List1", QStringLiteral("EDDF=Frankfurt Main"));
    click("Command2");
    selectLine("List1", QStringLiteral("EGLL=London Heathrow"));
    click("Command3");
    confirm();
    // Makes sure the first route really left Heathrow's number in the state; without it the rest
    // of the test would prove nothing about leftovers.
    ASSERT_EQ(state.worldRegion.destinationStationIndex, demoStationNumber("EGLL"));

    // Degrees, minutes and seconds stand without separators, with three digits for degrees of
    // longitude: W1500000 is 150 degrees west, N472753 is 47 degrees 27 minutes 53 seconds north.
    ASSERT_TRUE(Platform::replaceFile(sceneryFolder / "PACIFIC.TML",
                                      Fixtures::airportListFileText({"Zurich Kloten,N472753,E0083257,432,,",
                                                                     "Pacific Ocean,N000000,W1500000,0,,"})));
    // Clicks the button of the running main window. startFromMainWindow() would build a new shell,
    // and this test is about a second route in the same run.
    shell->mainWindow()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    selectLine("File1", QStringLiteral("PACIFIC.TML"), true);
    selectLine("List1", QStringLiteral("Zurich Kloten,N472753,E0083257,432,,"));
    click("Command2");
    selectLine("List1", QStringLiteral("Pacific Ocean,N000000,W1500000,0,,"));
    click("Command3");
    EXPECT_EQ(text("Text15"), QStringLiteral("Pacific Ocean"));
    confirm();

    const auto records = weatherRecords(simulatorFile("pilots/tormel.wx"));
    const auto stations = stationsOf(records);
    ASSERT_GE(stations.size(), 2u);
    const int lszh = demoStationNumber("LSZH");
    EXPECT_EQ(stations[0], -1);
    EXPECT_EQ(stations[1], lszh) << "the departure's copy";
    // Then only the copies for the stations within 0.6 degree of a route point: Zurich at
    // the start, Istanbul for two points on the way east.
    const int ltba = demoStationNumber("LTBA");
    // After the world and the departure's copy no destination record follows, unlike in the routes
    // above. What remains is Zurich's copy at the start and Istanbul's twice.
    EXPECT_EQ(stations, (std::vector<std::int32_t>{-1, lszh, lszh, ltba, ltba}));
    // Already implied by the exact sequence, but a failure here names the case directly:
    // Heathrow's number carried over from the first route.
    EXPECT_EQ(std::count(stations.begin(), stations.end(), demoStationNumber("EGLL")), 0);
}

} // namespace
