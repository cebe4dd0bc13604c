#include "SaveSettings.h"

#include "app/ProgramState.h"
#include "app/SettingsFile.h"

namespace App {

bool saveSettings(ProgramState& state, const Services& services)
{
    if (!writeSettingsFile(state, services))
        return false;
    // Read back what was just written: the file and memory agree, and the copies follow.
    readSettingsFile(state, services);
    return true;
}

} // namespace App
