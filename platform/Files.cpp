/*
 * Reads and replaces whole files and deletes them, reporting file errors through the return value.
 * The three reads build on one another, so a failure in readFileBytes() passes up as nothing,
 * while an empty file gives an empty value. The replacing functions all end in the string_view
 * form of replaceFile(), which writes a temporary file and renames it over the target.
 */
#include "Files.h"

#include "Text.h"

#include <atomic>
#include <fstream>
#include <limits>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#else
#include <process.h>
#endif

namespace Platform {

namespace fs = std::filesystem;

std::optional<Bytes> readFileBytes(const fs::path& path)
{
    std::error_code ec;
    // Turns folders and devices away before opening; a link that leads to a regular file passes.
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    // Read in one piece: the station list is read whole by every station search.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    // The stream was opened at its end, so its position is the size; a failed tellg() gives -1 and
    // is caught below.
    const std::streamoff size = in.tellg();
    if (size < 0 || size > std::numeric_limits<std::streamsize>::max())
        return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    // An empty file skips the read. If the file has shrunk since it was measured, the read fails
    // and gives nothing, not a buffer ending in zeros.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> readFileText(const fs::path& path)
{
    auto bytes = readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<std::string>> readTextLines(const fs::path& path)
{
    auto text = readFileText(path);
    if (!text)
        return std::nullopt;
    return splitLines(*text);
}

namespace {

long processId()
{
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(getpid());
#endif
}

// The same folder keeps the rename on one file system. Process id and counter keep simultaneous
// writers apart: the third call in process 412 for "a.txt" gives "a.txt.tmp412-2".
fs::path temporaryBeside(const fs::path& path)
{
    static std::atomic<unsigned> counter{0};
    fs::path temp = path;
    temp += ".tmp" + std::to_string(processId()) + "-" + std::to_string(counter++);
    return temp;
}

} // namespace

bool replaceFile(const fs::path& path, std::string_view contents)
{
    const fs::path temp = temporaryBeside(path);
    {
        // The stream lives in this inner block so that it is closed before the rename, which
        // Windows refuses for a file held open this way.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        // Pushes the buffered bytes out now, so a full disk shows in the test that follows; an
        // error at the destructor's close would go unnoticed.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

bool replaceFile(const fs::path& path, const Bytes& contents)
{
    return replaceFile(path, std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()));
}

bool replaceTextLines(const fs::path& path, const std::vector<std::string>& lines)
{
    return replaceFile(path, joinLinesCrLf(lines));
}

bool removeFileIfExists(const fs::path& path)
{
    std::error_code ec;
    // remove() also returns false when nothing was there, so the error code decides and not its
    // result.
    fs::remove(path, ec);
    return !ec;
}

bool removeFileOrLink(const fs::path& path)
{
    std::error_code ec;
    // Looks at the link itself, so a link whose target is gone is still found and deleted.
    const auto status = fs::symlink_status(path, ec);
    // Tested before the error code, which may be set for a missing file as well.
    if (status.type() == fs::file_type::not_found)
        return true;
    if (ec)
        return false;
    if (status.type() != fs::file_type::regular && status.type() != fs::file_type::symlink)
        return false;
    fs::remove(path, ec);
    return !ec;
}

bool isRegularFile(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

} // namespace Platform
