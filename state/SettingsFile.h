#pragma once
// Reading and writing the settings file. Shared by the main program and the setup
// utility, so it stays free of Qt.
#include "state/Settings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Platform {
class Messages;
}

namespace State {

struct ProgramState;
struct Services;

// Fills `settings` from the file by position. Never fails: with no file, or a short one,
// the fields not read keep their values. minimumVisibility always ends as a number
// (no number in its text gives 0).
void readSettingsFile(Settings& settings, const std::filesystem::path& file);

// The same, and takes the copies that the basic dialog's Cancel restores.
void readSettingsFile(Settings& settings, SavedSettings& saved, const std::filesystem::path& file);

// The 42 lines the file holds for `settings`, without line ends.
std::vector<std::string> settingsFileLines(const Settings& settings);

// Replaces the file whole (a temporary file beside it, renamed into place). On failure
// the old file stays as it was, the failure is shown through `messages`, and false is
// returned; nothing ends the program.
bool writeSettingsFile(const Settings& settings, const std::filesystem::path& file, Platform::Messages& messages);

// The copies of the eleven letters and the scenery drive and folder.
void takeSavedCopies(const Settings& settings, SavedSettings& saved);

// The main program's two operations: the settings file "tormel2k.cfg" of the program
// folder, read into state.settings with the saved copies, and written back from it. After
// a successful write the saved copies are taken again, so that the basic dialog's Cancel
// never brings back letters older than the ones just saved.
void readSettingsFile(ProgramState& state, const Services& services);
bool writeSettingsFile(ProgramState& state, const Services& services);

} // namespace State
