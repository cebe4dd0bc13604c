/*
 * Runs the logic behind one file dialog that serves two modes, picking a flight file or picking a
 * weather report file, and each dialog step first asks isFlightFileMode which one applies. A click
 * stores the full path in the program state, and the confirmation works from that state and from
 * what the dialog shows at that moment. In flight-file mode confirming copies the file into the
 * shown folder, saves the settings and retitles the copy. In report mode it only settles the name
 * and kind and tells the caller to import.
 */
#include "realweather/SourceFileChoice.h"

#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"
#include "state/SettingsFile.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "realweather/ReportFileLayout.h"
#include "realweather/ReportFiles.h"
#include "weather/FlightFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace RealWeather {

namespace {

constexpr std::string_view kFlightFileName = "tormel.flt";
constexpr std::string_view kFlightFileBackupName = "tormel1.flt";
constexpr std::string_view kWeatherFileName = "tormel.wx";
constexpr std::string_view kSimulatorProgramName = "fs2000.exe";

void sayFlightFileFailure(const State::Services& services, const std::string& text)
{
    services.messages.show(text, std::string(State::kProgramTitle), Platform::MessageIcon::Exclamation);
}

// The two paths name one file (another spelling of the name, a link).
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    // On a first copy the target does not exist yet, and the exists tests then answer false before
    // equivalent, which reports an error for a missing path. The error_code overloads make a
    // failed lookup count as "not the same file" instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec) && std::filesystem::equivalent(a, b, ec) &&
           !ec;
}

// The chosen flight file as "tormel.flt" in the folder; false after a message.
bool copyFlightFileIntoPlace(const State::ProgramState& state, const State::Services& services,
                             const std::string& folder)
{
    const std::string& sourceText = state.fileSelection.sourceFlightFile;
    const std::string targetText = pathInFolder(folder, kFlightFileName);
    const auto source = services.resolve(sourceText);
    const auto target = services.resolve(targetText);
    // Compares the end of the text, case included: "D:\FS\tormel.flt" matches, "D:\FS\TORMEL.FLT"
    // does not and goes to the sameFile test. A matching name skips that shortcut even if it is
    // the target itself, so that it still gets its backup below.
    const bool namedLikeTarget = sourceText.ends_with(kFlightFileName);
    if (!namedLikeTarget && sameFile(source, target))
        return true; // the file is in place already; a copy onto itself would empty it

    // The whole source is in memory before anything is written, so replacing the target works even
    // when source and target are one file.
    const auto bytes = Platform::isRegularFile(source) ? Platform::readFileText(source) : std::nullopt;
    if (!bytes) {
        sayFlightFileFailure(services,
                             "The flight file " + sourceText + " cannot be read! Please choose another flight file.");
        return false;
    }
    // The backup comes first, and its failure ends the copy with the target still untouched. It
    // keeps the text as it was before retitleFlightFile changes the title lines.
    if (namedLikeTarget) {
        const std::string backupText = pathInFolder(folder, kFlightFileBackupName);
        if (!Platform::replaceFile(services.resolve(backupText), std::string_view(*bytes))) {
            sayFlightFileFailure(services, "The flight file could not be copied to " + backupText +
                                               "! Please choose another folder.");
            return false;
        }
    }
    // Written whole through a temporary file, so a failed copy leaves the old file as it was.
    if (!Platform::replaceFile(target, std::string_view(*bytes))) {
        sayFlightFileFailure(services, "The flight file could not be copied to " + targetText +
                                           "! Please choose another folder.");
        return false;
    }
    return true;
}

// "Title=" and "Description=" of the five lines after the first "[Main]".
bool retitleFlightFile(const State::Services& services, const std::string& fileText)
{
    // The file edited is the one in the target folder; a source chosen from elsewhere keeps its
    // own title and description.
    const auto file = services.resolve(fileText);
    auto lines = Platform::readTextLines(file);
    if (!lines) {
        sayFlightFileFailure(services, "TORMEL cannot read the flight file " + fileText + ".");
        return false;
    }
    Weather::patchSectionLines(*lines, "[Main]", 5,
                               {{"Title=", std::string(kFlightTitleLine)},
                                {"Description=", std::string(kFlightDescriptionLine)}});
    if (!Platform::replaceTextLines(file, *lines)) {
        sayFlightFileFailure(services, "TORMEL cannot write the flight file " + fileText + ".");
        return false;
    }
    return true;
}

} // namespace

bool isFlightFileMode(const State::ProgramState& state)
{
    // Any value other than 1 means flight-file mode.
    return state.runState.realWeatherMode != 1;
}

// The separator follows the style of the folder text. "C:\FS" and "C:" get a backslash, the second
// through its colon at index 1; "/home/fs" gets a slash; "C:\FS\" already ends in one and gets
// none. An empty folder gives the bare name, with no separator that would turn it into a path from
// the root.
std::string pathInFolder(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    if (!path.empty() && path.back() != '\\' && path.back() != '/') {
        const bool windowsText = path.find('\\') != std::string::npos || (path.size() >= 2 && path[1] == ':');
        path += windowsText ? '\\' : '/';
    }
    path += name;
    return path;
}

void initSourceFileDialog(const State::ProgramState& state, SourceFileDialogPort& dialog)
{
    dialog.setOkEnabled(false);
    // Neither mode below writes these two labels, so texts left from an earlier use are emptied
    // here; classifyReportFile fills them after a click.
    dialog.setLabel(SourceLabel::Label3, "");
    dialog.setLabel(SourceLabel::Label5, "");
    if (isFlightFileMode(state)) {
        dialog.setCaption(std::string(kFlightFileCaption));
        dialog.setLabel(SourceLabel::Label1, std::string(kFlightFileLabel));
        dialog.setFilePattern(std::string(kFlightFilePattern));
        dialog.setFileText(std::string(kNoFlightFileText));
        dialog.setLabel(SourceLabel::Label2, std::string(kFlightFileHint));
        return;
    }
    const std::string& name = state.fileSelection.realWeatherFileName;
    dialog.setCaption(std::string(kReportFileCaption));
    dialog.setLabel(SourceLabel::Label1, std::string(kReportFileLabel));
    dialog.setFilePattern(std::string(kRealWeatherFilePattern));
    dialog.setFileText(name);
    dialog.setLabel(SourceLabel::Label2, name.empty() ? std::string() : std::string(kReportExtensionHint));
}

void detectSimulatorFolder(State::ProgramState& state, const State::Services& services, const std::string& folderShown)
{
    if (!isFlightFileMode(state))
        return;
    const auto program = services.resolve(pathInFolder(folderShown, kSimulatorProgramName));
    if (!Platform::isRegularFile(program))
        return;
    // Opened only to see that it can be read; no byte is used. Whenever a test in this method
    // fails, the folder set earlier stays.
    std::ifstream in(program, std::ios::binary);
    if (in.is_open())
        state.settings.simulatorFolder = folderShown;
}

void classifyReportFile(State::ProgramState& state, const State::Services& services, SourceFileDialogPort& dialog,
                        const std::string& fileName)
{
    const std::string folder = dialog.folderShown();
    const std::string path = pathInFolder(folder, fileName);
    dialog.setFileText(path);
    // Enabled before the file is examined; in report mode only the NoReportLine case below takes
    // it back.
    dialog.setOkEnabled(true);
    if (isFlightFileMode(state)) {
        state.fileSelection.sourceFlightFile = path;
        state.settings.weatherFilePath = pathInFolder(folder, kWeatherFileName);
        dialog.setLabel(SourceLabel::Label5, std::string(kTargetFolderText) + folder + std::string(kTargetFolderTail));
        return;
    }
    state.fileSelection.realWeatherFileName = path;
    dialog.setLabel(SourceLabel::Label2, std::string(kReportDownloadHint));
    switch (detectReportFileKind(services.resolve(path), state.fileSelection.reportKind)) {
    case KindDetection::Found:
        // The detection has already stored the new kind in reportKind, so the label can be chosen
        // from it.
        dialog.setLabel(SourceLabel::Label3,
                        std::string(isMetarKind(state.fileSelection.reportKind) ? kMetarFoundText : kSaFoundText));
        break;
    case KindDetection::NoReportLine:
        dialog.setLabel(SourceLabel::Label3, std::string(kNoReportLineText));
        dialog.setOkEnabled(false);
        break;
    case KindDetection::EmptyFile:
        break; // the kind and the message of before stay, OK stays enabled
    }
}

SourceFileConfirmed confirmSourceFile(State::ProgramState& state, const State::Services& services,
                                      SourceFileDialogPort& dialog)
{
    if (!isFlightFileMode(state)) {
        auto& selection = state.fileSelection;
        const std::string typed = dialog.fileText();
        if (typed.empty()) {
            selection.realWeatherFileName = typed;
            services.messages.show(std::string(kNoRealWeatherFileMessage), "", Platform::MessageIcon::Exclamation);
            return SourceFileConfirmed::StartAgain;
        }
        // A name typed in place of the clicked file gets its own kind, so that its lines are
        // not taken apart by the rules of the kind of another file.
        if (typed != selection.realWeatherFileName)
            detectReportFileKind(services.resolve(typed), selection.reportKind);
        // Stored only after the comparison above, which needs the earlier name. A clicked file
        // left unchanged in the box compares equal and is not examined a second time.
        selection.realWeatherFileName = typed;
        return SourceFileConfirmed::ImportReports;
    }

    if (state.fileSelection.sourceFlightFile.empty())
        return SourceFileConfirmed::Stay;
    // The copy goes to the folder shown now, which may differ from the one where the file was
    // clicked. The source is still found, because sourceFlightFile holds its full path.
    const std::string folder = dialog.folderShown();
    if (!copyFlightFileIntoPlace(state, services, folder))
        return SourceFileConfirmed::Stay;
    // Saved only after the copy succeeded, so a failed copy leaves the settings file alone. If the
    // retitling then fails, the dialog stays open with the copy and the settings already written.
    State::writeSettingsFile(state, services);
    // The file just copied, which is the simulator's flight file when the user followed
    // the texts to its PILOTS folder.
    if (!retitleFlightFile(services, pathInFolder(folder, kFlightFileName)))
        return SourceFileConfirmed::Stay;
    return SourceFileConfirmed::FlightFileInPlace;
}

} // namespace RealWeather
