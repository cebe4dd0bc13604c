#pragma once
// Whole-file reads and writes. A file the system rewrites goes to a temporary file beside
// it first and is renamed into place, so a failed write never leaves half a file.
#include "Binary.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<Bytes> readFileBytes(const std::filesystem::path& path);
std::optional<std::string> readFileText(const std::filesystem::path& path);

// The file's lines by the CR rule of splitLines, or nothing when it cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path);

// Replaces the file whole. False when the temporary file cannot be written or renamed;
// the old file is then left as it was.
bool replaceFile(const std::filesystem::path& path, std::string_view contents);
bool replaceFile(const std::filesystem::path& path, const Bytes& contents);
bool replaceTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Appends bytes at the end of the file, creating it when missing. False on failure.
bool appendFileBytes(const std::filesystem::path& path, const Bytes& contents);

// Deletes the file; a file that does not exist is no error. False only when an existing
// file could not be removed.
bool removeFileIfExists(const std::filesystem::path& path);

bool isRegularFile(const std::filesystem::path& path);

} // namespace Platform
