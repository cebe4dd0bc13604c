#pragma once
// The platform services that the core operations work with, handed over as one bundle.
// The program makes the real ones once; a test makes fakes (tests/common/TestServices.h).
#include "platform/AppExit.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "platform/WinPath.h"

#include <filesystem>
#include <string_view>

namespace State {

struct Services {
    Platform::Messages& messages;
    Platform::Random& random;
    const Platform::Clock& clock;
    Platform::AppExit& appExit;
    const Platform::ProgramFolder& programFolder;
    const Platform::WinPath& winPath;

    // A simulator or weather path held as Windows text, as a real path.
    std::filesystem::path resolve(std::string_view windowsText) const { return winPath.resolve(windowsText); }
    // A file of the program folder by its bare name.
    std::filesystem::path programFile(std::string_view bareName) const { return programFolder.file(bareName); }
};

} // namespace State
