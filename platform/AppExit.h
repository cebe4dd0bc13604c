#pragma once
// Ending the program. quit() asks the program to end once the running handler returns;
// endNow() ends it in the middle of a run: it throws ProgramEnded, which the window's
// event handler catches, so that nothing more is written. A loop that lets window events
// run in the middle of a handler asks quitRequested() after them: an Exit handled there
// has asked the program to end, and the loop must stop.
#include <exception>

namespace Platform {

struct ProgramEnded final : std::exception {
    const char* what() const noexcept override { return "program ended"; }
};

class AppExit {
public:
    virtual ~AppExit() = default;
    virtual void quit() = 0;
    // True once quit() has been called.
    virtual bool quitRequested() const = 0;

    [[noreturn]] void endNow()
    {
        quit();
        throw ProgramEnded{};
    }
};

} // namespace Platform
