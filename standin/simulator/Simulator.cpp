/*
 * Answers request messages on one background thread while other threads script steps, set and read
 * the variable memory and look at the log. Each message passes from its window to handle, which
 * takes one scripted step, opens the named mapping if the step needs it, has answerRequest work on
 * the memory, logs the exchange and then replies or holds the sender. One mutex guards memory,
 * script and log; the list of windows needs none, because it is complete before the thread starts.
 */
#include "standin/simulator/Simulator.h"

#include "platform/ipc/PosixWire.h"

#include <chrono>
#include <cstring>

namespace Standin {
namespace {

using Posix::PendingMessage;

constexpr int kPollMs = 20;

} // namespace

Simulator::Simulator(Windows windows) : m_memory(kMemoryBytes, 0)
{
    for (const auto& [wanted, className] :
         {std::pair{windows.fs6Main, "FS6MAIN"}, std::pair{windows.fs98Main, "FS98MAIN"}}) {
        if (!wanted)
            continue;
        if (auto window = Posix::WindowEndpoint::create(className))
            m_windows.push_back(std::move(window));
        else
            m_ok = false;
    }
    // Started last, since serve uses the windows and the memory from its first round on.
    m_thread = std::thread([this] { serve(); });
}

Simulator::~Simulator()
{
    // The waits in pause and handle watch this flag, so the join does not have to sit out a long
    // scripted delay.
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
    // Subtracting keeps the check from wrapping. Two bytes at offset 65535 have room for only one,
    // so nothing is written.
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
    // Both bytes come from one locked read, low byte first: 0x34, 0x12 gives 0x1234. A value that
    // runs past the memory reads as 0.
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
        // Each message uses up a step, even one that is not a request; with the script empty, the
        // default step serves.
        std::lock_guard guard(m_lock);
        if (!m_script.empty()) {
            step = m_script.front();
            m_script.pop_front();
        }
    }

    Answer answer{0, 0};
    // A window does not handle a message it does not know: it replies 0.
    if (exchange.message == Platform::Ipc::Posix::messageIdFor(kRequestMessageName)) {
        const auto atomText = Posix::globalAtomText(static_cast<std::uint16_t>(pending.message().wParam));
        exchange.mappingName = atomText.value_or("");
        std::unique_ptr<Posix::SharedMapping> mapping;
        if (atomText && opensBlock(step.behaviour))
            mapping = Posix::SharedMapping::openExisting(*atomText);
        {
            // The lock covers the whole request, so readMemory and writeMemory never meet it half
            // done; the slow wait comes after the release.
            std::lock_guard guard(m_lock);
            answer = answerRequest(step, mapping ? std::optional(mapping->bytes()) : std::nullopt,
                                   Memory(m_memory.data(), kMemoryBytes), exchange.records);
        }
        if (answer.reply)
            pause(answer.waitMs);
    }
    const bool replies = answer.reply.has_value();
    const std::uint32_t reply = answer.reply.value_or(0);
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
        // The hold ends at the time limit, at shutdown or once the sender is gone, whichever comes
        // first.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(answer.waitMs);
        while (!m_stop && std::chrono::steady_clock::now() < until && !pending.waitUntilSenderGone(kPollMs)) {
        }
    }
}

} // namespace Standin
