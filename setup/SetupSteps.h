#pragma once
// The steps of an installation, from the start of setuptor to its last message. Every
// step that ends the program does so through services.appExit.endNow(), which throws
// Platform::ProgramEnded; the window's handler catches it, so nothing after it runs.
#include "setup/SetupState.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Setup {

// Reads "tormel2k.cfg" of the start folder into state.settings. Without the file (or
// with a short one) the values not read stay as they were; no message.
void startSetup(SetupState& state, const SetupServices& services);

// The welcome window's language buttons; the last press counts.
void chooseEnglishHelp(SetupState& state, const SetupServices& services);
void chooseGermanHelp(SetupState& state, const SetupServices& services);

// The welcome window's Exit and the folder window's Abort: a message, then the end.
// Nothing has been written.
[[noreturn]] void exitSetup(const SetupServices& services);
[[noreturn]] void abortSetup(const SetupServices& services);

// A change of the folder list's path to `chosenFolder` (Windows text, as the list gives
// it). Until a folder holding the simulator's program is found, each folder visited
// becomes the simulator folder and sets the weather-file path; once found, nothing
// changes any more.
void findSimulatorFolder(SetupState& state, const SetupServices& services, SetupFolderPort& port,
                         const std::string& chosenFolder);

// Checks that the two help texts, the module and the link library lie in the start
// folder. A missing help text or module ends the program after its message; a missing
// link library gives a warning and returns.
void filefehler(SetupState& state, const SetupServices& services);

// The install button: checks the files, copies the module into the simulator's modules
// folder (asking before it replaces one), writes the settings file and the help text of
// the chosen language, and ends with the success message. Any copy or write that fails
// ends the program with a message naming the file, and no success message.
[[noreturn]] void installSystem(SetupState& state, const SetupServices& services);

// The file `name` of `folder`, matched without regard to case, when it can be opened for
// reading; nothing otherwise.
std::optional<std::filesystem::path> presentFile(const std::filesystem::path& folder, std::string_view name);

} // namespace Setup
