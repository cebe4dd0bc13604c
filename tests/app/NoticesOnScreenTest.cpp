// The shell's windows on a real display: each notice must stand on the screen with its
// texts as soon as the call that shows it or changes it returns, since the work that
// follows runs without handing control back to the window system.
#include "state/ProgramState.h"
#include "app/Notices.h"
#include "app/ui/Shell.h"
#include "tests/common/ScreenCheck.h"
#include "tests/common/TestServices.h"
#include "tests/common/WidgetLookup.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using TestSupport::screenArea;
using TestSupport::settle;
using TestSupport::showsOnScreen;
using TestSupport::topLevel;

const QColor kLightBlue(0x80, 0x80, 0xFF); // the progress text, &H00FF8080&
const QColor kRed(0xFF, 0x00, 0x00);       // the closing notice and the wait notice, &H000000FF&

struct NoticesOnScreen : testing::Test {
    TestSupport::TestServices t;
    State::ProgramState state;
    std::unique_ptr<App::Ui::Shell> shell = std::make_unique<App::Ui::Shell>(state, t.services, App::Ui::ModeWindows{});
    QWidget backdrop; // a dark screen beneath, which an unpainted notice would show

    NoticesOnScreen()
    {
        QPalette dark = backdrop.palette();
        dark.setColor(QPalette::Window, QColor(0x20, 0x40, 0x20));
        backdrop.setPalette(dark);
        backdrop.setAutoFillBackground(true);
        backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        backdrop.show();
        EXPECT_TRUE(TestSupport::waitUntilExposed(backdrop));
    }
    ~NoticesOnScreen() override
    {
        shell.reset();
        backdrop.hide();
        settle();
    }
    State::ProgressNoticePort& progress() { return shell->progressNotice(); }
};

TEST_F(NoticesOnScreen, ProgressNoticeStandsWithItsTextsWhileTheWeatherIsWritten)
{
    App::reportPlaceProgress(state, progress(), "Central Europe", 50.03, 8.57);
    QWidget* notice = topLevel("Form22", true);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(showsOnScreen(notice, QStringLiteral("progress-first-area")));
    EXPECT_GT(TestSupport::pixelsOfColour(screenArea(*notice), kLightBlue), 40) << "the progress text";

    // Each new area line is on the screen before the next record is drawn.
    App::reportPlaceProgress(state, progress(), "Scandinavia", 60.2, 11.1);
    EXPECT_TRUE(showsOnScreen(notice, QStringLiteral("progress-second-area")));

    // The closing notice of a flight-plan run.
    App::finishProgressNotice(progress());
    EXPECT_TRUE(showsOnScreen(notice, QStringLiteral("progress-closing")));
    EXPECT_GT(TestSupport::pixelsOfColour(screenArea(*notice), kRed), 40) << "the closing text";
}

TEST_F(NoticesOnScreen, ClosingNoticeOfAHiddenProgressNoticeIsDrawnAsItAppears)
{
    // A later run of the program run: the lines are set while the notice stays hidden.
    state.worldRegion.progressShown = 1;
    App::reportPlaceProgress(state, progress(), "Central Europe", 50.03, 8.57);
    EXPECT_EQ(topLevel("Form22", true), nullptr);
    App::finishProgressNotice(progress());
    QWidget* notice = topLevel("Form22", true);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(showsOnScreen(notice, QStringLiteral("progress-closing-from-hidden")));
    EXPECT_GT(TestSupport::pixelsOfColour(screenArea(*notice), kRed), 40);
}

TEST_F(NoticesOnScreen, WaitNoticeStandsWithItsTextBeforeTheScanStarts)
{
    App::showWaitNotice(shell->waitNotice());
    QWidget* notice = topLevel("Form12", true);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(showsOnScreen(notice, QStringLiteral("wait-notice")));
    EXPECT_GT(TestSupport::pixelsOfColour(screenArea(*notice), kRed), 40) << "the wait text";
    App::closeWaitNotice(shell->waitNotice());
    EXPECT_EQ(topLevel("Form12"), nullptr);
}

} // namespace
