#pragma once
// The POSIX stand-in for the Windows IPC operations, as the link library calls them:
// sockets, shared memory and a small atom table in a per-user runtime folder
// (PosixWire.h says where each lives and how a message travels).
#include "platform/ipc/IpcSystem.h"

#include <cstdint>
#include <memory>
#include <optional>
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
    std::optional<std::uint32_t> sendMessageTimeout(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                                    std::uint32_t lParam, std::uint32_t timeoutMs) override;
    std::uint32_t currentProcessId() override;
    void sleepMs(std::uint32_t milliseconds) override;

private:
    struct Tables;
    std::unique_ptr<Tables> m_tables;
};

} // namespace Platform::Ipc
