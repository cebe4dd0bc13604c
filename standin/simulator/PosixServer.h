#pragma once
// The simulator's side of the POSIX IPC layer, for the stand-in simulator and the tests:
// a top-level window that takes messages, the sender waiting for its reply, the text of a
// global atom, and a mapping opened by the name the link library made it under. None of
// it is part of the link library (PosixWire.h holds what both sides agree on).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Standin::Posix {

// The text of a global atom, or nothing when the atom does not exist.
std::optional<std::string> globalAtomText(std::uint16_t atom);

// An existing mapping opened by name (never created), mapped read/write.
class SharedMapping {
public:
    static std::unique_ptr<SharedMapping> openExisting(std::string_view mappingName);
    ~SharedMapping();
    SharedMapping(const SharedMapping&) = delete;
    SharedMapping& operator=(const SharedMapping&) = delete;
    std::span<std::uint8_t> bytes() { return {m_view, m_size}; }

private:
    SharedMapping(std::uint8_t* view, std::size_t size) : m_view(view), m_size(size) {}
    std::uint8_t* m_view;
    std::size_t m_size;
};

struct IncomingMessage {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::uint32_t lParam = 0;
};

// One sender waiting for its reply. Closing without a reply makes its send fail.
class PendingMessage {
public:
    explicit PendingMessage(int socket, IncomingMessage message) : m_socket(socket), m_message(message) {}
    ~PendingMessage();
    PendingMessage(const PendingMessage&) = delete;
    PendingMessage& operator=(const PendingMessage&) = delete;
    const IncomingMessage& message() const { return m_message; }
    void reply(std::uint32_t value);
    // Waits up to timeoutMs for the sender to give up; true when it has.
    bool waitUntilSenderGone(int timeoutMs);

private:
    int m_socket;
    IncomingMessage m_message;
};

// A top-level window of a class as the server side sees it: the listening socket.
class WindowEndpoint {
public:
    // Nothing when a live window of that class exists or the socket cannot be made; a
    // stale socket of the class is replaced.
    static std::unique_ptr<WindowEndpoint> create(std::string_view className);
    ~WindowEndpoint();
    WindowEndpoint(const WindowEndpoint&) = delete;
    WindowEndpoint& operator=(const WindowEndpoint&) = delete;

    const std::string& className() const { return m_className; }
    // Waits up to timeoutMs for the next message of a sender running as the same user;
    // nothing when none came (a connection without a whole message is dropped).
    std::unique_ptr<PendingMessage> nextMessage(int timeoutMs);

private:
    WindowEndpoint(int socket, std::string className, std::filesystem::path path)
        : m_socket(socket), m_className(std::move(className)), m_path(std::move(path))
    {
    }
    int m_socket;
    std::string m_className;
    std::filesystem::path m_path;
};

} // namespace Standin::Posix
