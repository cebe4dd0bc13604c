// Both windows of setuptor on a desktop, as it opens them: centred with their frames, their
// texts whole with the system's font.
#include "setup/ui/SetupProgram.h"
#include "setup/ui/SetupWelcomeWindow.h"
#include "setup/ui/SetupFolderWindow.h"

#include "tests/common/DesktopCheck.h"
#include "tests/common/ScreenCheck.h"
#include "tests/common/WidgetLookup.h"
#include "tests/setup/SetupTestSupport.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using TestSupport::child;

TEST(SetupOnDesktop, WelcomeAndFolderWindowsStandCentredWithTheirTexts)
{
    SetupTest::SetupFolders folders;
    {
        Setup::Ui::SetupProgram program(folders.services);
        program.start();
        QWidget* welcome = program.welcomeWindow();
        ASSERT_NE(welcome, nullptr);
        EXPECT_TRUE(TestSupport::standsCentred(*welcome, "setup-welcome"));
        EXPECT_TRUE(TestSupport::showsOnScreen(welcome, "setup-welcome"));
        EXPECT_TRUE(TestSupport::textsFit(*welcome, "setup-welcome"));
        TestSupport::saveScreenShot("setup-welcome");

        child<QPushButton>(welcome, "Command1")->click();
        TestSupport::settle();
        QWidget* folderWindow = program.folderWindow();
        ASSERT_NE(folderWindow, nullptr);
        EXPECT_TRUE(TestSupport::standsCentred(*folderWindow, "setup-folder"));
        EXPECT_TRUE(TestSupport::showsOnScreen(folderWindow, "setup-folder"));
        EXPECT_TRUE(TestSupport::textsFit(*folderWindow, "setup-folder"));
        TestSupport::saveScreenShot("setup-folder");
    }
    TestSupport::settle();
}

} // namespace
