#pragma once
// Ending the program in Qt: every window closes and the event loop ends.
#include "platform/AppExit.h"

#include <functional>

namespace Platform::Ui {

class QtAppExit final : public AppExit {
public:
    void quit() override;
    bool quitRequested() const override { return m_quitRequested; }

private:
    bool m_quitRequested = false;
};

// Runs one event handler; a ProgramEnded thrown inside it ends the program there, so
// that nothing more of the handler runs. True when the handler ran to its end.
bool runHandler(const std::function<void()>& handler);

} // namespace Platform::Ui
