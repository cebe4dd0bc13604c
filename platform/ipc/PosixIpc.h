#pragma once
// The POSIX stand-in for the Windows IPC operations, and its server side.
//
// Everything lives in a per-user runtime folder of mode 0700: $TORMEL_IPC_DIR when set
// (tests point it at a folder of their own), else $XDG_RUNTIME_DIR/tormel, else
// /tmp/tormel-<uid>. A folder that exists with another owner or with access for others is
// refused. In it:
// - a window of a class is the Unix-domain socket "<class>.window"; a socket that nobody
//   answers counts as no window;
// - a global atom is the file "atoms/<number in hex>" holding its text, created whole
//   and without races (number 0xC000 to 0xFFFF, as the system's string atoms);
// A registered message is a stable id in 0xC000 to 0xFFFF that both sides compute from its
// name. A named mapping is POSIX shared memory, created with O_CREAT | O_EXCL and mode
// 0600 under a name that holds the user id.
#include "platform/ipc/IpcSystem.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Ipc {

class PosixIpc final : public IpcSystem {
public:
    PosixIpc();
    ~PosixIpc() override;
    PosixIpc(const PosixIpc&) = delete;
    PosixIpc& operator=(const PosixIpc&) = delete;

    WindowHandle findTopLevelWindow(std::string_view className) override;
    std::uint32_t registerWindowMessage(std::string_view name) override;
    std::uint16_t addGlobalAtom(std::string_view text) override;
    void deleteGlobalAtom(std::uint16_t atom) override;
    MappingResult createMapping(std::string_view name, std::uint32_t size) override;
    std::uint8_t* mapView(MappingHandle mapping) override;
    void unmapView(std::uint8_t* view) override;
    void closeMapping(MappingHandle mapping) override;
    std::optional<std::uint32_t> sendMessageTimeout(WindowHandle window, std::uint32_t message,
        std::uint32_t wParam, std::uint32_t lParam, std::uint32_t timeoutMs) override;
    std::uint32_t currentProcessId() override;
    void sleepMs(std::uint32_t milliseconds) override;

private:
    struct Tables;
    std::unique_ptr<Tables> m_tables;
};

namespace Posix {

// The runtime folder, created with mode 0700 when missing; nothing when it cannot be
// created or is not safe (not a folder, another owner, open to others).
std::optional<std::filesystem::path> runtimeFolder();

// The id of a registered message: non-zero, stable across processes.
std::uint32_t messageIdFor(std::string_view name);

// The text of a global atom, or nothing when the atom does not exist.
std::optional<std::string> globalAtomText(std::uint16_t atom);

// The shared-memory object name under which a mapping name lives.
std::string sharedMemoryName(std::string_view mappingName);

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
    explicit PendingMessage(int socket, IncomingMessage message)
        : m_socket(socket), m_message(message) {}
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
        : m_socket(socket), m_className(std::move(className)), m_path(std::move(path)) {}
    int m_socket;
    std::string m_className;
    std::filesystem::path m_path;
};

} // namespace Posix
} // namespace Platform::Ipc
