// standin-simulator.exe: the stand-in simulator for Windows, made of the real Windows
// calls. It shows a top-level main window of class FS98MAIN (FS6MAIN with --class
// FS6MAIN; both when --class is given twice), registers the message "FsasmLib:IPC" and
// answers only that message: it takes the mapping name from the global atom, opens the
// existing mapping (it never makes one), carries out the request block against its
// 65,536 bytes of variable memory and replies 1. A script makes chosen exchanges fail.
// Like the POSIX stand-in it flies an aircraft out and back along a route, unless a test
// program controls it.
//
//   standin-simulator [--class FS98MAIN|FS6MAIN]... [--from LAT LON] [--to LAT LON]
//                     [--knots N] [--feet N] [--script STEPS] [--control NAME] [--verbose]
//
// STEPS: serve, zero, noreply[:MS], slow:MS, tamper, separated by commas, one per
// exchange. --control names a mapping that a test program made (ControlBlock.h); the
// aircraft does not fly then, the test program sets the memory.
#include "standin/simulator/Aircraft.h"
#include "standin/simulator/RequestServing.h"
#include "standin/simulator/win32/ControlBlock.h"

#include <algorithm>
#include <chrono>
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
constexpr UINT_PTR kFlyTimer = 2;
constexpr UINT kFlyStepMs = 200;

// State that the window procedure needs but cannot be handed as an argument. control must be set
// before the first window exists, since messages reach the block through here. Only the thread
// that runs the message loop uses this object, so it has no lock.
struct Served {
    ControlBlock* control = nullptr;
    UINT requestMessage = 0;
    bool verbose = false;
    struct Window {
        HWND handle;
        std::uint32_t number; // kFs98MainWindow or kFs6MainWindow
        // Goes up for each logged request, a held one included.
        std::uint32_t answered = 0;
    };
    std::vector<Window> windows;
    bool flies = false;
    Standin::Route route{47.26, 11.34, 48.35, 11.78, 250, 10000}; // Innsbruck to Munich
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Served g_served;

// The pointer leads into the vector and must not be kept across a push_back. It is null for a
// window that main has not added yet.
Served::Window* shownWindow(HWND window)
{
    for (auto& shown : g_served.windows) {
        if (shown.handle == window)
            return &shown;
    }
    return nullptr;
}

std::uint32_t windowNumber(HWND window)
{
    const auto* shown = shownWindow(window);
    return shown != nullptr ? shown->number : Standin::Win32::kFs98MainWindow;
}

// Takes the next scripted step and moves on. Once nextStep reaches stepCount, the default step
// serves; the second test keeps the index inside the 32 steps even if a test program sets a larger
// count.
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

// Records one handled request in three places: the control block, the count painted in the window
// and, with --verbose, the console. Exchanges past the 64 kept ones still raise the count, so a
// reader must not index by exchangeCount alone.
void logExchange(ControlBlock& control, HWND window, const std::string& mappingName,
                 const std::vector<Standin::LoggedRecord>& records, const Standin::Answer& answer)
{
    const std::uint32_t number = control.exchangeCount;
    if (number < Standin::Win32::kControlExchanges) {
        auto& entry = control.exchanges[number];
        // Clears what an earlier use of the slot left and fills the name with zeros, so that at
        // most 63 copied characters still end in a NUL.
        entry = {};
        entry.window = windowNumber(window);
        entry.replied = answer.reply ? 1 : 0;
        entry.reply = answer.reply.value_or(0);
        entry.recordCount = records.size();
        std::memcpy(entry.mappingName, mappingName.data(),
                    std::min(mappingName.size(), Standin::Win32::kControlNameBytes - 1));
        // size keeps the full length while data holds at most 8 bytes: a 12-byte record shows size
        // 12 and its first 8 bytes.
        for (std::size_t i = 0; i < records.size() && i < Standin::Win32::kControlRecords; ++i) {
            auto& kept = entry.records[i];
            kept.kind = records[i].kind;
            kept.offset = records[i].offset;
            kept.size = records[i].size;
            std::memcpy(kept.data, records[i].data.data(),
                        std::min(records[i].data.size(), Standin::Win32::kControlDataBytes));
        }
    }
    // Raised only after the entry is filled in, so a process that sees the new count finds the
    // entry complete.
    Standin::Win32::storeFlag(control.exchangeCount, number + 1);
    if (auto* shown = shownWindow(window)) {
        ++shown->answered;
        ::InvalidateRect(window, nullptr, TRUE);
    }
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
        // A length of 0 maps the whole object, as the size of the sender's block is not known
        // here.
        m_view = ::MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, 0);
        MEMORY_BASIC_INFORMATION region{};
        // MapViewOfFile does not tell how much it mapped, so the region is queried instead.
        // RegionSize counts whole pages: a block made with 100 bytes shows 4096 on 4 KB pages.
        if (m_view != nullptr && ::VirtualQuery(m_view, &region, sizeof region) == sizeof region)
            m_size = region.RegionSize;
    }
    ~OpenedBlock()
    {
        // Either handle or view may be null here, as the constructor can stop halfway.
        if (m_view != nullptr)
            ::UnmapViewOfFile(m_view);
        if (m_mapping != nullptr)
            ::CloseHandle(m_mapping);
    }
    OpenedBlock(const OpenedBlock&) = delete;
    OpenedBlock& operator=(const OpenedBlock&) = delete;

    std::optional<std::span<std::uint8_t>> bytes() const
    {
        // Size 0 covers each way of failing: no mapping, no view or no region size.
        if (m_size == 0)
            return std::nullopt;
        return std::span<std::uint8_t>(static_cast<std::uint8_t*>(m_view), m_size);
    }

private:
    HANDLE m_mapping = nullptr;
    void* m_view = nullptr;
    std::size_t m_size = 0;
};

// Handles one request from start to end on the message loop's thread: takes a step, resolves the
// atom, carries out the block, logs and replies. The sleeps block that thread, so timers, painting
// and further requests wait until it returns.
LRESULT serveRequest(HWND window, WPARAM wParam)
{
    ControlBlock& control = *g_served.control;
    // Set before the script is touched and cleared after the last wait, so a test program that
    // waits for 0 finds the step, memory and log settled.
    Standin::Win32::storeFlag(control.busy, 1);
    const Standin::Step step = takeStep(control);

    // The first parameter is the atom, widened; anything larger names no atom.
    std::string mappingName;
    if (wParam != 0 && wParam <= 0xFFFF) {
        char text[256] = {};
        // The length leaves out the NUL and is 0 on failure, so an unknown atom leaves the name
        // empty. An atom name has at most 255 characters, which the buffer holds with its NUL.
        const UINT length = ::GlobalGetAtomNameA(static_cast<ATOM>(wParam), text, sizeof text);
        mappingName.assign(text, length);
    }
    std::vector<Standin::LoggedRecord> records;
    Standin::Answer answer;
    {
        // This scope unmaps the block before the exchange is logged and the sender is released.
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

// The aircraft's state now, in the variables of every window class shown.
void fly()
{
    // Elapsed time, not a count of timer ticks, sets the aircraft's state: after a sleep in
    // serveRequest, the next tick catches up.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - g_served.start).count();
    std::uint8_t* memory = g_served.control->memory;
    const Standin::MemoryWriter write = [memory](std::uint32_t offset, const std::vector<std::uint8_t>& bytes) {
        if (offset <= Standin::kMemoryBytes && bytes.size() <= Standin::kMemoryBytes - offset)
            std::memcpy(memory + offset, bytes.data(), bytes.size());
    };
    for (const auto& shown : g_served.windows)
        Standin::placeAircraft(write, shown.number == Standin::Win32::kFs6MainWindow ? "FS6MAIN" : "FS98MAIN",
                               g_served.route, seconds);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Tested ahead of the switch because a registered message's number is known only at run time
    // and cannot be a case label. The zero test keeps WM_NULL, which is 0, from counting as a
    // request while nothing is registered.
    if (g_served.requestMessage != 0 && message == g_served.requestMessage)
        return serveRequest(window, wParam);
    switch (message) {
    case WM_TIMER:
        // The quit flag is polled, since a test program sets it in shared memory and that sends no
        // message.
        if (wParam == kQuitTimer && Standin::Win32::loadFlag(g_served.control->quit) != 0)
            ::PostQuitMessage(0);
        if (wParam == kFlyTimer)
            fly();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        // BeginPaint marks the area as drawn; without it Windows would keep sending WM_PAINT.
        HDC context = ::BeginPaint(window, &paint);
        const auto* shown = shownWindow(window);
        const bool fs6 = shown != nullptr && shown->number == Standin::Win32::kFs6MainWindow;
        const std::string text = std::string("Stand-in simulator, window ") + (fs6 ? "FS6MAIN" : "FS98MAIN") +
                                 "\nRequests answered: " + std::to_string(shown != nullptr ? shown->answered : 0);
        RECT area{};
        ::GetClientRect(window, &area);
        ::InflateRect(&area, -10, -10);
        ::DrawTextA(context, text.c_str(), static_cast<int>(text.size()), &area, DT_LEFT | DT_TOP);
        ::EndPaint(window, &paint);
        return 0;
    }
    // Ends the message loop rather than letting DefWindowProc destroy the window; main destroys
    // every window after the loop, so closing one of two closes both.
    case WM_CLOSE:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

// Turns the script text into steps from left to right: "slow:500,zero" gives stepCount 2, the
// first with a delay of 500 ms. Steps already in the block are replaced. An unknown word, a bad
// number or a 33rd step returns false, with the steps before it already stored.
bool parseScript(std::string_view text, ControlBlock& control)
{
    control.stepCount = 0;
    control.nextStep = 0;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        // A comma at the very end leaves nothing to read and is accepted, while an empty item
        // between two commas matches no word and fails.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        std::uint32_t delay = 0;
        if (const auto colon = item.find(':'); colon != std::string_view::npos) {
            const std::string digits(item.substr(colon + 1));
            char* end = nullptr;
            const unsigned long value = std::strtoul(digits.c_str(), &end, 10);
            // Rejects "slow:" and "slow:5x"; the limit of 600000 ms is ten minutes.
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
    std::fprintf(stderr, "usage: standin-simulator [--class FS98MAIN|FS6MAIN]... [--from LAT LON] [--to LAT LON] "
                         "[--knots N] [--feet N] [--script STEPS] [--control NAME] [--verbose]\n");
    return 2;
}

// Takes the text only if strtod reads all of it, so "250" passes and "250kt" does not.
bool number(const char* text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0';
}

// The control block named on the command line, mapped for the whole run.
class ControlMapping {
public:
    // The view is asked for with the full size of ControlBlock, so a mapping too small for it
    // gives none. After any failure block() returns null, which main checks.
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
            // A repeated class is dropped, since its second window would fail the check for one
            // already open.
            if (std::find(classes.begin(), classes.end(), name) == classes.end())
                classes.push_back(name);
        } else if ((option == "--from" || option == "--to") && i + 2 < argc) {
            double& latitude = option == "--from" ? g_served.route.fromLatitude : g_served.route.toLatitude;
            double& longitude = option == "--from" ? g_served.route.fromLongitude : g_served.route.toLongitude;
            if (!number(argv[i + 1], latitude) || !number(argv[i + 2], longitude))
                return usage();
            i += 2;
        } else if (option == "--knots" && hasValue) {
            if (!number(argv[++i], g_served.route.knots))
                return usage();
        } else if (option == "--feet" && hasValue) {
            if (!number(argv[++i], g_served.route.feet))
                return usage();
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

    // Both owners live until main returns, so control stays valid through the message loop and the
    // DestroyWindow calls after it.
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
        // make_unique sets every field to zero here, so the script is empty and quit is not set.
        own = std::make_unique<ControlBlock>();
        g_served.control = own.get();
        g_served.flies = true;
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
        // Window classes registered this way belong to one process, so registering would succeed
        // beside another simulator; looking for an open window finds it.
        if (::FindWindowExA(nullptr, nullptr, name.c_str(), nullptr) != nullptr) {
            std::fprintf(stderr, "standin-simulator: a %s window is open already (is another simulator running?)\n",
                         name.c_str());
            return 1;
        }
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = windowProcedure;
        windowClass.hInstance = instance;
        windowClass.hbrBackground = ::GetSysColorBrush(COLOR_WINDOW);
        windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(32512)));
        windowClass.lpszClassName = name.c_str();
        // The FS6MAIN window starts at x 420, to the right of the FS98MAIN one, which spans 10 to
        // 410.
        HWND window = nullptr;
        if (::RegisterClassExA(&windowClass) != 0)
            window = ::CreateWindowExA(0, name.c_str(), "Stand-in simulator", WS_OVERLAPPEDWINDOW,
                                       name == "FS6MAIN" ? 420 : 10, 10, 400, 120, nullptr, nullptr, instance, nullptr);
        if (window == nullptr) {
            std::fprintf(stderr, "standin-simulator: cannot open the %s window\n", name.c_str());
            return 1;
        }
        ::ShowWindow(window, SW_SHOWNOACTIVATE);
        g_served.windows.push_back(
            {window, name == "FS6MAIN" ? Standin::Win32::kFs6MainWindow : Standin::Win32::kFs98MainWindow});
    }
    ::SetTimer(g_served.windows.front().handle, kQuitTimer, kQuitPollMs, nullptr);
    std::string shown;
    for (const auto& name : classes)
        shown += (shown.empty() ? "" : " and ") + name;
    if (g_served.flies) {
        // Sets the aircraft's state at once; the timer's first tick comes only after 200 ms, and a
        // request before that would read zeros.
        fly();
        ::SetTimer(g_served.windows.front().handle, kFlyTimer, kFlyStepMs, nullptr);
        const auto& route = g_served.route;
        std::printf("Stand-in simulator running as %s: %.2f %.2f to %.2f %.2f at %.0f knots, %.0f feet. "
                    "Closing its window ends it.\n",
                    shown.c_str(), route.fromLatitude, route.fromLongitude, route.toLatitude, route.toLongitude,
                    route.knots, route.feet);
    } else {
        std::printf("Stand-in simulator running as %s. Closing its window ends it.\n", shown.c_str());
    }
    std::fflush(stdout);
    // Comes after the message is registered and the windows exist, as a test program may send its
    // first request once it reads 1.
    Standin::Win32::storeFlag(g_served.control->ready, 1);

    MSG message{};
    // GetMessage gives 0 for WM_QUIT and -1 on an error, so the test for more than 0 ends the loop
    // on both.
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    for (const auto& opened : g_served.windows)
        ::DestroyWindow(opened.handle);
    return 0;
}
