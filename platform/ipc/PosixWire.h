#pragma once
// What both sides of the POSIX stand-in for the Windows IPC operations agree on: where
// windows, atoms and mappings live, and how a message travels. The link library's side is
// PosixIpc; the simulator's side (a window that takes messages, a mapping opened by name)
// belongs to the stand-in simulator and is not part of the link library.
//
// Everything lives in a per-user runtime folder of mode 0700: $TORMEL_IPC_DIR when set
// (tests point it at a folder of their own), else $XDG_RUNTIME_DIR/tormel, else
// /tmp/tormel-<uid>. A folder that exists with another owner or with access for others is
// refused. In it:
// - a window of a class is the Unix-domain socket "<class>.window"; a socket that nobody
//   answers counts as no window;
// - a global atom is the file "atoms/<number in hex>" holding its text, created whole
//   and without races (number 0xC000 to 0xFFFF, as the system's string atoms);
// A registered message is a stable id in 0xC000 to 0xFFFF that both sides compute from its
// name. A named mapping is POSIX shared memory, created with O_CREAT | O_EXCL and mode
// 0600 under a name that holds the user id. A message is 12 bytes on a connection of its
// own (message, wParam, lParam, little-endian); the reply is 4 bytes.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/un.h>

namespace Platform::Ipc::Posix {

using Clock = std::chrono::steady_clock;

inline constexpr std::uint16_t kFirstAtom = 0xC000;
inline constexpr std::size_t kAtomCount = 0x4000;
inline constexpr std::size_t kMaxAtomText = 255;
inline constexpr std::size_t kMessageBytes = 12;
inline constexpr std::size_t kReplyBytes = 4;

// The runtime folder, created with mode 0700 when missing; nothing when it cannot be
// created or is not safe (not a folder, another owner, open to others).
std::optional<std::filesystem::path> runtimeFolder();

// The folder of the global atoms, made safe as the runtime folder; nothing when it cannot be.
std::optional<std::filesystem::path> atomFolder();
// The file of an atom in that folder.
std::filesystem::path atomPath(const std::filesystem::path& folder, std::uint16_t atom);

// The socket of the window of a class; nothing for a class name that is not plain
// (letters, digits, '_', '-', at most 64) or without a runtime folder.
std::optional<std::filesystem::path> windowPath(std::string_view className);

// The id of a registered message: non-zero, stable across processes.
std::uint32_t messageIdFor(std::string_view name);

// The shared-memory object name under which a mapping name lives.
std::string sharedMemoryName(std::string_view mappingName);

// The address of a socket path; false when the path is too long for one.
bool fillAddress(const std::filesystem::path& path, sockaddr_un& address);
// Milliseconds until the deadline, 0 once it has passed.
int remainingMs(Clock::time_point deadline);
// Waits until the socket is ready for the events or the deadline passes.
bool waitFor(int socket, short events, Clock::time_point deadline);
// Connects to a window socket within the deadline; -1 when nobody answers.
int connectTo(const std::filesystem::path& path, Clock::time_point deadline);
bool sendAll(int socket, const std::uint8_t* bytes, std::size_t size, Clock::time_point deadline);
bool receiveAll(int socket, std::uint8_t* bytes, std::size_t size, Clock::time_point deadline);

} // namespace Platform::Ipc::Posix
