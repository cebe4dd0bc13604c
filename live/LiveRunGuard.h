#pragma once
// How a live run ends: Stop and Exit put the user's own airport setting back and save the
// settings; a live run whose link library cannot be loaded says so and ends the same way.
#include <functional>

namespace State {
struct ProgramState;
struct Services;
} // namespace State

namespace Live {

// Puts savedAirportSource back into airportSourceSetting and writes the settings file.
void restoreAirportSettingAndSave(State::ProgramState& state, const State::Services& services);

// Runs one step of the live run. When the link library or one of its functions cannot be
// had, shows a message naming the library (exclamation icon, program title), restores the
// airport setting, saves the settings and asks the program to end; false then, and the
// rest of the step does not run. True when the step ran.
[[nodiscard]] bool runWithLinkLibrary(State::ProgramState& state, const State::Services& services,
                                      const std::function<void()>& step);

} // namespace Live
