#pragma once
// The demo simulator folder that the run command starts the program on: a small
// simulator folder (pilots with a flight plan, weather, modules, scenery, a placeholder
// fs2000.exe) made from the fixture builders, and a settings file of the program that
// points at it.
#include <filesystem>
#include <string>
#include <vector>

namespace Demo {

struct DemoFolderResult {
    std::filesystem::path simulatorFolder;
    bool settingsWritten = false;      // false: the user's own settings file was kept
    std::vector<std::string> failures; // files that could not be written
};

// Writes `programFolder`/demo/FS2000 and, when the program folder has no settings file
// yet, "tormel2k.cfg" with the simulator folder and the weather-file path in it, and, when
// it has none, a stand-in "fsuipc.dll" for setuptor to install. A flight file already there
// is kept, since the program patches it.
DemoFolderResult makeDemoFolder(const std::filesystem::path& programFolder);

} // namespace Demo
