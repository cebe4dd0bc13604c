#include "standin/simulator/Simulator.h"

#include <chrono>
#include <cstring>

namespace Standin {
namespace {

using Platform::Ipc::Posix::PendingMessage;

std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16
        | std::uint32_t{bytes[at + 3]} << 24;
}

constexpr int kPollMs = 20;
// A sender gives up after its time-out; the stand-in never holds one longer than this.
constexpr std::uint32_t kNoReplyHoldMs = 3000;

} // namespace

Simulator::Simulator(Windows windows) : m_memory(kMemoryBytes, 0)
{
    for (const auto& [wanted, className] : {std::pair{windows.fs6Main, "FS6MAIN"}, std::pair{windows.fs98Main, "FS98MAIN"}}) {
        if (!wanted)
            continue;
        if (auto window = Platform::Ipc::Posix::WindowEndpoint::create(className))
            m_windows.push_back(std::move(window));
        else
            m_ok = false;
    }
    m_thread = std::thread([this] { serve(); });
}

Simulator::~Simulator()
{
    m_stop = true;
    m_thread.join();
}

void Simulator::script(std::vector<Step> steps)
{
    std::lock_guard guard(m_lock);
    m_script.assign(steps.begin(), steps.end());
}

void Simulator::writeMemory(std::uint32_t offset, const std::vector<std::uint8_t>& bytes)
{
    std::lock_guard guard(m_lock);
    if (offset <= kMemoryBytes && bytes.size() <= kMemoryBytes - offset)
        std::memcpy(m_memory.data() + offset, bytes.data(), bytes.size());
}

std::vector<std::uint8_t> Simulator::readMemory(std::uint32_t offset, std::uint32_t size) const
{
    std::lock_guard guard(m_lock);
    if (offset > kMemoryBytes || size > kMemoryBytes - offset)
        return {};
    return {m_memory.data() + offset, m_memory.data() + offset + size};
}

std::uint16_t Simulator::u16At(std::uint32_t offset) const
{
    const auto bytes = readMemory(offset, 2);
    return bytes.size() == 2 ? static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8) : std::uint16_t{0};
}

std::vector<Exchange> Simulator::log() const
{
    std::lock_guard guard(m_lock);
    return m_log;
}

void Simulator::clearLog()
{
    std::lock_guard guard(m_lock);
    m_log.clear();
}

bool Simulator::waitForExchanges(std::size_t count, int timeoutMs) const
{
    std::unique_lock guard(m_lock);
    return m_logged.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return m_log.size() >= count; });
}

void Simulator::serve()
{
    while (!m_stop) {
        if (m_windows.empty()) {
            pause(kPollMs);
            continue;
        }
        for (auto& window : m_windows) {
            if (auto pending = window->nextMessage(kPollMs))
                handle(window->className(), *pending);
        }
    }
}

void Simulator::pause(std::uint32_t milliseconds) const
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!m_stop && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void Simulator::handle(const std::string& windowClass, PendingMessage& pending)
{
    Exchange exchange;
    exchange.windowClass = windowClass;
    exchange.message = pending.message().message;

    Step step;
    {
        std::lock_guard guard(m_lock);
        if (!m_script.empty()) {
            step = m_script.front();
            m_script.pop_front();
        }
    }

    std::uint32_t reply = 0;
    bool replies = true;
    // A window does not handle a message it does not know: it replies 0.
    if (exchange.message == Platform::Ipc::Posix::messageIdFor("FsasmLib:IPC")) {
        const auto atomText = Platform::Ipc::Posix::globalAtomText(static_cast<std::uint16_t>(pending.message().wParam));
        exchange.mappingName = atomText.value_or("");
        switch (step.behaviour) {
        case Behaviour::ReplyZero:
            break;
        case Behaviour::NoReply:
            replies = false;
            break;
        case Behaviour::Serve:
        case Behaviour::Slow:
        case Behaviour::TamperHeader: {
            auto mapping = atomText ? Platform::Ipc::Posix::SharedMapping::openExisting(*atomText) : nullptr;
            if (mapping && carryOut(mapping->bytes(), exchange.records)) {
                if (step.behaviour == Behaviour::TamperHeader && mapping->bytes().size() >= 12)
                    mapping->bytes()[8] ^= 0x40; // the first record's size
                if (step.behaviour == Behaviour::Slow)
                    pause(step.delayMs);
                reply = 1;
            }
            break;
        }
        }
    }
    exchange.reply = replies ? std::optional<std::uint32_t>(reply) : std::nullopt;
    // Logged before the reply goes, so that a sender who has its answer finds it logged.
    {
        std::lock_guard guard(m_lock);
        m_log.push_back(std::move(exchange));
        m_logged.notify_all();
    }
    if (replies) {
        pending.reply(reply);
    } else {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kNoReplyHoldMs);
        while (!m_stop && std::chrono::steady_clock::now() < until && !pending.waitUntilSenderGone(kPollMs)) {
        }
    }
}

bool Simulator::carryOut(std::span<std::uint8_t> block, std::vector<LoggedRecord>& records)
{
    std::lock_guard guard(m_lock);
    std::size_t at = 0;
    for (;;) {
        if (block.size() < 4 || at > block.size() - 4)
            return false;
        const std::uint32_t kind = u32At(block, at);
        if (kind == 0)
            return true;
        const std::size_t header = kind == 1 ? 16 : 12;
        if ((kind != 1 && kind != 2) || at > block.size() - header)
            return false;
        LoggedRecord record{kind, u32At(block, at + 4), u32At(block, at + 8), {}};
        const std::size_t data = at + header;
        if (record.size > block.size() - data || record.offset > kMemoryBytes
            || record.size > kMemoryBytes - record.offset)
            return false;
        std::uint8_t* variable = m_memory.data() + record.offset;
        std::uint8_t* room = block.data() + data;
        if (kind == 1)
            std::memcpy(room, variable, record.size);
        else
            std::memcpy(variable, room, record.size);
        record.data.assign(room, room + record.size);
        at = data + record.size;
        records.push_back(std::move(record));
    }
}

} // namespace Standin
