/*
 * Keeps the latest text of each kind for direct comparison, and beside them one log in call order
 * whose entries carry their kind as a prefix, so a test can also check the order across kinds.
 */
#pragma once
// Test double of the setup utility's folder window: records what the core shows.
#include "setup/SetupState.h"

#include <string>
#include <vector>

namespace TestSupport {

class RecordingSetupFolderPort final : public Setup::SetupFolderPort {
public:
    void showFolderResult(const std::string& text) override
    {
        result = text;
        calls.push_back("result:" + text);
    }
    void showFolderHeading(const std::string& text) override
    {
        heading = text;
        calls.push_back("heading:" + text);
    }
    void showInstallButton(const std::string& caption) override
    {
        installCaption = caption;
        installShown = true;
        calls.push_back("install:" + caption);
    }

    std::string result;
    std::string heading;
    std::string installCaption;
    // Stays true once set; no call here takes it back.
    bool installShown = false;
    std::vector<std::string> calls;
};

} // namespace TestSupport
