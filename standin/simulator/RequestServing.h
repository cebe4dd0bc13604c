#pragma once
// What a window of the stand-in simulator does with one request, whichever system carries
// the message: the 65,536 bytes of variable memory, the walk over the request block, and
// the faults a script can ask for. The POSIX stand-in and the Windows one both serve
// through here; each brings its own window, atom and mapping.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Standin {

inline constexpr std::size_t kMemoryBytes = 65536;
inline constexpr const char* kRequestMessageName = "FsasmLib:IPC";

using Memory = std::span<std::uint8_t, kMemoryBytes>;

enum class Behaviour : std::uint32_t {
    Serve = 0,        // carry out the request, reply 1
    ReplyZero = 1,    // carry out nothing, reply 0
    NoReply = 2,      // hold the sender without a reply until it gives up
    Slow = 3,         // carry out the request, wait, then reply 1
    TamperHeader = 4, // carry out the request, change the first header, reply 1
};

struct Step {
    Behaviour behaviour = Behaviour::Serve;
    std::uint32_t delayMs = 0; // Slow: the wait before the reply; NoReply: the hold (0: kNoReplyHoldMs)
};

// A sender gives up after its time-out; a window never holds one longer than this unless
// its step says so.
inline constexpr std::uint32_t kNoReplyHoldMs = 3000;

struct LoggedRecord {
    std::uint32_t kind = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::vector<std::uint8_t> data; // the bytes written, or the answer given
};

// Carries out the block's records in their order against the memory: a read record's
// answer room receives the variable's bytes, a write record's data goes into the
// variable, the end mark ends the walk. False when a record has an unknown kind or lies
// past the block or past the memory; the records before it stay carried out.
bool carryOutRequest(std::span<std::uint8_t> block, Memory memory, std::vector<LoggedRecord>& records);

// Whether the step needs the request block at all (ReplyZero and NoReply do not open it).
bool opensBlock(Behaviour behaviour);

struct Answer {
    std::optional<std::uint32_t> reply; // nothing: send no reply, hold the sender
    std::uint32_t waitMs = 0;           // before the reply, or the hold without one
};

// One request: block is the mapping that the atom named, or nothing when it could not be
// opened (or the step does not open it). Fills records with what was carried out.
Answer answerRequest(const Step& step, std::optional<std::span<std::uint8_t>> block, Memory memory,
                     std::vector<LoggedRecord>& records);

// The two numbers of a mapping name "FsasmLib:IPC:<process>:<instance>" in upper-case
// hexadecimal without leading zeros; nothing when the name is not of that form.
struct ChannelName {
    std::uint32_t processId = 0;
    std::uint32_t instance = 0;
};
std::optional<ChannelName> parseChannelName(std::string_view mappingName);

} // namespace Standin
