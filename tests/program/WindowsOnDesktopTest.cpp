// Every window of Tormel2k on a desktop, opened as the program opens it (its own wiring of
// the mode windows, the demo simulator folder): each stands centred with the frame that
// the window manager gives it, every text fits its box with the system's font, the main
// window's picture fills it, and a window opened again or brought forward is on top.
#include "app/MainWindowLogic.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Shell.h"
#include "platform/Files.h"
#include "platform/qt/QtText.h"
#include "program/ModeWindows.h"
#include "standin/demo/DemoFolder.h"
#include "state/ProgramState.h"
#include "app/Notices.h"
#include "state/SettingsFile.h"
#include "tests/common/DesktopCheck.h"
#include "tests/common/FakeLinkApi.h"
#include "tests/common/ScreenCheck.h"
#include "tests/common/TestServices.h"
#include "tests/common/WidgetLookup.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
using TestSupport::child;
using TestSupport::clickButton;
using TestSupport::clickLine;
using TestSupport::inFront;
using TestSupport::openFolder;
using TestSupport::settle;
using TestSupport::showsOnScreen;
using TestSupport::standsCentred;
using TestSupport::textsFit;
using TestSupport::topLevel;

QWidget* shown(const char* form)
{
    QWidget* window = nullptr;
    TestSupport::waitFor([&] { return (window = topLevel(form, true)) != nullptr; }, 1000);
    return window;
}

// The window with this form name once it is shown, framed and the active window: the window
// manager has done with it, so that what comes next is not undone by its late activation.
QWidget* opened(const char* form)
{
    QWidget* window = shown(form);
    if (window)
        TestSupport::waitFor([&] { return TestSupport::isFramed(*window) && window->isActiveWindow(); });
    return window;
}

// Pixels of the screen in the widget's area that differ from `expected`, leaving out what
// its child controls cover.
double shareDiffering(QWidget& widget, const QImage& expected)
{
    QScreen* screen = widget.screen();
    const QPoint at = widget.mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
    const QImage shownImage = screen->grabWindow(0, at.x(), at.y(), widget.width(), widget.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
    const QImage want = expected.convertToFormat(QImage::Format_RGB32);
    if (shownImage.size() != want.size())
        return 1.0;
    QRegion free(widget.rect());
    for (QWidget* control : widget.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            free -= control->geometry().adjusted(-2, -2, 2, 2);
    long differing = 0, counted = 0;
    for (const QRect& r : free) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb a = shownImage.pixel(x, y), b = want.pixel(x, y);
                ++counted;
                if (std::abs(qRed(a) - qRed(b)) > 24 || std::abs(qGreen(a) - qGreen(b)) > 24 ||
                    std::abs(qBlue(a) - qBlue(b)) > 24)
                    ++differing;
            }
        }
    }
    return counted ? static_cast<double>(differing) / static_cast<double>(counted) : 1.0;
}

struct WindowsOnDesktop : testing::Test {
    TestSupport::WindowServices t;
    State::ProgramState state;
    LiveLink::FakeLinkApi link;
    Demo::DemoFolderResult demo = Demo::makeDemoFolder(t.programDir.path());
    std::unique_ptr<App::Ui::Shell> shell;

    WindowsOnDesktop()
    {
        EXPECT_TRUE(demo.failures.empty());
        for (const char* file : {"tbg20002.jpg", "hi.lfe", "airporta.tmd"}) {
            std::error_code ec;
            fs::copy_file(fs::path(TORMEL_SOURCE_DIR) / "data" / file, t.programDir / file, ec);
            EXPECT_FALSE(ec) << file;
        }
        link.latitude = 47.46;
        link.longitude = 8.55;
        shell = std::make_unique<App::Ui::Shell>(state, t.services, Program::programModeWindows(link));
    }
    ~WindowsOnDesktop() override
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            windows << window;
        shell.reset();
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
        settle();
    }

    App::Ui::MainWindow& start()
    {
        App::Ui::MainWindow& main = shell->startMainWindow();
        // Framed and active: the window manager is done with it before the next window opens.
        if (main.isVisible()) {
            EXPECT_NE(opened("Form1"), nullptr);
        }
        return main;
    }
    fs::path pilots(const char* name) const { return demo.simulatorFolder / "pilots" / name; }

    // A window as it has just opened: framed and centred, drawn, its texts whole.
    void looksRight(QWidget* window, const QString& name)
    {
        ASSERT_NE(window, nullptr) << name.toStdString();
        EXPECT_TRUE(standsCentred(*window, name));
        EXPECT_TRUE(showsOnScreen(window, name));
        EXPECT_TRUE(textsFit(*window, name));
        TestSupport::saveScreenShot(name);
    }
};

TEST_F(WindowsOnDesktop, MainWindowStandsCentredWithItsTextsAndItsPictureFillsIt)
{
    App::Ui::MainWindow& main = start();
    looksRight(&main, QStringLiteral("main-window"));

    QWidget* background = main.centralWidget();
    const QImage picture(QString::fromStdString((t.programDir / "tbg20002.jpg").string()));
    ASSERT_FALSE(picture.isNull());
    auto fills = [&](const char* when) {
        TestSupport::waitFor(
            [&] {
                return shareDiffering(*background, picture.scaled(background->size(), Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation)) < 0.01;
            },
            1500);
        EXPECT_LT(shareDiffering(*background,
                                 picture.scaled(background->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                  0.01)
            << when << ": the picture stretched over the window, once, not tiled";
    };
    fills("as it opens");

    // Larger: the picture stretches with it.
    background->setFixedSize(background->size() + QSize(160, 120));
    main.setFixedSize(main.sizeHint());
    ASSERT_TRUE(TestSupport::waitFor([&] { return background->width() > 600; }));
    fills("larger");
    TestSupport::saveScreenShot(QStringLiteral("main-window-larger"));

    // Another font: the picture still fills what the window now is.
    QFont font = main.font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    main.setFont(font);
    background->setFixedSize(background->size() - QSize(80, 60));
    main.setFixedSize(main.sizeHint());
    fills("with a larger font");
}

TEST_F(WindowsOnDesktop, SettingsHelpAndAboutStandCentredWithTheirTexts)
{
    App::Ui::MainWindow& main = start();
    clickButton(&main, "Command12");
    looksRight(shown("Form4"), QStringLiteral("basic-settings"));
    clickButton(&main, "Command10");
    looksRight(shown("Form20"), QStringLiteral("advanced-settings"));
    clickButton(&main, "Command6");
    looksRight(shown("Form15"), QStringLiteral("help-viewer"));
    auto* about = main.findChild<QAction*>(QStringLiteral("about_tormel"));
    ASSERT_NE(about, nullptr);
    about->trigger();
    looksRight(shown("Form14"), QStringLiteral("about-box"));
}

// Each window of the shell opened again while another covers it comes to the top.
TEST_F(WindowsOnDesktop, AShellWindowOpenedAgainIsTheTopWindow)
{
    App::Ui::MainWindow& main = start();
    struct Opening {
        const char* form;
        std::function<void()> open;
    };
    auto* aboutAction = main.findChild<QAction*>(QStringLiteral("about_tormel"));
    ASSERT_NE(aboutAction, nullptr);
    const std::vector<Opening> openings = {
        {"Form4", [&] { clickButton(&main, "Command12"); }},
        {"Form20", [&] { clickButton(&main, "Command10"); }},
        {"Form15", [&] { clickButton(&main, "Command6"); }},
        {"Form14", [&] { aboutAction->trigger(); }},
    };
    for (const Opening& first : openings) {
        first.open();
        EXPECT_NE(opened(first.form), nullptr) << first.form;
    }
    for (const Opening& again : openings) {
        SCOPED_TRACE(again.form);
        again.open();
        QWidget* window = topLevel(again.form, true);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(inFront(*window, QStringLiteral("again-") + Platform::Ui::fromAnsi(again.form)));
    }
}

TEST_F(WindowsOnDesktop, AirportInformationWindowAndAgainOnTop)
{
    App::Ui::MainWindow& main = start();
    clickButton(&main, "Command1");
    QWidget* window = shown("Form3");
    looksRight(window, QStringLiteral("airport-information"));
    // Its list filled from the station names, as a pilot sees it.
    clickButton(window, "Command10");
    EXPECT_TRUE(textsFit(*window, QStringLiteral("airport-information-by-icao")));

    clickButton(&main, "Command12");
    ASSERT_NE(opened("Form4"), nullptr);
    clickButton(&main, "Command1");
    EXPECT_TRUE(inFront(*window, QStringLiteral("airport-information-again")));
}

// With the departure from the flight file, the list buttons are for the destination alone.
TEST_F(WindowsOnDesktop, AirportInformationWindowForTheDestinationAlone)
{
    App::Ui::MainWindow& main = start();
    state.settings.airportSourceSetting = "c";
    ASSERT_TRUE(State::writeSettingsFile(state, t.services));
    clickButton(&main, "Command1");
    QWidget* window = shown("Form3");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(child<QPushButton>(window, "Command10")->text(),
              QStringLiteral("Use ICAO to select destination airport"));
    looksRight(window, QStringLiteral("airport-information-destination"));
}

TEST_F(WindowsOnDesktop, FlightPlanPickerAndAgainOnTop)
{
    App::Ui::MainWindow& main = start();
    clickButton(&main, "Command7");
    QWidget* picker = shown("Form13");
    looksRight(picker, QStringLiteral("flight-plan-picker"));
    clickButton(&main, "Command10");
    ASSERT_NE(opened("Form20"), nullptr);
    clickButton(&main, "Command7");
    EXPECT_TRUE(inFront(*picker, QStringLiteral("flight-plan-picker-again")));
}

TEST_F(WindowsOnDesktop, WorldWeatherWindow)
{
    App::Ui::MainWindow& main = start();
    clickButton(&main, "Command9");
    looksRight(shown("Form24"), QStringLiteral("world-weather"));
}

TEST_F(WindowsOnDesktop, LiveWeatherWindow)
{
    App::Ui::MainWindow& main = start();
    clickButton(&main, "Command8");
    looksRight(shown("Form17"), QStringLiteral("live-weather"));
}

TEST_F(WindowsOnDesktop, FlightFileChooserOfTheFirstStart)
{
    fs::rename(pilots("tormel.flt"), pilots("cessna.flt"));
    start();
    QWidget* dialog = shown("Form7");
    looksRight(dialog, QStringLiteral("source-file-flight-file"));
    for (const char* folder : {"demo", "FS2000", "pilots"})
        openFolder(dialog, Platform::Ui::fromAnsi(folder));
    clickLine(dialog, "File2", QStringLiteral("cessna.flt"));
    EXPECT_TRUE(textsFit(*dialog, QStringLiteral("source-file-flight-file-chosen")));
}

// The real-weather road: the report-file chooser, the report picker, the real-weather window.
TEST_F(WindowsOnDesktop, RealWeatherRoadWindows)
{
    App::Ui::MainWindow& main = start();
    clickButton(&main, "Command5");
    QWidget* airports = shown("Form3");
    ASSERT_NE(airports, nullptr);
    clickButton(airports, "Command10");
    clickLine(airports, "List1", QStringLiteral("EDDF=Frankfurt Main"));
    clickButton(airports, "Command2");
    clickLine(airports, "List1", QStringLiteral("EGLL=London Heathrow"));
    clickButton(airports, "Command3");
    clickButton(airports, "Command1");
    settle();

    QWidget* chooser = shown("Form7");
    looksRight(chooser, QStringLiteral("source-file-reports"));
    for (const char* folder : {"demo", "FS2000", "reports"})
        openFolder(chooser, Platform::Ui::fromAnsi(folder));
    clickLine(chooser, "File2", QStringLiteral("metar.txt"));
    EXPECT_TRUE(textsFit(*chooser, QStringLiteral("source-file-reports-chosen")));
    clickButton(chooser, "Command1");
    settle();

    // The picker is brought forward by the chooser.
    QWidget* picker = shown("Form25");
    looksRight(picker, QStringLiteral("report-picker"));
    EXPECT_TRUE(inFront(*picker, QStringLiteral("report-picker-front")));
    auto* list = child<QListWidget>(picker, "List1");
    ASSERT_NE(list, nullptr);
    for (const char* code : {"EDDF", "EGLL"}) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().startsWith(Platform::Ui::fromAnsi(code))) {
                clickLine(picker, "List1", list->item(i)->text());
                clickButton(picker, "Command1");
                break;
            }
        }
    }
    clickButton(picker, "Command2");
    settle();

    // The real-weather window, brought forward by the picker, with a decoded report shown.
    QWidget* window = shown("Form11");
    looksRight(window, QStringLiteral("real-weather"));
    EXPECT_TRUE(inFront(*window, QStringLiteral("real-weather-front")));
    clickLine(window, "List1", QStringLiteral("EDDF"));
    EXPECT_EQ(child<QLineEdit>(window, "Text3")->text(), QStringLiteral("METAR"));
    EXPECT_TRUE(textsFit(*window, QStringLiteral("real-weather-decoded"), {"Text3"}));
    TestSupport::saveScreenShot(QStringLiteral("real-weather-decoded"));
    // The first airport selected: the heading for the other airports.
    clickButton(window, "Command3");
    EXPECT_EQ(child<QLabel>(window, "Label9")->text(), QStringLiteral("Real weather for other airports"));
    EXPECT_TRUE(textsFit(*window, QStringLiteral("real-weather-other-airports")));
    TestSupport::saveScreenShot(QStringLiteral("real-weather-other-airports"));
    // Then every picked airport at once: the weather file holds the two airports' records,
    // and the window is left with its "No more airports" button only.
    clickButton(window, "Command5");
    settle();
    EXPECT_FALSE(child<QPushButton>(window, "Command5")->isVisible());
    EXPECT_TRUE(child<QPushButton>(window, "Command1")->isVisible());
    EXPECT_TRUE(textsFit(*window, QStringLiteral("real-weather-all-airports")));
    const auto weather = Platform::readFileBytes(pilots("tormel.wx"));
    ASSERT_TRUE(weather.has_value());
    EXPECT_GT(weather->size(), 316u);
    TestSupport::saveScreenShot(QStringLiteral("real-weather-all-airports"));
}

// The progress notice keeps its text on one row however many areas it counts.
TEST_F(WindowsOnDesktop, ProgressNoticeKeepsItsTextOnOneRow)
{
    start();
    State::ProgressNoticePort& progress = shell->progressNotice();
    App::reportPlaceProgress(state, progress, "Central Europe", 50.03, 8.57);
    QWidget* notice = shown("Form22");
    looksRight(notice, QStringLiteral("progress-notice"));
    auto* text = child<QLabel>(notice, "Label2");
    ASSERT_NE(text, nullptr);
    const int oneRow = text->height();
    for (int area = 0; area < 120; ++area)
        App::reportPlaceProgress(state, progress, "Central Europe", 50.03, 8.57);
    EXPECT_EQ(text->height(), oneRow);
    EXPECT_TRUE(textsFit(*notice, QStringLiteral("progress-notice-full-row")));
    TestSupport::saveScreenShot(QStringLiteral("progress-notice-full-row"));
    App::finishProgressNotice(progress);
    EXPECT_TRUE(textsFit(*notice, QStringLiteral("progress-notice-closing")));
}

TEST_F(WindowsOnDesktop, WaitNoticeStandsWhereItIsPlacedWithItsText)
{
    start();
    App::showWaitNotice(shell->waitNotice());
    QWidget* wait = shown("Form12");
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(TestSupport::waitFor([&] { return TestSupport::isFramed(*wait); }));
    // Placed, not centred: its frame's corner at 4500, 2085 twips.
    EXPECT_TRUE(TestSupport::waitFor([&] { return wait->windowHandle()->framePosition() == QPoint(300, 139); }))
        << wait->windowHandle()->framePosition().x() << "," << wait->windowHandle()->framePosition().y();
    EXPECT_TRUE(showsOnScreen(wait, QStringLiteral("wait-notice")));
    EXPECT_TRUE(textsFit(*wait, QStringLiteral("wait-notice")));
    TestSupport::saveScreenShot(QStringLiteral("wait-notice"));
    App::closeWaitNotice(shell->waitNotice());
}

} // namespace
