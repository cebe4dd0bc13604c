/*
 * Turns a Windows-style path text in the code page into a path of the host system. resolve picks a
 * starting folder from the drive letter, the leading separator or the working folder, then walks
 * the components one at a time, keeping a depth count for "..". Off Windows, matchComponent looks
 * in each folder reached so far for the entry's real spelling, so the walk depends on what is on
 * disk at the time of the call.
 */
#include "WinPath.h"

#include "Text.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace Platform {

namespace fs = std::filesystem;

WinPath::WinPath() = default;

WinPath::WinPath(Config config) : m_config(std::move(config)) {}

// The configured drives come first, then the common root for unmapped ones, then the platform's
// own. The letter is looked up in upper case, so a lower-case key in the map is not found.
fs::path WinPath::driveRoot(char letter) const
{
    const char upper = toUpperAnsi(letter);
    const auto it = m_config.drives.find(upper);
    if (it != m_config.drives.end())
        return it->second;
    if (m_config.unmappedDriveRoot)
        return *m_config.unmappedDriveRoot;
#ifdef _WIN32
    return fs::path(std::string{upper, ':', '\\'});
#else
    return "/";
#endif
}

namespace {

fs::path fromAnsi(std::string_view ansi)
{
    const std::string utf8 = ansiToUtf8(ansi);
    // A u8string makes the path read the bytes as UTF-8 whatever the locale.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool isDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The drive of a text that begins with a separator when none is configured.
char workingDrive()
{
#ifdef _WIN32
    std::error_code ec;
    const std::wstring name = fs::current_path(ec).root_name().wstring();
    // A working folder on a network share has no drive letter and falls through to 'C'.
    if (name.size() == 2 && name[1] == L':' && name[0] < 0x80 && isDriveLetter(static_cast<char>(name[0])))
        return static_cast<char>(name[0]);
#endif
    return 'C';
}

#ifndef _WIN32
std::string toAnsi(const fs::path& name)
{
    const std::u8string u8 = name.u8string();
    return utf8ToAnsi(std::string(u8.begin(), u8.end()));
}
#endif

// The entry of `folder` whose name equals `component` without regard to case: the exact
// name when it exists, else the first such entry in name order. Windows matches names so
// itself: there the given name is the one.
fs::path matchComponent([[maybe_unused]] const fs::path& folder, std::string_view component)
{
    fs::path given = fromAnsi(component);
#ifdef _WIN32
    return given;
#else
    std::error_code ec;
    if (fs::exists(folder / given, ec))
        return given;
    // A folder that does not exist yet leaves the name as given, so paths still to be created
    // resolve too.
    if (!fs::is_directory(folder, ec))
        return given;
    std::vector<fs::path> matches;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        if (equalsIgnoreCase(toAnsi(name), component))
            matches.push_back(name);
    }
    if (matches.empty())
        return given;
    // Directory order is unspecified; sorting makes the choice the same each time when names
    // differ only in case.
    std::sort(matches.begin(), matches.end());
    return matches.front();
#endif
}

} // namespace

fs::path WinPath::resolve(std::string_view text) const
{
    fs::path current;
    std::string_view rest = text;
    // The drive's root is the start even without a separator: "C:x" resolves like "C:\x".
    if (rest.size() >= 2 && isDriveLetter(rest[0]) && rest[1] == ':') {
        current = driveRoot(rest[0]);
        rest.remove_prefix(2);
#ifdef _WIN32
    } else if (rest.size() >= 2 && isSeparator(rest[0]) && isSeparator(rest[1])) {
        // A network path, \\server\share: the share is its root.
        std::string root = "\\\\";
        std::size_t end = 2;
        for (int part = 0; part < 2; ++part) {
            while (end < rest.size() && isSeparator(rest[end]))
                ++end;
            const std::size_t start = end;
            while (end < rest.size() && !isSeparator(rest[end]))
                ++end;
            root.append(rest.substr(start, end - start)).append("\\");
        }
        current = fromAnsi(root);
        rest.remove_prefix(end);
#endif
    } else if (!rest.empty() && isSeparator(rest[0])) {
        current = driveRoot(m_config.currentDrive != 0 ? m_config.currentDrive : workingDrive());
    } else {
        std::error_code ec;
        current = fs::current_path(ec);
    }

    std::size_t depth = 0; // components below the root; ".." never climbs above it
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && isSeparator(rest[i]))
            ++i;
        std::size_t j = i;
        while (j < rest.size() && !isSeparator(rest[j]))
            ++j;
        const std::string_view component = rest.substr(i, j - i);
        i = j;
        // Doubled or trailing separators give empty components, which are skipped.
        if (component.empty() || component == ".")
            continue;
        if (component == "..") {
            // For a relative text the walk's root is the working folder, so "a\..\..\b" ends at b
            // inside it.
            if (depth > 0) {
                current = current.parent_path();
                --depth;
            }
            continue;
        }
        // The next component is looked up under the matched spelling, so "DATA\X.TXT" can find
        // data/x.txt.
        current /= matchComponent(current, component);
        ++depth;
    }
    return current;
}

} // namespace Platform
