#pragma once
// The files of an installation: what setuptor finds in the folder it was started from,
// what it looks for in the simulator's folder, and what it writes.
#include <string_view>

namespace Setup::Layout {

inline constexpr std::string_view kEnglishHelp = "hie.lfe";
inline constexpr std::string_view kGermanHelp = "hig.lfe";
inline constexpr std::string_view kInstalledHelp = "hi.lfe";
inline constexpr std::string_view kModule = "fsuipc.dll";           // the simulator's IPC server module
inline constexpr std::string_view kSimulatorProgram = "fs2000.exe"; // marks the simulator's main folder
inline constexpr std::string_view kModulesFolder = "modules";
inline constexpr std::string_view kWeatherFileTail = "\\pilots\\tormel.wx";

} // namespace Setup::Layout
