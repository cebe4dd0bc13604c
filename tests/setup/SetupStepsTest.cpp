#include "setup/SetupSteps.h"

#include "tests/common/LineEnds.h"
#include "tests/common/SetupFakes.h"
#include "tests/setup/SetupTestSupport.h"

#include <gtest/gtest.h>

using Platform::MessageAnswer;
using Platform::MessageButtons;
using Platform::MessageIcon;
using Platform::ProgramEnded;
using namespace SetupTest;
using TestSupport::crlf;
using TestSupport::fileText;

namespace {

// A run that has found the simulator folder, as the install button needs.
struct SetupStepsTest : testing::Test, SetupFolders {
    Setup::SetupState state;
    TestSupport::RecordingSetupFolderPort port;

    void find()
    {
        Setup::startSetup(state, services);
        Setup::findSimulatorFolder(state, services, port, simulatorText());
        ASSERT_EQ(state.simulatorFolderFound, 1);
        messages.clear();
    }

    void install() { EXPECT_THROW(Setup::installSystem(state, services), ProgramEnded); }

    bool succeeded() const { return !messages.shown().empty() && messages.last().text == kInstalled; }
};

} // namespace

TEST_F(SetupStepsTest, EachFolderVisitedSetsThePathsUntilTheSimulatorIsFound)
{
    Setup::startSetup(state, services);
    const std::string elsewhere = ansi(root.makeFolder("Games"));
    Setup::findSimulatorFolder(state, services, port, elsewhere);
    EXPECT_EQ(port.calls, (std::vector<std::string>{"result:FS2000.EXE IS NOT IN THIS DIRECTORY!"}));
    EXPECT_EQ(state.settings.simulatorFolder, elsewhere);
    EXPECT_EQ(state.settings.weatherFilePath, elsewhere + "\\pilots\\tormel.wx");
    EXPECT_TRUE(messages.shown().empty());

    // The program's file is matched without regard to case, as a folder copied from Windows has it.
    std::filesystem::rename(simulator / "fs2000.exe", simulator / "FS2000.EXE");
    port.calls.clear();
    Setup::findSimulatorFolder(state, services, port, simulatorText());
    EXPECT_EQ(port.calls,
              (std::vector<std::string>{"result:FS2000.EXE IS NOT IN THIS DIRECTORY!", "result:FOUND!",
                                        "install:Install TORMEL 2000!", "heading:FS 2000 main directory found!"}));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().text, kFoundText);
    EXPECT_EQ(messages.last().title, "FOUND!");
    EXPECT_EQ(messages.last().icon, MessageIcon::Exclamation);
    EXPECT_EQ(state.simulatorFolderFound, 1);

    port.calls.clear();
    Setup::findSimulatorFolder(state, services, port, elsewhere);
    EXPECT_TRUE(port.calls.empty());
    EXPECT_EQ(state.settings.simulatorFolder, simulatorText());
    EXPECT_EQ(messages.shown().size(), 1u);
}

// Each file the installation needs, missing in turn: a help text or the module ends the
// program before anything is copied; the link library only warns.
TEST_F(SetupStepsTest, FileCheckNamesTheFirstMissingFile)
{
    struct Case {
        const char* missing;
        bool ends;
    };
    for (const Case c :
         {Case{"hie.lfe", true}, Case{"hig.lfe", true}, Case{"fsuipc.dll", true}, Case{"orvalink.dll", false}}) {
        SCOPED_TRACE(c.missing);
        SetupFolders folders;
        Setup::SetupState s;
        std::filesystem::remove(folders.program / c.missing);
        if (c.ends)
            EXPECT_THROW(Setup::filefehler(s, folders.services), ProgramEnded);
        else
            EXPECT_NO_THROW(Setup::filefehler(s, folders.services));
        EXPECT_EQ(folders.appExit.ended(), c.ends);
        EXPECT_EQ(s.checkedFileName, c.missing);
        ASSERT_EQ(folders.messages.shown().size(), 1u);
        EXPECT_EQ(folders.messages.last().text,
                  c.ends ? missingFileText(c.missing) : missingLinkLibraryText(c.missing));
        EXPECT_EQ(folders.messages.last().title, "ERROR!");
        EXPECT_EQ(folders.messages.last().icon, MessageIcon::Information);
        EXPECT_EQ(folders.messages.last().buttons, MessageButtons::Ok);
    }

    // Names as a Windows unzip may leave them still count; a folder of that name does not.
    SetupFolders folders;
    Setup::SetupState s;
    for (const char* name : {"hie.lfe", "hig.lfe", "fsuipc.dll", "orvalink.dll"}) {
        std::string upper = name;
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        std::filesystem::rename(folders.program / name, folders.program / upper);
    }
    EXPECT_NO_THROW(Setup::filefehler(s, folders.services));
    EXPECT_TRUE(folders.messages.shown().empty());
    std::filesystem::remove(folders.program / "HIG.LFE");
    folders.root.makeFolder("program/hig.lfe");
    EXPECT_THROW(Setup::filefehler(s, folders.services), ProgramEnded);
    EXPECT_EQ(folders.messages.last().text, missingFileText("hig.lfe"));
}

TEST_F(SetupStepsTest, MissingGermanHelpWritesNothing)
{
    find();
    std::filesystem::remove(program / "hig.lfe");
    const std::string settingsBefore = fileText(program / "tormel2k.cfg");
    install();
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.last().text, missingFileText("hig.lfe"));
    EXPECT_FALSE(std::filesystem::exists(installedModule()));
    EXPECT_FALSE(std::filesystem::exists(program / "hi.lfe"));
    EXPECT_EQ(fileText(program / "tormel2k.cfg"), settingsBefore);
}

// Every value of the user's settings file goes back as it was read, the reserved pairs
// included; only the simulator folder and the weather-file path change.
TEST_F(SetupStepsTest, SettingsKeepEveryOtherValue)
{
    find();
    install();
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(fileText(program / "tormel2k.cfg"), crlf(userSettingsLines(simulatorText())));
}

// A settings file edited on Linux (LF alone), with lone CRs or a mix of line ends keeps
// its values as the CR LF file does, and is written back with CR LF.
struct SettingsLineEndsTest : SetupStepsTest, testing::WithParamInterface<TestSupport::LineEnds> {};

TEST_P(SettingsLineEndsTest, KeepEveryOtherValue)
{
    root.write("program/tormel2k.cfg", TestSupport::withLineEnds(userSettingsLines(), GetParam()));
    find();
    install();
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(fileText(program / "tormel2k.cfg"), crlf(userSettingsLines(simulatorText())));
}

INSTANTIATE_TEST_SUITE_P(EveryLineEnd, SettingsLineEndsTest, testing::ValuesIn(TestSupport::kEveryLineEnd),
                         [](const auto& param) { return std::string(TestSupport::lineEndsName(param.param)); });

TEST_F(SetupStepsTest, WithoutSettingsFileTheValuesStayEmpty)
{
    std::filesystem::remove(program / "tormel2k.cfg");
    find();
    install();
    EXPECT_TRUE(succeeded());
    std::vector<std::string> expected;
    for (const auto& line : userSettingsLines(simulatorText()))
        expected.push_back(line.starts_with("[") && !line.starts_with("[Reserved") ? line : std::string());
    expected[35] = " 0 "; // the minimum visibility is a number once read
    expected[37] = simulatorText();
    expected[39] = simulatorText() + "\\pilots\\tormel.wx";
    EXPECT_EQ(fileText(program / "tormel2k.cfg"), crlf(expected));
}

// A module already in place under the capitals of a Windows copy is the one asked about
// and replaced; no second file appears beside it.
TEST_F(SetupStepsTest, ModuleInPlaceIsMatchedWithoutRegardToCase)
{
    std::filesystem::rename(simulator / "modules", simulator / "Modules");
    root.write("FS2000/Modules/FSUIPC.DLL", "old module");
    find();
    messages.answerNext(MessageAnswer::Yes);
    install();
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, kModuleExists);
    EXPECT_EQ(fileText(simulator / "Modules/FSUIPC.DLL"), moduleBytes('A'));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(simulator / "Modules"),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_TRUE(succeeded());
}

// Copies and writes that fail: a message naming the file, the end of the program, no
// success message, and nothing written after the failure.
TEST_F(SetupStepsTest, FailedCopiesAndWritesEndWithoutSuccess)
{
    struct Case {
        const char* name;
        const char* blocked; // made a folder, so that nothing can be written there
        const char* named;   // what the message names
        bool settingsWritten;
    };
    for (const Case c : {Case{"module", "FS2000/modules/fsuipc.dll", "modules/fsuipc.dll", false},
                         Case{"modules folder", "FS2000/modules", "modules/fsuipc.dll", false},
                         Case{"settings file", "program/tormel2k.cfg", "tormel2k.cfg", false},
                         Case{"help text", "program/hi.lfe", "hi.lfe", true}}) {
        SCOPED_TRACE(c.name);
        SetupFolders folders;
        std::filesystem::remove_all(folders.root / c.blocked);
        if (std::string(c.name) == "modules folder")
            folders.root.write(c.blocked, "a file where the folder belongs");
        else
            folders.root.makeFolder(std::string(c.blocked) + "/inside");
        Setup::SetupState s;
        TestSupport::RecordingSetupFolderPort p;
        Setup::startSetup(s, folders.services);
        Setup::findSimulatorFolder(s, folders.services, p, folders.simulatorText());
        folders.messages.clear();

        EXPECT_THROW(Setup::installSystem(s, folders.services), ProgramEnded);
        ASSERT_EQ(folders.messages.shown().size(), 1u);
        // The path as the system writes it, with its own separators.
        const std::string named = std::filesystem::path(c.named).make_preferred().string();
        EXPECT_NE(folders.messages.last().text.find(named), std::string::npos) << folders.messages.last().text;
        EXPECT_EQ(folders.messages.last().title, "ERROR!");
        EXPECT_EQ(folders.messages.last().icon, MessageIcon::Critical);
        EXPECT_TRUE(folders.appExit.ended());
        const bool settingsChanged = std::filesystem::is_regular_file(folders.program / "tormel2k.cfg") &&
                                     fileText(folders.program / "tormel2k.cfg") != crlf(userSettingsLines());
        EXPECT_EQ(settingsChanged, c.settingsWritten);
        EXPECT_FALSE(std::filesystem::is_regular_file(folders.program / "hi.lfe"));
    }
}

TEST_F(SetupStepsTest, MissingModulesFolderIsCreated)
{
    std::filesystem::remove(simulator / "modules");
    find();
    install();
    EXPECT_EQ(fileText(installedModule()), moduleBytes('A'));
    EXPECT_TRUE(succeeded());
}

// The simulator folder gone between the search and the install (a renamed folder, a drive
// taken out): it is not made anew with a modules folder, and nothing is installed.
TEST_F(SetupStepsTest, SimulatorFolderGoneSinceFoundInstallsNothing)
{
    find();
    std::filesystem::remove_all(simulator);
    install();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(messages.last().text.find("fsuipc.dll"), std::string::npos) << messages.last().text;
    EXPECT_EQ(messages.last().title, "ERROR!");
    EXPECT_FALSE(std::filesystem::exists(simulator));
    EXPECT_EQ(fileText(program / "tormel2k.cfg"), crlf(userSettingsLines()));
    EXPECT_FALSE(std::filesystem::exists(program / "hi.lfe"));
}
