#pragma once
// Files that a run keeps open from one record to the next: the weather file, appended to
// record after record, and a small file rewritten in place (the scratch record).
//
// The appended file notices when the file it holds was deleted or replaced and then opens
// the file at its path again, so that it never writes into a file that is gone. Asking the
// system costs about as much as the write: it asks only when something in the program
// changed a file by its path (pathChangeCount) or its last look is a moment old.
#include "Binary.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace Platform {

// What tells one state of a file from another: its length, its times of change and which
// file it is.
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t changed = 0;   // nanoseconds of the last change
    // Nanoseconds of the last change of the file or its name: unlike the time of change,
    // no copy or unpacking sets it back, so a file rewritten with the same length and its
    // old time of change is still told apart. 0 where the platform has none.
    std::int64_t statusChanged = 0;
    std::uint64_t identity = 0; // device and file number; 0 where the platform has none

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Nothing when the path is no regular file.
[[nodiscard]] std::optional<FileStamp> fileStamp(const std::filesystem::path& path);

class AppendingFile {
public:
    AppendingFile() = default;
    explicit AppendingFile(std::filesystem::path path) : m_path(std::move(path)) {}
    ~AppendingFile();
    AppendingFile(const AppendingFile&) = delete;
    AppendingFile& operator=(const AppendingFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Opens the file (creating it when missing), or keeps it open when it is still the
    // file at the path, and gives its length; nothing when it cannot be opened.
    [[nodiscard]] std::optional<std::uintmax_t> open();
    // Writes the bytes after the last byte of the file. False when they could not all be
    // written.
    [[nodiscard]] bool append(std::span<const std::uint8_t> bytes);
    void close();

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    std::uintmax_t m_size = 0;       // length of the file as last seen, with the appends since
    std::uint64_t m_changesSeen = 0; // pathChangeCount() at the last look
    std::int64_t m_lookedAt = 0;     // steady clock, nanoseconds, of the last look
};

// The rewritten file is written in place and, like the appended one, opened again when
// the file it holds lost its name.
class RewrittenFile {
public:
    RewrittenFile() = default;
    explicit RewrittenFile(std::filesystem::path path) : m_path(std::move(path)) {}
    ~RewrittenFile();
    RewrittenFile(const RewrittenFile&) = delete;
    RewrittenFile& operator=(const RewrittenFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Makes the file hold exactly these bytes, written over the old ones in place, without
    // a temporary file (the file is scratch: a failed write may leave it damaged, and is
    // reported). False when the file cannot be opened or written.
    [[nodiscard]] bool replace(std::span<const std::uint8_t> bytes);
    void close();

private:
    bool openIfGone();

    std::filesystem::path m_path;
    int m_fd = -1;
    std::optional<std::uintmax_t> m_size;  // length after the last write, when known
    std::uint64_t m_changesSeen = 0;
    std::int64_t m_lookedAt = 0;
};

} // namespace Platform
