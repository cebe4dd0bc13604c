// The Windows variant: the real operations of the system.
#include "platform/ipc/IpcSystem.h"

#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace Platform::Ipc {
namespace {

// Passes each call on to the system and keeps no tables: handles are the system's own values, held
// as integers. Names arrive as string views, which need not end in a zero, so each is copied into
// a string before its c_str() is passed on.
class Win32Ipc final : public IpcSystem {
public:
    WindowHandle findTopLevelWindow(std::string_view className) override
    {
        const std::string name(className);
        // With no parent given, the search covers the children of the desktop, which are the
        // top-level windows; the null title matches any title.
        return reinterpret_cast<WindowHandle>(::FindWindowExA(nullptr, nullptr, name.c_str(), nullptr));
    }

    std::uint32_t registerWindowMessage(std::string_view name) override
    {
        const std::string text(name);
        return ::RegisterWindowMessageA(text.c_str());
    }

    std::uint16_t addGlobalAtom(std::string_view text) override
    {
        const std::string name(text);
        // Adding a text that already has an atom returns the same atom and raises its count, so
        // each successful add needs its own delete.
        return ::GlobalAddAtomA(name.c_str());
    }

    void deleteGlobalAtom(std::uint16_t atom) override { ::GlobalDeleteAtom(atom); }

    MappingResult createMapping(std::string_view name, std::uint32_t size) override
    {
        const std::string text(name);
        HANDLE mapping = ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, text.c_str());
        if (mapping == nullptr)
            return {};
        // An existing name still yields a valid handle, and only the last error tells the two
        // cases apart. It must be read before another system call can change it, and the handle
        // closed because the caller gets 0.
        if (::GetLastError() == ERROR_ALREADY_EXISTS) {
            ::CloseHandle(mapping);
            return {0, true};
        }
        return {reinterpret_cast<MappingHandle>(mapping), false};
    }

    std::uint8_t* mapView(MappingHandle mapping) override
    {
        // A length of 0 maps everything from offset 0 to the end of the mapping; write access
        // includes reading.
        return static_cast<std::uint8_t*>(::MapViewOfFile(reinterpret_cast<HANDLE>(mapping), FILE_MAP_WRITE, 0, 0, 0));
    }

    void unmapView(std::uint8_t* view) override { ::UnmapViewOfFile(view); }

    void closeMapping(MappingHandle mapping) override { ::CloseHandle(reinterpret_cast<HANDLE>(mapping)); }

    std::optional<std::uint32_t> sendMessageTimeout(WindowHandle window, std::uint32_t message, std::uint32_t wParam,
                                                    std::uint32_t lParam, std::uint32_t timeoutMs) override
    {
        DWORD_PTR reply = 0;
        // The parameters are widened without a sign: in a 64-bit process 0xFFFFFFFF arrives as
        // 4294967295, not -1.
        const LRESULT sent = ::SendMessageTimeoutA(reinterpret_cast<HWND>(window), message, wParam,
                                                   static_cast<LPARAM>(lParam), SMTO_BLOCK, timeoutMs, &reply);
        // Zero means the send failed or timed out. The window's own answer is in reply, so an
        // answer of 0 is still returned as a value.
        if (sent == 0)
            return std::nullopt;
        return static_cast<std::uint32_t>(reply);
    }

    std::uint32_t currentProcessId() override { return ::GetCurrentProcessId(); }

    void sleepMs(std::uint32_t milliseconds) override { ::Sleep(milliseconds); }
};

} // namespace

IpcSystem& systemIpc()
{
    static Win32Ipc system;
    return system;
}

} // namespace Platform::Ipc
