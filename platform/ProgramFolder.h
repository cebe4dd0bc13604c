#pragma once
// The program's own folder, where the settings file, the help text, the airport name
// database, the picture and the report work files lie: the folder of the executable,
// never the caller's working folder.
#include <filesystem>
#include <string_view>

namespace Platform {

class ProgramFolder {
public:
    explicit ProgramFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // The folder of the running executable (falls back to the working folder when the
    // platform cannot tell).
    static ProgramFolder ofExecutable();

    const std::filesystem::path& path() const { return m_folder; }
    // A file of the program folder by its bare name ("tormel2k.cfg").
    std::filesystem::path file(std::string_view bareName) const;

private:
    std::filesystem::path m_folder;
};

} // namespace Platform
