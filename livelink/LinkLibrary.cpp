/*
 * Carries each call of the link interface over to a function exported by a shared library that is
 * opened at run time. A wrapper asks function() for the address under its own slot of the Function
 * enum, casts it to the pointer type declared here for that signature, and passes its arguments on
 * unchanged. Behind it, bound() returns the stored address, or opens the library if it is not open
 * yet and looks the name up. The handle and the address table are shared by all wrappers, and the
 * addresses stay valid until the destructor closes the library.
 */
#include "livelink/LinkLibrary.h"

#include "platform/ProgramFolder.h"
#include "platform/Text.h"
#include "simlink/Orvalink.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace LiveLink {
namespace {

using ReaderFn = double(ORVALINK_CALL*)();
using SleepFn = int(ORVALINK_CALL*)(int);
using TempsFn = int(ORVALINK_CALL*)(int, int, int, int, int, int, int, int, double);
using CloudFn = int(ORVALINK_CALL*)(int, int, double, int, int, int, double);
using VisibFn = int(ORVALINK_CALL*)(double);
using Wind0Fn = int(ORVALINK_CALL*)(int, int, double, double, int);
using WindFn = int(ORVALINK_CALL*)(int, double, int, double, double, int);

// Messages are Windows text: the path's name in the Windows code page, on both systems.
std::string libraryText(const std::filesystem::path& file)
{
    // u8string() gives UTF-8 whatever the path's native encoding is. Its characters are char8_t, a
    // type of their own, so they are copied one by one into a plain string for the conversion.
    const std::u8string name = file.u8string();
    return "the link library ORVALINK (" + Platform::utf8ToAnsi(std::string(name.begin(), name.end())) + ")";
}

// Gives null on failure, with the reason in error; on success error is left untouched.
void* openLibrary(const std::filesystem::path& file, std::string& error)
{
#if defined(_WIN32)
    // The full path, and its own folder for what it needs: never the search order.
    HMODULE module = ::LoadLibraryExW(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (module == nullptr)
        error = "error " + std::to_string(::GetLastError());
    return reinterpret_cast<void*>(module);
#else
    // RTLD_NOW resolves the library's undefined symbols at once, so a missing dependency fails
    // here with a reason and not in the middle of a later call. RTLD_LOCAL keeps its names out of
    // the lookups of libraries loaded afterwards.
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // dlerror() hands out its message once and may give null, which a std::string cannot be
        // built from.
        const char* reason = ::dlerror();
        error = reason ? Platform::utf8ToAnsi(reason) : "unknown error";
    }
    return library;
#endif
}

// Null when the library has no export of that name; bound() turns that into the exception.
void* findFunction(void* library, const char* name)
{
#if defined(_WIN32)
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name));
#else
    return ::dlsym(library, name);
#endif
}

void closeLibrary(void* library)
{
#if defined(_WIN32)
    ::FreeLibrary(static_cast<HMODULE>(library));
#else
    ::dlclose(library);
#endif
}

} // namespace

LinkLibrary::LinkLibrary(std::filesystem::path libraryFile) : m_file(std::move(libraryFile))
{
    // A relative path is tied to the working directory of this moment, so a later change of
    // directory does not change which file the first call loads.
    std::error_code ignored;
    if (m_file.is_relative())
        m_file = std::filesystem::absolute(m_file, ignored);
}

LinkLibrary::~LinkLibrary()
{
    if (m_library != nullptr)
        closeLibrary(m_library);
}

std::filesystem::path LinkLibrary::fileIn(const Platform::ProgramFolder& folder)
{
    return folder.file(ORVALINK_FILE_NAME);
}

// The slot and the name must belong together, since the first address stored in a slot answers all
// later calls for it. For example, the first get_TAS() opens the library and fills slot Tas, a
// second one returns at the first test, and a first upd_visib() finds the library open and does
// just the lookup.
void* LinkLibrary::bound(Function which, const char* name)
{
    if (m_functions[which] != nullptr)
        return m_functions[which];
    if (m_library == nullptr) {
        std::string error;
        m_library = openLibrary(m_file, error);
        if (m_library == nullptr)
            throw LinkUnavailable("Cannot load " + libraryText(m_file) + ": " + error);
    }
    void* address = findFunction(m_library, name);
    // The library stays open when one name is missing, so its other functions remain usable; the
    // slot stays null and the lookup is repeated at the next call.
    if (address == nullptr)
        throw LinkUnavailable("The function " + std::string(name) + " is missing from " + libraryText(m_file) + ".");
    m_functions[which] = address;
    return address;
}

double LinkLibrary::get_curr_lat()
{
    // The address arrives as void*, so the compiler cannot check it: ReaderFn has to match the
    // export's real signature and calling convention.
    return function<ReaderFn>(CurrLat, "get_curr_lat")();
}
double LinkLibrary::get_curr_lon()
{
    return function<ReaderFn>(CurrLon, "get_curr_lon")();
}
double LinkLibrary::get_TAS()
{
    return function<ReaderFn>(Tas, "get_TAS")();
}
int LinkLibrary::sleep_secs(int seconds)
{
    return function<SleepFn>(SleepSecs, "sleep_secs")(seconds);
}

int LinkLibrary::upd_temps(int surfaceAltitude, int surfaceTemperature, int altitude1, int temperature1, int altitude2,
                           int temperature2, int altitude3, int temperature3, double pressure)
{
    return function<TempsFn>(Temps, "upd_temps")(surfaceAltitude, surfaceTemperature, altitude1, temperature1,
                                                 altitude2, temperature2, altitude3, temperature3, pressure);
}

// The two cloud layers and the storm share CloudFn, so slot and name alone tell them apart; both
// must change together in a new wrapper.
int LinkLibrary::upd_cloud1(int base, int top, double coverage, int extra, int kind, int flag, double level)
{
    return function<CloudFn>(Cloud1, "upd_cloud1")(base, top, coverage, extra, kind, flag, level);
}

int LinkLibrary::upd_cloud2(int base, int top, double coverage, int extra, int kind, int flag, double level)
{
    return function<CloudFn>(Cloud2, "upd_cloud2")(base, top, coverage, extra, kind, flag, level);
}

int LinkLibrary::upd_Tstorm(int base, int top, double coverage, int extra, int kind, int flag, double level)
{
    return function<CloudFn>(Tstorm, "upd_Tstorm")(base, top, coverage, extra, kind, flag, level);
}

int LinkLibrary::upd_visib(double visibility)
{
    return function<VisibFn>(Visib, "upd_visib")(visibility);
}

// This lowest form has no bottom and takes its top as an int, while the three others take a double
// there. The two pointer types must stay separate, because ints and doubles are passed
// differently.
int LinkLibrary::upd_wind0(int top, int speed, double direction, double turbulence, int gusts)
{
    return function<Wind0Fn>(Wind0, "upd_wind0")(top, speed, direction, turbulence, gusts);
}

int LinkLibrary::upd_wind1(int bottom, double top, int speed, double direction, double turbulence, int gusts)
{
    return function<WindFn>(Wind1, "upd_wind1")(bottom, top, speed, direction, turbulence, gusts);
}

int LinkLibrary::upd_wind2(int bottom, double top, int speed, double direction, double turbulence, int gusts)
{
    return function<WindFn>(Wind2, "upd_wind2")(bottom, top, speed, direction, turbulence, gusts);
}

int LinkLibrary::upd_wind3(int bottom, double top, int speed, double direction, double turbulence, int gusts)
{
    return function<WindFn>(Wind3, "upd_wind3")(bottom, top, speed, direction, turbulence, gusts);
}

} // namespace LiveLink
