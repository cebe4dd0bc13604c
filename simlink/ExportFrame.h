#pragma once
// What every export but sleep_secs does: find the simulator's main window ("FS6MAIN"
// before "FS98MAIN"), take that class's offset table, open a channel of its own on the
// window (65,536 bytes, 2000 ms), run its request and close the channel again.
#include "platform/ipc/IpcSystem.h"
#include "simlink/SimOffsetTable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Simlink {

inline constexpr std::uint32_t kMappingBytes = 65536;
inline constexpr std::uint32_t kExchangeTimeoutMs = 2000;
inline constexpr int kReaderExchanges = 12;
inline constexpr std::uint32_t kReaderPauseMs = 100;
inline constexpr double kNoSimulatorReading = 1.0;
inline constexpr double kFailedReading = 9992.0;
inline constexpr std::int32_t kNoSimulatorResult = 1;

struct SimulatorWindow {
    Platform::Ipc::WindowHandle window = 0;
    const SimOffsetTable* table = nullptr;
};

std::optional<SimulatorWindow> findSimulatorWindow(Platform::Ipc::IpcSystem& system);

// A reader's variable and how its answer becomes the result.
struct ReaderVariable {
    std::size_t entry;
    std::uint32_t size; // 2, 4 or 8 bytes
    double (*decode)(std::span<const std::uint8_t> answer);
};

// The reader frame: 1.0 without a window; up to twelve exchanges with 100 ms pauses, then
// 9992.0; else the decoded answer. answer is the reader's own buffer, kept between calls.
double runReader(Platform::Ipc::IpcSystem& system, const ReaderVariable& reader, std::span<std::uint8_t> answer);

// One write of a writer's request: the entry of its variable and the little-endian value.
struct WriteValue {
    std::size_t entry;
    std::uint32_t value;
    std::uint32_t size = 2;
    bool operator==(const WriteValue&) const = default;
};

// The writer frame: 1 without a window (nothing is sent); else one exchange with the
// writes in order and 0, whatever the exchange gave.
std::int32_t runWriter(Platform::Ipc::IpcSystem& system, std::span<const WriteValue> writes);

// sleep_secs: seconds times 1000 as a 32-bit product; a negative product sleeps not at all.
std::int32_t sleepSeconds(Platform::Ipc::IpcSystem& system, std::int32_t seconds);

} // namespace Simlink
