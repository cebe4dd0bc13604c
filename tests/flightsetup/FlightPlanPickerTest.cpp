#include "standin/fixtures/FlightPlanFixture.h"
#include "tests/flightsetup/ModeWindowTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using TestSupport::child;
using TestSupport::topLevel;

namespace {

namespace fs = std::filesystem;

std::string ansi(const fs::path& path)
{
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

struct FlightPlanPickerTest : ModeWindowTest::ModeWindowFixture {
    QWidget* open()
    {
        if (!shell)
            start();
        shell->modeWindows().flightPlanPicker(*shell);
        return topLevel("Form13", true);
    }
    template <class T>
    T* control(const char* name)
    {
        return child<T>(topLevel("Form13"), name);
    }
    void clickFile(const QString& name)
    {
        auto* files = control<QListWidget>("File1");
        const auto items = files->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << name.toStdString();
        files->setCurrentItem(items.front());
        emit files->itemClicked(items.front());
    }
    std::vector<std::string> files()
    {
        std::vector<std::string> names;
        auto* list = control<QListWidget>("File1");
        for (int i = 0; i < list->count(); ++i)
            names.push_back(list->item(i)->text().toStdString());
        return names;
    }
    void press() { control<QPushButton>("Command1")->click(); }
};

} // namespace

// The folder list opens at the simulator's pilots folder, the file list shows its plans
// whatever the case of their names, the hint is shown, and the main window stays.
TEST_F(FlightPlanPickerTest, Opening)
{
    ASSERT_TRUE(Platform::replaceFile(simulatorFile("pilots/OTHER.PLN"), std::string_view("[flightplan]\r\n")));
    QWidget* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("TORMEL 2000 (Version 1.1)"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_NE(shell->mainWindow(), nullptr);
    EXPECT_EQ(files(), (std::vector<std::string>{"Frankfurt to London.pln", "OTHER.PLN"}));
    EXPECT_TRUE(control<QLabel>("Label1")->isVisibleTo(window));
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Select FS 2000 flight plan!"));
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), QStringLiteral(""));
    EXPECT_EQ(open(), window);
}

// The first press with nothing chosen closes the main window only; a click on a plan
// names it, and the second press makes its weather and shows the closing notice, whose
// "&OK" ends the program.
TEST_F(FlightPlanPickerTest, PressedTwiceTheFirstTimeWithNothingChosen)
{
    open();
    press();
    TestSupport::settle();
    EXPECT_EQ(shell->mainWindow(), nullptr);
    ASSERT_NE(topLevel("Form13", true), nullptr);
    EXPECT_TRUE(weatherRecords().empty());

    clickFile(QStringLiteral("Frankfurt to London.pln"));
    const std::string path = ansi(simulatorFile("pilots")) + "\\Frankfurt to London.pln";
    EXPECT_EQ(state.fileSelection.flightPlanFile, path);
    EXPECT_EQ(control<QLineEdit>("Text1")->text().toStdString(), path);
    EXPECT_FALSE(control<QLabel>("Label1")->isVisibleTo(topLevel("Form13")));
    press();
    TestSupport::settle();
    EXPECT_EQ(topLevel("Form13", true), nullptr);
    EXPECT_EQ(t.appExit.quits(), 0);
    EXPECT_TRUE(t.messages.shown().empty());

    const auto written = weatherRecords();
    EXPECT_EQ(written.size(), 6u);
    QWidget* notice = topLevel("Form22", true);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(child<QLabel>(notice, "Label1")->isVisibleTo(notice));
    EXPECT_FALSE(child<QLabel>(notice, "Label2")->isVisibleTo(notice));
    auto* ok = child<QPushButton>(notice, "Command1");
    ASSERT_TRUE(ok->isEnabled());
    ok->click();
    EXPECT_EQ(t.appExit.quits(), 1);
}

// The closing notice closed by its frame ends the program as its "&OK" does, for a plan
// with waypoints and for one without (which writes nothing and shows the notice all the
// same); nothing of the program is left on the screen.
struct ClosingNoticeTest : FlightPlanPickerTest, testing::WithParamInterface<std::pair<const char*, std::size_t>> {};

TEST_P(ClosingNoticeTest, ClosedByItsFrameEndsTheProgram)
{
    const auto [plan, records] = GetParam();
    ASSERT_TRUE(Platform::replaceFile(simulatorFile("pilots/EMPTY.PLN"),
                                      std::string_view("[flightplan]\r\ntitle=No waypoints\r\n")));
    open();
    clickFile(QString::fromLatin1(plan));
    press();
    TestSupport::settle();
    EXPECT_EQ(weatherRecords().size(), records);
    QWidget* notice = topLevel("Form22", true);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(child<QPushButton>(notice, "Command1")->isEnabled());
    EXPECT_EQ(t.appExit.quits(), 0);

    EXPECT_TRUE(notice->close());
    TestSupport::settle();
    EXPECT_EQ(t.appExit.quits(), 1);
    EXPECT_EQ(topLevel("Form22", true), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Plans, ClosingNoticeTest,
                         testing::Values(std::pair<const char*, std::size_t>{"Frankfurt to London.pln", 6},
                                         std::pair<const char*, std::size_t>{"EMPTY.PLN", 0}));

// A path typed into the text box that names no readable file: a message, and the picker
// stays open for another choice.
TEST_F(FlightPlanPickerTest, ATypedPathOfNoFile)
{
    open();
    control<QLineEdit>("Text1")->setText(QStringLiteral("C:\\nowhere\\plan.pln"));
    press();
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.shown()[0].text,
              "TORMEL cannot read the flight plan C:\\nowhere\\plan.pln. Please select another flight plan!");
    EXPECT_NE(topLevel("Form13", true), nullptr);
    EXPECT_EQ(t.appExit.quits(), 0);
}

// Closed before its button the picker leaves the main window as it was; closed by its
// frame after the main window went, it ends the program.
TEST_F(FlightPlanPickerTest, ClosedByItsFrame)
{
    open()->close();
    TestSupport::settle();
    EXPECT_NE(shell->mainWindow(), nullptr);
    EXPECT_EQ(t.appExit.quits(), 0);

    open();
    press();
    topLevel("Form13")->close();
    EXPECT_EQ(t.appExit.quits(), 1);
}

// The main window's two buttons open the two windows.
TEST_F(FlightPlanPickerTest, MainWindowButtons)
{
    start();
    QWidget* main = topLevel("Form1", true);
    ASSERT_NE(main, nullptr);
    auto* flightPlan = child<QPushButton>(main, "Command7");
    auto* world = child<QPushButton>(main, "Command9");
    EXPECT_TRUE(flightPlan->isEnabled());
    EXPECT_TRUE(world->isEnabled());
    flightPlan->click();
    EXPECT_NE(topLevel("Form13", true), nullptr);
    EXPECT_NE(shell->mainWindow(), nullptr);
    world->click();
    TestSupport::settle();
    EXPECT_NE(topLevel("Form24", true), nullptr);
    TestSupport::settle();
    EXPECT_EQ(shell->mainWindow(), nullptr);
}
