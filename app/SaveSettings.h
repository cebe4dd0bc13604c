#pragma once
// Saving the settings from the shell's windows.
namespace App {

struct ProgramState;
struct Services;

// Writes the settings file from state.settings and, when it was written, takes the copies
// of the basic dialog's Cancel from it again, so that a Cancel never brings back letters
// older than the ones just saved. False when the file could not be written (already
// reported); the settings in memory stay as they are.
bool saveSettings(ProgramState& state, const Services& services);

} // namespace App
