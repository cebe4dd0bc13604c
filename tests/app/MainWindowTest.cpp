/*
 * Runs the real Qt windows through the shell, with test services for files, messages and exit, and
 * with recorders in place of the mode windows. A test writes the settings and mostly a flight file
 * and picture, starts the shell, then finds windows and widgets by object name and clicks them.
 * Results are read from the widgets, the shared state, the stored settings and the list of opened
 * modes. Closing may take effect later, so many tests call settle() before they look for a window
 * that should be gone.
 */
#include "app/MainWindowLogic.h"
#include "state/ProgramState.h"
#include "app/Notices.h"
#include "platform/qt/QtText.h"
#include "state/SettingsFile.h"
#include "app/ui/AboutBox.h"
#include "app/ui/AdvancedSettingsDialog.h"
#include "app/ui/ConfigurationDialog.h"
#include "app/ui/HelpViewer.h"
#include "app/ui/MainWindow.h"
#include "app/ui/ProgressNotice.h"
#include "app/ui/Shell.h"
#include "app/ui/WaitNotice.h"
#include "tests/common/TestServices.h"
#include "tests/common/WidgetLookup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <set>

using namespace App;
using namespace State;
using namespace App::Ui;
using Platform::MessageAnswer;
using Platform::MessageIcon;

namespace {

using TestSupport::child;
using TestSupport::settle;
using TestSupport::topLevel;

// The services, the state and the list of opened modes are declared before the shell because the
// shell and the recorders refer to them. A test sets up its files first and then calls start(),
// since start-up reads the settings and looks for the flight file and the picture.
struct ShellTest : testing::Test {
    TestSupport::TestServices t;
    ProgramState state;
    std::vector<std::string> opened;
    std::unique_ptr<Shell> shell;

    ~ShellTest() override
    {
        // The shell goes before settle() so that the window work it leaves pending runs while the
        // state and the services still exist.
        shell.reset();
        settle();
    }

    // Every mode window plugged in as a recorder, unless a test takes one out.
    ModeWindows recordingModes()
    {
        ModeWindows m;
        // The name is captured by copy because the outer lambda's parameter is gone by the time a
        // button calls the recorder. The recorder adds its name to the list and opens nothing.
        auto record = [this](std::string name) { return [this, name](Shell&) { opened.push_back(name); }; };
        m.sourceFileDialog = record("sourceFileDialog");
        m.airportInformationWindow = record("airportWindow");
        m.airportInformationWindowHidden = record("airportWindowHidden");
        m.changingWeatherRoute = record("beidepaira");
        m.liveWeatherWindow = record("liveWindow");
        m.worldWeatherWindow = record("worldWindow");
        m.flightPlanPicker = record("flightPlanPicker");
        return m;
    }
    // The fixed values are what the dialog tests start from: time of day "a" is what a wrong
    // Cancel would bring back, and 500 is the visibility that must still be in the file after one.
    void storeSettings(const std::string& airportSource, Value minutes = Value(""))
    {
        Settings s;
        s.timeOfDaySetting = "a";
        s.seasonSetting = "c";
        s.windSetting = "e";
        s.airportSourceSetting = airportSource;
        s.simulatorFolder = "C:\\FS2000";
        s.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
        s.weatherChangeMinutes = std::move(minutes);
        s.minimumVisibility = Value(500);
        ASSERT_TRUE(writeSettingsFile(s, t.programDir / "tormel2k.cfg", t.messages));
    }
    Settings stored()
    {
        // Read into a new object, so a test sees what was saved and not what a dialog has changed
        // in memory.
        Settings s;
        readSettingsFile(s, t.programDir / "tormel2k.cfg");
        return s;
    }
    void installFlightFileAndPicture()
    {
        t.driveC.write("FS2000/PILOTS/tormel.flt", "[sim]\r\n");
        QImage sky(64, 40, QImage::Format_RGB32);
        for (int y = 0; y < sky.height(); ++y)
            sky.fill(QColor(20, 60, 140));
        // The lower half, rows 20 to 39, becomes nearly white, so the picture has two clearly
        // different areas.
        for (int x = 0; x < 64; ++x)
            for (int y = 20; y < 40; ++y)
                sky.setPixelColor(x, y, QColor(230, 240, 255));
        const std::string picture = (t.programDir / "tbg20002.jpg").string();
        ASSERT_TRUE(sky.save(QString::fromStdString(picture), "JPG"));
    }
    // Call it after the files are in place. The reference is good until the main window closes;
    // after that, ask the shell for the window.
    MainWindow& start(ModeWindows modes)
    {
        shell = std::make_unique<Shell>(state, t.services, std::move(modes));
        return shell->startMainWindow();
    }
    void click(QWidget* window, const char* name)
    {
        // Looked up as an abstract button, so the helper serves push buttons and check boxes
        // alike. Names such as Command1 and Command2 occur in several windows with different jobs,
        // so the window passed in decides what is pressed.
        auto* button = child<QAbstractButton>(window, name);
        ASSERT_NE(button, nullptr);
        // Qt ignores click() on a disabled button, so without this check a test could go on as if
        // the click had worked.
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }
};

} // namespace

TEST_F(ShellTest, StartUpWithFlightFileAndPictureShowsTheMainWindow)
{
    storeSettings("b");
    installFlightFileAndPicture();
    MainWindow& window = start(recordingModes());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TORMEL 2000 (Version 1.1)"));
    EXPECT_TRUE(t.messages.shown().empty());
    EXPECT_TRUE(opened.empty());
    for (const char* name : {"Command1", "Command9", "Command7", "Command8", "Command5", "Command3", "Command12",
                             "Command10", "Command2", "Command6"})
        EXPECT_NE(window.findChild<QPushButton*>(Platform::Ui::fromAnsi(name)), nullptr) << name;
    // The blank at the end is part of the caption, and the "&" marks the letter for the keyboard.
    EXPECT_EQ(child<QPushButton>(&window, "Command1")->text(), QStringLiteral("&Create Weather "));
    for (const char* name : {"Datei_ende", "showconfiguration", "about_tormel"})
        EXPECT_NE(window.findChild<QAction*>(Platform::Ui::fromAnsi(name)), nullptr) << name;

    // The window offscreen is the picture with the buttons on it, not a blank area.
    const QImage shot = window.grab().toImage();
    // Every fourth pixel in both directions is sampled, one in sixteen. An empty window gives a
    // single colour and the picture is made from two, so more than 20 needs drawn content beyond
    // flat areas.
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20u);
}

TEST_F(ShellTest, StartUpWithoutFlightFileOpensTheChooserAndHidesTheWindow)
{
    storeSettings("b"); // no flight file, no picture
    MainWindow& window = start(recordingModes());
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text,
              "You must have a file named TORMEL.FLT in your Flight Simulator's PILOTS folder! You may now create "
              "such a file....");
    EXPECT_EQ(t.messages.last().title, "TORMEL 2000 (Version 1.1)");
    EXPECT_EQ(t.messages.last().icon, MessageIcon::Exclamation);
    // The recorder opens no real chooser, so after this the main window is hidden with nothing in
    // its place until showMainWindow is called.
    EXPECT_EQ(opened, (std::vector<std::string>{"sourceFileDialog"}));
    EXPECT_FALSE(window.isVisible());
    shell->showMainWindow(); // the chooser's OK or Cancel
    EXPECT_TRUE(window.isVisible());
    // Without its picture the window's background is its plain colour.
    QWidget* background = window.centralWidget();
    // The pixel at (2, 2) lies in the corner, where the plain background is expected and no
    // button. The colour is taken from the widget's own palette, so the test does not depend on
    // the desktop's theme.
    const QImage shot = background->grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, 2), background->palette().color(QPalette::Window));
}

TEST_F(ShellTest, ModesThatAreNotBuiltKeepTheirButtonsDisabled)
{
    storeSettings("b");
    // Every entry is empty. The five buttons that need a mode window are disabled, the other five
    // stay usable, and the message about the flight file still appears.
    MainWindow& window = start(ModeWindows{});
    EXPECT_TRUE(window.isVisible()); // no chooser to go to: the window stays
    EXPECT_EQ(t.messages.shown().size(), 1u);
    for (const char* name : {"Command1", "Command9", "Command7", "Command8", "Command5"})
        EXPECT_FALSE(child<QPushButton>(&window, name)->isEnabled()) << name;
    for (const char* name : {"Command3", "Command12", "Command10", "Command2", "Command6"})
        EXPECT_TRUE(child<QPushButton>(&window, name)->isEnabled()) << name;
}

TEST_F(ShellTest, RealWeatherWaitsForTheReportFileChooser)
{
    storeSettings("b");
    installFlightFileAndPicture();
    ModeWindows modes = recordingModes();
    // One entry is taken out. Command1 does without the chooser and stays enabled, while Command5
    // is disabled although the airport window is there.
    modes.sourceFileDialog = nullptr;
    MainWindow& window = start(std::move(modes));
    EXPECT_TRUE(child<QPushButton>(&window, "Command1")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&window, "Command5")->isEnabled());
}

TEST_F(ShellTest, CreateWeatherWithAOpensNothingAndRealWeatherWarns)
{
    storeSettings("a");
    installFlightFileAndPicture();
    MainWindow& window = start(recordingModes());
    // Setting "a" makes this button do nothing the user can see: no window and no message.
    click(&window, "Command1");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(t.messages.shown().empty());

    click(&window, "Command5");
    // The warning comes in addition to the airport window, not in its place.
    EXPECT_EQ(opened, (std::vector<std::string>{"airportWindow"}));
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text,
              "With Real Weather you must have departure and destination airports! Please change configuration!");
    EXPECT_EQ(t.messages.last().title, "");
    EXPECT_EQ(state.runState.realWeatherMode, 1);
}

TEST_F(ShellTest, ChangingWeatherClosesTheMainWindowAndLeavesAStored)
{
    storeSettings("b");
    installFlightFileAndPicture();
    MainWindow& window = start(recordingModes());
    click(&window, "Command8");
    EXPECT_EQ(opened, (std::vector<std::string>{"airportWindowHidden", "beidepaira", "liveWindow"}));
    // The file now holds "a", and the user's "b" survives in the run state, as the next line
    // checks.
    EXPECT_EQ(stored().airportSourceSetting, "a");
    EXPECT_EQ(state.runState.savedAirportSource, "b");
    // Losing the main window must not end the program here, because the live weather window
    // carries on without it.
    EXPECT_FALSE(t.appExit.ended());
    // The shell reports no main window once the pending close has run. From here on the reference
    // above must not be used.
    settle();
    EXPECT_EQ(shell->mainWindow(), nullptr);
    shell->closeMainWindow(); // closing it again does nothing
}

TEST_F(ShellTest, EmergencyAndExitButtons)
{
    storeSettings("b");
    installFlightFileAndPicture();
    // Put in the same PILOTS folder as the flight file, so the test can tell deleting the weather
    // file from deleting its neighbours.
    const auto weather = t.driveC.write("FS2000/PILOTS/tormel.wx", "records");
    MainWindow& window = start(recordingModes());
    // The recorded messages answer at once, so the reply has to be queued before the click that
    // asks.
    t.messages.answerNext(MessageAnswer::Yes);
    click(&window, "Command3");
    EXPECT_FALSE(std::filesystem::exists(weather));
    ASSERT_EQ(t.messages.shown().size(), 2u);
    // rfind with start position 0 can match at the very beginning alone, so 0 means that the text
    // starts with these words.
    EXPECT_EQ(t.messages.last().text.rfind("All weather has been cleared!", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(t.driveC / "FS2000/PILOTS/tormel.flt"));

    // Command2 is Exit in this window; in the two settings dialogs the same name is Save.
    click(&window, "Command2");
    EXPECT_TRUE(t.appExit.ended());
}

TEST_F(ShellTest, BasicDialogClicksSaveAndCancel)
{
    storeSettings("a");
    installFlightFileAndPicture();
    MainWindow& window = start(recordingModes());
    // The menu entry and the button Command12 lead to the same dialog, Form4.
    window.findChild<QAction*>(QStringLiteral("showconfiguration"))->trigger();
    QWidget* dialog = topLevel("Form4");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("TORMEL 2000 (Version 1.1) - Configuration"));
    // isVisibleTo asks whether the widget would show together with the dialog, so it finds one
    // that was hidden on its own, whatever the state of the dialog.
    EXPECT_FALSE(child<QCheckBox>(dialog, "Check37")->isVisibleTo(dialog));
    EXPECT_FALSE(child<QWidget>(dialog, "Frame7")->isVisibleTo(dialog));
    EXPECT_EQ(child<QCheckBox>(dialog, "Check40")->parentWidget(), child<QWidget>(dialog, "Frame7"));
    EXPECT_FALSE(child<QCheckBox>(dialog, "Check38")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog, "Check39")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(dialog, "Check7")->isChecked());

    // One click changes two settings: time of day becomes "e" and season "f", as the saved file
    // shows below. The ticks that stood for the old letters have to go.
    click(dialog, "Check49"); // time, date and season of the system
    EXPECT_TRUE(child<QCheckBox>(dialog, "Check48")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog, "Check7")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog, "Check1")->isChecked());
    click(dialog, "Check5"); // Winter changes nothing while time of day is "e"
    EXPECT_TRUE(child<QCheckBox>(dialog, "Check48")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog, "Check5")->isChecked());
    click(dialog, "Check20"); // strong, gusty
    EXPECT_EQ(state.settings.windSetting, "h");
    // Moves the airport source from the stored "a" to "c", which also has to reach the file
    // through Save.
    click(dialog, "Check39");
    EXPECT_TRUE(child<QCheckBox>(dialog, "Check39")->isChecked());

    // The second opening only brings the open dialog to the front.
    click(&window, "Command12");
    // The same pointer shows that no second dialog was made, so the unsaved ticks are still there
    // to be saved.
    EXPECT_EQ(topLevel("Form4"), dialog);

    click(dialog, "Command2"); // Save
    // Save closes the dialog, and the pending close has to run before the lookup can come back
    // empty.
    settle();
    EXPECT_EQ(topLevel("Form4"), nullptr);
    const Settings s = stored();
    EXPECT_EQ(s.timeOfDaySetting, "e");
    EXPECT_EQ(s.seasonSetting, "f");
    EXPECT_EQ(s.windSetting, "h");
    EXPECT_EQ(s.airportSourceSetting, "c");

    // Cancel after clicks restores the letters just saved.
    click(&window, "Command12");
    dialog = topLevel("Form4");
    ASSERT_NE(dialog, nullptr);
    click(dialog, "Check2");
    // A click changes the shared settings at once, before any Save, which is why Cancel has
    // something to undo.
    EXPECT_EQ(state.settings.timeOfDaySetting, "b");
    click(dialog, "Command1");
    // Cancel goes back to the copies made by the last Save. Had Save not refreshed them, the "a"
    // from the start of the test would return in place of "e".
    EXPECT_EQ(state.settings.timeOfDaySetting, "e");
    EXPECT_EQ(state.settings.airportSourceSetting, "c");
}

TEST_F(ShellTest, AdvancedDialogShowsStoredValuesAndCancelKeepsTheBar)
{
    storeSettings("b", Value(30));
    installFlightFileAndPicture();
    MainWindow& window = start(recordingModes());
    click(&window, "Command10");
    QWidget* dialog = topLevel("Form20");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(child<QLineEdit>(dialog, "Text1")->text(), QStringLiteral("30"));
    // The field just displays the number; the scroll bar beside it is what changes it.
    EXPECT_FALSE(child<QLineEdit>(dialog, "Text1")->isEnabled());
    EXPECT_EQ(child<QScrollBar>(dialog, "HScroll1")->value(), 30);
    EXPECT_FALSE(child<QCheckBox>(dialog, "Check3")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(dialog, "Check4")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(dialog, "Check1")->isChecked());
    // The stored 500 belongs to bar position 0 and shows as 8 km. Position 9 further down gives
    // 258 and 4.8 km, so the code falls as the bar moves up.
    EXPECT_EQ(child<QLineEdit>(dialog, "Text3")->text(), QStringLiteral("8 km (5 mi)"));
    EXPECT_EQ(child<QScrollBar>(dialog, "HScroll3")->value(), 0);

    // setValue sends the change signal at once, so the text and the setting in memory are both up
    // to date on the next line.
    child<QScrollBar>(dialog, "HScroll3")->setValue(9);
    EXPECT_EQ(child<QLineEdit>(dialog, "Text3")->text(), QStringLiteral("4.8 km (3 mi)"));
    EXPECT_EQ(state.settings.minimumVisibility.number(), 258);
    click(dialog, "Check3"); // random weather change
    EXPECT_FALSE(child<QScrollBar>(dialog, "HScroll1")->isEnabled());
    // The text for a random interval is a single blank, not an empty string.
    EXPECT_EQ(child<QLineEdit>(dialog, "Text1")->text(), QStringLiteral(" "));
    EXPECT_FALSE(child<QLabel>(dialog, "Label1")->isEnabled());
    click(dialog, "Check2");
    EXPECT_TRUE(child<QCheckBox>(dialog, "Check2")->isChecked());
    // Check1 and Check2 exclude each other: ticking one takes the tick from the other.
    EXPECT_FALSE(child<QCheckBox>(dialog, "Check1")->isChecked());

    click(dialog, "Command1"); // Cancel: the code stays in memory, the file is untouched
    EXPECT_EQ(state.settings.minimumVisibility.number(), 258);
    EXPECT_EQ(stored().minimumVisibility.number(), 500);
    EXPECT_EQ(stored().weatherChangeMinutes.number(), 30);

    // Save stores 0 for a random interval.
    settle();
    click(&window, "Command10");
    dialog = topLevel("Form20");
    ASSERT_NE(dialog, nullptr);
    click(dialog, "Check3");
    click(dialog, "Command2");
    EXPECT_EQ(stored().weatherChangeMinutes.number(), 0);
}

TEST_F(ShellTest, HelpViewerKeepsItsTopicAndTheAboutBoxClosesAlone)
{
    storeSettings("b");
    installFlightFileAndPicture();
    // The file holds topics 1, 3 and 11. The second row of topic 1 is a continuation, so it
    // follows the first with no blank line between.
    t.programDir.write("hi.lfe", "01Main window help\r\n01\xFCsecond row\r\n03Basic settings help\r\n11Advanced\r\n");
    MainWindow& window = start(recordingModes());
    click(&window, "Command6");
    QWidget* viewer = topLevel("Form15");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Help for TORMEL 2000 (Version 1.1) "));
    // The help text has CR LF line ends, but a Qt text field hands its contents back with a plain
    // line feed.
    EXPECT_EQ(child<QPlainTextEdit>(viewer, "Text1")->toPlainText(),
              QStringLiteral("\nMain window help\nsecond row\n"));
    EXPECT_EQ(state.runState.helpTopic, 1);

    click(&window, "Command12");
    click(topLevel("Form4"), "Command5"); // "?" of the basic dialog
    // The wanted topic changes at once, while a viewer that is already open is brought back with
    // its old text.
    EXPECT_EQ(state.runState.helpTopic, 3);
    EXPECT_EQ(topLevel("Form15"), viewer);
    EXPECT_EQ(child<QPlainTextEdit>(viewer, "Text1")->toPlainText(),
              QStringLiteral("\nMain window help\nsecond row\n"));
    click(viewer, "Command1");
    settle();
    EXPECT_EQ(topLevel("Form15"), nullptr);

    // With the viewer closed first, the same button opens a new one, and that one takes up topic
    // 3.
    click(topLevel("Form4"), "Command5");
    viewer = topLevel("Form15");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(child<QPlainTextEdit>(viewer, "Text1")->toPlainText(), QStringLiteral("\nBasic settings help\n"));

    window.findChild<QAction*>(QStringLiteral("about_tormel"))->trigger();
    QWidget* about = topLevel("Form14");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(
        child<QLabel>(about, "Label1")->text(),
        QStringLiteral(
            "TORMEL 2000 (Version 1.1) is a Random and Real Weather Generator for Microsoft Flight Simulator 2000."));
    // Command1 closes the box it sits in; the viewer, the dialog and the main window must all
    // survive.
    click(about, "Command1");
    settle();
    EXPECT_EQ(topLevel("Form14"), nullptr);
    EXPECT_NE(topLevel("Form15"), nullptr);
    EXPECT_NE(topLevel("Form4"), nullptr);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ShellTest, HelpViewerWithoutHelpTextSaysSo)
{
    storeSettings("b");
    installFlightFileAndPicture();
    MainWindow& window = start(recordingModes());
    click(&window, "Command6");
    QWidget* viewer = topLevel("Form15");
    ASSERT_NE(viewer, nullptr);
    // The viewer opens even without its file, and its text names the file that is missing.
    EXPECT_TRUE(child<QPlainTextEdit>(viewer, "Text1")->toPlainText().contains(QStringLiteral("hi.lfe")));
}

TEST_F(ShellTest, ProgressNoticeLinesDotsAndClosingNotice)
{
    storeSettings("b");
    installFlightFileAndPicture();
    start(recordingModes());
    ProgressNoticePort& port = shell->progressNotice();
    // The first report creates the notice. Coordinates are cut to whole degrees, not rounded: 8.57
    // shows as 8, and 33.5 and 8.9 further down as 33 and 8.
    reportPlaceProgress(state, port, "Central Europe", 50.03, 8.57);
    QWidget* notice = topLevel("Form22");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(child<QLabel>(notice, "Label2")->text(), QStringLiteral("Please wait! TORMEL is creating weather.."));
    EXPECT_EQ(child<QPlainTextEdit>(notice, "Text1")->toPlainText(),
              QStringLiteral("Creating weather area #1 for Central Europe , latitude: 50, longitude: 8"));
    EXPECT_FALSE(child<QLabel>(notice, "Label1")->isVisibleTo(notice));
    // While weather is being made the button is disabled; it comes into use with the closing
    // notice, where it ends the program.
    EXPECT_FALSE(child<QPushButton>(notice, "Command1")->isEnabled());
    EXPECT_TRUE(shell->mainWindow()->isVisible()); // waypointCounter is 0

    closeProgressNotice(port);
    EXPECT_EQ(topLevel("Form22"), nullptr);
    reportPlaceProgress(state, port, "Central Europe", 33.5, 8.9); // a later run: lines set, hidden
    notice = topLevel("Form22");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isVisible());
    // One more dot than in the first report, and the area number below goes from 1 to 2. Both
    // counts go on although the first notice was closed, so they cannot be kept in the window.
    EXPECT_EQ(child<QLabel>(notice, "Label2")->text(), QStringLiteral("Please wait! TORMEL is creating weather..."));

    // The closing notice reuses the hidden window: it is shown, the waiting line gives way to the
    // exit line, and the last area stays readable.
    finishProgressNotice(port);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(child<QLabel>(notice, "Label1")->isVisibleTo(notice));
    EXPECT_EQ(child<QLabel>(notice, "Label1")->text(),
              QStringLiteral("Exit TORMEL, start FS2000 and load TORMEL flight file!"));
    EXPECT_FALSE(child<QLabel>(notice, "Label2")->isVisibleTo(notice));
    EXPECT_EQ(child<QPlainTextEdit>(notice, "Text1")->toPlainText(),
              QStringLiteral("Creating weather area #2 for Central Europe , latitude: 33, longitude: 8"));
    click(notice, "Command1");
    EXPECT_TRUE(t.appExit.ended());
}

// Closed by its frame while it only shows progress, the notice is gone and the program
// goes on (a world-weather run keeps its window); only the closing notice ends it.
TEST_F(ShellTest, ProgressNoticeClosedByItsFrameEndsTheProgramOnlyAsTheClosingNotice)
{
    storeSettings("b");
    installFlightFileAndPicture();
    start(recordingModes());
    ProgressNoticePort& port = shell->progressNotice();
    reportPlaceProgress(state, port, "Central Europe", 50.03, 8.57);
    ASSERT_NE(topLevel("Form22"), nullptr);
    // close() takes the same way as the button in the window's frame, so it stands for the user
    // shutting the notice.
    EXPECT_TRUE(topLevel("Form22")->close());
    settle();
    EXPECT_EQ(topLevel("Form22"), nullptr);
    // The number of quits is compared, not just whether one happened, so the closing notice
    // further down must add exactly one.
    EXPECT_EQ(t.appExit.quits(), 0);
    EXPECT_TRUE(shell->mainWindow()->isVisible());

    // The first notice is gone by now, so this call has to make a new window before it can show
    // the closing text.
    finishProgressNotice(port);
    ASSERT_NE(topLevel("Form22"), nullptr);
    EXPECT_TRUE(topLevel("Form22")->close());
    settle();
    EXPECT_EQ(t.appExit.quits(), 1);
}

TEST_F(ShellTest, ProgressNoticeOfTheFirstWorldRegionClosesTheMainWindow)
{
    storeSettings("b");
    installFlightFileAndPicture();
    start(recordingModes());
    // With the counter at 1 the notice closes the main window; in the tests above it is 0 and the
    // window stays.
    state.flightPlanLeg.waypointCounter = 1;
    showProgressNotice(state, shell->progressNotice());
    settle();
    EXPECT_EQ(shell->mainWindow(), nullptr);
    ASSERT_NE(topLevel("Form22"), nullptr);
    // This is the text before any place has been reported, as showProgressNotice alone adds no
    // area line.
    EXPECT_EQ(child<QPlainTextEdit>(topLevel("Form22"), "Text1")->toPlainText(), QStringLiteral("Please wait...."));
}

TEST_F(ShellTest, WaitNoticeShowsItsTextUntilClosed)
{
    storeSettings("b");
    installFlightFileAndPicture();
    start(recordingModes());
    // The notice is opened and closed by the program through the same port, with no button for the
    // user.
    showWaitNotice(shell->waitNotice());
    QWidget* notice = topLevel("Form12");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->windowTitle(), QStringLiteral("PLEASE WAIT!"));
    EXPECT_EQ(child<QLabel>(notice, "Label1")->text(),
              QStringLiteral("WAIT! Reading airport information! This process may take a few seconds..."));
    // Without the close button in its frame, the notice stays up until closeWaitNotice takes it
    // down.
    EXPECT_FALSE(notice->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    closeWaitNotice(shell->waitNotice());
    EXPECT_EQ(topLevel("Form12"), nullptr);
}
