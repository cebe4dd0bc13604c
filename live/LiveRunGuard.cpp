/*
 * Runs a step of the live run and turns an unavailable link library into a message, a saved
 * airport setting and a request to quit, while other exceptions pass through to the caller.
 */
#include "LiveRunGuard.h"

#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"
#include "state/SettingsFile.h"
#include "livelink/LinkApi.h"

#include <string>

namespace Live {

void restoreAirportSettingAndSave(State::ProgramState& state, const State::Services& services)
{
    state.settings.airportSourceSetting = state.runState.savedAirportSource;
    State::writeSettingsFile(state, services);
}

bool runWithLinkLibrary(State::ProgramState& state, const State::Services& services, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const LiveLink::LinkUnavailable& missing) {
        services.messages.show(missing.what(), std::string(State::kProgramTitle), Platform::MessageIcon::Exclamation);
        // Saved before quitting is requested, so the user's own setting is already written.
        restoreAirportSettingAndSave(state, services);
        services.appExit.quit();
        return false;
    }
}

} // namespace Live
