// standin-simulator.exe: the stand-in simulator for Windows, made of the real Windows
// calls. It shows a top-level main window of class FS98MAIN (FS6MAIN with --class
// FS6MAIN; both when --class is given twice), registers the message "FsasmLib:IPC" and
// answers only that message: it takes the mapping name from the global atom, opens the
// existing mapping (it never makes one), carries out the request block against its
// 65,536 bytes of variable memory and replies 1. A script makes chosen exchanges fail.
//
//   standin-simulator [--class FS98MAIN|FS6MAIN]... [--control NAME] [--script STEPS] [--verbose]
//
// STEPS: serve, zero, noreply[:MS], slow:MS, tamper, separated by commas, one per
// exchange. --control names a mapping that a test program made (ControlBlock.h).
#include "standin/simulator/RequestServing.h"
#include "standin/simulator/win32/ControlBlock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

using Standin::Behaviour;
using Standin::Win32::ControlBlock;

constexpr UINT_PTR kQuitTimer = 1;
constexpr UINT kQuitPollMs = 50;

struct Served {
    ControlBlock* control = nullptr;
    UINT requestMessage = 0;
    bool verbose = false;
    std::vector<std::pair<HWND, std::uint32_t>> windows; // window, its class number
};

Served g_served;

std::uint32_t windowNumber(HWND window)
{
    for (const auto& [known, number] : g_served.windows) {
        if (known == window)
            return number;
    }
    return Standin::Win32::kFs98MainWindow;
}

Standin::Step takeStep(ControlBlock& control)
{
    Standin::Step step;
    if (control.nextStep < control.stepCount && control.nextStep < Standin::Win32::kControlSteps) {
        const auto& scripted = control.steps[control.nextStep++];
        step.behaviour = static_cast<Behaviour>(scripted.behaviour);
        step.delayMs = scripted.delayMs;
    }
    return step;
}

void logExchange(ControlBlock& control, HWND window, const std::string& mappingName,
    const std::vector<Standin::LoggedRecord>& records, const Standin::Answer& answer)
{
    const std::uint32_t number = control.exchangeCount;
    if (number < Standin::Win32::kControlExchanges) {
        auto& entry = control.exchanges[number];
        entry = {};
        entry.window = windowNumber(window);
        entry.replied = answer.reply ? 1 : 0;
        entry.reply = answer.reply.value_or(0);
        entry.recordCount = static_cast<std::uint32_t>(records.size());
        std::memcpy(entry.mappingName, mappingName.data(),
            std::min(mappingName.size(), Standin::Win32::kControlNameBytes - 1));
        for (std::size_t i = 0; i < records.size() && i < Standin::Win32::kControlRecords; ++i) {
            auto& kept = entry.records[i];
            kept.kind = records[i].kind;
            kept.offset = records[i].offset;
            kept.size = records[i].size;
            std::memcpy(kept.data, records[i].data.data(),
                std::min(records[i].data.size(), Standin::Win32::kControlDataBytes));
        }
    }
    Standin::Win32::storeFlag(control.exchangeCount, number + 1);
    if (g_served.verbose) {
        std::printf("%s: %zu records, %s %u\n", mappingName.c_str(), records.size(),
            answer.reply ? "reply" : "no reply", answer.reply.value_or(0));
        std::fflush(stdout);
    }
}

// The request block that the atom names, opened and mapped for the time of one request.
class OpenedBlock {
public:
    explicit OpenedBlock(const std::string& name)
    {
        m_mapping = ::OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, name.c_str());
        if (m_mapping == nullptr)
            return;
        m_view = ::MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, 0);
        MEMORY_BASIC_INFORMATION region{};
        if (m_view != nullptr && ::VirtualQuery(m_view, &region, sizeof region) == sizeof region)
            m_size = region.RegionSize;
    }
    ~OpenedBlock()
    {
        if (m_view != nullptr)
            ::UnmapViewOfFile(m_view);
        if (m_mapping != nullptr)
            ::CloseHandle(m_mapping);
    }
    OpenedBlock(const OpenedBlock&) = delete;
    OpenedBlock& operator=(const OpenedBlock&) = delete;

    std::optional<std::span<std::uint8_t>> bytes() const
    {
        if (m_size == 0)
            return std::nullopt;
        return std::span<std::uint8_t>(static_cast<std::uint8_t*>(m_view), m_size);
    }

private:
    HANDLE m_mapping = nullptr;
    void* m_view = nullptr;
    std::size_t m_size = 0;
};

LRESULT serveRequest(HWND window, WPARAM wParam)
{
    ControlBlock& control = *g_served.control;
    Standin::Win32::storeFlag(control.busy, 1);
    const Standin::Step step = takeStep(control);

    // The first parameter is the atom, widened; anything larger names no atom.
    std::string mappingName;
    if (wParam != 0 && wParam <= 0xFFFF) {
        char text[256] = {};
        const UINT length = ::GlobalGetAtomNameA(static_cast<ATOM>(wParam), text, sizeof text);
        mappingName.assign(text, length);
    }
    std::vector<Standin::LoggedRecord> records;
    Standin::Answer answer;
    {
        std::unique_ptr<OpenedBlock> block;
        if (!mappingName.empty() && Standin::opensBlock(step.behaviour))
            block = std::make_unique<OpenedBlock>(mappingName);
        answer = Standin::answerRequest(step, block ? block->bytes() : std::nullopt,
            Standin::Memory(control.memory, Standin::kMemoryBytes), records);
        // A slow window carries the request out, then keeps the sender waiting.
        if (answer.reply && answer.waitMs > 0)
            ::Sleep(answer.waitMs);
    }
    logExchange(control, window, mappingName, records, answer);
    // Without a reply the sender is held until it gives up; what the window procedure
    // then returns reaches nobody.
    if (!answer.reply)
        ::Sleep(answer.waitMs);
    Standin::Win32::storeFlag(control.busy, 0);
    return static_cast<LRESULT>(answer.reply.value_or(0));
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_served.requestMessage != 0 && message == g_served.requestMessage)
        return serveRequest(window, wParam);
    switch (message) {
    case WM_TIMER:
        if (wParam == kQuitTimer && Standin::Win32::loadFlag(g_served.control->quit) != 0)
            ::PostQuitMessage(0);
        return 0;
    case WM_CLOSE:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

bool parseScript(std::string_view text, ControlBlock& control)
{
    control.stepCount = 0;
    control.nextStep = 0;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        std::uint32_t delay = 0;
        if (const auto colon = item.find(':'); colon != std::string_view::npos) {
            const std::string digits(item.substr(colon + 1));
            char* end = nullptr;
            const unsigned long value = std::strtoul(digits.c_str(), &end, 10);
            if (digits.empty() || *end != '\0' || value > 600000)
                return false;
            delay = static_cast<std::uint32_t>(value);
            item = item.substr(0, colon);
        }
        Behaviour behaviour = Behaviour::Serve;
        if (item == "serve")
            behaviour = Behaviour::Serve;
        else if (item == "zero")
            behaviour = Behaviour::ReplyZero;
        else if (item == "noreply")
            behaviour = Behaviour::NoReply;
        else if (item == "slow")
            behaviour = Behaviour::Slow;
        else if (item == "tamper")
            behaviour = Behaviour::TamperHeader;
        else
            return false;
        if (control.stepCount >= Standin::Win32::kControlSteps)
            return false;
        control.steps[control.stepCount++] = {static_cast<std::uint32_t>(behaviour), delay};
    }
    return true;
}

int usage()
{
    std::fprintf(stderr, "usage: standin-simulator [--class FS98MAIN|FS6MAIN]... [--control NAME] "
                         "[--script STEPS] [--verbose]\n");
    return 2;
}

// The control block named on the command line, mapped for the whole run.
class ControlMapping {
public:
    explicit ControlMapping(const std::string& name)
    {
        m_mapping = ::OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, name.c_str());
        if (m_mapping != nullptr)
            m_view = ::MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, sizeof(ControlBlock));
    }
    ~ControlMapping()
    {
        if (m_view != nullptr)
            ::UnmapViewOfFile(m_view);
        if (m_mapping != nullptr)
            ::CloseHandle(m_mapping);
    }
    ControlMapping(const ControlMapping&) = delete;
    ControlMapping& operator=(const ControlMapping&) = delete;
    ControlBlock* block() const { return static_cast<ControlBlock*>(m_view); }

private:
    HANDLE m_mapping = nullptr;
    void* m_view = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> classes;
    std::string controlName;
    std::string script;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--class" && hasValue) {
            const std::string name = argv[++i];
            if (name != "FS98MAIN" && name != "FS6MAIN")
                return usage();
            if (std::find(classes.begin(), classes.end(), name) == classes.end())
                classes.push_back(name);
        } else if (option == "--control" && hasValue) {
            controlName = argv[++i];
        } else if (option == "--script" && hasValue) {
            script = argv[++i];
        } else if (option == "--verbose") {
            verbose = true;
        } else {
            return usage();
        }
    }
    if (classes.empty())
        classes.push_back("FS98MAIN");

    std::unique_ptr<ControlMapping> mapped;
    std::unique_ptr<ControlBlock> own;
    if (!controlName.empty()) {
        mapped = std::make_unique<ControlMapping>(controlName);
        g_served.control = mapped->block();
        if (g_served.control == nullptr) {
            std::fprintf(stderr, "standin-simulator: cannot open the control block %s\n", controlName.c_str());
            return 1;
        }
    } else {
        own = std::make_unique<ControlBlock>();
        g_served.control = own.get();
    }
    if (!script.empty() && !parseScript(script, *g_served.control))
        return usage();
    g_served.verbose = verbose;

    g_served.requestMessage = ::RegisterWindowMessageA(Standin::kRequestMessageName);
    if (g_served.requestMessage == 0) {
        std::fprintf(stderr, "standin-simulator: cannot register the message %s\n", Standin::kRequestMessageName);
        return 1;
    }
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    for (const auto& name : classes) {
        if (::FindWindowExA(nullptr, nullptr, name.c_str(), nullptr) != nullptr) {
            std::fprintf(stderr, "standin-simulator: a %s window is open already (is another simulator running?)\n",
                name.c_str());
            return 1;
        }
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = windowProcedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = name.c_str();
        HWND window = nullptr;
        if (::RegisterClassExA(&windowClass) != 0)
            window = ::CreateWindowExA(0, name.c_str(), "Stand-in simulator", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                CW_USEDEFAULT, 400, 200, nullptr, nullptr, instance, nullptr);
        if (window == nullptr) {
            std::fprintf(stderr, "standin-simulator: cannot open the %s window\n", name.c_str());
            return 1;
        }
        ::ShowWindow(window, SW_SHOWNOACTIVATE);
        g_served.windows.emplace_back(window, name == "FS6MAIN" ? Standin::Win32::kFs6MainWindow
                                                               : Standin::Win32::kFs98MainWindow);
    }
    ::SetTimer(g_served.windows.front().first, kQuitTimer, kQuitPollMs, nullptr);

    std::string shown;
    for (const auto& name : classes)
        shown += (shown.empty() ? "" : " and ") + name;
    std::printf("Stand-in simulator running as %s. Closing its window ends it.\n", shown.c_str());
    std::fflush(stdout);
    Standin::Win32::storeFlag(g_served.control->ready, 1);

    MSG message{};
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    for (const auto& [window, number] : g_served.windows)
        ::DestroyWindow(window);
    return 0;
}
