/*
 * Finds the per-user folder and the names within it, and moves bytes over Unix sockets against a
 * deadline. Folder requests run from runtimeFolder through ensureFolder, which creates or rechecks
 * the folder and remembers its inode; atomFolder and windowPath build on that result. On the
 * socket side, connectTo opens a non-blocking socket that sendAll and receiveAll then use, and
 * waitFor does the waiting for all three. Deadlines are fixed points in time, so retries and
 * partial transfers do not extend them.
 */
#include "platform/ipc/PosixWire.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Ipc::Posix {
namespace {

bool safeFolder(const std::filesystem::path& folder)
{
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        return false;
    // The last test refuses any permission for group or others: mode 0755 leaves 055 and fails,
    // 0700 leaves 0 and passes.
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

std::optional<std::filesystem::path> makeSafeFolder(const std::filesystem::path& folder)
{
    // Makes only the last folder of the path, so its parent must exist. A folder already there is
    // no error yet; the check below decides whether it may be used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!safeFolder(folder))
        return std::nullopt;
    return folder;
}

// Every call of the link library goes through here: a folder once found safe is checked
// again only with one stat of its own, not made and checked afresh.
std::optional<std::filesystem::path> ensureFolder(const std::filesystem::path& folder)
{
    static std::mutex lock;
    static std::vector<std::pair<std::filesystem::path, ino_t>> known;
    std::lock_guard guard(lock);
    struct stat info {};
    // The inode shows whether this is still the folder seen before. One deleted and made again
    // normally has another inode, and then takes the full path below.
    for (const auto& [path, inode] : known) {
        if (path == folder && ::lstat(folder.c_str(), &info) == 0 && info.st_ino == inode && S_ISDIR(info.st_mode) &&
            info.st_uid == ::geteuid() && (info.st_mode & 077) == 0)
            return folder;
    }
    auto made = makeSafeFolder(folder);
    if (made && ::lstat(folder.c_str(), &info) == 0) {
        // Drops the outdated entry for this path before adding the new one. The oldest entry goes
        // once 17 are held, so the list never grows beyond 17.
        std::erase_if(known, [&](const auto& entry) { return entry.first == folder; });
        if (known.size() > 16)
            known.erase(known.begin());
        known.emplace_back(folder, info.st_ino);
    }
    return made;
}

} // namespace

std::optional<std::filesystem::path> atomFolder()
{
    auto folder = runtimeFolder();
    if (!folder)
        return std::nullopt;
    return ensureFolder(*folder / "atoms");
}

std::filesystem::path atomPath(const std::filesystem::path& folder, std::uint16_t atom)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name(4, '0');
    // Writes the lowest four bits last: for 0xC00A, the A goes to position 3 and the C to position
    // 0, giving "C00A".
    for (int i = 0; i < 4; ++i)
        name[static_cast<std::size_t>(3 - i)] = kHex[(atom >> (4 * i)) & 0xF];
    return folder / name;
}

std::optional<std::filesystem::path> windowPath(std::string_view className)
{
    // A class name becomes part of a file name: keep it plain.
    if (className.empty() || className.size() > 64)
        return std::nullopt;
    for (char c : className) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        if (!plain)
            return std::nullopt;
    }
    auto folder = runtimeFolder();
    if (!folder)
        return std::nullopt;
    return *folder / (std::string(className) + ".window");
}

bool fillAddress(const std::filesystem::path& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    // The terminating zero must fit as well: with the 108 bytes of Linux, the longest path is 107
    // characters.
    if (text.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Never negative, because poll takes a negative time-out as "wait for ever". Part of a
    // millisecond counts as 0.
    return left > 0 ? static_cast<int>(left) : 0;
}

bool waitFor(int socket, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd entry{socket, events, 0};
        const int ready = ::poll(&entry, 1, remainingMs(deadline));
        // An error or hang-up reported without the awaited event counts as not ready.
        if (ready > 0)
            return (entry.revents & events) != 0;
        // A signal restarts the wait with only the time still left; a time-out or another error
        // ends it.
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Connects to a window socket within the deadline; -1 when nobody answers.
int connectTo(const std::filesystem::path& path, Clock::time_point deadline)
{
    sockaddr_un address{};
    if (!fillAddress(path, address))
        return -1;
    // Non-blocking, so that connect, send and recv return at once and the waiting is left to poll
    // with its deadline. On success the caller owns the descriptor and must close it.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return socket;
    if (errno == EINPROGRESS || errno == EAGAIN) {
        int error = 0;
        socklen_t length = sizeof error;
        // Readiness for writing tells only that the attempt has ended; SO_ERROR tells whether it
        // succeeded.
        if (waitFor(socket, POLLOUT, deadline) && ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
            error == 0)
            return socket;
    }
    ::close(socket);
    return -1;
}

bool sendAll(int socket, const std::uint8_t* bytes, std::size_t size, Clock::time_point deadline)
{
    while (size > 0) {
        // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE could end the
        // process.
        const ssize_t sent = ::send(socket, bytes, size, MSG_NOSIGNAL);
        if (sent > 0) {
            // The socket may take fewer bytes than offered: if 5 of 12 go out, the next turn sends
            // the remaining 7.
            bytes += sent;
            size -= static_cast<std::size_t>(sent);
        } else if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(socket, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool receiveAll(int socket, std::uint8_t* bytes, std::size_t size, Clock::time_point deadline)
{
    while (size > 0) {
        if (!waitFor(socket, POLLIN, deadline))
            return false;
        const ssize_t got = ::recv(socket, bytes, size, 0);
        if (got > 0) {
            bytes += got;
            size -= static_cast<std::size_t>(got);
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            return false;
        }
    }
    return true;
}

std::optional<std::filesystem::path> runtimeFolder()
{
    // The first variable that is set and not empty decides alone: if its folder is refused, the
    // result is empty and the later choices are not tried.
    if (const char* own = std::getenv("TORMEL_IPC_DIR"); own && *own != '\0')
        return ensureFolder(own);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime != '\0')
        return ensureFolder(std::filesystem::path(runtime) / "tormel");
    return ensureFolder("/tmp/tormel-" + std::to_string(::geteuid()));
}

std::uint32_t messageIdFor(std::string_view name)
{
    // FNV-1a folded into the range of registered messages.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    // The remainder lies in 0 to 0x3FFF, which keeps the id in 0xC000 to 0xFFFF. For "a" the hash
    // is 0xE40C292C, the remainder 0x292C and the id 0xE92C.
    return 0xC000u + hash % 0x4000u;
}

std::string sharedMemoryName(std::string_view mappingName)
{
    // For user id 1000 and the mapping name "Map" this gives "/tormel-1000-Map".
    return "/tormel-" + std::to_string(::geteuid()) + "-" + std::string(mappingName);
}

} // namespace Platform::Ipc::Posix
