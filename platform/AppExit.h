#pragma once
// Ending the program. quit() asks the program to end once the running handler returns;
// endNow() ends it in the middle of a run: it throws ProgramEnded, which the window's
// event handler catches, so that nothing more is written.
#include <exception>

namespace Platform {

struct ProgramEnded final : std::exception {
    const char* what() const noexcept override { return "program ended"; }
};

class AppExit {
public:
    virtual ~AppExit() = default;
    virtual void quit() = 0;

    [[noreturn]] void endNow()
    {
        quit();
        throw ProgramEnded{};
    }
};

// Tests: counts the requests to end.
class RecordingAppExit final : public AppExit {
public:
    void quit() override { ++m_quits; }
    int quits() const { return m_quits; }
    bool ended() const { return m_quits > 0; }

private:
    int m_quits = 0;
};

} // namespace Platform
