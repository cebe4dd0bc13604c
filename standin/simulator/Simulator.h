#pragma once
// The stand-in simulator: it appears as a main window of class "FS98MAIN" and/or
// "FS6MAIN", answers the registered message "FsasmLib:IPC", resolves the atom to the
// name of the request block, opens that block (never creates it), carries out its read
// and write records in order against a 65,536-byte variable memory, leaves the headers
// as they are and replies 1. Every exchange is logged. A script makes chosen exchanges
// fail: reply 0, no reply at all, a slow reply, or a changed header.
#include "platform/ipc/PosixIpc.h"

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

inline constexpr std::size_t kMemoryBytes = 65536;

enum class Behaviour {
    Serve,        // carry out the request, reply 1
    ReplyZero,    // carry out nothing, reply 0
    NoReply,      // hold the sender without a reply until it gives up
    Slow,         // carry out the request, wait, then reply 1
    TamperHeader, // carry out the request, change the first header, reply 1
};

struct Step {
    Behaviour behaviour = Behaviour::Serve;
    std::uint32_t delayMs = 0; // Slow: the wait before the reply
};

struct LoggedRecord {
    std::uint32_t kind = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::vector<std::uint8_t> data; // the bytes written, or the answer given
};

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
    void handle(const std::string& windowClass, Platform::Ipc::Posix::PendingMessage& pending);
    // Carries out the records; false when the block is malformed.
    bool carryOut(std::span<std::uint8_t> block, std::vector<LoggedRecord>& records);
    void pause(std::uint32_t milliseconds) const;

    std::vector<std::unique_ptr<Platform::Ipc::Posix::WindowEndpoint>> m_windows;
    bool m_ok = true;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    mutable std::condition_variable m_logged;
    std::vector<std::uint8_t> m_memory;
    std::deque<Step> m_script;
    std::vector<Exchange> m_log;
    std::thread m_thread;
};

} // namespace Standin
