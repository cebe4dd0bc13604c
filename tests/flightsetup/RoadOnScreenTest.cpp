// A pilot's road on a real display: the main window, "&Create Weather ", the airport
// information window, "List all airports in this directory" under the wait notice, the
// route, and "&OK" under the progress notice, to a weather file. Each window is checked
// by grabbing the screen, and each notice while its work runs: the wait notice as the scan
// fills the list, the progress notice as the generator draws its records.
#include "flightsetup/ui/AirportInformationWindow.h"

#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Shell.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "standin/demo/DemoFolder.h"
#include "tests/common/PlatformFakes.h"
#include "tests/common/ScreenCheck.h"
#include "tests/common/TempDir.h"
#include "tests/common/WidgetLookup.h"
#include "tests/flightsetup/FlightSetupTestSupport.h"

#include <QAbstractItemModel>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

namespace fs = std::filesystem;
using TestSupport::child;
using TestSupport::settle;
using TestSupport::showsOnScreen;
using TestSupport::topLevel;

// The program's generator, with a look at the screen before a draw.
class WatchedRandom final : public Platform::Random {
public:
    double next() override
    {
        if (beforeDraw)
            beforeDraw();
        return m_random.next();
    }
    void reseed(double secondsSinceMidnight) override { m_random.reseed(secondsSinceMidnight); }
    std::function<void()> beforeDraw;

private:
    Platform::SystemRandom m_random{20001219};
};

// Services on real absolute paths, as the demo settings hold them.
struct RoadServices {
    TestSupport::TempDir programDir;
    Platform::RecordingMessages messages;
    WatchedRandom random;
    Platform::FixedClock clock{Platform::LocalDateTime{2000, 6, 15, 14, 30, 0, 14 * 3600.0 + 30 * 60.0}};
    Platform::RecordingAppExit appExit;
    Platform::ProgramFolder programFolder{programDir.path()};
    Platform::WinPath winPath;
    State::Services services{messages, random, clock, appExit, programFolder, winPath};
};

// Lets a normal window take its events for a moment (its file lists fill in the background).
void runEventsFor(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

struct RoadOnScreen : testing::Test {
    RoadServices t;
    State::ProgramState state;
    Demo::DemoFolderResult demo = Demo::makeDemoFolder(t.programDir.path());
    FlightSetup::Ui::AirportWindowOpeners openers = FlightSetup::Ui::airportInformationWindowOpeners(
        std::make_shared<Platform::RecordingPrinter>());
    std::unique_ptr<App::Ui::Shell> shell;

    RoadOnScreen()
    {
        EXPECT_TRUE(demo.failures.empty());
        State::readSettingsFile(state, t.services);
        App::Ui::ModeWindows modes;
        modes.airportInformationWindow = openers.show;
        modes.airportInformationWindowHidden = openers.loadHidden;
        shell = std::make_unique<App::Ui::Shell>(state, t.services, std::move(modes));
    }
    ~RoadOnScreen() override
    {
        t.random.beforeDraw = nullptr;
        shell.reset();
        settle();
    }

    // The main window, then its "&Create Weather ": both drawn on the screen.
    QWidget* openAirportWindow()
    {
        App::Ui::MainWindow& main = shell->startMainWindow();
        EXPECT_TRUE(TestSupport::waitUntilExposed(main));
        runEventsFor(200);
        EXPECT_TRUE(showsOnScreen(&main, QStringLiteral("main-window")));
        auto* createWeather = child<QPushButton>(&main, "Command1");
        if (!createWeather)
            return nullptr;
        createWeather->click();
        QWidget* window = topLevel("Form3", true);
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        EXPECT_TRUE(TestSupport::waitUntilExposed(*window));
        runEventsFor(300);
        EXPECT_TRUE(showsOnScreen(window, QStringLiteral("airport-window")));
        return window;
    }
    static QString lineStartingWith(QWidget* window, const QString& start)
    {
        auto* list = child<QListWidget>(window, "List1");
        for (int i = 0; list && i < list->count(); ++i)
            if (list->item(i)->text().startsWith(start))
                return list->item(i)->text();
        return {};
    }
    static void select(QWidget* window, const QString& line)
    {
        auto* list = child<QListWidget>(window, "List1");
        ASSERT_NE(list, nullptr);
        const auto items = list->findItems(line, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << line.toStdString();
        list->setCurrentItem(items.front());
    }
};

TEST_F(RoadOnScreen, SceneryScanStandsUnderTheWaitNoticeAndOkUnderTheProgressNotice)
{
    QWidget* window = openAirportWindow();
    ASSERT_NE(window, nullptr);

    // "List all airports in this directory": the wait notice is on the screen with its text
    // when the scan puts its first airport into the list.
    auto* list = child<QListWidget>(window, "List1");
    ASSERT_NE(list, nullptr);
    int waitChecks = 0;
    const auto connection = QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, [&waitChecks] {
        if (waitChecks++ == 0) {
            EXPECT_TRUE(showsOnScreen(topLevel("Form12", true), QStringLiteral("wait-notice-during-scan")));
        }
    });
    child<QPushButton>(window, "Command4")->click();
    QObject::disconnect(connection);
    EXPECT_GT(waitChecks, 0) << "the scan listed airports";
    EXPECT_EQ(topLevel("Form12"), nullptr) << "closed when the scan ends";

    select(window, lineStartingWith(window, QStringLiteral("Zurich Kloten,")));
    child<QPushButton>(window, "Command2")->click();
    select(window, lineStartingWith(window, QStringLiteral("Geneva Cointrin,")));
    child<QPushButton>(window, "Command3")->click();
    EXPECT_EQ(child<QLineEdit>(window, "Text15")->text(), QStringLiteral("Geneva Cointrin"));

    // "&OK": before the generator's draws the progress notice shows the area line it has
    // just been given (checked for the first areas, each once).
    QStringList areasSeen;
    t.random.beforeDraw = [&areasSeen] {
        QWidget* notice = topLevel("Form22", true);
        if (!notice || areasSeen.size() >= 3)
            return;
        const QString line = child<QPlainTextEdit>(notice, "Text1")->toPlainText();
        if (areasSeen.contains(line))
            return;
        areasSeen << line;
        EXPECT_TRUE(showsOnScreen(notice, QStringLiteral("progress-notice-area-%1").arg(areasSeen.size())))
            << line.toStdString();
    };
    child<QPushButton>(window, "Command1")->click();
    t.random.beforeDraw = nullptr;
    settle();

    ASSERT_GE(areasSeen.size(), 2);
    EXPECT_TRUE(areasSeen.front().startsWith(QStringLiteral("Creating weather area #1 for ")))
        << areasSeen.front().toStdString();
    EXPECT_EQ(topLevel("Form22"), nullptr) << "closed at the end of the request";
    EXPECT_TRUE(t.messages.shown().empty()) << (t.messages.shown().empty() ? "" : t.messages.last().text);
    const auto weather = Platform::readFileBytes(demo.simulatorFolder / "pilots" / "tormel.wx");
    ASSERT_TRUE(weather.has_value());
    EXPECT_GE(weather->size(), 3u * 272u) << "the world record, the departure copy and the destination record";
}

} // namespace
