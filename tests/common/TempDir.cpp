/*
 * Gives a test its own folder: the constructor creates it under a fresh name, the path and write
 * helpers work below it, and the destructor removes the tree.
 */
#include "TempDir.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <atomic>
#include <fstream>
#include <random>
#include <stdexcept>

namespace TestSupport {

namespace fs = std::filesystem;

TempDir::TempDir()
{
    // Shared by all objects of the process, so names differ even if the random device repeats a
    // value.
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = base / ("tormel-test-" + std::to_string(device()) + "-" + std::to_string(counter++));
        std::error_code ec;
        // False for a name already taken as well as for an error; both lead to the next name.
        if (fs::create_directory(candidate, ec)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

fs::path TempDir::operator/(std::string_view relative) const
{
    // Going through u8string makes the path read the bytes as UTF-8 instead of the system's narrow
    // encoding.
    return m_path / fs::path(std::u8string(relative.begin(), relative.end()));
}

fs::path TempDir::write(std::string_view relative, std::string_view contents) const
{
    const fs::path target = *this / relative;
    fs::create_directories(target.parent_path());
    // Binary mode keeps line ends exactly as given.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return target;
}

fs::path TempDir::write(std::string_view relative, const Platform::Bytes& contents) const
{
    return write(relative, std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()));
}

fs::path TempDir::makeFolder(std::string_view relative) const
{
    const fs::path target = *this / relative;
    fs::create_directories(target);
    return target;
}

std::string fileText(const fs::path& path)
{
    return Platform::readFileText(path).value_or("<missing>");
}

std::string crlf(const std::vector<std::string>& lines)
{
    return Platform::joinLinesCrLf(lines);
}

} // namespace TestSupport
