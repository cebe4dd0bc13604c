/*
 * Plays the simulator's end of the IPC layer with Unix sockets, atom files and POSIX shared
 * memory. A WindowEndpoint listens under the path of its window class; nextMessage accepts a
 * connection, reads one whole message and passes the open socket to a PendingMessage, which
 * carries the reply back. The atom and mapping functions let the caller find the block a message
 * is about. Each object owns its socket or view and releases it when destroyed, so a
 * PendingMessage must live until its sender has been answered.
 */
#include "standin/simulator/PosixServer.h"

#include "platform/ipc/PosixWire.h"
#include "platform/Binary.h"

#include <array>
#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Standin::Posix {

using namespace Platform::Ipc::Posix;

namespace {

// Asks the kernel who is at the other end and compares effective user ids, by whichever call the
// platform has. A failed lookup counts as another user.
bool peerIsSameUser(int socket)
{
#ifdef SO_PEERCRED
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(socket, &uid, &gid) == 0 && uid == ::geteuid();
#endif
}

} // namespace

std::optional<std::string> globalAtomText(std::uint16_t atom)
{
    const auto folder = atomFolder();
    if (!folder || atom < kFirstAtom)
        return std::nullopt;
    const int fd = ::open(atomPath(*folder, atom).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    // One byte longer than the longest text allowed, so that a file that is too long shows up as
    // such and is refused instead of being cut short.
    std::array<char, kMaxAtomText + 1> text{};
    const ssize_t got = ::read(fd, text.data(), text.size());
    ::close(fd);
    if (got <= 0 || static_cast<std::size_t>(got) > kMaxAtomText)
        return std::nullopt;
    return std::string(text.data(), static_cast<std::size_t>(got));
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
    // The block must belong to this user and have a size, since mmap refuses a length of zero. The
    // view stays valid after the descriptor is closed, so the close below serves success and
    // failure alike.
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
    Platform::putLittleEndian(bytes.data(), value);
    // The time limit keeps a sender that does not read from holding up the server. The socket
    // stays open afterwards; the destructor closes it.
    sendAll(m_socket, bytes.data(), bytes.size(), Clock::now() + std::chrono::milliseconds(500));
}

bool PendingMessage::waitUntilSenderGone(int timeoutMs)
{
    // Fixed once, so interrupted waits and stray bytes do not lengthen the total wait.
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
        // Zero bytes mean the sender closed its end. A stray byte is taken out and dropped; left
        // in place, it would make the next poll return at once, over and over.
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
    // lstat looks at the path itself and not at what a link points to. Anything there other than a
    // socket is left alone and the call fails.
    if (::lstat(path->c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode))
            return nullptr;
        // A socket's file outlives a process that ended without removing it, so only a connection
        // attempt tells a live window from a stale one. The stale file has to go because bind
        // fails on a path that exists.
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
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(socket, 16) != 0) {
        ::close(socket);
        return nullptr;
    }
    // The constructor is private, which rules out make_unique here.
    return std::unique_ptr<WindowEndpoint>(new WindowEndpoint(socket, std::string(className), *path));
}

WindowEndpoint::~WindowEndpoint()
{
    ::close(m_socket);
    ::unlink(m_path.c_str());
}

std::unique_ptr<PendingMessage> WindowEndpoint::nextMessage(int timeoutMs)
{
    // One deadline covers all connections, so dropped ones do not restart the wait. The last one
    // accepted may still use its own 200 ms, so a call can run a little over timeoutMs.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (waitFor(m_socket, POLLIN, deadline)) {
        const int peer = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        // The peer may have left between the poll and the accept; the socket is non-blocking, so
        // this shows as an error and not as a hang.
        if (peer < 0)
            continue;
        // Checked before a single byte of the message is read.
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
        // From here the PendingMessage owns the peer socket. The message is three little-endian
        // 32-bit numbers, at bytes 0, 4 and 8.
        return std::make_unique<PendingMessage>(peer, IncomingMessage{Platform::littleEndianAt(bytes.data()),
                                                                      Platform::littleEndianAt(bytes.data() + 4),
                                                                      Platform::littleEndianAt(bytes.data() + 8)});
    }
    return nullptr;
}

} // namespace Standin::Posix
