/*
 * Acts out the server's part of a request on plain memory, without any IPC calls of its own.
 * answerRequest looks at the behaviour asked for and, where the block is needed, has
 * carryOutRequest walk its records, copying between block and simulator memory and logging each
 * one. The answer holds the reply value, or none, and a delay in milliseconds. Records done before
 * a bad one stay done and logged, even though the request as a whole then fails.
 */
#include "standin/simulator/RequestServing.h"

#include <cstring>

namespace Standin {
namespace {

// Does not check the range: the caller must know that four bytes are there.
std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
}

constexpr std::uint32_t kReadKind = 1;
constexpr std::uint32_t kWriteKind = 2;
constexpr std::size_t kReadHeader = 16;
constexpr std::size_t kWriteHeader = 12;

std::optional<std::uint32_t> hexNumber(std::string_view text)
{
    // Each number has just one accepted spelling: "1A" is 26, while "01A" and "1a" are refused and
    // "0" alone is allowed. Eight digits are the most that fit in 32 bits.
    if (text.empty() || text.size() > 8 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value << 4 | digit;
    }
    return value;
}

} // namespace

bool carryOutRequest(std::span<std::uint8_t> block, Memory memory, std::vector<LoggedRecord>& records)
{
    std::size_t at = 0;
    for (;;) {
        // Subtracting from the block size, once it is known to be large enough, avoids a sum that
        // could wrap round. A run of records without an end mark ends here as a failure.
        if (block.size() < 4 || at > block.size() - 4)
            return false;
        const std::uint32_t kind = u32At(block, at);
        if (kind == 0)
            return true;
        if (kind != kReadKind && kind != kWriteKind)
            return false;
        // A read record has four more header bytes than a write record; their content is not
        // looked at here.
        const std::size_t header = kind == kReadKind ? kReadHeader : kWriteHeader;
        if (block.size() < header || at > block.size() - header)
            return false;
        LoggedRecord record{kind, u32At(block, at + 4), u32At(block, at + 8), {}};
        const std::size_t data = at + header;
        // The offset is tested first so that the last subtraction cannot wrap. With 65536 bytes of
        // memory, offset 65532 and size 8, only 4 bytes remain and the request fails.
        if (record.size > block.size() - data || record.offset > memory.size() ||
            record.size > memory.size() - record.offset)
            return false;
        std::uint8_t* variable = memory.data() + record.offset;
        std::uint8_t* room = block.data() + data;
        // An empty span may have a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (record.size > 0) {
            if (kind == kReadKind)
                std::memcpy(room, variable, record.size);
            else
                std::memcpy(variable, room, record.size);
        }
        // Taken from the block after the copy, so the log holds the bytes moved for reads and
        // writes alike.
        record.data.assign(room, room + record.size);
        // Records follow each other without padding: a read of 4 bytes at 0 puts the next record
        // at 20.
        at = data + record.size;
        records.push_back(std::move(record));
    }
}

bool opensBlock(Behaviour behaviour)
{
    // Must name the same behaviours that reach the block in answerRequest, which replies 0 to them
    // when it gets no block.
    return behaviour == Behaviour::Serve || behaviour == Behaviour::Slow || behaviour == Behaviour::TamperHeader;
}

Answer answerRequest(const Step& step, std::optional<std::span<std::uint8_t>> block, Memory memory,
                     std::vector<LoggedRecord>& records)
{
    switch (step.behaviour) {
    case Behaviour::ReplyZero:
        return {0, 0};
    case Behaviour::NoReply:
        // A delay of 0 in the step stands for the default hold time.
        return {std::nullopt, step.delayMs != 0 ? step.delayMs : kNoReplyHoldMs};
    case Behaviour::Serve:
    case Behaviour::Slow:
    case Behaviour::TamperHeader:
        break;
    }
    if (!block || !carryOutRequest(*block, memory, records))
        return {0, 0};
    // Done after the records are carried out, so the request itself succeeds and only the client's
    // check of its headers can notice. Flipping this bit turns a size of 4 into 68.
    if (step.behaviour == Behaviour::TamperHeader && block->size() >= 12)
        (*block)[8] ^= 0x40; // the first record's size
    return {1, step.behaviour == Behaviour::Slow ? step.delayMs : 0};
}

std::optional<ChannelName> parseChannelName(std::string_view mappingName)
{
    constexpr std::string_view kPrefix = "FsasmLib:IPC:";
    if (!mappingName.starts_with(kPrefix))
        return std::nullopt;
    const std::string_view numbers = mappingName.substr(kPrefix.size());
    // Splits at the first colon; a further one would land in the instance part, where hexNumber
    // refuses it. "FsasmLib:IPC:1F4:0" gives process 500 and instance 0.
    const auto colon = numbers.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto process = hexNumber(numbers.substr(0, colon));
    const auto instance = hexNumber(numbers.substr(colon + 1));
    if (!process || !instance)
        return std::nullopt;
    return ChannelName{*process, *instance};
}

} // namespace Standin
