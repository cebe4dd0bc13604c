// The real-weather road through its windows, and the first start without a flight file,
// on the demo simulator folder as the run command makes it.
#include "app/MainWindowLogic.h"
#include "app/ui/MainWindow.h"
#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "flightsetup/ui/AirportInformationWindow.h"
#include "platform/Files.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowSupport.h"
#include "realweather/ui/RealWeatherRoad.h"
#include "standin/demo/DemoFolder.h"
#include "standin/fixtures/ReportFileFixture.h"
#include "tests/common/PlatformFakes.h"
#include "tests/common/TestServices.h"
#include "tests/common/TempDir.h"
#include "tests/common/WidgetLookup.h"
#include "tests/weather/WeatherRunSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TestSupport::child;
using TestSupport::settle;
using WeatherRunTest::demoStation;

using TestSupport::WindowServices;

// Drives the program's windows by form and control names, as a user's clicks would, and checks
// what they show and what reaches the disk. The helpers look a form up afresh on each call, so a
// test need not hold a window that a click may close. The fixture prepares a demo folder inside
// the test program folder, and start() builds the shell over it. After that chooseAirports(),
// chooseReportFile() and pick() go in this order, as each works on the window the step before left
// open. settle() comes before checks on which forms are open.
QWidget* shownForm(const char* name)
{
    return TestSupport::topLevel(name, true);
}

// The user's clicks on the shown window of a form.
void click(const char* form, const char* button)
{
    TestSupport::clickButton(shownForm(form), button);
}

void openFolder(const char* form, const QString& name)
{
    TestSupport::openFolder(shownForm(form), name);
}

// The calls in this file leave startsWith false and give the full line, so a changed fixture line
// shows up as a line not found.
void clickLine(const char* form, const char* list, const QString& text, bool startsWith = false)
{
    TestSupport::clickLine(shownForm(form), list, text, startsWith);
}

// Makes the row current and then emits itemClicked by hand, because setCurrentRow() alone sends
// only the selection signals, not the click. The row must exist: item() gives null outside the
// list.
void clickRow(const char* form, const char* list, int row)
{
    auto* box = child<QListWidget>(shownForm(form), list);
    ASSERT_NE(box, nullptr);
    box->setCurrentRow(row);
    emit box->itemClicked(box->item(row));
}

// A missing list gives the same empty vector as an empty one, so compare the result with expected
// lines rather than test it for emptiness.
std::vector<std::string> lines(const char* form, const char* list)
{
    std::vector<std::string> found;
    if (auto* box = child<QListWidget>(TestSupport::topLevel(form), list))
        for (int i = 0; i < box->count(); ++i)
            found.push_back(box->item(i)->text().toStdString());
    return found;
}

// Tries a line edit of that name first and a label second, so one helper serves both kinds of
// control. With neither found it returns a null string, which fails a comparison with real text.
QString text(const char* form, const char* name)
{
    QWidget* window = shownForm(form);
    if (auto* edit = window ? window->findChild<QLineEdit*>(Platform::Ui::fromAnsi(name)) : nullptr)
        return edit->text();
    auto* l = child<QLabel>(window, name);
    return l ? l->text() : QString();
}

// Member order matters: demo is built from the program folder in t, and road takes the printer, so
// t and printer must be declared before them.
struct RealWeatherRoadTest : ::testing::Test {
    // The last value, 13 * 3600.0 = 46800, is the 13:00:00 before it once more, in seconds since
    // midnight.
    WindowServices t{Platform::LocalDateTime{2000, 12, 19, 13, 0, 0, 13 * 3600.0}};
    State::ProgramState state;
    // Shared by the road and the airport information window, and kept here so that a test can read
    // the recorded jobs.
    std::shared_ptr<Platform::RecordingPrinter> printer = std::make_shared<Platform::RecordingPrinter>();
    std::shared_ptr<RealWeather::Ui::RealWeatherRoad> road = std::make_shared<RealWeather::Ui::RealWeatherRoad>(
        printer);
    std::unique_ptr<App::Ui::Shell> shell;
    Demo::DemoFolderResult demo = Demo::makeDemoFolder(t.programDir.path());

    // Uses EXPECT because the fatal ASSERT macros return from the function, which a constructor
    // does not allow.
    RealWeatherRoadTest()
    {
        EXPECT_TRUE(demo.failures.empty());
        std::error_code ec;
        // With the error code, a failed copy becomes a test failure instead of an exception. A
        // target that already exists counts as a failure too.
        fs::copy_file(std::string(TORMEL_SOURCE_DIR) + "/data/airporta.tmd", t.programDir / "airporta.tmd", ec);
        EXPECT_FALSE(ec);
    }
    // Drops the shell before the road its windows were wired to, then lets pending window work run
    // while t and state still exist.
    ~RealWeatherRoadTest() override
    {
        shell.reset();
        road.reset();
        settle();
    }

    // Tormel2k's wiring of the windows of this road.
    App::Ui::MainWindow& start()
    {
        App::Ui::ModeWindows modes;
        const auto airportWindow = FlightSetup::Ui::airportInformationWindowOpeners(printer);
        modes.airportInformationWindow = airportWindow.show;
        modes.airportInformationWindowHidden = airportWindow.loadHidden;
        modes.sourceFileDialog = RealWeather::Ui::sourceFileDialogOpener(road);
        // The shell is handed state and t.services, which the tests read afterwards to see what
        // the windows did. A second start() in one test needs the old shell reset first.
        shell = std::make_unique<App::Ui::Shell>(state, t.services, std::move(modes));
        return shell->startMainWindow();
    }
    fs::path pilots(const char* name) const { return demo.simulatorFolder / "pilots" / name; }
    // Reads the settings back from the file into a fresh object, so a check covers what was
    // written, not what the running program holds in memory.
    State::Settings saved() const
    {
        State::Settings settings;
        State::readSettingsFile(settings, t.programDir / "tormel2k.cfg");
        return settings;
    }
    // Keeps repeated stations and their order, so the tests can compare the whole sequence. A
    // weather file that cannot be read is treated as one without bytes.
    std::vector<std::int32_t> weatherStations() const
    {
        return WeatherRunTest::stationsOf(
            WeatherRunTest::recordsOf(Platform::readFileBytes(pilots("tormel.wx")).value_or(Platform::Bytes{})));
    }

    // "R&eal Weather", then the departure and destination by their codes and "&OK".
    void chooseAirports()
    {
        click("Form1", "Command5");
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on to its next
        // step.
        ASSERT_NE(shownForm("Form3"), nullptr);
        // Comes before the list clicks, since the lines clicked below start with the airport code.
        click("Form3", "Command10");
        clickLine("Form3", "List1", QStringLiteral("EDDF=Frankfurt Main"));
        click("Form3", "Command2");
        clickLine("Form3", "List1", QStringLiteral("EGLL=London Heathrow"));
        click("Form3", "Command3");
        click("Form3", "Command1");
        settle();
        ASSERT_EQ(shownForm("Form3"), nullptr);
    }
    // The report-file chooser: the demo reports folder, a click on the file, "&OK".
    void chooseReportFile(const char* name)
    {
        QWidget* dialog = shownForm("Form7");
        ASSERT_NE(dialog, nullptr);
        // Form7 also serves as the flight-file chooser, under another title, so the title proves
        // that the right one is open.
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("TORMEL 2000 (Version 1.1) - Real Weather Files"));
        // Opens one level at a time, as the folder list shows only the next level to click.
        for (const char* folder : {"demo", "FS2000", "reports"})
            openFolder("Form7", Platform::Ui::fromAnsi(folder));
        clickLine("Form7", "File2", Platform::Ui::fromAnsi(name));
        click("Form7", "Command1");
        settle();
        ASSERT_EQ(shownForm("Form7"), nullptr);
        ASSERT_NE(shownForm("Form25"), nullptr);
    }
    // Moves one report to the selection. The order of the picks becomes the order of the stations
    // in Form11.
    void pick(const std::string& line)
    {
        clickLine("Form25", "List1", QString::fromStdString(line));
        click("Form25", "Command1");
    }
};

TEST_F(RealWeatherRoadTest, SaReportsFromTheMainWindowToTheWeatherFile)
{
    App::Ui::MainWindow& main = start();
    ASSERT_TRUE(main.isVisible());
    chooseAirports();
    chooseReportFile("sa.txt");

    // The LF-only file: every report listed whole, alphabetically.
    auto expected = Fixtures::demoSaReportLines();
    // The list shows the file's lines unfiltered, so the blank line and the heading are expected
    // among the reports; sorting puts the blank one first.
    expected.insert(expected.end(), {"", "SURFACE AVIATION REPORTS 19-DEC 1750Z"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines("Form25", "List1"), expected);
    const auto& sa = Fixtures::demoSaReportLines();
    // The indexes follow the fixture's order, not the sorted list. The picks are made as BOS, JFK,
    // IAD, which differs from alphabetical order and so lets the checks below tell the two apart.
    const std::string bos = sa[1], jfk = sa[0], iad = sa[7];
    // Nothing has been picked yet, so the button that leads on to Form11 must be disabled.
    EXPECT_FALSE(child<QPushButton>(shownForm("Form25"), "Command2")->isEnabled());
    pick(bos);
    pick(jfk);
    pick(iad);
    click("Form25", "Command2");
    settle();
    ASSERT_EQ(shownForm("Form25"), nullptr);
    ASSERT_NE(shownForm("Form11"), nullptr);
    // Station names fill four characters, so a three-letter one keeps a trailing blank.
    EXPECT_EQ(lines("Form11", "List1"), (std::vector<std::string>{"BOS ", "JFK ", "IAD "}));
    EXPECT_EQ(text("Form11", "Label9"), QStringLiteral("Real weather"));
    // isVisibleTo() asks whether the button itself is hidden within its form, whatever the state
    // of the form on screen.
    EXPECT_FALSE(child<QPushButton>(shownForm("Form11"), "Command1")->isVisibleTo(shownForm("Form11")));

    // Each station decoded and selected in turn.
    clickRow("Form11", "List1", 0);
    EXPECT_EQ(text("Form11", "Text1"), QStringLiteral("KBOS - Boston Logan       "));
    EXPECT_EQ(text("Form11", "Text3"), QStringLiteral("SA"));
    EXPECT_EQ(text("Form11", "Text13"), QStringLiteral("0.5"));
    click("Form11", "Command3");
    EXPECT_EQ(text("Form11", "Label9"), QStringLiteral("Real weather for other airports"));
    // The first airport selected gives a single record with station -1 instead of its own station
    // number; the later ones are written under their numbers.
    EXPECT_EQ(weatherStations(), (std::vector<std::int32_t>{-1}));
    clickRow("Form11", "List1", 1);
    click("Form11", "Command3");
    clickRow("Form11", "List1", 2);
    click("Form11", "Command3");
    const int kjfk = demoStation("KJFK");
    const int klga = demoStation("KLGA");
    const int kiad = demoStation("KIAD");
    // Three picks give seven entries: -1 for BOS, then three for KJFK, one for KLGA and two for
    // KIAD. KLGA is there although no report of it was picked.
    EXPECT_EQ(weatherStations(), (std::vector<std::int32_t>{-1, kjfk, kjfk, kjfk, klga, kiad, kiad}));
    EXPECT_EQ(child<QPushButton>(shownForm("Form11"), "Command1")->text(), QStringLiteral("No more airports"));
    EXPECT_TRUE(t.messages.shown().empty());

    // Printing, help and the name search.
    click("Form11", "Command7");
    ASSERT_EQ(printer->jobs().size(), 1u);
    // The reports are printed as BOS, IAD, JFK, not in the order they were picked.
    EXPECT_EQ(printer->jobs()[0], (std::vector<std::string>{"", "", "FOR FS2000 USE ONLY! DO NOT USE FOR REAL FLYING!",
                                                            "", bos, iad, jfk}));
    click("Form11", "Command4");
    EXPECT_EQ(state.runState.helpTopic, 8);
    // Typed in lower case on purpose: the search has to find "Frankfurt" regardless of case.
    child<QLineEdit>(shownForm("Form11"), "Text2")->setText(QStringLiteral("frankfurt"));
    click("Form11", "Command2");
    EXPECT_TRUE(text("Form11", "Text18").startsWith(QStringLiteral("EDDF - Frankfurt")));
    EXPECT_EQ(child<QPushButton>(shownForm("Form11"), "Command2")->text(), QStringLiteral("Next"));

    click("Form11", "Command1");
    settle();
    EXPECT_EQ(shownForm("Form11"), nullptr);
    // The temporary file must not outlive the window.
    EXPECT_FALSE(fs::exists(t.programDir / "temp.rwx"));
    EXPECT_TRUE(main.isVisible());
}

TEST_F(RealWeatherRoadTest, MetarReportsAllAtOnce)
{
    start();
    chooseAirports();
    chooseReportFile("metar.txt");
    const auto& metar = Fixtures::metarStandardLines();
    for (const auto& line : {metar[0], metar[5], metar[1]}) // EDDF, LSZH, EGLL
        pick(line);
    click("Form25", "Command2");
    settle();
    ASSERT_NE(shownForm("Form11"), nullptr);
    // Handles the whole list in one click, with no row chosen beforehand.
    click("Form11", "Command5");
    const int lszh = demoStation("LSZH");
    const int egll = demoStation("EGLL");
    const int egkk = demoStation("EGKK");
    // EDDF was picked first and takes the -1 record. LSZH follows with three entries and EGLL with
    // two, and EGKK appears without having been picked.
    EXPECT_EQ(weatherStations(), (std::vector<std::int32_t>{-1, lszh, lszh, lszh, egll, egll, egkk}));
    QWidget* window = shownForm("Form11");
    EXPECT_TRUE(child<QPushButton>(window, "Command1")->isVisibleTo(window));
    EXPECT_FALSE(child<QPushButton>(window, "Command3")->isVisibleTo(window));
    EXPECT_FALSE(child<QPushButton>(window, "Command5")->isVisibleTo(window));
    // The window ends on the last station of the list.
    EXPECT_EQ(text("Form11", "Text1").left(4), QStringLiteral("EGLL"));
    // The literal is split because C is a hex digit: joined up, it would be read as part of the
    // \xB0 escape.
    EXPECT_EQ(text("Form11", "Label8"), QString::fromUtf8("Temp. (\xC2\xB0"
                                                          "C)"));
    // The report's texts show their start, also where the box is too narrow for them.
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString() << ": " << box->text().toStdString();
}

TEST_F(RealWeatherRoadTest, AMoveByTheKeyboardDecodesTheStationItLandsOn)
{
    start();
    chooseAirports();
    chooseReportFile("metar.txt");
    const auto& metar = Fixtures::metarStandardLines();
    pick(metar[0]); // EDDF
    pick(metar[1]); // EGLL
    click("Form25", "Command2");
    settle();
    clickRow("Form11", "List1", 0);
    EXPECT_EQ(text("Form11", "Text1").left(4), QStringLiteral("EDDF"));
    auto* list = child<QListWidget>(shownForm("Form11"), "List1");
    ASSERT_NE(list, nullptr);
    list->setFocus();
    // sendEvent() delivers at once and does not take ownership, so the event can live on the stack
    // and be sent again below.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list, &down);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(text("Form11", "Text1").left(4), QStringLiteral("EGLL"));
    // The selection goes to the station shown.
    click("Form11", "Command3");
    EXPECT_EQ(text("Form11", "Label9"), QStringLiteral("Real weather for other airports"));
    EXPECT_EQ(state.routeAirports.currentAirportRecord.substr(0, 4), "EGLL");
    // A key that does not move the selection decodes nothing again.
    QApplication::sendEvent(list, &down);
    // With two rows the list is already at its end, so the second key press leaves row 1 current.
    // The select button, hidden by the click above, must stay hidden.
    EXPECT_FALSE(child<QPushButton>(shownForm("Form11"), "Command3")->isVisibleTo(shownForm("Form11")));
}

TEST_F(RealWeatherRoadTest, ANewRoadWhileTheWindowIsOpenStartsWithItsOwnReportsOnly)
{
    start();
    chooseAirports();
    chooseReportFile("metar.txt");
    const auto& metar = Fixtures::metarStandardLines();
    pick(metar[0]);
    pick(metar[1]);
    click("Form25", "Command2");
    settle();
    // Only the first of two stations is selected, so the window stays open halfway through its
    // list when the next road begins.
    clickRow("Form11", "List1", 0);
    click("Form11", "Command3");
    EXPECT_EQ(text("Form11", "Label9"), QStringLiteral("Real weather for other airports"));

    // "R&eal Weather" again, the window still open: the new road's reports alone.
    chooseAirports();
    chooseReportFile("sa.txt");
    pick(Fixtures::demoSaReportLines()[0]);
    click("Form25", "Command2");
    settle();
    // Neither EDDF nor EGLL may remain from the road before, and the label has to go back to its
    // wording for a first airport.
    EXPECT_EQ(lines("Form11", "List1"), (std::vector<std::string>{"JFK "}));
    EXPECT_EQ(text("Form11", "Label9"), QStringLiteral("Real weather"));
    clickRow("Form11", "List1", 0);
    EXPECT_EQ(text("Form11", "Text1").left(4), QStringLiteral("KJFK"));
    click("Form11", "Command3");
    EXPECT_EQ(weatherStations(), (std::vector<std::int32_t>{-1})); // a first airport again
}

TEST_F(RealWeatherRoadTest, AFileWithoutReportsKeepsOkDisabled)
{
    start();
    chooseAirports();
    // Written before the chooser opens the reports folder, so that the file is in the listing when
    // the folder is read.
    t.programDir.write("demo/FS2000/reports/notes.txt", TestSupport::crlf({"<html>", "nothing here"}));
    for (const char* folder : {"demo", "FS2000", "reports"})
        openFolder("Form7", Platform::Ui::fromAnsi(folder));
    clickLine("Form7", "File2", QStringLiteral("notes.txt"));
    EXPECT_FALSE(child<QPushButton>(shownForm("Form7"), "Command1")->isEnabled());
    EXPECT_TRUE(text("Form7", "Label3").startsWith(QStringLiteral("Probably no file with real weather information!")));
    clickLine("Form7", "File2", QStringLiteral("sa.txt"));
    // The verdict is made anew for each file clicked, so a good file after a bad one enables OK
    // again.
    EXPECT_TRUE(child<QPushButton>(shownForm("Form7"), "Command1")->isEnabled());
    EXPECT_EQ(text("Form7", "Label3"), QStringLiteral("SA - information available...."));
    click("Form7", "Command3");
    EXPECT_EQ(state.runState.helpTopic, 7);
}

// A first start: no flight file, so the flight-file chooser, and after its OK the main window.
TEST_F(RealWeatherRoadTest, FirstStartLeadsThroughTheFlightFileChooser)
{
    // Must happen before start(), which looks for tormel.flt. The renamed file is what the user
    // later chooses.
    fs::rename(pilots("tormel.flt"), pilots("cessna.flt"));
    App::Ui::MainWindow& main = start();
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.shown()[0].text, App::kMissingFlightFileMessage);
    QWidget* dialog = shownForm("Form7");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("TORMEL 2000 (Version 1.1) - Change Flight File"));
    // start() returns the main window even while it is still hidden behind the chooser.
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(child<QPushButton>(dialog, "Command1")->isEnabled());
    click("Form7", "Command3");
    EXPECT_EQ(state.runState.helpTopic, 6);

    for (const char* folder : {"demo", "FS2000", "pilots"})
        openFolder("Form7", Platform::Ui::fromAnsi(folder));
    clickLine("Form7", "File2", QStringLiteral("cessna.flt"));
    EXPECT_TRUE(
        text("Form7", "Label5").startsWith(QStringLiteral("Your new startup file for FS 2000 should be TORMEL.FLT")));
    click("Form7", "Command1");
    settle();
    EXPECT_EQ(shownForm("Form7"), nullptr);
    EXPECT_TRUE(main.isVisible());
    const auto flight = Platform::readTextLines(pilots("tormel.flt"));
    ASSERT_TRUE(flight.has_value());
    // OK has created tormel.flt again from the chosen file, this time with the program's own title
    // in it.
    EXPECT_NE(std::find(flight->begin(), flight->end(), "Title=TORMEL-weather"), flight->end());
    // Compares the folders themselves, so a different spelling of the path passes. The next check
    // compares path text, which does not need the weather file to exist.
    EXPECT_TRUE(fs::equivalent(t.services.resolve(saved().simulatorFolder), demo.simulatorFolder));
    EXPECT_EQ(t.services.resolve(saved().weatherFilePath), pilots("tormel.wx"));
    EXPECT_TRUE(App::flightFileExists(state, t.services));
}

TEST_F(RealWeatherRoadTest, LeavingTheFlightFileChooserByCancelOrItsFrameShowsTheMainWindow)
{
    fs::remove(pilots("tormel.flt"));
    // Removing the flight file once is enough for both passes, as neither way of leaving creates
    // it; the last check of the loop confirms that.
    for (const bool byFrame : {false, true}) {
        SCOPED_TRACE(byFrame ? "frame" : "Cancel");
        // Clears away the windows of the pass before, so that the lookups below find only the new
        // ones. On the first pass there is no shell and this does nothing.
        shell.reset();
        settle();
        App::Ui::MainWindow& main = start();
        QWidget* dialog = shownForm("Form7");
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(main.isVisible());
        if (byFrame)
            dialog->close();
        else
            click("Form7", "Command2");
        settle();
        EXPECT_EQ(shownForm("Form7"), nullptr);
        EXPECT_TRUE(main.isVisible());
        EXPECT_FALSE(fs::exists(pilots("tormel.flt")));
    }
}

} // namespace
