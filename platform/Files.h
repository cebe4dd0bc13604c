#pragma once
// Whole-file reads and writes. A file the system rewrites goes to a temporary file beside
// it first and is renamed into place, so a failed write never leaves half a file.
#include "Binary.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The file's bytes, or nothing when it cannot be opened or read.
[[nodiscard]] std::optional<Bytes> readFileBytes(const std::filesystem::path& path);
[[nodiscard]] std::optional<std::string> readFileText(const std::filesystem::path& path);

// The file's lines by the line-end rule of splitLines, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path);

// Replaces the file whole. False when the temporary file cannot be written or renamed;
// the old file is then left as it was.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view contents);
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, const Bytes& contents);
[[nodiscard]] bool replaceTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Deletes what the path names, when it can: a file, a link (not what it leads to) or an
// empty folder. Nothing there is no error. False when something stays at the path.
[[nodiscard]] bool removeFileIfExists(const std::filesystem::path& path);

// Deletes a regular file or a link (not what it leads to) at the path; nothing there is no
// error. A folder, or anything else that is neither a file nor a link, is never deleted:
// false, as when the file cannot be removed. The one rule for deleting the weather file.
[[nodiscard]] bool removeFileOrLink(const std::filesystem::path& path);

bool isRegularFile(const std::filesystem::path& path);

} // namespace Platform
