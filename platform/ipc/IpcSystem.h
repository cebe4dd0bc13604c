#pragma once
// The operations through which the link library reaches the simulator's IPC server: find
// the simulator's main window, register a window message, hold a name in a global atom,
// create a named shared mapping and its view, send a message with a time-out, the process
// id, and a pause. One variant calls the real Windows operations; the POSIX variant stands
// in for them with sockets, shared memory and a small atom table (PosixIpc.h).
#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform::Ipc {

using WindowHandle = std::uintptr_t;  // 0: no window
using MappingHandle = std::uintptr_t; // 0: no mapping

struct MappingResult {
    MappingHandle mapping = 0;
    // A mapping of that name existed before; the caller must not share it.
    bool alreadyExisted = false;
};

class IpcSystem {
public:
    virtual ~IpcSystem() = default;

    // The first top-level window of the class, or 0.
    virtual WindowHandle findTopLevelWindow(std::string_view className) = 0;
    // The id of the named message, the same in every process; 0 when it cannot be had.
    virtual std::uint32_t registerWindowMessage(std::string_view name) = 0;
    // A new global atom holding the text (at most 255 characters), or 0.
    virtual std::uint16_t addGlobalAtom(std::string_view text) = 0;
    virtual void deleteGlobalAtom(std::uint16_t atom) = 0;
    // A new read/write mapping of size bytes in memory, under the name.
    virtual MappingResult createMapping(std::string_view name, std::uint32_t size) = 0;
    // A writable view of the whole mapping, or nullptr.
    virtual std::uint8_t* mapView(MappingHandle mapping) = 0;
    virtual void unmapView(std::uint8_t* view) = 0;
    virtual void closeMapping(MappingHandle mapping) = 0;
    // Sends the message and waits up to timeoutMs for the reply; nothing when the send
    // fails or times out.
    virtual std::optional<std::uint32_t> sendMessageTimeout(WindowHandle window, std::uint32_t message,
                                                            std::uint32_t wParam, std::uint32_t lParam,
                                                            std::uint32_t timeoutMs) = 0;
    virtual std::uint32_t currentProcessId() = 0;
    virtual void sleepMs(std::uint32_t milliseconds) = 0;
};

// The variant of the platform the program runs on.
IpcSystem& systemIpc();

} // namespace Platform::Ipc
