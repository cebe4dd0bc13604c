/*
 * Asks the system where the running executable lies and joins bare file names to that folder.
 */
#include "ProgramFolder.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace Platform {

namespace fs = std::filesystem;

ProgramFolder ProgramFolder::ofExecutable()
{
    std::error_code ec;
#ifdef _WIN32
    wchar_t buffer[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    // A count equal to the buffer size means the path was cut short, so it is not used.
    if (n > 0 && n < std::size(buffer))
        return ProgramFolder(fs::path(std::wstring(buffer, n)).parent_path());
#else
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty())
        return ProgramFolder(exe.parent_path());
#endif
    // On failure this is an empty path, and file() then gives bare relative names.
    return ProgramFolder(fs::current_path(ec));
}

fs::path ProgramFolder::file(std::string_view bareName) const
{
    return m_folder / fs::path(std::string(bareName));
}

} // namespace Platform
