/*
 * Carries out the window, atom and mapping calls of Windows with Unix sockets, files and POSIX
 * shared memory. A message starts at findTopLevelWindow, which turns a class name into a socket
 * path and hands out a small handle; sendMessageTimeout turns that handle back into the path and
 * opens a new connection for the exchange. Mappings and views are looked up in tables by handle
 * and by start address. The tables belong to one PosixIpc object and share one mutex, so a handle
 * means nothing to another object.
 */
#include "platform/ipc/PosixIpc.h"

#include "platform/ipc/PosixWire.h"
#include "platform/Binary.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Ipc {

using namespace Posix;

// Handles of this process: windows found (by socket path), mappings made, views mapped.
struct PosixIpc::Tables {
    // The descriptor stays open as long as the handle lives, since mapView needs it; the name is
    // the full shared-memory object name, kept for shm_unlink.
    struct Mapping {
        int fd = -1;
        std::string name;
        std::size_t size = 0;
    };
    std::mutex lock;
    // A window's handle is its index plus 1, so the first path gets 1 and 0 stays free for "no
    // window". Removing or reordering entries would make handles already given out point to other
    // paths.
    std::vector<std::string> windows;
    std::map<MappingHandle, Mapping> mappings;
    MappingHandle nextMapping = 1;
    // Start address to length: munmap needs the length, and unmapView is given only the pointer.
    std::map<std::uint8_t*, std::size_t> views;
    std::uint32_t atomSpread = 0;
};

PosixIpc::PosixIpc() : m_tables(std::make_unique<Tables>()) {}

// Releases what callers left open: first the views, then the names and descriptors of the
// mappings. Atom files are left in place; deleteGlobalAtom removes them.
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
    // lstat does not follow a link, so the path must itself be a socket, and one that belongs to
    // this user.
    struct stat info {};
    if (::lstat(path->c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid())
        return 0;
    // A socket nobody listens on is what a closed simulator leaves behind.
    const int socket = connectTo(*path, Clock::now() + std::chrono::milliseconds(200));
    if (socket < 0)
        return 0;
    ::close(socket);

    // Locked only after the connection test, so a slow simulator does not hold up other callers. A
    // path seen before gets its old handle again, which keeps repeated searches from growing the
    // list.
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
    // The empty name is refused here because messageIdFor would give even that a non-zero id.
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
    const std::filesystem::path draft = *folder / (".draft-" + std::to_string(::getpid()) + "-" +
                                                   std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    const int fd = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return 0;
    // A short write counts as a failure, so that no atom number ever stands for part of a text.
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);

    std::uint16_t atom = 0;
    if (written) {
        std::size_t start = 0;
        {
            std::lock_guard guard(m_tables->lock);
            // Spreads the starting points of processes and calls over the range. With process id
            // 1000 and a spread of 0, 131000 % 16384 is 16312, so the search starts at atom
            // 0xFFB8; 72 steps later it wraps round to 0xC000.
            start = (static_cast<std::size_t>(::getpid()) * 131 + m_tables->atomSpread++) % kAtomCount;
        }
        // Tries each number at most once. A number in use moves the search on; a different error
        // would likely meet every number, so it ends the search with 0.
        for (std::size_t i = 0; i < kAtomCount && atom == 0; ++i) {
            const auto candidate = static_cast<std::uint16_t>(kFirstAtom + (start + i) % kAtomCount);
            if (::link(draft.c_str(), atomPath(*folder, candidate).c_str()) == 0)
                atom = candidate;
            else if (errno != EEXIST)
                break;
        }
    }
    ::unlink(draft.c_str());
    // Unlinking the draft removes only that name: after a successful link the text lives on under
    // the atom's number.
    return atom;
}

void PosixIpc::deleteGlobalAtom(std::uint16_t atom)
{
    // Numbers below the range have no file; this also covers the 0 that a failed addGlobalAtom
    // returns.
    if (atom < kFirstAtom)
        return;
    if (const auto folder = atomFolder())
        ::unlink(atomPath(*folder, atom).c_str());
}

MappingResult PosixIpc::createMapping(std::string_view name, std::uint32_t size)
{
    // The object name may hold no slash but its leading one, so a name with a slash is refused.
    if (name.empty() || name.find('/') != std::string_view::npos || size == 0)
        return {};
    const std::string objectName = Posix::sharedMemoryName(name);
    const int fd = ::shm_open(objectName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return {0, errno == EEXIST};
    // A new object has length 0, and touching a view beyond the object's end would raise SIGBUS.
    // If sizing fails, the name is removed too, or the next attempt would report it as already
    // existing.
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
    // Held through mmap, so closeMapping cannot close the descriptor in between. Each call makes a
    // view of its own, which needs its own unmapView.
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
    // Views already mapped outlive the handle; they stay in the view table until unmapView or the
    // destructor.
    m_tables->mappings.erase(found);
}

std::optional<std::uint32_t> PosixIpc::sendMessageTimeout(WindowHandle window, std::uint32_t message,
                                                          std::uint32_t wParam, std::uint32_t lParam,
                                                          std::uint32_t timeoutMs)
{
    std::string path;
    {
        // The path is copied out so that the lock is not held while waiting for the simulator.
        std::lock_guard guard(m_tables->lock);
        if (window == 0 || window > m_tables->windows.size())
            return std::nullopt;
        path = m_tables->windows[window - 1];
    }
    // One deadline covers connecting, sending and receiving together, so the steps cannot each use
    // up the full time-out.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const int socket = connectTo(path, deadline);
    if (socket < 0)
        return std::nullopt;
    std::array<std::uint8_t, kMessageBytes> request{};
    Platform::putLittleEndian(request.data(), message);
    Platform::putLittleEndian(request.data() + 4, wParam);
    Platform::putLittleEndian(request.data() + 8, lParam);
    std::array<std::uint8_t, kReplyBytes> reply{};
    const bool answered = sendAll(socket, request.data(), request.size(), deadline) &&
                          receiveAll(socket, reply.data(), reply.size(), deadline);
    ::close(socket);
    if (!answered)
        return std::nullopt;
    // A reply of 0 is a real answer, distinct from the empty result of a failed exchange.
    return Platform::littleEndianAt(reply.data());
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
    // Built on the first call and shared by all callers, so a handle obtained in one place works
    // in another.
    static PosixIpc system;
    return system;
}

} // namespace Platform::Ipc
