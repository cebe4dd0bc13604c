#include "platform/ipc/PosixIpc.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Platform::Ipc {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint16_t kFirstAtom = 0xC000;
constexpr std::size_t kAtomCount = 0x4000;
constexpr std::size_t kMaxAtomText = 255;
constexpr std::size_t kMessageBytes = 12;
constexpr std::size_t kReplyBytes = 4;

void putU32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t getU32(const std::uint8_t* at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

bool safeFolder(const std::filesystem::path& folder)
{
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

std::optional<std::filesystem::path> makeSafeFolder(const std::filesystem::path& folder)
{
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
    for (const auto& [path, inode] : known) {
        if (path == folder && ::lstat(folder.c_str(), &info) == 0 && info.st_ino == inode && S_ISDIR(info.st_mode)
            && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0)
            return folder;
    }
    auto made = makeSafeFolder(folder);
    if (made && ::lstat(folder.c_str(), &info) == 0) {
        std::erase_if(known, [&](const auto& entry) { return entry.first == folder; });
        if (known.size() > 16)
            known.erase(known.begin());
        known.emplace_back(folder, info.st_ino);
    }
    return made;
}

std::optional<std::filesystem::path> atomFolder()
{
    auto folder = Posix::runtimeFolder();
    if (!folder)
        return std::nullopt;
    return ensureFolder(*folder / "atoms");
}

std::filesystem::path atomPath(const std::filesystem::path& folder, std::uint16_t atom)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name(4, '0');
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
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-';
        if (!plain)
            return std::nullopt;
    }
    auto folder = Posix::runtimeFolder();
    if (!folder)
        return std::nullopt;
    return *folder / (std::string(className) + ".window");
}

bool fillAddress(const std::filesystem::path& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    if (text.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool waitFor(int socket, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd entry{socket, events, 0};
        const int ready = ::poll(&entry, 1, remainingMs(deadline));
        if (ready > 0)
            return (entry.revents & events) != 0;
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
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return socket;
    if (errno == EINPROGRESS || errno == EAGAIN) {
        int error = 0;
        socklen_t length = sizeof error;
        if (waitFor(socket, POLLOUT, deadline)
            && ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
            return socket;
    }
    ::close(socket);
    return -1;
}

bool sendAll(int socket, const std::uint8_t* bytes, std::size_t size, Clock::time_point deadline)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, bytes, size, MSG_NOSIGNAL);
        if (sent > 0) {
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

bool peerIsSameUser(int socket)
{
#ifdef SO_PEERCRED
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0
        && credentials.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(socket, &uid, &gid) == 0 && uid == ::geteuid();
#endif
}

} // namespace

// Handles of this process: windows found (by socket path), mappings made, views mapped.
struct PosixIpc::Tables {
    struct Mapping {
        int fd = -1;
        std::string name;
        std::size_t size = 0;
    };
    std::mutex lock;
    std::vector<std::string> windows;
    std::map<MappingHandle, Mapping> mappings;
    MappingHandle nextMapping = 1;
    std::map<std::uint8_t*, std::size_t> views;
    std::uint32_t atomSpread = 0;
};

PosixIpc::PosixIpc() : m_tables(std::make_unique<Tables>()) {}

PosixIpc::~PosixIpc()
{
    for (auto& [view, size] : m_tables->views)
        ::munmap(view, size);
    for (auto& [handle, mapping] : m_tables->mappings) {
        ::shm_unlink(mapping.name.c_str());
        ::close(mapping.fd);
    }
}

WindowHandle PosixIpc::findTopLevelWindow(std::string_view className)
{
    const auto path = windowPath(className);
    if (!path)
        return 0;
    struct stat info {};
    if (::lstat(path->c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid())
        return 0;
    // A socket nobody listens on is what a closed simulator leaves behind.
    const int socket = connectTo(*path, Clock::now() + std::chrono::milliseconds(200));
    if (socket < 0)
        return 0;
    ::close(socket);

    std::lock_guard guard(m_tables->lock);
    auto& windows = m_tables->windows;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (windows[i] == path->string())
            return i + 1;
    }
    windows.push_back(path->string());
    return windows.size();
}

std::uint32_t PosixIpc::registerWindowMessage(std::string_view name)
{
    return name.empty() ? 0 : Posix::messageIdFor(name);
}

std::uint16_t PosixIpc::addGlobalAtom(std::string_view text)
{
    if (text.empty() || text.size() > kMaxAtomText)
        return 0;
    const auto folder = atomFolder();
    if (!folder)
        return 0;

    // Write the text to a file of our own, then link it under a free atom number: the
    // link either takes the number whole or fails because another took it.
    const std::filesystem::path draft = *folder / (".draft-" + std::to_string(::getpid()) + "-"
        + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    const int fd = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return 0;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);

    std::uint16_t atom = 0;
    if (written) {
        std::size_t start = 0;
        {
            std::lock_guard guard(m_tables->lock);
            start = (static_cast<std::size_t>(::getpid()) * 131 + m_tables->atomSpread++) % kAtomCount;
        }
        for (std::size_t i = 0; i < kAtomCount && atom == 0; ++i) {
            const auto candidate = static_cast<std::uint16_t>(kFirstAtom + (start + i) % kAtomCount);
            if (::link(draft.c_str(), atomPath(*folder, candidate).c_str()) == 0)
                atom = candidate;
            else if (errno != EEXIST)
                break;
        }
    }
    ::unlink(draft.c_str());
    return atom;
}

void PosixIpc::deleteGlobalAtom(std::uint16_t atom)
{
    if (atom < kFirstAtom)
        return;
    if (const auto folder = atomFolder())
        ::unlink(atomPath(*folder, atom).c_str());
}

MappingResult PosixIpc::createMapping(std::string_view name, std::uint32_t size)
{
    if (name.empty() || name.find('/') != std::string_view::npos || size == 0)
        return {};
    const std::string objectName = Posix::sharedMemoryName(name);
    const int fd = ::shm_open(objectName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return {0, errno == EEXIST};
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
        ::shm_unlink(objectName.c_str());
        ::close(fd);
        return {};
    }
    std::lock_guard guard(m_tables->lock);
    const MappingHandle handle = m_tables->nextMapping++;
    m_tables->mappings[handle] = {fd, objectName, size};
    return {handle, false};
}

std::uint8_t* PosixIpc::mapView(MappingHandle mapping)
{
    std::lock_guard guard(m_tables->lock);
    const auto found = m_tables->mappings.find(mapping);
    if (found == m_tables->mappings.end())
        return nullptr;
    void* view = ::mmap(nullptr, found->second.size, PROT_READ | PROT_WRITE, MAP_SHARED, found->second.fd, 0);
    if (view == MAP_FAILED)
        return nullptr;
    auto* bytes = static_cast<std::uint8_t*>(view);
    m_tables->views[bytes] = found->second.size;
    return bytes;
}

void PosixIpc::unmapView(std::uint8_t* view)
{
    std::lock_guard guard(m_tables->lock);
    const auto found = m_tables->views.find(view);
    if (found == m_tables->views.end())
        return;
    ::munmap(found->first, found->second);
    m_tables->views.erase(found);
}

void PosixIpc::closeMapping(MappingHandle mapping)
{
    std::lock_guard guard(m_tables->lock);
    const auto found = m_tables->mappings.find(mapping);
    if (found == m_tables->mappings.end())
        return;
    // The name goes with the handle; a server that has it open keeps its view.
    ::shm_unlink(found->second.name.c_str());
    ::close(found->second.fd);
    m_tables->mappings.erase(found);
}

std::optional<std::uint32_t> PosixIpc::sendMessageTimeout(WindowHandle window, std::uint32_t message,
    std::uint32_t wParam, std::uint32_t lParam, std::uint32_t timeoutMs)
{
    std::string path;
    {
        std::lock_guard guard(m_tables->lock);
        if (window == 0 || window > m_tables->windows.size())
            return std::nullopt;
        path = m_tables->windows[window - 1];
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const int socket = connectTo(path, deadline);
    if (socket < 0)
        return std::nullopt;
    std::array<std::uint8_t, kMessageBytes> request{};
    putU32(request.data(), message);
    putU32(request.data() + 4, wParam);
    putU32(request.data() + 8, lParam);
    std::array<std::uint8_t, kReplyBytes> reply{};
    const bool answered = sendAll(socket, request.data(), request.size(), deadline)
        && receiveAll(socket, reply.data(), reply.size(), deadline);
    ::close(socket);
    if (!answered)
        return std::nullopt;
    return getU32(reply.data());
}

std::uint32_t PosixIpc::currentProcessId()
{
    return static_cast<std::uint32_t>(::getpid());
}

void PosixIpc::sleepMs(std::uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

IpcSystem& systemIpc()
{
    static PosixIpc system;
    return system;
}

namespace Posix {

std::optional<std::filesystem::path> runtimeFolder()
{
    if (const char* own = std::getenv("TORMEL_IPC_DIR"); own && *own)
        return ensureFolder(own);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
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
    return 0xC000u + hash % 0x4000u;
}

std::optional<std::string> globalAtomText(std::uint16_t atom)
{
    const auto folder = atomFolder();
    if (!folder || atom < kFirstAtom)
        return std::nullopt;
    const int fd = ::open(atomPath(*folder, atom).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    std::array<char, kMaxAtomText + 1> text{};
    const ssize_t got = ::read(fd, text.data(), text.size());
    ::close(fd);
    if (got <= 0 || static_cast<std::size_t>(got) > kMaxAtomText)
        return std::nullopt;
    return std::string(text.data(), static_cast<std::size_t>(got));
}

std::string sharedMemoryName(std::string_view mappingName)
{
    return "/tormel-" + std::to_string(::geteuid()) + "-" + std::string(mappingName);
}

std::unique_ptr<SharedMapping> SharedMapping::openExisting(std::string_view mappingName)
{
    if (mappingName.empty() || mappingName.find('/') != std::string_view::npos)
        return nullptr;
    const std::string objectName = sharedMemoryName(mappingName);
    const int fd = ::shm_open(objectName.c_str(), O_RDWR, 0);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    void* view = MAP_FAILED;
    if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && info.st_size > 0)
        view = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (view == MAP_FAILED)
        return nullptr;
    return std::unique_ptr<SharedMapping>(
        new SharedMapping(static_cast<std::uint8_t*>(view), static_cast<std::size_t>(info.st_size)));
}

SharedMapping::~SharedMapping()
{
    ::munmap(m_view, m_size);
}

PendingMessage::~PendingMessage()
{
    ::close(m_socket);
}

void PendingMessage::reply(std::uint32_t value)
{
    std::array<std::uint8_t, kReplyBytes> bytes{};
    putU32(bytes.data(), value);
    sendAll(m_socket, bytes.data(), bytes.size(), Clock::now() + std::chrono::milliseconds(500));
}

bool PendingMessage::waitUntilSenderGone(int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        pollfd entry{m_socket, POLLIN, 0};
        const int ready = ::poll(&entry, 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        if ((entry.revents & (POLLHUP | POLLERR)) != 0)
            return true;
        std::uint8_t byte = 0;
        const ssize_t got = ::recv(m_socket, &byte, 1, 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            return true;
    }
}

std::unique_ptr<WindowEndpoint> WindowEndpoint::create(std::string_view className)
{
    const auto path = windowPath(className);
    sockaddr_un address{};
    if (!path || !fillAddress(*path, address))
        return nullptr;
    struct stat info {};
    if (::lstat(path->c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode))
            return nullptr;
        const int alive = connectTo(*path, Clock::now() + std::chrono::milliseconds(200));
        if (alive >= 0) {
            ::close(alive);
            return nullptr;
        }
        ::unlink(path->c_str());
    }
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return nullptr;
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(socket, 16) != 0) {
        ::close(socket);
        return nullptr;
    }
    return std::unique_ptr<WindowEndpoint>(new WindowEndpoint(socket, std::string(className), *path));
}

WindowEndpoint::~WindowEndpoint()
{
    ::close(m_socket);
    ::unlink(m_path.c_str());
}

std::unique_ptr<PendingMessage> WindowEndpoint::nextMessage(int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (waitFor(m_socket, POLLIN, deadline)) {
        const int peer = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0)
            continue;
        if (!peerIsSameUser(peer)) {
            ::close(peer);
            continue;
        }
        // A window search only connects and goes; a sender writes its message at once.
        std::array<std::uint8_t, kMessageBytes> bytes{};
        const auto messageDeadline = Clock::now() + std::chrono::milliseconds(200);
        if (!receiveAll(peer, bytes.data(), bytes.size(), messageDeadline)) {
            ::close(peer);
            continue;
        }
        return std::make_unique<PendingMessage>(peer,
            IncomingMessage{getU32(bytes.data()), getU32(bytes.data() + 4), getU32(bytes.data() + 8)});
    }
    return nullptr;
}

} // namespace Posix
} // namespace Platform::Ipc
