#pragma once
// What setuptor keeps for its one run, the services it works with, and the port through
// which it fills the folder window.
#include "state/Settings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {
class AppExit;
class Messages;
class WinPath;
} // namespace Platform

namespace Setup {

enum class HelpLanguage { English = 0, German = 1 };

struct SetupState {
    State::Settings settings;                 // all 21 values, as read at the start
    int simulatorFolderFound = 0;             // 1 once a folder with the simulator's program was chosen
    std::optional<HelpLanguage> helpLanguage; // unset installs the English help
    std::string checkedFileName;              // the file being checked, for the missing-file message
};

struct SetupServices {
    Platform::Messages& messages;
    Platform::AppExit& appExit;
    const Platform::WinPath& winPath;  // maps the simulator folder's text to a real path
    std::filesystem::path startFolder; // the folder setuptor was started from
    std::string linkLibraryName;       // the link library's file name as the build names it
};

// The folder window's labels and install button, as the core sets them.
class SetupFolderPort {
public:
    virtual ~SetupFolderPort() = default;
    virtual void showFolderResult(const std::string& text) = 0;  // the upper label
    virtual void showFolderHeading(const std::string& text) = 0; // the label above the lists
    virtual void showInstallButton(const std::string& caption) = 0;
};

} // namespace Setup
