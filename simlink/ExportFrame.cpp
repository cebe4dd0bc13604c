/*
 * Runs one complete exchange with the simulator per call. Both frames look up the window and its
 * offset table, open a local client, and let its destructor close the channel on each way out.
 * Readers retry and decode; writers send once and ignore the outcome.
 */
#include "simlink/ExportFrame.h"

#include "simlink/SimIpcClient.h"

#include "platform/Binary.h"

#include <algorithm>

namespace Simlink {

std::optional<SimulatorWindow> findSimulatorWindow(Platform::Ipc::IpcSystem& system)
{
    for (const SimOffsetTable* table : {&fs6MainOffsets, &fs98MainOffsets}) {
        if (const auto window = system.findTopLevelWindow(table->className); window != 0)
            return SimulatorWindow{window, table};
    }
    return std::nullopt;
}

double runReader(Platform::Ipc::IpcSystem& system, const ReaderVariable& reader, std::span<std::uint8_t> answer)
{
    const auto found = findSimulatorWindow(system);
    if (!found)
        return kNoSimulatorReading;
    // The client copies reader.size bytes into this buffer, so a shorter one is turned away before
    // anything is queued.
    if (answer.size() < reader.size)
        return kFailedReading;
    SimIpcClient client(system);
    // A failed open makes every exchange fail, so the reader ends with 9992.0.
    client.open(found->window, kMappingBytes, kExchangeTimeoutMs);
    for (int failed = 0;; ++failed) {
        // Each try queues afresh, because an exchange without a reply leaves its records in the
        // client. Twelve failures include eleven pauses, 1100 ms in all.
        client.beginRequest();
        client.queueRead(found->table->offsets[reader.entry], reader.size, answer.data());
        if (client.process() == 1)
            return reader.decode(answer.first(reader.size));
        if (failed >= kReaderExchanges - 1)
            return kFailedReading;
        system.sleepMs(kReaderPauseMs);
    }
}

std::int32_t runWriter(Platform::Ipc::IpcSystem& system, std::span<const WriteValue> writes)
{
    const auto found = findSimulatorWindow(system);
    if (!found)
        return kNoSimulatorResult;
    SimIpcClient client(system);
    client.open(found->window, kMappingBytes, kExchangeTimeoutMs);
    client.beginRequest();
    for (const auto& write : writes) {
        // The low bytes come first, so 0x1234 with size 2 sends 34 12. The size is capped at the
        // four bytes held here, and queueWrite copies them before this buffer goes.
        Platform::ByteWriter bytes(4);
        bytes.u32(0, write.value);
        client.queueWrite(found->table->offsets[write.entry], std::min<std::uint32_t>(write.size, 4),
                          bytes.data().data());
    }
    client.process();
    return 0;
}

std::int32_t sleepSeconds(Platform::Ipc::IpcSystem& system, std::int32_t seconds)
{
    // The unsigned product wraps without undefined behaviour: 2147484 seconds turns negative and
    // does not sleep, while 4294968 seconds wraps to 704 ms.
    const auto milliseconds = static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds) * 1000u);
    if (milliseconds > 0)
        system.sleepMs(static_cast<std::uint32_t>(milliseconds));
    return 0;
}

} // namespace Simlink
