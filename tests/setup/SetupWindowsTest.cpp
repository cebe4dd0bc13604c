#include "setup/ui/SetupFolderWindow.h"
#include "setup/ui/SetupProgram.h"
#include "setup/ui/SetupWelcomeWindow.h"

#include "platform/qt/WindowSupport.h"
#include "tests/common/WidgetLookup.h"
#include "tests/setup/SetupTestSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::MessageAnswer;
using Platform::MessageIcon;
using namespace SetupTest;
using TestSupport::child;
using TestSupport::crlf;
using TestSupport::fileText;

namespace {

// One run of setuptor on the folders, driven through its windows as the user would.
class SetupRun {
public:
    explicit SetupRun(SetupFolders& folders) : m_folders(folders), m_program(folders.services) { m_program.start(); }
    ~SetupRun() { TestSupport::settle(); }

    Setup::Ui::SetupProgram& program() { return m_program; }
    QWidget* welcome() { return m_program.welcomeWindow(); }
    QWidget* folderWindow() { return m_program.folderWindow(); }

    void press(QWidget* window, const char* button) { child<QPushButton>(window, button)->click(); }

    void goToFolderWindow()
    {
        press(welcome(), "Command1");
        TestSupport::settle();
    }

    QString label(const char* name) { return child<QLabel>(folderWindow(), name)->text(); }
    bool installShown() { return !child<QPushButton>(folderWindow(), "Command1")->isHidden(); }

    void openFolder(const fs::path& folder) { TestSupport::openFolderAt(folderWindow(), folder); }

    // From the welcome window to the found simulator folder.
    void findSimulator()
    {
        goToFolderWindow();
        openFolder(m_folders.simulator);
        ASSERT_TRUE(installShown());
    }

    void install() { press(folderWindow(), "Command1"); }

private:
    SetupFolders& m_folders;
    Setup::Ui::SetupProgram m_program;
};

struct SetupWindowsTest : testing::Test, SetupFolders {
    bool succeeded() const { return !messages.shown().empty() && messages.last().text == kInstalled; }
};

} // namespace

TEST_F(SetupWindowsTest, WindowsHaveTheirNamesTitlesAndNoCloseButton)
{
    SetupRun run(*this);
    QWidget* welcome = run.welcome();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(welcome->windowTitle(), QStringLiteral("TORMEL 2.4 -  SETUP"));
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_EQ(child<QLabel>(welcome, "Label1")->text(), QStringLiteral("Welcome to TORMEL 2.4 setup utility!"));
    EXPECT_EQ(child<QPushButton>(welcome, "Command1")->text(), QStringLiteral("Install TORMEL 2000"));
    EXPECT_EQ(child<QPushButton>(welcome, "Command4")->text(), QStringLiteral(""));
    EXPECT_EQ(child<QLabel>(welcome, "Label2")->text(), QStringLiteral("English Help available in TORMEL"));
    EXPECT_EQ(child<QPushButton>(welcome, "Command5")->text(), QStringLiteral(""));
    EXPECT_EQ(child<QLabel>(welcome, "Label3")->text(), QStringLiteral("German Help available in TORMEL"));
    EXPECT_EQ(child<QPushButton>(welcome, "Command6")->text(), QStringLiteral("&Exit"));

    QWidget* folder = run.folderWindow();
    EXPECT_EQ(folder->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(folder->windowTitle(), QStringLiteral("TORMEL  -  SETUP"));
    EXPECT_FALSE(folder->isVisible());
    EXPECT_EQ(run.label("Label1"),
              QStringLiteral("This program will setup TORMEL 2000 and copy all the files into their directories...."));
    EXPECT_EQ(run.label("Label2"), QStringLiteral("Where is your main Flight Simulator directory?"));
    EXPECT_EQ(child<QPushButton>(folder, "Command2")->text(), QStringLiteral("Abort"));
    EXPECT_FALSE(run.installShown());

    for (QWidget* window : {welcome, folder}) {
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << window->objectName().toStdString();
        EXPECT_FALSE(window->close());
    }
    EXPECT_TRUE(welcome->isVisible());

    run.goToFolderWindow();
    EXPECT_EQ(run.welcome(), nullptr);
    EXPECT_TRUE(folder->isVisible());
    EXPECT_TRUE(messages.shown().empty());
}

// Started inside the simulator folder: the list opens there, but only a change of its
// path (away and back) finds it.
TEST_F(SetupWindowsTest, StartedInsideTheSimulatorFolderFindsItOnlyAfterAChange)
{
    services.startFolder = simulator;
    SetupRun run(*this);
    run.goToFolderWindow();
    EXPECT_FALSE(run.installShown());
    run.openFolder(simulator); // the folder the list shows: no change
    EXPECT_FALSE(run.installShown());
    EXPECT_TRUE(messages.shown().empty());

    run.openFolder(root.path());
    EXPECT_EQ(run.label("Label1"), QStringLiteral("FS2000.EXE IS NOT IN THIS DIRECTORY!"));
    EXPECT_FALSE(run.installShown());
    run.openFolder(simulator);
    EXPECT_EQ(run.label("Label1"), QStringLiteral("FOUND!"));
    EXPECT_EQ(run.label("Label2"), QStringLiteral("FS 2000 main directory found!"));
    EXPECT_TRUE(run.installShown());
    EXPECT_EQ(child<QPushButton>(run.folderWindow(), "Command1")->text(), QStringLiteral("Install TORMEL 2000!"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().text, kFoundText);
}

TEST_F(SetupWindowsTest, FolderFoundFirstStaysTheSimulatorFolder)
{
    const fs::path other = root.makeFolder("FS2000 copy");
    root.write("FS2000 copy/fs2000.exe", "another simulator");
    SetupRun run(*this);
    run.findSimulator();
    run.openFolder(other);
    run.openFolder(root.path());
    EXPECT_EQ(run.label("Label1"), QStringLiteral("FOUND!"));
    EXPECT_EQ(run.label("Label2"), QStringLiteral("FS 2000 main directory found!"));
    EXPECT_EQ(messages.shown().size(), 1u);

    run.install();
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(fileText(program / "tormel2k.cfg"), crlf(userSettingsLines(simulatorText())));
    EXPECT_TRUE(fs::exists(installedModule()));
    EXPECT_FALSE(fs::exists(other / "modules"));
}

// The last language pressed is installed; no press installs the English help.
TEST(SetupWindows, HelpOfTheLastLanguagePressedIsInstalled)
{
    struct Case {
        std::vector<const char*> presses;
        const char* installed;
    };
    for (const Case& c : {Case{{}, "hie.lfe"}, Case{{"Command5"}, "hig.lfe"}, Case{{"Command5", "Command4"}, "hie.lfe"},
                          Case{{"Command4", "Command5", "Command5"}, "hig.lfe"}}) {
        SCOPED_TRACE(c.installed + std::to_string(c.presses.size()));
        SetupFolders folders;
        SetupRun run(folders);
        for (const char* button : c.presses) {
            run.press(run.welcome(), button);
            const bool german = std::string(button) == "Command5";
            EXPECT_EQ(folders.messages.last().text, german ? kGermanChosen : kEnglishChosen);
            EXPECT_EQ(folders.messages.last().title, "OK!");
            EXPECT_EQ(folders.messages.last().icon, MessageIcon::Exclamation);
        }
        run.findSimulator();
        run.install();
        EXPECT_EQ(folders.messages.last().text, kInstalled);
        EXPECT_EQ(fileText(folders.program / "hi.lfe"), fileText(folders.program / c.installed));
    }
}

// The module in the modules folder: copied byte for byte without a question when absent;
// when present, replaced on Yes and kept on No, and the installation goes on either way.
TEST(SetupWindows, ModuleIsCopiedOrKeptAsAnswered)
{
    struct Case {
        const char* name;
        bool present;
        MessageAnswer answer;
        bool replaced;
    };
    for (const Case c : {Case{"absent", false, MessageAnswer::Ok, true}, Case{"Yes", true, MessageAnswer::Yes, true},
                         Case{"No", true, MessageAnswer::No, false}}) {
        SCOPED_TRACE(c.name);
        SetupFolders folders;
        if (c.present)
            folders.root.write("FS2000/modules/fsuipc.dll", moduleBytes('B'));
        SetupRun run(folders);
        run.findSimulator();
        folders.messages.clear();
        if (c.present)
            folders.messages.answerNext(c.answer);
        run.install();

        std::vector<std::string> expected;
        if (c.present)
            expected.push_back(kModuleExists);
        expected.push_back(kInstalled);
        EXPECT_EQ(folders.shownTexts(), expected);
        if (c.present) {
            EXPECT_EQ(folders.messages.shown().front().title, "FILE EXISTS!");
            EXPECT_EQ(folders.messages.shown().front().icon, MessageIcon::None);
            EXPECT_EQ(folders.messages.shown().front().buttons, Platform::MessageButtons::YesNo);
        }
        EXPECT_EQ(folders.messages.last().title, "YOU GOT IT!");
        EXPECT_EQ(folders.messages.last().icon, MessageIcon::Information);
        EXPECT_EQ(fileText(folders.installedModule()), moduleBytes(c.replaced ? 'A' : 'B'));
        EXPECT_EQ(fileText(folders.program / "tormel2k.cfg"), crlf(userSettingsLines(folders.simulatorText())));
        EXPECT_EQ(fileText(folders.program / "hi.lfe"), fileText(folders.program / "hie.lfe"));
        EXPECT_TRUE(folders.appExit.ended());
    }
}

TEST_F(SetupWindowsTest, MissingLinkLibraryWarnsAndInstallationGoesOn)
{
    fs::remove(program / "orvalink.dll");
    SetupRun run(*this);
    run.findSimulator();
    run.install();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{kFoundText, missingLinkLibraryText("orvalink.dll"), kInstalled}));
    EXPECT_EQ(fileText(installedModule()), moduleBytes('A'));
    EXPECT_FALSE(fs::exists(simulator / "modules/orvalink.dll"));
}

TEST_F(SetupWindowsTest, MissingGermanHelpEndsBeforeAnythingIsWritten)
{
    fs::remove(program / "hig.lfe");
    SetupRun run(*this);
    run.press(run.welcome(), "Command5");
    run.findSimulator();
    messages.clear();
    run.install();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{missingFileText("hig.lfe")}));
    EXPECT_TRUE(appExit.ended());
    EXPECT_FALSE(fs::exists(installedModule()));
    EXPECT_FALSE(fs::exists(program / "hi.lfe"));
    EXPECT_EQ(fileText(program / "tormel2k.cfg"), crlf(userSettingsLines()));
}

TEST_F(SetupWindowsTest, ModuleThatCannotBeWrittenGivesNoSuccess)
{
    root.makeFolder("FS2000/modules/fsuipc.dll/in use");
    SetupRun run(*this);
    run.findSimulator();
    messages.clear();
    run.install();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(messages.last().text.find("fsuipc.dll"), std::string::npos);
    EXPECT_EQ(messages.last().title, "ERROR!");
    EXPECT_TRUE(appExit.ended());
    EXPECT_EQ(fileText(program / "tormel2k.cfg"), crlf(userSettingsLines()));
}

// Exit on the welcome window and Abort on the folder window: their message, the end,
// and nothing written.
TEST(SetupWindows, ExitAndAbortEndWithoutWriting)
{
    for (const bool atWelcome : {true, false}) {
        SCOPED_TRACE(atWelcome ? "Exit" : "Abort");
        SetupFolders folders;
        SetupRun run(folders);
        if (atWelcome) {
            run.press(run.welcome(), "Command6");
        } else {
            run.goToFolderWindow();
            run.press(run.folderWindow(), "Command2");
        }
        ASSERT_EQ(folders.messages.shown().size(), 1u);
        EXPECT_EQ(folders.messages.last().text, atWelcome ? kExitText : kAbortText);
        EXPECT_EQ(folders.messages.last().title, "WHAT'S WRONG?");
        EXPECT_EQ(folders.messages.last().icon, MessageIcon::Information);
        EXPECT_TRUE(folders.appExit.ended());
        EXPECT_EQ(fileText(folders.program / "tormel2k.cfg"), crlf(userSettingsLines()));
        EXPECT_FALSE(fs::exists(folders.program / "hi.lfe"));
    }
}
