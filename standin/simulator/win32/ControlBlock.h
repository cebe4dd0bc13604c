#pragma once
// The control block of the Windows stand-in simulator: a named mapping that a test program
// makes and names on the stand-in's command line (--control NAME). It holds the variable
// memory, the script of the next exchanges and the log of what the windows were sent, so
// that the test program sets bytes, scripts faults and reads back what was carried out.
// Without a control block the stand-in keeps one of its own.
//
// The stand-in changes the block only while it handles a message (busy is 1 then); the
// test program changes it only while the stand-in is idle.
#include "standin/simulator/RequestServing.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Standin::Win32 {

inline constexpr std::size_t kControlSteps = 32;
inline constexpr std::size_t kControlExchanges = 64;
inline constexpr std::size_t kControlRecords = 12;
inline constexpr std::size_t kControlNameBytes = 64;
inline constexpr std::size_t kControlDataBytes = 8;

inline constexpr std::uint32_t kFs98MainWindow = 0;
inline constexpr std::uint32_t kFs6MainWindow = 1;

struct ControlStep {
    std::uint32_t behaviour; // a Standin::Behaviour
    std::uint32_t delayMs;
};

struct ControlRecord {
    std::uint32_t kind;
    std::uint32_t offset;
    std::uint32_t size;
    std::uint8_t data[kControlDataBytes]; // the first bytes written or answered
};

struct ControlExchange {
    std::uint32_t window;  // kFs98MainWindow or kFs6MainWindow
    std::uint32_t replied; // 0: no reply was sent
    std::uint32_t reply;
    std::uint32_t recordCount;           // records carried out; the first kControlRecords are kept
    char mappingName[kControlNameBytes]; // what the atom held, NUL-ended; empty: nothing
    ControlRecord records[kControlRecords];
};

struct ControlBlock {
    std::uint32_t ready; // set by the stand-in once its windows exist
    std::uint32_t busy;  // 1 while the stand-in handles a message
    std::uint32_t quit;  // set by the test program to end the stand-in
    std::uint32_t stepCount;
    std::uint32_t nextStep; // steps[nextStep] is the next exchange's; past stepCount: serve
    ControlStep steps[kControlSteps];
    std::uint32_t exchangeCount; // every exchange; the first kControlExchanges are kept
    ControlExchange exchanges[kControlExchanges];
    std::uint8_t memory[kMemoryBytes];
};

// The flags are read and written by both processes.
inline std::uint32_t loadFlag(std::uint32_t& flag)
{
    return std::atomic_ref<std::uint32_t>(flag).load();
}

inline void storeFlag(std::uint32_t& flag, std::uint32_t value)
{
    std::atomic_ref<std::uint32_t>(flag).store(value);
}

} // namespace Standin::Win32
