// orvalink-wintest.exe: the 32-bit Windows link library as a pilot's program uses it. It
// loads ORVALINK.dll by its full path, takes its exports by name and calls them in the
// standard calling convention against the Windows stand-in simulator, which it starts
// and ends itself, and checks what every export returns and what it sent and left in
// the simulator's memory. It ends with the line "N passed, N failed".
//
//   orvalink-wintest [PROGRAM_FOLDER]
//
// PROGRAM_FOLDER holds ORVALINK.dll and standin-simulator.exe; without it, the folder
// "program" beside the test program's own folder.
#include "simlink/Orvalink.h"
#include "standin/simulator/RequestServing.h"
#include "standin/simulator/win32/ControlBlock.h"
#include "tests/simlink/ExportCases.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

using Standin::Behaviour;
using Standin::Win32::ControlBlock;
using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------------------------------
// Checks and their count.

int g_passed = 0;
// Counted by check() together with g_passed; main() turns both into the last line and the exit
// code.
int g_failed = 0;
std::string g_group;

// Names the checks that follow, so a failure line can tell where it arose. The flush gets the name
// out before the calls under test, which may crash or hang the program.
void group(const char* name)
{
    g_group = name;
    std::printf("- %s\n", name);
    std::fflush(stdout);
}

// Counts one result and prints it only on failure. It hands ok back so that a caller can skip
// steps that would make no sense after a failure, such as reading an exchange that was not logged.
bool check(bool ok, const std::string& what)
{
    if (ok) {
        ++g_passed;
    } else {
        ++g_failed;
        std::printf("FAIL [%s] %s\n", g_group.c_str(), what.c_str());
        std::fflush(stdout);
    }
    return ok;
}

// 17 significant digits tell any two different doubles apart, so a failure in the last bit is
// visible in the message.
std::string number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string hex(std::uint64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%llX", value);
    return text;
}

bool checkEqual(double got, double expected, const std::string& what)
{
    // The DLL's arithmetic is the same double arithmetic: allow only rounding of the last bit.
    const bool same = got == expected || std::fabs(got - expected) <= 4e-16 * std::fabs(expected);
    // For 9992.0 the tolerance is about 4.0e-12, where neighbouring doubles are about 1.8e-12
    // apart. An expected 0 has no tolerance at all, and a NaN fails.
    return check(same, what + ": got " + number(got) + ", expected " + number(expected));
}

// long long holds the unsigned 32-bit values passed in here, such as sizes and window numbers,
// without a change of sign.
bool checkInt(long long got, long long expected, const std::string& what)
{
    return check(got == expected, what + ": got " + std::to_string(got) + ", expected " + std::to_string(expected));
}

// Uses the steady clock, so a change of the system time does not disturb a measurement. Fractions
// of a millisecond are cut off.
long long millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Gives the low size bytes of value, lowest first, as the simulator's memory holds them: le(33, 2)
// is {0x21, 0x00}. size must not exceed 8, the width of value.
std::vector<std::uint8_t> le(std::uint64_t value, std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

// ---------------------------------------------------------------------------------------
// The library, bound by name as a pilot's program binds it.

template <typename Function>
Function as(FARPROC address)
{
    // The step through void (*)() avoids GCC's warning about casts between unlike function types.
    // Nothing checks the target type here, so it has to match the export's real signature and
    // calling convention.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

// The exports as typed pointers. decltype only takes the type of each declared function and does
// not call or link it, so the program needs no import of the DLL. The pointers stay null until
// bind() has found all names.
struct Library {
    HMODULE module = nullptr;
    decltype(&get_MagVar) getMagVar = nullptr;
    decltype(&get_TAS) getTAS = nullptr;
    decltype(&get_alt) getAlt = nullptr;
    decltype(&get_curr_hdg) getCurrHdg = nullptr;
    decltype(&get_curr_lat) getCurrLat = nullptr;
    decltype(&get_curr_lon) getCurrLon = nullptr;
    decltype(&get_data) getData = nullptr;
    decltype(&get_wind0Dir) getWind0Dir = nullptr;
    decltype(&get_wind0Spd) getWind0Spd = nullptr;
    decltype(&get_wind1Dir) getWind1Dir = nullptr;
    decltype(&get_wind1Floor) getWind1Floor = nullptr;
    decltype(&get_wind1Spd) getWind1Spd = nullptr;
    decltype(&get_wind2Dir) getWind2Dir = nullptr;
    decltype(&get_wind2Floor) getWind2Floor = nullptr;
    decltype(&get_wind2Spd) getWind2Spd = nullptr;
    decltype(&get_wind3Dir) getWind3Dir = nullptr;
    decltype(&get_wind3Floor) getWind3Floor = nullptr;
    decltype(&get_wind3Spd) getWind3Spd = nullptr;
    decltype(&sleep_secs) sleepSecs = nullptr;
    decltype(&upd_APAlt) updAPAlt = nullptr;
    decltype(&upd_APHead) updAPHead = nullptr;
    decltype(&upd_Tstorm) updTstorm = nullptr;
    decltype(&upd_cloud1) updCloud1 = nullptr;
    decltype(&upd_cloud2) updCloud2 = nullptr;
    decltype(&upd_temps) updTemps = nullptr;
    decltype(&upd_test) updTest = nullptr;
    decltype(&upd_visib) updVisib = nullptr;
    decltype(&upd_wind0) updWind0 = nullptr;
    decltype(&upd_wind1) updWind1 = nullptr;
    decltype(&upd_wind2) updWind2 = nullptr;
    decltype(&upd_wind3) updWind3 = nullptr;
};

// The 31 names in the byte order of the names: their ordinals are 1 to 31.
const char* const kExportNames[] = {"get_MagVar",     "get_TAS",        "get_alt",        "get_curr_hdg",
                                    "get_curr_lat",   "get_curr_lon",   "get_data",       "get_wind0Dir",
                                    "get_wind0Spd",   "get_wind1Dir",   "get_wind1Floor", "get_wind1Spd",
                                    "get_wind2Dir",   "get_wind2Floor", "get_wind2Spd",   "get_wind3Dir",
                                    "get_wind3Floor", "get_wind3Spd",   "sleep_secs",     "upd_APAlt",
                                    "upd_APHead",     "upd_Tstorm",     "upd_cloud1",     "upd_cloud2",
                                    "upd_temps",      "upd_test",       "upd_visib",      "upd_wind0",
                                    "upd_wind1",      "upd_wind2",      "upd_wind3"};

// Loads the DLL and looks up each export by name and by ordinal, then fills the pointers. It
// returns false before filling any if the DLL or a name is not found, so main() goes on only with
// a complete Library.
bool bind(Library& library, const std::string& path)
{
    library.module = ::LoadLibraryA(path.c_str());
    if (!check(library.module != nullptr, "LoadLibraryA(" + path + "), error " + std::to_string(::GetLastError())))
        return false;
    std::vector<FARPROC> found;
    bool all = true;
    for (int i = 0; i < 31; ++i) {
        const char* name = kExportNames[i];
        FARPROC byName = ::GetProcAddress(library.module, name);
        // check() stands left of && so that it runs for each name even after one was missing, and
        // all missing names are reported.
        all = check(byName != nullptr, std::string("export ") + name + " by name") && all;
        const auto ordinal = static_cast<std::uintptr_t>(i + 1);
        // GetProcAddress takes a pointer value below 0x10000 as an ordinal instead of a name:
        // index 0 asks for ordinal 1.
        FARPROC byOrdinal = ::GetProcAddress(library.module, reinterpret_cast<LPCSTR>(ordinal));
        // A wrong ordinal counts as a failure but does not stop the binding, as the calls go
        // through the pointers found by name.
        check(byOrdinal == byName, std::string("export ") + name + " is ordinal " + std::to_string(i + 1));
        found.push_back(byName);
    }
    // No decorated names: a pilot's program asks for the bare names.
    check(::GetProcAddress(library.module, "_get_TAS@0") == nullptr &&
              ::GetProcAddress(library.module, "upd_temps@40") == nullptr,
          "no decorated export names");
    if (!all)
        return false;
    int i = 0;
    // Hands out the addresses in the order of kExportNames, so the assignments below must keep
    // exactly that order. The readers share one type: swapping two of them would still compile and
    // would call the wrong export.
    auto next = [&] { return found[static_cast<std::size_t>(i++)]; };
    library.getMagVar = as<decltype(library.getMagVar)>(next());
    library.getTAS = as<decltype(library.getTAS)>(next());
    library.getAlt = as<decltype(library.getAlt)>(next());
    library.getCurrHdg = as<decltype(library.getCurrHdg)>(next());
    library.getCurrLat = as<decltype(library.getCurrLat)>(next());
    library.getCurrLon = as<decltype(library.getCurrLon)>(next());
    library.getData = as<decltype(library.getData)>(next());
    library.getWind0Dir = as<decltype(library.getWind0Dir)>(next());
    library.getWind0Spd = as<decltype(library.getWind0Spd)>(next());
    library.getWind1Dir = as<decltype(library.getWind1Dir)>(next());
    library.getWind1Floor = as<decltype(library.getWind1Floor)>(next());
    library.getWind1Spd = as<decltype(library.getWind1Spd)>(next());
    library.getWind2Dir = as<decltype(library.getWind2Dir)>(next());
    library.getWind2Floor = as<decltype(library.getWind2Floor)>(next());
    library.getWind2Spd = as<decltype(library.getWind2Spd)>(next());
    library.getWind3Dir = as<decltype(library.getWind3Dir)>(next());
    library.getWind3Floor = as<decltype(library.getWind3Floor)>(next());
    library.getWind3Spd = as<decltype(library.getWind3Spd)>(next());
    library.sleepSecs = as<decltype(library.sleepSecs)>(next());
    library.updAPAlt = as<decltype(library.updAPAlt)>(next());
    library.updAPHead = as<decltype(library.updAPHead)>(next());
    library.updTstorm = as<decltype(library.updTstorm)>(next());
    library.updCloud1 = as<decltype(library.updCloud1)>(next());
    library.updCloud2 = as<decltype(library.updCloud2)>(next());
    library.updTemps = as<decltype(library.updTemps)>(next());
    library.updTest = as<decltype(library.updTest)>(next());
    library.updVisib = as<decltype(library.updVisib)>(next());
    library.updWind0 = as<decltype(library.updWind0)>(next());
    library.updWind1 = as<decltype(library.updWind1)>(next());
    library.updWind2 = as<decltype(library.updWind2)>(next());
    library.updWind3 = as<decltype(library.updWind3)>(next());
    return true;
}

// ---------------------------------------------------------------------------------------
// Calls as a program of another compiler makes them: the arguments pushed in order on a
// stack that is aligned to 4 bytes only, the callee removing them. Windows promises no
// more than that; g_stackShift moves the stack off a 16-byte boundary by 4, 8 or 12 bytes
// (0: the compiler's own call). The thunk also notes whether the callee removed exactly
// the bytes of its arguments.

extern "C" {
// Both names label the same code. A double comes back in the x87 register st(0) and an int in eax,
// and the thunk touches neither after the call, so the declared return type alone decides which
// one the caller reads.
double tormelCallShiftedDouble(const void* function, const void* arguments, unsigned bytes, unsigned shift);
int tormelCallShiftedInt(const void* function, const void* arguments, unsigned bytes, unsigned shift);
// C linkage makes this the symbol _tormelStackError on 32-bit Windows, the name the assembly
// stores to. The thunk sets it anew on each call, so it has to be read before the next one.
extern int tormelStackError;
int tormelStackError = 0;
}

// Builds the callee's stack at ((esp - bytes - 32) & -16) + shift. With esp 0x0F54, 40 bytes and
// shift 4 this is 0x0F00 + 4 = 0x0F04, and the arguments end at 0x0F2C, clear of the saved
// registers. The copy leaves edi just behind the arguments, which is where esp must stand once a
// __stdcall callee has removed them; the difference goes to tormelStackError. Restoring esp from
// ebp lets the thunk return properly even after a mismatch.
asm(R"(
    .text
    .globl _tormelCallShiftedDouble
    .globl _tormelCallShiftedInt
_tormelCallShiftedDouble:
_tormelCallShiftedInt:
    pushl %ebp
    movl %esp, %ebp
    pushl %esi
    pushl %edi
    pushl %ebx
    movl 8(%ebp), %ebx
    movl 12(%ebp), %esi
    movl 16(%ebp), %ecx
    movl %esp, %edi
    subl %ecx, %edi
    subl $32, %edi
    andl $-16, %edi
    addl 20(%ebp), %edi
    movl %edi, %esp
    cld
    rep movsb
    call *%ebx
    movl %esp, %ecx
    subl %edi, %ecx
    movl %ecx, _tormelStackError
    leal -12(%ebp), %esp
    popl %ebx
    popl %edi
    popl %esi
    popl %ebp
    ret
)");

// Read by invoke() on each call. Calls made directly through a Library pointer do not look at it.
unsigned g_stackShift = 0;

// Left undefined on purpose of the type check: a pointer that is not a noexcept __stdcall function
// finds no specialization and does not compile in a use of its members.
template <typename Function>
struct Signature;
template <typename Result, typename... Parameters>
struct Signature<Result(__stdcall*)(Parameters...) noexcept> {
    using ResultType = Result;
    // Lays the arguments out as they stand on the stack, the first at the lowest address and
    // without padding: an int and a double give 12 bytes, the double at offset 4. This holds for
    // parameters whose size is a multiple of 4; a narrower one would need filling up to 4 bytes.
    template <typename... Given>
    static std::vector<std::uint8_t> pack(Given... given)
    {
        // The thunk copies bytes blindly, so a wrong number of arguments has to be stopped here.
        static_assert(sizeof...(Given) == sizeof...(Parameters));
        std::vector<std::uint8_t> bytes;
        auto add = [&bytes](auto value) {
            const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
            bytes.insert(bytes.end(), raw, raw + sizeof value);
        };
        (add(static_cast<Parameters>(given)), ...);
        // For an export without parameters the fold above is empty and add would count as unused.
        static_cast<void>(add);
        return bytes;
    }
};

// Adds up the mismatches of many calls, since tormelStackError tells of the last one only.
// checkFromOtherCallers() clears it for each shift and checks it at the end.
int g_stackErrors = 0;

// Calls an export directly, or through the thunk when g_stackShift is set, so the same cases can
// run on differently aligned stacks. A call without arguments passes a byte count of 0, and the
// thunk then copies nothing.
template <typename Function, typename... Given>
auto invoke(Function function, Given... given)
{
    using Types = Signature<Function>;
    if (g_stackShift == 0)
        return function(given...);
    const auto arguments = Types::pack(given...);
    const void* address = reinterpret_cast<const void*>(function);
    const auto bytes = static_cast<unsigned>(arguments.size());
    typename Types::ResultType result{};
    // The result type picks the thunk name whose declaration reads the right return register.
    if constexpr (std::is_same_v<typename Types::ResultType, double>)
        result = tormelCallShiftedDouble(address, arguments.data(), bytes, g_stackShift);
    else
        result = tormelCallShiftedInt(address, arguments.data(), bytes, g_stackShift);
    if (tormelStackError != 0)
        ++g_stackErrors;
    return result;
}

// ---------------------------------------------------------------------------------------
// The stand-in simulator: its control block, made here, and its process.

class Control {
public:
    Control()
    {
        m_name = "TormelStandinControl:" + std::to_string(::GetCurrentProcessId());
        // INVALID_HANDLE_VALUE asks for memory backed by the paging file, which Windows hands out
        // zeroed.
        m_mapping = ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                         static_cast<DWORD>(sizeof(ControlBlock)), m_name.c_str());
        if (m_mapping != nullptr)
            m_block = static_cast<ControlBlock*>(::MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, 0));
    }
    ~Control()
    {
        if (m_block != nullptr)
            ::UnmapViewOfFile(m_block);
        if (m_mapping != nullptr)
            ::CloseHandle(m_mapping);
    }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    bool ok() const { return m_block != nullptr; }
    const std::string& name() const { return m_name; }
    ControlBlock& block() { return *m_block; }

    // Waits until the stand-in has finished what it is doing (a held or slow exchange).
    void settle()
    {
        for (int i = 0; i < 1000 && Standin::Win32::loadFlag(m_block->busy) != 0; ++i)
            ::Sleep(10);
    }
    void reset()
    {
        settle();
        std::memset(m_block, 0, sizeof(ControlBlock));
    }
    // Replaces the script and starts it from its first step. Each exchange is expected to use up
    // one step, and the checks count on exchanges beyond the last step being served normally.
    void script(std::initializer_list<Standin::Step> steps)
    {
        settle();
        m_block->stepCount = 0;
        m_block->nextStep = 0;
        for (const auto& step : steps)
            m_block->steps[m_block->stepCount++] = {static_cast<std::uint32_t>(step.behaviour), step.delayMs};
    }
    // count must not exceed the room in the block's steps array; nothing here checks it.
    void scriptRepeated(Standin::Step step, std::uint32_t count)
    {
        settle();
        m_block->stepCount = count;
        m_block->nextStep = 0;
        for (std::uint32_t i = 0; i < count; ++i)
            m_block->steps[i] = {static_cast<std::uint32_t>(step.behaviour), step.delayMs};
    }
    // Sets only the count back. The old entries stay in place, so exchange(i) means something only
    // for i below exchanges().
    void clearLog()
    {
        settle();
        Standin::Win32::storeFlag(m_block->exchangeCount, 0);
    }
    // Settles first, so that an exchange the library has already given up on is finished before
    // the count is read.
    std::uint32_t exchanges()
    {
        settle();
        return Standin::Win32::loadFlag(m_block->exchangeCount);
    }
    // The reference points into the shared block and does not settle, so it is read after
    // exchanges() has confirmed the entry and before further calls are logged over it.
    const Standin::Win32::ControlExchange& exchange(std::uint32_t index) const { return m_block->exchanges[index]; }
    void poke(std::uint32_t offset, const std::vector<std::uint8_t>& bytes)
    {
        settle();
        std::memcpy(m_block->memory + offset, bytes.data(), bytes.size());
    }
    void fill(std::uint8_t value)
    {
        settle();
        std::memset(m_block->memory, value, Standin::kMemoryBytes);
    }
    // The reverse of le(): it goes from the highest byte down, so {0x21, 0x00} gives 0x00 and then
    // 0x0021 = 33. A size above 8 would push the upper bytes out.
    std::uint64_t peek(std::uint32_t offset, std::uint32_t size)
    {
        settle();
        std::uint64_t value = 0;
        for (std::uint32_t i = size; i > 0; --i)
            value = value << 8 | m_block->memory[offset + i - 1];
        return value;
    }

private:
    std::string m_name;
    HANDLE m_mapping = nullptr;
    ControlBlock* m_block = nullptr;
};

// The stand-in as a process of its own, in a job that ends it with this program. With a
// control block the test program sets its memory and script; without one it flies its
// aircraft.
class StandinProcess {
public:
    StandinProcess(const std::string& folder, Control* control, const std::vector<std::string>& classes,
                   const std::string& options = "")
        : m_control(control)
    {
        std::string command = "\"" + folder + "\\standin-simulator.exe\"";
        if (control != nullptr) {
            control->reset();
            command += " --control " + control->name();
        }
        for (const auto& name : classes)
            command += " --class " + name;
        command += options;
        m_job = ::CreateJobObjectA(nullptr, nullptr);
        if (m_job != nullptr) {
            JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
            // Windows ends the processes of the job when its last handle closes, which also
            // happens when this program crashes.
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
            ::SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        }
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        // CreateProcessA takes a writable, zero-terminated command line, so it gets a buffer of
        // its own.
        std::vector<char> line(command.begin(), command.end());
        line.push_back('\0');
        if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &m_process)) {
            check(false, "start " + command + ", error " + std::to_string(::GetLastError()));
            // m_process is still all zero here, so the destructor neither waits for nor closes a
            // process.
            return;
        }
        if (m_job != nullptr)
            ::AssignProcessToJobObject(m_job, m_process.hProcess);
        // The first start in a new Wine prefix can take a while.
        for (int i = 0; i < 3000 && !windowsOpen(classes); ++i) {
            // This wait is also the 10 ms pause of the loop, which gives the start about 30
            // seconds. A process that has already ended stops the loop at once.
            if (::WaitForSingleObject(m_process.hProcess, 10) == WAIT_OBJECT_0)
                break;
        }
        m_ready = check(windowsOpen(classes), "the stand-in opened its windows: " + command);
    }
    ~StandinProcess()
    {
        if (m_process.hProcess != nullptr) {
            if (m_control != nullptr) {
                // An exchange still being held is allowed to finish first, so it does not use up
                // the 5 seconds below.
                m_control->settle();
                Standin::Win32::storeFlag(m_control->block().quit, 1);
            }
            if (::WaitForSingleObject(m_process.hProcess, 5000) != WAIT_OBJECT_0) {
                check(false, "the stand-in ends when told to");
                ::TerminateProcess(m_process.hProcess, 1);
                ::WaitForSingleObject(m_process.hProcess, 5000);
            }
            ::CloseHandle(m_process.hThread);
            ::CloseHandle(m_process.hProcess);
        }
        if (m_job != nullptr)
            ::CloseHandle(m_job);
    }
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;
    bool ready() const { return m_ready; }

private:
    bool windowsOpen(const std::vector<std::string>& classes) const
    {
        if (m_control != nullptr)
            return Standin::Win32::loadFlag(m_control->block().ready) != 0;
        for (const auto& name : classes) {
            if (::FindWindowExA(nullptr, nullptr, name.c_str(), nullptr) == nullptr)
                return false;
        }
        return true;
    }

    Control* m_control;
    HANDLE m_job = nullptr;
    PROCESS_INFORMATION m_process{};
    bool m_ready = false;
};

// ---------------------------------------------------------------------------------------
// The cases.

template <typename Parameter>
Parameter argumentAs(double value)
{
    // The case tables hold the arguments as doubles; for an integer parameter the value is cut
    // towards zero, so 3281.0 becomes 3281.
    if constexpr (std::is_same_v<Parameter, double>)
        return value;
    else
        return static_cast<Parameter>(value);
}

// Calls the writer with the case's arguments, each taken as its parameter's type.
template <typename... Parameters>
int callWith(int(__stdcall* writer)(Parameters...) noexcept, const SimlinkCases::Arguments& arguments)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return invoke(writer, argumentAs<Parameters>(arguments[I])...);
    }
    (std::index_sequence_for<Parameters...>{});
}

// The writers differ in their parameter lists, so the name from the case has to be matched to a
// typed pointer one by one. A name without a branch counts as a failure, so a new writer in the
// table needs one here too.
int callWriter(const Library& l, const SimlinkCases::WriterCase& c)
{
    const std::string_view name = c.name;
    const auto& a = c.arguments;
    if (name == "upd_temps")
        return callWith(l.updTemps, a);
    if (name == "upd_visib")
        return callWith(l.updVisib, a);
    if (name == "upd_cloud1")
        return callWith(l.updCloud1, a);
    if (name == "upd_cloud2")
        return callWith(l.updCloud2, a);
    if (name == "upd_Tstorm")
        return callWith(l.updTstorm, a);
    if (name == "upd_wind0")
        return callWith(l.updWind0, a);
    if (name == "upd_wind1")
        return callWith(l.updWind1, a);
    if (name == "upd_wind2")
        return callWith(l.updWind2, a);
    if (name == "upd_wind3")
        return callWith(l.updWind3, a);
    if (name == "upd_APHead")
        return callWith(l.updAPHead, a);
    if (name == "upd_test")
        return callWith(l.updTest, a);
    if (name == "upd_APAlt")
        return callWith(l.updAPAlt, a);
    check(false, std::string("no writer ") + c.name);
    return -1;
}

// A reader taken by its name, as a pilot's program takes it.
double callReader(const Library& l, const SimlinkCases::ReaderCase& c)
{
    // The readers take nothing and return a double, so the type of get_TAS serves for each of
    // them.
    const auto reader = as<decltype(&get_TAS)>(::GetProcAddress(l.module, c.name));
    if (!check(reader != nullptr, std::string("export ") + c.name))
        return -1.0;
    return invoke(reader);
}

// Counts from 1 in the message: index 0 is "writer case 1". The number tells apart several cases
// of the same writer.
std::string writerCalled(std::size_t index)
{
    return "writer case " + std::to_string(index + 1) + " (" + SimlinkCases::kWriterCases[index].name + ")";
}

// The process id is written in upper-case hexadecimal without leading zeros, the one form
// parseChannelName() accepts: process 420 gives "FsasmLib:IPC:1A4:".
std::string ownProcessPrefix()
{
    char text[32];
    std::snprintf(text, sizeof text, "FsasmLib:IPC:%lX:", ::GetCurrentProcessId());
    return text;
}

// After an export has returned, its channel is gone: no atom holds the name and no
// mapping of that name is left.
void checkChannelReleased(const std::string& mappingName, const std::string& what)
{
    if (mappingName.empty())
        return;
    check(::GlobalFindAtomA(mappingName.c_str()) == 0, what + ": the atom " + mappingName + " is deleted");
    // Opening by name works only while some process still has the mapping open, so a null handle
    // shows that it is gone. If it does open, the handle has to be closed, or this check would
    // itself keep the name alive.
    HANDLE left = ::OpenFileMappingA(FILE_MAP_READ, FALSE, mappingName.c_str());
    check(left == nullptr, what + ": the mapping " + mappingName + " is closed");
    if (left != nullptr)
        ::CloseHandle(left);
}

void checkWithoutWindow(const Library& l, const char* when)
{
    group(when);
    for (const auto& c : SimlinkCases::kReaderCases)
        checkEqual(callReader(l, c), 1.0, std::string(c.name) + " without a simulator window");
    for (std::size_t n = 0; n < std::size(SimlinkCases::kWriterCases); ++n)
        checkInt(callWriter(l, SimlinkCases::kWriterCases[n]), 1, writerCalled(n) + " without a simulator window");
    const auto start = Clock::now();
    checkInt(l.sleepSecs(0), 0, "sleep_secs(0)");
    check(millisecondsSince(start) < 500, "sleep_secs(0) returns at once");
}

void checkReadersAndWriters(const Library& l, Control& control, bool fs6)
{
    const std::string window = fs6 ? "FS6MAIN" : "FS98MAIN";
    const std::uint32_t windowNumber = fs6 ? Standin::Win32::kFs6MainWindow : Standin::Win32::kFs98MainWindow;
    const std::string prefix = ownProcessPrefix();

    for (const auto& c : SimlinkCases::kReaderCases) {
        const std::string what = std::string(c.name) + " from " + window;
        const std::uint32_t offset = fs6 ? c.fs6Offset : c.fs98Offset;
        // With the rest of the memory at zero, a reader that uses the other window's offset does
        // not find the answer by chance.
        control.fill(0);
        control.poke(offset, le(c.answer, c.answerSize));
        control.clearLog();
        checkEqual(callReader(l, c), c.expected, what);
        // Without exactly one exchange, entry 0 may be left over from an earlier call, so the
        // checks on it are skipped.
        if (!checkInt(control.exchanges(), 1, what + ": exchanges"))
            continue;
        const auto& sent = control.exchange(0);
        checkInt(sent.window, windowNumber, what + ": window");
        const std::string name = sent.mappingName;
        // rfind with position 0 looks at the beginning only, so this asks whether the name starts
        // with the prefix.
        check(name.rfind(prefix, 0) == 0, what + ": mapping name " + name + " begins with " + prefix);
        if (checkInt(sent.recordCount, 1, what + ": records")) {
            checkInt(sent.records[0].kind, 1, what + ": a read record");
            check(sent.records[0].offset == offset,
                  what + ": offset " + hex(sent.records[0].offset) + ", expected " + hex(offset));
            checkInt(sent.records[0].size, c.answerSize, what + ": size");
        }
        checkChannelReleased(name, what);
    }

    for (std::size_t n = 0; n < std::size(SimlinkCases::kWriterCases); ++n) {
        const auto& c = SimlinkCases::kWriterCases[n];
        const auto writes = c.writes.all();
        const std::string what = writerCalled(n) + " to " + window;
        // Every byte the writer does not set stays 0xA5.
        control.fill(0xA5);
        control.clearLog();
        checkInt(callWriter(l, c), c.result, what + " result");
        for (std::size_t i = 0; i < writes.size(); ++i) {
            const auto& write = writes[i];
            const std::uint32_t offset = fs6 ? write.fs6Offset : write.fs98Offset;
            const std::uint64_t left = control.peek(offset, write.size);
            check(left == write.value, what + " write " + std::to_string(i + 1) + " at " + hex(offset) + ": left " +
                                           hex(left) + ", expected " + hex(write.value));
        }
        if (!checkInt(control.exchanges(), 1, what + ": exchanges"))
            continue;
        const auto& sent = control.exchange(0);
        checkInt(sent.window, windowNumber, what + ": window");
        if (checkInt(sent.recordCount, static_cast<long long>(writes.size()), what + ": records")) {
            // The records have to come in the order of the case's writes, not merely be present.
            for (std::size_t i = 0; i < writes.size(); ++i) {
                const std::uint32_t offset = fs6 ? writes[i].fs6Offset : writes[i].fs98Offset;
                check(sent.records[i].kind == 2 && sent.records[i].offset == offset &&
                          sent.records[i].size == writes[i].size,
                      what + " record " + std::to_string(i + 1) + " is the write of " + hex(offset) + " (got " +
                          hex(sent.records[i].offset) + ")");
            }
        }
        // Exactly the written bytes changed.
        std::size_t changed = 0;
        // Catches stray writes outside the expected places, which the checks of the single values
        // above cannot see.
        for (std::size_t at = 0; at < Standin::kMemoryBytes; ++at)
            changed += control.block().memory[at] != 0xA5 ? 1u : 0u;
        // Counts the written bytes whose value is 0xA5 itself, as they look unchanged. A two-byte
        // write of 0x00A5 writes 2 bytes but changes 1, so 2 - 1 = 1 is expected. The sum holds as
        // long as the writes of a case do not overlap.
        std::size_t zeroWrites = 0;
        for (const auto& write : writes) {
            for (std::uint32_t b = 0; b < write.size; ++b)
                zeroWrites += ((write.value >> (8 * b)) & 0xFF) == 0xA5 ? 1u : 0u;
        }
        std::size_t written = 0;
        for (const auto& write : writes)
            written += write.size;
        checkInt(static_cast<long long>(changed), static_cast<long long>(written - zeroWrites),
                 what + ": bytes changed in the memory");
        checkChannelReleased(sent.mappingName, what);
    }
}

std::uint32_t instanceOf(const char* mappingName)
{
    // A name that cannot be parsed gives 0xFFFFFFFF, so the comparison with an expected instance
    // fails instead of reading an empty optional.
    const auto parsed = Standin::parseChannelName(mappingName);
    return parsed ? parsed->instance : 0xFFFFFFFFu;
}

void checkChannelNames(const Library& l, Control& control)
{
    group("channel names: the process id and the rising instance number");
    // Readers and writers take turns so that one counter shared by both is shown. If the first
    // call uses instance B, the others have to use C, D and E.
    control.clearLog();
    l.getTAS();
    l.updVisib(1.0);
    l.getTAS();
    l.updAPAlt(100.0);
    if (!checkInt(control.exchanges(), 4, "four calls, four exchanges"))
        return;
    const auto first = Standin::parseChannelName(control.exchange(0).mappingName);
    if (!check(first.has_value(), std::string("mapping name ") + control.exchange(0).mappingName +
                                      " is FsasmLib:IPC:<process>:<instance> in upper-case hexadecimal"))
        return;
    check(first->processId == ::GetCurrentProcessId(), "the mapping name holds the id of the calling process");
    for (std::uint32_t i = 1; i < 4; ++i) {
        check(instanceOf(control.exchange(i).mappingName) == first->instance + i,
              std::string("call ") + std::to_string(i + 1) + " uses instance " + std::to_string(first->instance + i) +
                  ": " + control.exchange(i).mappingName);
    }
}

void checkFailures(const Library& l, Control& control)
{
    group("a reader tries again: three refusals, then the fourth answer");
    control.poke(0x02B8, le(0x00800000, 4));
    control.clearLog();
    control.script({{Behaviour::ReplyZero}, {Behaviour::ReplyZero}, {Behaviour::ReplyZero}});
    auto start = Clock::now();
    checkEqual(l.getTAS(), 0.5 * 131057.0, "get_TAS after three refusals");
    auto took = millisecondsSince(start);
    checkInt(control.exchanges(), 4, "exchanges");
    // The bounds leave 10 ms below the nominal 300 for the timer and ample room above for a slow
    // machine.
    check(took >= 290 && took < 3000, "three pauses of 100 ms: took " + std::to_string(took) + " ms");

    group("twelve failed exchanges give 9992.0");
    control.poke(0x0560, le(std::uint64_t{1} << 32, 8));
    control.clearLog();
    // Exactly twelve refusals are scripted, so the call after them is served only if the first one
    // has used up all twelve.
    control.scriptRepeated({Behaviour::ReplyZero}, 12);
    start = Clock::now();
    checkEqual(l.getCurrLat(), 9992.0, "get_curr_lat after twelve refusals");
    took = millisecondsSince(start);
    checkInt(control.exchanges(), 12, "exactly twelve exchanges");
    check(took >= 1090 && took < 5000, "eleven pauses of 100 ms: took " + std::to_string(took) + " ms");
    checkEqual(l.getCurrLat(), 8.998425275576774e-6, "the thirteenth exchange is served");

    group("a writer returns 0 when refused or unanswered");
    control.fill(0);
    control.clearLog();
    // One step for each of the three calls below, in their order. It works because a writer makes
    // a single attempt; a second attempt would take the next call's step.
    control.script({{Behaviour::ReplyZero}, {Behaviour::ReplyZero}, {Behaviour::NoReply, 2600}});
    checkInt(l.updVisib(10.0), 0, "upd_visib refused");
    checkInt(static_cast<long long>(control.peek(0x0F8C, 2)), 0, "a refused request changes nothing");
    // 65536000 is 1000 * 65536: this writer gives back its computed value, so its result does not
    // show the refusal.
    checkInt(l.updAPAlt(3281.0), 65536000, "upd_APAlt refused still returns its value");
    start = Clock::now();
    checkInt(l.updWind0(0, 0, 0, 0, 0), 0, "upd_wind0 unanswered");
    took = millisecondsSince(start);
    check(took >= 1900 && took < 2500, "the exchange times out after 2000 ms: took " + std::to_string(took) + " ms");

    group("time-out: a reply slower than 2000 ms fails the exchange, the next attempt is taken");
    control.settle();
    control.poke(0x0F72, le(33, 2));
    control.clearLog();
    control.script({{Behaviour::Slow, 2600}});
    start = Clock::now();
    checkEqual(l.getWind0Spd(), 33.0, "get_wind0Spd after one slow reply");
    took = millisecondsSince(start);
    check(took >= 1900 && took < 4500,
          "one time-out, a pause, a served exchange: took " + std::to_string(took) + " ms");
    checkInt(control.exchanges(), 2, "exchanges");

    group("a reply within the time-out is taken");
    control.poke(0x0F68, le(44, 2));
    control.clearLog();
    control.script({{Behaviour::Slow, 500}});
    start = Clock::now();
    checkEqual(l.getWind1Spd(), 44.0, "get_wind1Spd after a reply of 500 ms");
    took = millisecondsSince(start);
    // Staying below 1900 ms rules out that the first attempt timed out and a second one brought
    // the value.
    check(took >= 450 && took < 1900, "one exchange: took " + std::to_string(took) + " ms");
    checkInt(control.exchanges(), 1, "exchanges");

    group("a header changed by the server fails the exchange");
    control.poke(0x0F5C, le(55, 2));
    control.clearLog();
    control.script({{Behaviour::TamperHeader}});
    checkEqual(l.getWind2Spd(), 55.0, "get_wind2Spd after one changed header");
    checkInt(control.exchanges(), 2, "exchanges");

    group("an existing mapping of the channel's name is never shared");
    control.clearLog();
    // This call serves to learn the current instance number; the next call will use the one after
    // it, and that name is occupied below.
    l.getAlt();
    if (checkInt(control.exchanges(), 1, "one exchange")) {
        const std::uint32_t next = instanceOf(control.exchange(0).mappingName) + 1;
        char name[64];
        std::snprintf(name, sizeof name, "FsasmLib:IPC:%lX:%X", ::GetCurrentProcessId(), next);
        HANDLE squatter = ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name);
        if (check(squatter != nullptr, std::string("a mapping named ") + name + " made beforehand")) {
            auto* bytes = static_cast<std::uint8_t*>(::MapViewOfFile(squatter, FILE_MAP_WRITE, 0, 0, 0));
            if (bytes != nullptr)
                std::memset(bytes, 0x5A, 64);
            control.clearLog();
            start = Clock::now();
            // Only one name is occupied, so the failure of all twelve attempts also shows that a
            // call keeps its instance number while it tries again.
            checkEqual(l.getAlt(), 9992.0, "get_alt whose channel cannot be opened");
            took = millisecondsSince(start);
            checkInt(control.exchanges(), 0, "nothing is sent");
            check(took >= 1090 && took < 5000, "twelve attempts, eleven pauses: took " + std::to_string(took) + " ms");
            // The first and last of the 64 bytes stand for the whole mapping. Without a view there
            // is nothing to compare and the check passes.
            check(bytes == nullptr || (bytes[0] == 0x5A && bytes[63] == 0x5A), "the existing mapping is left alone");
            checkInt(l.updVisib(1.0), 0, "a writer after it opens the next channel");
            if (bytes != nullptr)
                ::UnmapViewOfFile(bytes);
            ::CloseHandle(squatter);
        }
        check(::GlobalFindAtomA(name) == 0, "the failed channel's atom is deleted");
    }

    group("a stale error code of the calling thread does not fail the channel");
    control.poke(0x02B8, le(0x00800000, 4));
    control.clearLog();
    ::SetLastError(ERROR_ALREADY_EXISTS);
    // CreateFileMapping reports an existing name through the thread's last error, 183, while still
    // returning a handle. A library that does not clear the code before the call would take the
    // leftover for a clash.
    checkEqual(l.getTAS(), 0.5 * 131057.0, "get_TAS called with the error code 183 left over");
    checkInt(control.exchanges(), 1, "exchanges");

    group("readers read back what the writers set");
    // Nothing fills the memory between these calls, so the readers below see just what the two
    // writers left: the fifth argument of upd_Tstorm, 10, comes back from get_data.
    l.updWind1(3281, 6562.0, 20, 90.0, 2.0, 1);
    l.updTstorm(0, 35000, 0, 0, 10, 1, 0);
    checkEqual(l.getWind1Spd(), 20.0, "get_wind1Spd");
    checkEqual(l.getWind1Dir(), 90.0, "get_wind1Dir");
    checkEqual(l.getWind1Floor(), 3281.0, "get_wind1Floor");
    checkEqual(l.getData(), 10.0, "get_data");
}

void checkSleep(const Library& l)
{
    group("sleep_secs");
    auto start = Clock::now();
    checkInt(l.sleepSecs(1), 0, "sleep_secs(1)");
    auto took = millisecondsSince(start);
    // The lower bound allows 10 ms for the timer; the upper one would expose a sleep of two
    // seconds.
    check(took >= 990 && took < 1600, "sleep_secs(1) sleeps a second: took " + std::to_string(took) + " ms");
    start = Clock::now();
    checkInt(l.sleepSecs(-5), 0, "sleep_secs(-5)");
    check(millisecondsSince(start) < 500, "a negative time does not sleep");
}

// A message other than "FsasmLib:IPC" is not handled: it gets 0 and carries nothing out.
void checkOnlyTheRequestMessage(Control& control)
{
    group("the stand-in answers only its request message");
    HWND window = ::FindWindowExA(nullptr, nullptr, "FS98MAIN", nullptr);
    if (!check(window != nullptr, "the FS98MAIN window"))
        return;
    const UINT other = ::RegisterWindowMessageA("TormelOther:IPC");
    const ATOM atom = ::GlobalAddAtomA("TormelOther:Block");
    control.clearLog();
    // Starts at a value other than 0, so the check below shows that a reply of 0 has really been
    // stored.
    DWORD_PTR reply = 99;
    const LRESULT sent = ::SendMessageTimeoutA(window, other, atom, 0, SMTO_BLOCK, 2000, &reply);
    // A return of 0 from SendMessageTimeoutA means failure or time-out, so sent tells an answered
    // message from an unanswered one.
    check(sent != 0 && reply == 0, "another registered message gets 0");
    checkInt(control.exchanges(), 0, "nothing is carried out");
    ::GlobalDeleteAtom(atom);
}

// Without a control block the stand-in flies its aircraft, and closing its window ends it.
void checkFlyingStandin(const Library& l, const std::string& folder)
{
    group("the stand-in on its own flies its aircraft");
    // Sydney towards Melbourne at 480 knots and 35000 feet: south and west of zero.
    StandinProcess standin(folder, nullptr, {"FS98MAIN"},
                           " --from -33.9 151.2 --to -37.8 144.9 --knots 480 --feet 35000");
    if (!standin.ready())
        return;
    const double latitude = l.getCurrLat();
    const double longitude = l.getCurrLon();
    // The aircraft is already moving when it is read. The limit of -34.2 is 0.3 degrees or 18
    // nautical miles further south, more than two minutes of flight at 480 knots.
    check(latitude <= -33.9 + 1e-4 && latitude > -34.2, "get_curr_lat near the start, south: " + number(latitude));
    check(longitude <= 151.2 + 1e-6 && longitude > 150.8, "get_curr_lon near the start: " + number(longitude));
    check(std::fabs(l.getAlt() - 35000.0) < 0.01, "get_alt 35000 feet");
    check(std::fabs(l.getTAS() - 480.0) < 0.01, "get_TAS 480 knots");
    const double heading = l.getCurrHdg();
    check(heading > 180.0 && heading < 270.0, "get_curr_hdg towards the south-west: " + number(heading));
    ::Sleep(600);
    // At 480 knots the 600 ms above cover about 0.08 nautical miles, enough to show in the
    // latitude.
    check(l.getCurrLat() < latitude, "the aircraft moves on south");
    // There is no control block to set quit in, so closing the window is what ends the process.
    // The message is only posted; the destructor of standin then waits for the end.
    HWND window = ::FindWindowExA(nullptr, nullptr, "FS98MAIN", nullptr);
    ::PostMessageA(window, WM_CLOSE, 0, 0);
}

// Every reader and writer again, called on stacks aligned to 4 bytes only.
void checkFromOtherCallers(const Library& l, Control& control, bool fs6)
{
    // These are the offsets from a 16-byte boundary, besides 0, that a stack aligned to 4 bytes
    // can have. Shift 0 is covered by the plain run before.
    for (unsigned shift : {4u, 8u, 12u}) {
        const std::string name = "called on a stack 16n+" + std::to_string(shift) +
                                 " as programs of other compilers do";
        group(name.c_str());
        g_stackShift = shift;
        g_stackErrors = 0;
        checkReadersAndWriters(l, control, fs6);
        checkInt(invoke(l.sleepSecs, 0), 0, "sleep_secs(0)");
        checkInt(g_stackErrors, 0, "calls whose callee removed other than its arguments' bytes");
        // Later calls through invoke() would otherwise keep going through the thunk.
        g_stackShift = 0;
    }
}

std::string programFolder(int argc, char** argv)
{
    char path[MAX_PATH] = {};
    if (argc > 1) {
        // The function returns 0 on failure and the needed size if the buffer is too small; in
        // both cases the argument is used as it was given.
        const DWORD length = ::GetFullPathNameA(argv[1], MAX_PATH, path, nullptr);
        return length > 0 && length < MAX_PATH ? std::string(path, length) : std::string(argv[1]);
    }
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string own(path, length);
    // For C:\build\tests\orvalink-wintest.exe the two cuts leave C:\build\tests and then C:\build,
    // which gives C:\build\program.
    own = own.substr(0, own.find_last_of('\\')); // the test program's folder
    own = own.substr(0, own.find_last_of('\\')); // the build folder
    return own + "\\program";
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = programFolder(argc, argv);
    const std::string dll = folder + "\\ORVALINK.dll";
    std::printf("ORVALINK.dll under test: %s\n", dll.c_str());

    group("the library and its 31 exports");
    Library library;
    if (bind(library, dll)) {
        checkWithoutWindow(library, "no simulator window: readers give 1.0, writers 1");
        checkSleep(library);

        Control control;
        if (check(control.ok(), "the stand-in's control block " + control.name())) {
            {
                group("FS98MAIN: every reader and writer");
                StandinProcess standin(folder, &control, {"FS98MAIN"});
                if (standin.ready()) {
                    checkReadersAndWriters(library, control, false);
                    checkChannelNames(library, control);
                    checkFailures(library, control);
                    checkOnlyTheRequestMessage(control);
                    checkFromOtherCallers(library, control, false);
                }
            }
            {
                group("FS6MAIN: every reader and writer with the other table");
                StandinProcess standin(folder, &control, {"FS6MAIN"});
                if (standin.ready()) {
                    checkReadersAndWriters(library, control, true);
                    checkFromOtherCallers(library, control, true);
                }
            }
            {
                group("both windows: FS6MAIN is preferred");
                // FS98MAIN is named first, so the choice of FS6MAIN cannot come from the order on
                // the command line.
                StandinProcess standin(folder, &control, {"FS98MAIN", "FS6MAIN"});
                if (standin.ready()) {
                    control.clearLog();
                    library.getCurrLat();
                    if (checkInt(control.exchanges(), 1, "one exchange")) {
                        checkInt(control.exchange(0).window, Standin::Win32::kFs6MainWindow, "sent to FS6MAIN");
                        // The offset shows that the table goes with the chosen window: with
                        // FS98MAIN the latitude is read at 0x0560.
                        check(control.exchange(0).records[0].offset == 0x05A8, "get_curr_lat reads 0x05A8");
                    }
                }
            }
            checkFlyingStandin(library, folder);
            // The library stays loaded throughout, so this also shows that it looks for the window
            // again after having used one.
            checkWithoutWindow(library, "after the simulator has gone: readers give 1.0 again");
        }
        ::FreeLibrary(library.module);
    }
    std::printf("%d passed, %d failed\n", g_passed, g_failed);
    // A run in which no check passed counts as failed too, even if none has failed.
    return g_failed == 0 && g_passed > 0 ? 0 : 1;
}
