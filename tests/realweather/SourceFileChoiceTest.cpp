/*
 * Follows the source file dialog through its two modes, with a fake dialog over real files.
 * Browsing to a folder may set the simulator folder, a click on a file records it and what it
 * contains, and OK acts on what was recorded. In flight file mode OK copies the chosen file to
 * tormel.flt in the folder shown, gives it a new title and description and saves the settings. In
 * real-weather mode it settles the report file and its kind and asks the caller to import it. The
 * result of OK tells the caller whether to go on, stay in the dialog or start again.
 */
#include "realweather/SourceFileChoice.h"

#include "state/ProgramState.h"
#include "state/SettingsFile.h"
#include "platform/Files.h"
#include "standin/fixtures/ReportFileFixture.h"
#include "tests/common/RealWeatherFakes.h"
#include "tests/common/TestServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using RealWeather::SourceFileConfirmed;
using RealWeather::SourceLabel;
using TestSupport::crlf;
using TestSupport::fileText;

// Only the first Title and Description may be replaced. The second Title in the same section and
// the one in the later [Main] are there to catch a replacement that goes too far.
const std::vector<std::string> kFlight{"[Main]",
                                       "Title=A flight of my own",
                                       "Description=Mine",
                                       "Aircraft=c172",
                                       "Maximized=0",
                                       "Location=0",
                                       "Title=six lines below",
                                       "[Plane]",
                                       "Latitude=N047* 27' 52.0000\"",
                                       "[Main]",
                                       "Title=a later section"};

// Takes its lines by value, so kFlight stays the original to compare the source with. The two
// replaced lines are found by index, so the argument must keep the layout of kFlight.
std::vector<std::string> retitled(std::vector<std::string> lines)
{
    lines[1] = "Title=TORMEL-weather";
    lines[2] = "Description=TORMEL 2000 (Version 1.1) generic flight file for FS 2000! Use this file as a startup "
               "file for FS 2000. Have a pleasant flight! ";
    return lines;
}

// A simulator folder "C:\FS2000" with its PILOTS folder, and the dialog as a fake.
struct SourceFileChoiceTest : ::testing::Test {
    TestSupport::TestServices t;
    State::ProgramState state;
    RealWeather::FakeSourceFileDialog dialog;

    // The program file is what marks C:\FS2000 as the simulator folder; C:\Tormel has none and
    // serves as the counterexample.
    SourceFileChoiceTest()
    {
        t.driveC.write("FS2000/fs2000.exe", "program");
        t.driveC.makeFolder("Tormel");
    }
    // Does both things a change of folder does: the dialog shows it, and the program tests it.
    // Later clicks and OK take the folder from the dialog, so a test must browse before it clicks.
    void browse(const std::string& folder)
    {
        dialog.showFolder(folder);
        RealWeather::detectSimulatorFolder(state, t, folder);
    }
    // Only the bare file name is handed over; the full path comes from joining it to the folder
    // the dialog shows.
    void click(const std::string& name) { RealWeather::classifyReportFile(state, t, dialog, name); }
    SourceFileConfirmed ok() { return RealWeather::confirmSourceFile(state, t, dialog); }
    fs::path pilots(const std::string& name) const { return t.driveC / "FS2000/pilots" / name; }
    // Reads the settings back from disk into a fresh object, so a check on it proves that they
    // were saved and not merely changed in memory.
    State::Settings savedSettings() const
    {
        State::Settings saved;
        State::readSettingsFile(saved, t.programDir / "tormel2k.cfg");
        return saved;
    }
};

TEST_F(SourceFileChoiceTest, FlightFileModeOpensWithItsTexts)
{
    // The state is left at its defaults, which select flight file mode; the real-weather tests
    // have to set realWeatherMode to 1.
    RealWeather::initSourceFileDialog(state, dialog);
    EXPECT_EQ(dialog.caption(), "TORMEL 2000 (Version 1.1) - Change Flight File");
    EXPECT_EQ(dialog.label(SourceLabel::Label1), "Source FLT-File (won't be changed!):");
    EXPECT_EQ(dialog.pattern(), "*.flt");
    EXPECT_EQ(dialog.fileText(), "No flight file selected....");
    EXPECT_EQ(dialog.label(SourceLabel::Label2), RealWeather::kFlightFileHint);
    // OK stays disabled until a file has been clicked.
    EXPECT_FALSE(dialog.okEnabled());
}

TEST_F(SourceFileChoiceTest, BrowsingIntoPilotsCopiesRetitlesAndSaves)
{
    const fs::path source = t.driveC.write("FS2000/pilots/cessna.flt", crlf(kFlight));
    browse("C:\\Tormel");
    // Browsing a folder without the simulator's program leaves the setting empty.
    EXPECT_EQ(state.settings.simulatorFolder, "");
    browse("C:\\FS2000");
    browse("C:\\FS2000\\pilots");
    // The PILOTS folder has no program file of its own, so passing into it must keep the folder
    // found before.
    EXPECT_EQ(state.settings.simulatorFolder, "C:\\FS2000");
    click("cessna.flt");
    EXPECT_EQ(state.fileSelection.sourceFlightFile, "C:\\FS2000\\pilots\\cessna.flt");
    EXPECT_EQ(dialog.fileText(), "C:\\FS2000\\pilots\\cessna.flt");
    // The click, not OK, sets the weather file path, and places it in the folder shown at that
    // moment.
    EXPECT_EQ(state.settings.weatherFilePath, "C:\\FS2000\\pilots\\tormel.wx");
    EXPECT_TRUE(dialog.okEnabled());
    EXPECT_EQ(dialog.label(SourceLabel::Label5),
              "Your new startup file for FS 2000 should be TORMEL.FLT in this folder: C:\\FS2000\\pilots! You have to "
              "load this flight file within FS 2000!");
    // In flight file mode OK uses the path recorded by the click, not the text field. In
    // real-weather mode the edited text does count.
    dialog.typeFileText("edited, of no effect");

    EXPECT_EQ(ok(), SourceFileConfirmed::FlightFileInPlace);
    EXPECT_EQ(fileText(pilots("tormel.flt")), crlf(retitled(kFlight)));
    EXPECT_EQ(fileText(source), crlf(kFlight)); // the source is never changed
    // tormel1.flt appears only when tormel.flt itself is clicked, not when another file is copied.
    EXPECT_FALSE(fs::exists(pilots("tormel1.flt")));
    EXPECT_EQ(savedSettings().simulatorFolder, "C:\\FS2000");
    EXPECT_EQ(savedSettings().weatherFilePath, "C:\\FS2000\\pilots\\tormel.wx");
    EXPECT_TRUE(t.messages.shown().empty());
}

// Folder and file names outside ASCII: Windows-1252 text in the dialog and the settings,
// the names themselves on disk (UTF-8 on Linux, Unicode on Windows).
TEST_F(SourceFileChoiceTest, NamesOutsideAsciiAreWindowsText)
{
    // The drive takes its names as UTF-8, while the dialog and the state below use one byte for
    // each accented letter: \xC3\xBC here and \xFC there are the same letter.
    t.driveC.write("Fl\xC3\xBCge/FS2000/fs2000.exe", "program");
    const fs::path source = t.driveC.write("Fl\xC3\xBCge/FS2000/pilots/M\xC3\xBCller \xC3\xA9t\xC3\xA9.flt",
                                           crlf(kFlight));
    browse("C:\\Fl\xFCge\\FS2000");
    browse("C:\\Fl\xFCge\\FS2000\\pilots");
    EXPECT_EQ(state.settings.simulatorFolder, "C:\\Fl\xFCge\\FS2000");
    click("M\xFCller \xE9t\xE9.flt");
    EXPECT_EQ(state.fileSelection.sourceFlightFile, "C:\\Fl\xFCge\\FS2000\\pilots\\M\xFCller \xE9t\xE9.flt");
    EXPECT_EQ(ok(), SourceFileConfirmed::FlightFileInPlace);
    // The copy must land in the folder that already exists. A name passed on without conversion
    // would point to a different one on Linux.
    EXPECT_EQ(fileText(t.driveC / "Fl\xC3\xBCge/FS2000/pilots/tormel.flt"), crlf(retitled(kFlight)));
    EXPECT_EQ(fileText(source), crlf(kFlight));
    EXPECT_EQ(savedSettings().weatherFilePath, "C:\\Fl\xFCge\\FS2000\\pilots\\tormel.wx");
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(SourceFileChoiceTest, ClickingTheFlightFileItselfOnlyRetitlesItAndLeavesTormel1)
{
    t.driveC.write("FS2000/pilots/tormel.flt", crlf(kFlight));
    browse("C:\\FS2000");
    browse("C:\\FS2000\\pilots");
    click("tormel.flt");
    EXPECT_EQ(ok(), SourceFileConfirmed::FlightFileInPlace);
    EXPECT_EQ(fileText(pilots("tormel.flt")), crlf(retitled(kFlight)));
    // tormel1.flt keeps the contents from before the new title, so the flight as the user had it
    // is still there.
    EXPECT_EQ(fileText(pilots("tormel1.flt")), crlf(kFlight));
}

TEST_F(SourceFileChoiceTest, TheFileItselfUnderAnotherSpellingIsNeverEmptied)
{
    // Copying a file onto itself would empty it as soon as the target is opened for writing, so
    // source and target must be compared as files and not by their spelling.
    t.driveC.write("FS2000/pilots/TORMEL.FLT", crlf(kFlight));
    browse("C:\\FS2000\\pilots");
    click("TORMEL.FLT"); // not "tormel.flt" by the name test, but the same file
    EXPECT_EQ(ok(), SourceFileConfirmed::FlightFileInPlace);
    EXPECT_EQ(fileText(pilots("TORMEL.FLT")), crlf(retitled(kFlight)));
    // The extra copy hangs on the exact name "tormel.flt", so this spelling gets the new title
    // without one.
    EXPECT_FALSE(fs::exists(pilots("tormel1.flt")));
}

#ifndef _WIN32
// Linux only: a link (Windows makes links only with a privilege).
TEST_F(SourceFileChoiceTest, TheFileItselfThroughALinkIsNeverEmptied)
{
    t.driveC.write("FS2000/pilots/TORMEL.FLT", crlf(kFlight));
    browse("C:\\FS2000\\pilots");
    // Here the names differ altogether and only the file system can tell that both lead to one
    // file. Opening the target for writing would empty the source behind the link.
    fs::create_symlink(pilots("TORMEL.FLT"), pilots("linked.flt"));
    click("linked.flt");
    EXPECT_EQ(ok(), SourceFileConfirmed::FlightFileInPlace);
    EXPECT_EQ(fileText(pilots("TORMEL.FLT")), crlf(retitled(kFlight)));
}
#endif

TEST_F(SourceFileChoiceTest, AClickThenAnotherFolderCopiesThereAndKeepsTheWeatherPathOfTheClick)
{
    t.driveC.write("FS2000/pilots/cessna.flt", crlf(kFlight));
    t.driveC.makeFolder("FS2000/flights");
    browse("C:\\FS2000");
    browse("C:\\FS2000\\pilots");
    click("cessna.flt");
    // The folder is changed between the click and OK. The source is kept with its full path, so it
    // is still found in pilots, while the target follows the folder shown when OK is pressed.
    browse("C:\\FS2000\\flights");
    EXPECT_EQ(ok(), SourceFileConfirmed::FlightFileInPlace);
    EXPECT_EQ(fileText(t.driveC / "FS2000/flights/tormel.flt"), crlf(retitled(kFlight)));
    // The weather path was fixed by the click and does not follow the later change of folder, so
    // it names another folder than the copied flight file.
    EXPECT_EQ(state.settings.weatherFilePath, "C:\\FS2000\\pilots\\tormel.wx");
    EXPECT_FALSE(fs::exists(pilots("tormel.flt")));
}

TEST_F(SourceFileChoiceTest, AFailedCopyIsSaidAndTheDialogStays)
{
    const fs::path source = t.driveC.write("FS2000/pilots/cessna.flt", crlf(kFlight));
    // An earlier flight file is in place, and a failed copy must not cost the user this file.
    t.driveC.write("FS2000/pilots/tormel.flt", crlf({"[Main]", "Title=kept"}));
    browse("C:\\FS2000\\pilots");
    click("cessna.flt");
    // The click has already accepted the file, so the failure can only come to light at OK.
    fs::remove(source); // removed meanwhile
    EXPECT_EQ(ok(), SourceFileConfirmed::Stay);
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_NE(t.messages.shown()[0].text.find("cessna.flt"), std::string::npos);
    // The old contents survive only if the source proves readable before the target is opened for
    // writing.
    EXPECT_EQ(fileText(pilots("tormel.flt")), crlf({"[Main]", "Title=kept"}));
    // The settings are written only after the copy has succeeded, so none are on disk here.
    EXPECT_FALSE(fs::exists(t.programDir / "tormel2k.cfg"));
}

struct KindCase {
    const char* what;
    std::string text;
    const char* label3;
    bool ok;
    int kind; // reportKind afterwards; 2 before
};

TEST_F(SourceFileChoiceTest, RealWeatherModeRecognisesTheKindOfEachClickedFile)
{
    state.runState.realWeatherMode = 1;
    state.settings.simulatorFolder = "C:\\Elsewhere";
    // The METAR page gives kind 3, but the page with LF line ends gives 1 under the same label. A
    // file without a report line disables OK and leaves the kind at 2. The empty file changes
    // neither kind nor label, and OK is enabled again after the case before it.
    const KindCase cases[] = {
        {"METAR page", Fixtures::metarStandardPage(), "METAR - information available....", true, 3},
        {"SA file", Fixtures::saReportFile(), "SA - information available....", true, 0},
        {"LF-only file",
         Fixtures::reportFileText({"Current reports", "EDDF 24012KT 9999 06/02 Q1012"},
                                  Fixtures::ReportLineEnds::LfOnly),
         "METAR - information available....", true, 1},
        {"no report line", Fixtures::reportFileText({"<html>", "no reports"}), RealWeather::kNoReportLineText.data(),
         false, 2},
        {"empty file", "", "left from before", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Kind and label are reset to values that no recognised file gives, so a case that leaves
        // them alone can be told from one that sets them.
        state.fileSelection.reportKind = 2;
        dialog.setLabel(SourceLabel::Label3, "left from before");
        t.driveC.write("reports/file.txt", c.text);
        browse("C:\\reports");
        click("file.txt");
        EXPECT_EQ(state.fileSelection.realWeatherFileName, "C:\\reports\\file.txt");
        EXPECT_EQ(dialog.label(SourceLabel::Label2), RealWeather::kReportDownloadHint);
        EXPECT_EQ(dialog.label(SourceLabel::Label3), c.label3);
        EXPECT_EQ(dialog.okEnabled(), c.ok);
        EXPECT_EQ(state.fileSelection.reportKind, c.kind);
    }
    // In real-weather mode even a folder that holds the simulator's program leaves the setting
    // alone.
    browse("C:\\FS2000");
    EXPECT_EQ(state.settings.simulatorFolder, "C:\\Elsewhere");
}

TEST_F(SourceFileChoiceTest, RealWeatherModeOpensWithTheFileOfAnEarlierRun)
{
    state.runState.realWeatherMode = 1;
    RealWeather::initSourceFileDialog(state, dialog);
    EXPECT_EQ(dialog.caption(), "TORMEL 2000 (Version 1.1) - Real Weather Files");
    EXPECT_EQ(dialog.label(SourceLabel::Label1), "Real weather file (*.RWX, *.HTM, *.TXT ):");
    EXPECT_EQ(dialog.pattern(), "*.rwx;*.htm;*.txt");
    EXPECT_EQ(dialog.fileText(), "");
    EXPECT_EQ(dialog.label(SourceLabel::Label2), "");
    EXPECT_FALSE(dialog.okEnabled());

    // The dialog is set up a second time with a file name in the state: the name is offered again,
    // and the hint about extensions appears only now.
    state.fileSelection.realWeatherFileName = "C:\\reports\\metar.txt";
    RealWeather::initSourceFileDialog(state, dialog);
    EXPECT_EQ(dialog.fileText(), "C:\\reports\\metar.txt");
    EXPECT_EQ(dialog.label(SourceLabel::Label2), "Real weather files must have a *.RWX,*.HTM or *.TXT extension!");
}

TEST_F(SourceFileChoiceTest, RealWeatherOkTakesTheEditedTextOrAsksForAFile)
{
    state.runState.realWeatherMode = 1;
    t.driveC.write("reports/metar.txt", Fixtures::metarStandardPage());
    browse("C:\\reports");
    click("metar.txt");
    EXPECT_EQ(state.fileSelection.reportKind, 3);
    // Another file typed in: its own kind is taken.
    t.driveC.write("reports/sa.txt", Fixtures::saReportFile());
    // Typing bypasses the click that sets the kind, so OK has to look at the named file itself;
    // otherwise the SA file would be imported with the METAR kind 3.
    dialog.typeFileText("C:\\reports\\sa.txt");
    EXPECT_EQ(ok(), SourceFileConfirmed::ImportReports);
    EXPECT_EQ(state.fileSelection.realWeatherFileName, "C:\\reports\\sa.txt");
    EXPECT_EQ(state.fileSelection.reportKind, 0);
    // A name of no file: the kind stays, and the import says the file cannot be read.
    dialog.typeFileText("C:\\reports\\other.txt");
    EXPECT_EQ(ok(), SourceFileConfirmed::ImportReports);
    EXPECT_EQ(state.fileSelection.realWeatherFileName, "C:\\reports\\other.txt");
    EXPECT_EQ(state.fileSelection.reportKind, 0);

    dialog.typeFileText("");
    // An empty name is the one case here that does not lead to an import: the user gets the
    // message, and the caller is told to start again.
    EXPECT_EQ(ok(), SourceFileConfirmed::StartAgain);
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.shown()[0].text, "Oh, no! You must select a real-weather-file!");
    EXPECT_EQ(t.messages.shown()[0].title, "");
    EXPECT_EQ(t.messages.shown()[0].icon, Platform::MessageIcon::Exclamation);
}

TEST(SourceFileChoice, PathsInAFolder)
{
    // The separator follows the style of the folder, a backslash for Windows paths and a slash for
    // the others. A root that already ends in its separator gets no second one.
    EXPECT_EQ(RealWeather::pathInFolder("C:\\FS2000\\pilots", "tormel.wx"), "C:\\FS2000\\pilots\\tormel.wx");
    EXPECT_EQ(RealWeather::pathInFolder("C:\\", "tormel.wx"), "C:\\tormel.wx");
    EXPECT_EQ(RealWeather::pathInFolder("/home/pilot/FS2000/pilots", "tormel.wx"),
              "/home/pilot/FS2000/pilots/tormel.wx");
    EXPECT_EQ(RealWeather::pathInFolder("/", "tormel.wx"), "/tormel.wx");
}

} // namespace
