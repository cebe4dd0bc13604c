#include "OpenFiles.h"

#include "Files.h"

#include <cerrno>
#include <chrono>
#include <fstream>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace Platform {

namespace fs = std::filesystem;

#ifndef _WIN32

namespace {

FileStamp stampOf(const struct stat& st)
{
    FileStamp stamp;
    stamp.size = static_cast<std::uintmax_t>(st.st_size);
    stamp.changed = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    stamp.statusChanged = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    stamp.identity = (static_cast<std::uint64_t>(st.st_dev) << 40) ^ static_cast<std::uint64_t>(st.st_ino);
    return stamp;
}

// The number of names and the length of an open file. Where the system can, only these two
// are asked for: asking for a file's times makes each following write store new times in
// full precision, which costs more than the write itself on some file systems.
struct Names {
    std::uint64_t links = 0;
    std::uintmax_t size = 0;
    bool regular = false;
    std::uint64_t device = 0;
    std::uint64_t number = 0;

    bool sameFile(const Names& other) const { return device == other.device && number == other.number; }
};

#ifdef STATX_NLINK
std::optional<Names> statxNames(int dirFd, const char* path, int flags)
{
    struct statx sx {};
    if (::statx(dirFd, path, flags, STATX_NLINK | STATX_SIZE | STATX_TYPE | STATX_INO, &sx) != 0)
        return std::nullopt;
    return Names{sx.stx_nlink, static_cast<std::uintmax_t>(sx.stx_size), S_ISREG(sx.stx_mode),
                 (static_cast<std::uint64_t>(sx.stx_dev_major) << 32) | sx.stx_dev_minor, sx.stx_ino};
}
#else
Names namesFromStat(const struct stat& st)
{
    return Names{static_cast<std::uint64_t>(st.st_nlink), static_cast<std::uintmax_t>(st.st_size), S_ISREG(st.st_mode),
                 static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}
#endif

std::optional<Names> namesOf(int fd)
{
#ifdef STATX_NLINK
    return statxNames(fd, "", AT_EMPTY_PATH);
#else
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return namesFromStat(st);
#endif
}

enum class Links { Follow, Own };

// The file an open file was opened as is still the one its path names (the path followed
// through links where the file was opened so). A file deleted, replaced, renamed away, or
// reached by a link that is gone is not: deleting one name of a file with several, or the
// link to it, leaves the file itself alive under another name.
std::optional<Names> stillAtPath(int fd, const fs::path& path, Links links)
{
    const auto held = namesOf(fd);
    if (!held || held->links == 0)
        return std::nullopt;
#ifdef STATX_NLINK
    const auto named = statxNames(AT_FDCWD, path.c_str(), links == Links::Own ? AT_SYMLINK_NOFOLLOW : 0);
#else
    std::optional<Names> named;
    struct stat st {};
    if ((links == Links::Own ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st)) == 0)
        named = namesFromStat(st);
#endif
    if (!named || !named->sameFile(*held))
        return std::nullopt;
    return held;
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size, std::optional<off_t> at)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = at ? ::pwrite(fd, data + done, size - done, *at + static_cast<off_t>(done))
                             : ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// How long a look at an open file is trusted while nothing in the program changed a
// file: a run writes a record every few microseconds, a person takes far longer.
constexpr std::int64_t kTrustedLook = 20'000'000;

std::int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

std::optional<FileStamp> fileStamp(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return stampOf(st);
}

AppendingFile::~AppendingFile()
{
    close();
}

std::optional<std::uintmax_t> AppendingFile::open()
{
    const std::int64_t now = steadyNanoseconds();
    if (m_fd >= 0 && m_changesSeen == pathChangeCount() && now - m_lookedAt < kTrustedLook)
        return m_size;
    std::optional<Names> names;
    if (m_fd >= 0) {
        names = stillAtPath(m_fd, m_path, Links::Follow);
        if (!names)
            closeFd(m_fd);
    }
    if (m_fd < 0) {
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        if (m_fd < 0)
            return std::nullopt;
        names = namesOf(m_fd);
        if (!names || !names->regular) {
            closeFd(m_fd);
            return std::nullopt;
        }
    }
    m_size = names->size;
    m_changesSeen = pathChangeCount();
    m_lookedAt = now;
    return m_size;
}

bool AppendingFile::append(std::span<const std::uint8_t> bytes)
{
    if (!open())
        return false;
    if (!writeAll(m_fd, bytes.data(), bytes.size(), std::nullopt)) {
        closeFd(m_fd);
        return false;
    }
    m_size += bytes.size();
    return true;
}

void AppendingFile::close()
{
    closeFd(m_fd);
}

RewrittenFile::~RewrittenFile()
{
    close();
}

bool RewrittenFile::openIfGone()
{
    const std::int64_t now = steadyNanoseconds();
    if (m_fd >= 0 && m_changesSeen == pathChangeCount() && now - m_lookedAt < kTrustedLook)
        return true;
    if (m_fd >= 0) {
        if (const auto names = stillAtPath(m_fd, m_path, Links::Own)) {
            // Another program may have rewritten it in place: its length as it is now.
            m_size = names->size;
            m_changesSeen = pathChangeCount();
            m_lookedAt = now;
            return true;
        }
    }
    close();
    // The file is written as a file of its own, as a file replaced whole would be: a link
    // in its place is not followed (the file it leads to is left as it is).
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (m_fd < 0) {
        // A file that cannot be written in place (read-only, a link) is deleted and made anew.
        static_cast<void>(removeFileIfExists(m_path));
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    }
    if (m_fd < 0)
        return false;
    const auto names = namesOf(m_fd);
    if (!names || !names->regular) {
        close();
        return false;
    }
    m_size = names->size;
    m_changesSeen = pathChangeCount();
    m_lookedAt = now;
    return true;
}

bool RewrittenFile::replace(std::span<const std::uint8_t> bytes)
{
    if (!openIfGone())
        return false;
    if (!writeAll(m_fd, bytes.data(), bytes.size(), off_t{0})) {
        close();
        return false;
    }
    // Only a longer file is cut short: cutting a file costs a flush on some file systems.
    if (!m_size || *m_size > bytes.size()) {
        if (::ftruncate(m_fd, static_cast<off_t>(bytes.size())) != 0) {
            close();
            return false;
        }
    }
    m_size = bytes.size();
    return true;
}

void RewrittenFile::close()
{
    closeFd(m_fd);
    m_size.reset();
}

#else  // Windows: the file is opened for each write; correct, if not as quick.

// The file's length, its times of change (the time of the last change of the file or its
// name too, which no copy sets back) and which file of which volume it is, asked of the
// file itself, as on Linux.
std::optional<FileStamp> fileStamp(const fs::path& path)
{
    const HANDLE file = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    const bool known = ::GetFileInformationByHandle(file, &info) != 0 &&
                       ::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) != 0;
    ::CloseHandle(file);
    if (!known || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return std::nullopt;
    // Ticks of 100 ns since 1601, as nanoseconds since 1970 (as on Linux; they fit).
    const auto nanoseconds = [](LARGE_INTEGER ticks) {
        constexpr std::int64_t kTicksTo1970 = 116'444'736'000'000'000;
        return (ticks.QuadPart - kTicksTo1970) * 100;
    };
    FileStamp stamp;
    stamp.size = (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    stamp.changed = nanoseconds(basic.LastWriteTime);
    stamp.statusChanged = nanoseconds(basic.ChangeTime);
    stamp.identity = (static_cast<std::uint64_t>(info.dwVolumeSerialNumber) << 40) ^
                     ((static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
    return stamp;
}

AppendingFile::~AppendingFile() = default;

std::optional<std::uintmax_t> AppendingFile::open()
{
    {
        std::ofstream out(m_path, std::ios::binary | std::ios::app);
        if (!out)
            return std::nullopt;
    }
    std::error_code ec;
    const auto size = fs::file_size(m_path, ec);
    return ec ? std::nullopt : std::optional<std::uintmax_t>(size);
}

bool AppendingFile::append(std::span<const std::uint8_t> bytes)
{
    std::ofstream out(m_path, std::ios::binary | std::ios::app);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

void AppendingFile::close() {}

RewrittenFile::~RewrittenFile() = default;

bool RewrittenFile::openIfGone()
{
    return true;
}

bool RewrittenFile::replace(std::span<const std::uint8_t> bytes)
{
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    if (!out && isRegularFile(m_path)) {
        // A file that cannot be written in place (read-only) is deleted and made anew, as on
        // Linux. Windows deletes no read-only file, so it is made writable first.
        std::error_code ignored;
        fs::permissions(m_path, fs::perms::owner_write, fs::perm_options::add, ignored);
        static_cast<void>(removeFileIfExists(m_path));
        out.open(m_path, std::ios::binary | std::ios::trunc);
    }
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

void RewrittenFile::close() {}

#endif

} // namespace Platform
