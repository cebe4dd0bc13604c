#pragma once
// The source-file dialog ("Form7") as the core sees it. In its flight-file mode (at start-up,
// when the flight file is missing) the user picks a simulator flight file, which is copied
// as "tormel.flt" into the folder shown and retitled, and the simulator folder and the
// weather-file path are saved; in its real-weather mode the user picks a report file, whose
// kind each click recognises. The mode is realWeatherMode (1: real weather).
#include <string>
#include <string_view>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace RealWeather {

inline constexpr std::string_view kFlightFileCaption = "TORMEL 2000 (Version 1.1) - Change Flight File";
inline constexpr std::string_view kReportFileCaption = "TORMEL 2000 (Version 1.1) - Real Weather Files";
inline constexpr std::string_view kFlightFileLabel = "Source FLT-File (won't be changed!):";
inline constexpr std::string_view kReportFileLabel = "Real weather file (*.RWX, *.HTM, *.TXT ):";
inline constexpr std::string_view kFlightFilePattern = "*.flt";
inline constexpr std::string_view kNoFlightFileText = "No flight file selected....";
inline constexpr std::string_view kFlightFileHint =
    "Please look for a file that you want to use as your TORMEL flight file! You can find flight files in your "
    "FS2000 PILOTS folder. This file will be copied to TORMEL.FLT. Load this file in FS 2000!";
inline constexpr std::string_view kReportExtensionHint =
    "Real weather files must have a *.RWX,*.HTM or *.TXT extension!";
inline constexpr std::string_view kReportDownloadHint =
    "You can download real weather files from various Internet sites. See DOCs for more information!";
inline constexpr std::string_view kNoReportLineText =
    "Probably no file with real weather information! If you don't see airport codes in the next screen, this isn't "
    "a weather file!";
inline constexpr std::string_view kSaFoundText = "SA - information available....";
inline constexpr std::string_view kMetarFoundText = "METAR - information available....";
inline constexpr std::string_view kTargetFolderText =
    "Your new startup file for FS 2000 should be TORMEL.FLT in this folder: ";
inline constexpr std::string_view kTargetFolderTail = "! You have to load this flight file within FS 2000!";
inline constexpr std::string_view kNoRealWeatherFileMessage = "Oh, no! You must select a real-weather-file!";
inline constexpr std::string_view kFlightTitleLine = "Title=TORMEL-weather";
inline constexpr std::string_view kFlightDescriptionLine =
    "Description=TORMEL 2000 (Version 1.1) generic flight file for FS 2000! Use this file as a startup file for FS "
    "2000. Have a pleasant flight! ";

enum class SourceLabel { Label1, Label2, Label3, Label5 };

// The dialog's controls. Texts are in the Windows code page; folders as the folder list
// shows them.
class SourceFileDialogPort {
public:
    virtual ~SourceFileDialogPort() = default;
    virtual void setCaption(const std::string& text) = 0;
    virtual void setLabel(SourceLabel label, const std::string& text) = 0;
    virtual void setFileText(const std::string& text) = 0; // Text1
    virtual std::string fileText() const = 0;
    virtual void setFilePattern(const std::string& pattern) = 0; // File2
    virtual void setOkEnabled(bool enabled) = 0;                 // Command1
    virtual std::string folderShown() const = 0;                 // Dir2, File2
};

bool isFlightFileMode(const State::ProgramState& state);

// A file of a folder as the dialog names it: the folder, one separator (none when the
// folder ends in one; a backslash for a Windows folder text), the name.
std::string pathInFolder(std::string_view folder, std::string_view name);

// The load of the dialog: OK disabled, captions, texts and file pattern of the mode.
void initSourceFileDialog(const State::ProgramState& state, SourceFileDialogPort& dialog);

// A change of the folder shown: in flight-file mode a folder that holds a readable
// "fs2000.exe" becomes simulatorFolder (in memory). Anything else changes nothing.
void detectSimulatorFolder(State::ProgramState& state, const State::Services& services, const std::string& folderShown);

// A click on a file of the list. Flight-file mode: the file is the source, weatherFilePath
// "tormel.wx" in its folder, OK enabled and the target folder said. Real-weather mode: the
// file is realWeatherFileName, its kind is recognised and OK follows the outcome (a kind:
// enabled; no report line: disabled; an empty file: enabled, the kind of before kept).
void classifyReportFile(State::ProgramState& state, const State::Services& services, SourceFileDialogPort& dialog,
                        const std::string& fileName);

enum class SourceFileConfirmed {
    FlightFileInPlace, // copied, settings saved, retitled: the main window comes back
    Stay,              // a message said what failed; the dialog stays open
    StartAgain,        // no report file named: the message was shown, the dialog loads anew
    ImportReports,     // realWeatherFileName is the text of Text1: the import goes on
};

// "&OK". Real-weather mode: the text of Text1 is the file to import; a name typed in place of
// the clicked one is examined for its kind first. Flight-file mode: the chosen file becomes
// "tormel.flt" in the folder shown (a file already named "tormel.flt" goes through
// "tormel1.flt", which stays; the file itself under another spelling or through a link is left
// as it is, never truncated), the settings are written, and the title and description of the
// file just copied are set.
SourceFileConfirmed confirmSourceFile(State::ProgramState& state, const State::Services& services,
                                      SourceFileDialogPort& dialog);

} // namespace RealWeather
