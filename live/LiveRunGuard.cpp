#include "LiveRunGuard.h"

#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"
#include "state/SettingsFile.h"
#include "livelink/LinkApi.h"

#include <string>

namespace Live {

void restoreAirportSettingAndSave(App::ProgramState& state, const App::Services& services)
{
    state.settings.airportSourceSetting = state.runState.savedAirportSource;
    App::writeSettingsFile(state, services);
}

bool runWithLinkLibrary(App::ProgramState& state, const App::Services& services, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const LinkUnavailable& missing) {
        services.messages.show(missing.what(), std::string(App::kProgramTitle), Platform::MessageIcon::Exclamation);
        restoreAirportSettingAndSave(state, services);
        services.appExit.quit();
        return false;
    }
}

} // namespace Live
