#pragma once
// One request-and-answer channel to the simulator's IPC server. A request is a run of read
// and write records in a named shared block; the block's name travels in a global atom
// with the registered message "FsasmLib:IPC" to the simulator's main window, the server
// carries the records out and replies 1, and the client copies every answer to its place.
//
// The client keeps its own list of the queued records (position in the view, size,
// destination). The destination field of a read record holds the record's number, not an
// address; after the exchange the client copies only from its own list, and a header that
// the server changed fails the exchange. A record that would not fit in the view (with the
// end mark behind it) is refused.
#include "platform/ipc/IpcSystem.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Simlink {

// Numbers the channels of this library: 0, 1, 2, ... in the order they are opened.
extern std::uint32_t nextClientNumber;

inline constexpr std::uint32_t kReadKind = 1;
inline constexpr std::uint32_t kWriteKind = 2;
inline constexpr std::uint32_t kEndKind = 0;
inline constexpr std::size_t kReadHeaderBytes = 16;
inline constexpr std::size_t kWriteHeaderBytes = 12;
inline constexpr std::size_t kEndMarkBytes = 4;
inline constexpr const char* kRequestMessage = "FsasmLib:IPC";

// "FsasmLib:IPC:<process id>:<instance>", both in upper-case hexadecimal.
std::string mappingNameFor(std::uint32_t processId, std::uint32_t instance);

class SimIpcClient {
public:
    explicit SimIpcClient(Platform::Ipc::IpcSystem& system);
    virtual ~SimIpcClient();
    SimIpcClient(const SimIpcClient&) = delete;
    SimIpcClient& operator=(const SimIpcClient&) = delete;

    // 1 when opened on the window with a new block of size bytes and the time-out; 0 on an
    // open client (nothing changes) or when a step fails (the client is closed again; the
    // number is used up). A block of that name that exists already is never shared.
    std::int32_t open(Platform::Ipc::WindowHandle window, std::uint32_t size, std::uint32_t timeoutMs);
    // Releases atom, view and block; harmless when closed.
    void close();
    // 1 with the cursor back at the start of the view; 0 when closed.
    std::int32_t beginRequest();
    // 1 queued; 0 when closed or when the record does not fit.
    std::int32_t queueRead(std::uint32_t offset, std::uint32_t size, void* destination);
    // 1 queued (the bytes are copied at once); 0 when closed or when it does not fit.
    std::int32_t queueWrite(std::uint32_t offset, std::uint32_t size, const void* source);
    // 1 when the server replied 1 to the request; 0 otherwise.
    std::int32_t process();

    std::uint32_t instanceNumber() const { return m_instanceNumber; }
    Platform::Ipc::WindowHandle serverWindow() const { return m_serverWindow; }
    std::uint32_t timeoutMs() const { return m_timeoutMs; }
    std::uint32_t messageId() const { return m_messageId; }
    std::uint16_t nameAtom() const { return m_nameAtom; }
    Platform::Ipc::MappingHandle mapping() const { return m_mapping; }
    const std::uint8_t* view() const { return m_view; }
    const std::uint8_t* cursor() const { return m_cursor; }
    bool isOpen() const { return m_view != nullptr; }

private:
    struct QueuedRecord {
        std::uint32_t kind;
        std::uint32_t offset;
        std::uint32_t size;
        std::size_t position;
        void* destination;
    };

    bool fits(std::size_t recordBytes) const;
    void rewind();
    bool headersUnchanged() const;

    Platform::Ipc::IpcSystem& m_system;
    std::uint32_t m_instanceNumber = 0;
    Platform::Ipc::WindowHandle m_serverWindow = 0;
    std::uint32_t m_timeoutMs = 2000;
    std::uint32_t m_messageId = 0;
    std::uint16_t m_nameAtom = 0;
    Platform::Ipc::MappingHandle m_mapping = 0;
    std::uint8_t* m_view = nullptr;
    std::uint8_t* m_cursor = nullptr;
    std::size_t m_viewSize = 0;
    std::vector<QueuedRecord> m_records;
};

} // namespace Simlink
