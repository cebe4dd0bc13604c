#pragma once
// The POSIX stand-in simulator: it appears as a main window of class "FS98MAIN" and/or
// "FS6MAIN", answers the registered message "FsasmLib:IPC", resolves the atom to the
// name of the request block, opens that block (never creates it), carries out its read
// and write records in order against a 65,536-byte variable memory, leaves the headers
// as they are and replies 1. Every exchange is logged. A script makes chosen exchanges
// fail: reply 0, no reply at all, a slow reply, or a changed header. What a window does
// with a request is shared with the Windows stand-in (RequestServing.h).
#include "standin/simulator/Aircraft.h"
#include "standin/simulator/PosixServer.h"
#include "standin/simulator/RequestServing.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Standin {

struct Exchange {
    std::string windowClass;
    std::uint32_t message = 0;
    std::string mappingName; // empty when the atom named nothing
    std::vector<LoggedRecord> records;
    std::optional<std::uint32_t> reply; // nothing: no reply was sent
};

class Simulator {
public:
    struct Windows {
        bool fs98Main = true;
        bool fs6Main = false;
    };

    // Opens the windows and starts serving on a thread of its own; with no window it
    // serves nothing. ok() tells whether every window could be opened.
    explicit Simulator(Windows windows);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    bool ok() const { return m_ok; }

    // Steps for the next exchanges, one each; after them every exchange is served.
    void script(std::vector<Step> steps);

    void writeMemory(std::uint32_t offset, const std::vector<std::uint8_t>& bytes);
    std::vector<std::uint8_t> readMemory(std::uint32_t offset, std::uint32_t size) const;
    std::uint16_t u16At(std::uint32_t offset) const;

    std::vector<Exchange> log() const;
    void clearLog();
    // Waits up to timeoutMs until at least count exchanges are logged.
    bool waitForExchanges(std::size_t count, int timeoutMs) const;

private:
    void serve();
    void handle(const std::string& windowClass, Posix::PendingMessage& pending);
    void pause(std::uint32_t milliseconds) const;

    std::vector<std::unique_ptr<Posix::WindowEndpoint>> m_windows;
    bool m_ok = true;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    mutable std::condition_variable m_logged;
    std::vector<std::uint8_t> m_memory;
    std::deque<Step> m_script;
    std::vector<Exchange> m_log;
    std::thread m_thread;
};

// Puts the demo aircraft's state after the seconds into the simulator's memory.
inline void placeAircraft(Simulator& simulator, std::string_view windowClass, const Route& route, double seconds)
{
    placeAircraft([&simulator](std::uint32_t offset,
                               const std::vector<std::uint8_t>& bytes) { simulator.writeMemory(offset, bytes); },
                  windowClass, route, seconds);
}

} // namespace Standin
