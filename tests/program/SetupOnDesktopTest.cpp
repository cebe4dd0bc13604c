// Both windows of setuptor on a desktop, as it opens them: centred with their frames, their
// texts whole with the system's font.
#include "setup/ui/SetupProgram.h"
#include "setup/ui/SetupWelcomeWindow.h"
#include "setup/ui/SetupFolderWindow.h"

#include "platform/qt/WindowSupport.h"
#include "tests/common/DesktopCheck.h"
#include "tests/common/ScreenCheck.h"
#include "tests/common/WidgetLookup.h"
#include "tests/setup/SetupTestSupport.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using TestSupport::child;

// Walks setup in the order a user does: welcome window, folder window, then the simulator folder
// found. The position is checked once for each window, but the texts again after the folder is
// found, because that step changes what the window shows.
TEST(SetupOnDesktop, WelcomeAndFolderWindowsStandCentredWithTheirTexts)
{
    // Declared outside the inner block because the program works with its services and must be
    // gone before they are.
    SetupTest::SetupFolders folders;
    {
        Setup::Ui::SetupProgram program(folders.services);
        program.start();
        QWidget* welcome = program.welcomeWindow();
        // An assertion that stops the test, since the checks below dereference the pointer.
        ASSERT_NE(welcome, nullptr);
        EXPECT_TRUE(TestSupport::standsCentred(*welcome, QStringLiteral("setup-welcome")));
        EXPECT_TRUE(TestSupport::showsOnScreen(welcome, QStringLiteral("setup-welcome")));
        EXPECT_TRUE(TestSupport::textsFit(*welcome, QStringLiteral("setup-welcome")));
        TestSupport::saveScreenShot(QStringLiteral("setup-welcome"));

        // This click leads on to the folder window, so folderWindow is asked for only after the
        // events have settled.
        child<QPushButton>(welcome, "Command1")->click();
        TestSupport::settle();
        QWidget* folderWindow = program.folderWindow();
        ASSERT_NE(folderWindow, nullptr);
        EXPECT_TRUE(TestSupport::standsCentred(*folderWindow, QStringLiteral("setup-folder")));
        EXPECT_TRUE(TestSupport::showsOnScreen(folderWindow, QStringLiteral("setup-folder")));
        EXPECT_TRUE(TestSupport::textsFit(*folderWindow, QStringLiteral("setup-folder")));
        TestSupport::saveScreenShot(QStringLiteral("setup-folder"));

        // The simulator folder found: its texts and the install button.
        TestSupport::openFolderAt(folderWindow, folders.simulator);
        // isHidden looks at the button's own state, not at whether its parents are on screen.
        EXPECT_FALSE(child<QPushButton>(folderWindow, "Command1")->isHidden());
        EXPECT_TRUE(TestSupport::textsFit(*folderWindow, QStringLiteral("setup-folder-found")));
        TestSupport::saveScreenShot(QStringLiteral("setup-folder-found"));
    }
    // Runs after the program is destroyed but while the folders still exist, so events left over
    // from closing are dealt with inside this test.
    TestSupport::settle();
}

} // namespace
