#pragma once
// Windows path text, as the settings hold it ("C:\FS2000\pilots\tormel.flt"), mapped to a
// real path. Backslashes (and slashes) separate folders; a drive letter maps to a root
// folder (on Windows, a letter not configured is that drive); a text that begins with a
// separator starts at the root of the current drive (on Windows, one that begins with two
// is a network path, whose share is its root); ".." never climbs above a root. On
// Linux every existing component is matched without regard to case, because a simulator
// folder copied from Windows keeps its own capitalisation ("Pilots", "WEATHER"); Windows
// matches names so itself. A component that does not exist keeps its given name, so a new
// file is created under that name.
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

namespace Platform {

class WinPath {
public:
    struct Config {
        std::map<char, std::filesystem::path> drives; // upper-case letter -> root folder
        // Root of a letter not in `drives`; none: "/" on Linux, the drive itself on Windows.
        std::optional<std::filesystem::path> unmappedDriveRoot;
        // The drive of a text that begins with a separator; 0: the drive of the working
        // folder on Windows, "C" on Linux.
        char currentDrive = 0;
    };

    WinPath(); // every drive letter maps to "/" on Linux, to itself on Windows
    explicit WinPath(Config config);

    // `windowsText` is in the Windows code page. A relative text is taken from the
    // current working folder.
    std::filesystem::path resolve(std::string_view windowsText) const;

private:
    std::filesystem::path driveRoot(char letter) const;

    Config m_config;
};

} // namespace Platform
