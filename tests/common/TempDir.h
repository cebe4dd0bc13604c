#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.
#include "platform/Binary.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // `relative` is UTF-8 text, on Windows too.
    std::filesystem::path operator/(std::string_view relative) const;

    // Writes a file below the folder (creating its folders) and gives its path.
    std::filesystem::path write(std::string_view relative, std::string_view contents) const;
    std::filesystem::path write(std::string_view relative, const Platform::Bytes& contents) const;
    std::filesystem::path makeFolder(std::string_view relative) const;

private:
    std::filesystem::path m_path;
};

// The file's contents, or "<missing>" when it cannot be read.
std::string fileText(const std::filesystem::path& path);

// Lines joined with CR LF after each, as the system's text files are.
std::string crlf(const std::vector<std::string>& lines);

} // namespace TestSupport
