#pragma once
// The cases of the link library's readers and writers, as plain data for both test
// programs: the POSIX tests against the built library (ExportsTest.cpp) and the Windows
// test program against ORVALINK.dll under Wine (win32/OrvalinkWinTest.cpp). Each side
// binds an export by its name and calls it in its own way.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>

namespace SimlinkCases {

// A reader (by its export name): the variable it reads in each window's table, the bytes put there (little-
// endian) and what the reader makes of them.
struct ReaderCase {
    const char* name;
    std::uint32_t fs98Offset;
    std::uint32_t fs6Offset;
    std::uint64_t answer;
    std::uint32_t answerSize;
    double expected;
};

inline constexpr ReaderCase kReaderCases[] = {
    // A negative whole part takes its fraction away: -3 - 0.5.
    {"get_curr_lat", 0x0560, 0x05A8, 0xFFFFFFFD80000000ull, 8, -3.5 * 8.998425275576774e-6},
    {"get_curr_lon", 0x0568, 0x05B0, std::uint64_t{1} << 61, 8, 45.0},
    {"get_alt", 0x0570, 0x05B8, 0x8000000000000000ull, 8, 2147483648.0 * 3.281},
    {"get_curr_hdg", 0x0580, 0x05C8, 0x40000000, 4, 90.0},
    {"get_TAS", 0x02B8, 0x02B4, 0x00800000, 4, 0.5 * 131057.0},
    {"get_MagVar", 0x02A0, 0x02A0, 0xFFFF, 2, 65535.0 * 360.0 / 65536.0},
    {"get_data", 0x0F86, 0x0F52, 1234, 2, 1234.0},
    {"get_wind0Spd", 0x0F72, 0x0F3E, 25, 2, 25.0},
    {"get_wind1Spd", 0x0F68, 0x0F34, 26, 2, 26.0},
    {"get_wind2Spd", 0x0F5C, 0x0F28, 27, 2, 27.0},
    {"get_wind3Spd", 0x0F50, 0x0F1C, 28, 2, 28.0},
    {"get_wind0Dir", 0x0F74, 0x0F40, 16384, 2, 90.0},
    {"get_wind1Dir", 0x0F6A, 0x0F36, 32768, 2, 180.0},
    {"get_wind2Dir", 0x0F5E, 0x0F2A, 49152, 2, 270.0},
    {"get_wind3Dir", 0x0F52, 0x0F1E, 1, 2, 360.0 / 65536.0},
    {"get_wind1Floor", 0x0F66, 0x0F32, 1000, 2, 3281.0},
    {"get_wind2Floor", 0x0F5A, 0x0F26, 2000, 2, 6562.0},
    {"get_wind3Floor", 0x0F4E, 0x0F1A, 0xFFFF, 2, 65535.0 * 3.281},
};

// One variable a writer sets: where in each window's table, the value, its size in bytes.
struct Write {
    std::uint32_t fs98Offset;
    std::uint32_t fs6Offset;
    std::uint32_t value;
    std::uint32_t size = 2;
};

// A writer's variables in the order it sends them.
class Writes {
public:
    static constexpr std::size_t kMost = 10;
    // The cases are constants: more writes than room fails to compile.
    constexpr Writes(std::initializer_list<Write> writes) : m_count(writes.size())
    {
        if (writes.size() > kMost)
            throw std::length_error("more writes than a case holds");
        std::copy(writes.begin(), writes.end(), m_writes.begin());
    }
    constexpr std::span<const Write> all() const { return {m_writes.data(), m_count}; }

private:
    std::array<Write, kMost> m_writes{};
    std::size_t m_count;
};

// A writer's arguments in order; each side converts each to its parameter's type.
using Arguments = std::array<double, 9>;

struct WriterCase {
    const char* name; // the export
    Arguments arguments;
    Writes writes;
    int result = 0;
};

inline constexpr WriterCase kWriterCases[] = {
    {"upd_temps",
     {0, 59, 3281, 32, 6562, 14, 9843, -40, 1013.25},
     {{0x0F42, 0x0F0E, 0x0F00},
      {0x0F40, 0x0F0C, 0},
      {0x0F3E, 0x0F0A, 0},
      {0x0F3C, 0x0F08, 1000},
      {0x0F3A, 0x0F06, 0xF600},
      {0x0F38, 0x0F04, 2000},
      {0x0F36, 0x0F02, 0xD800},
      {0x0F34, 0x0F00, 3000},
      {0x0F48, 0x0F14, 16212},
      {0x0F44, 0x0F10, 0}}},
    {"upd_visib", {2.58}, {{0x0F8C, 0x0F58, 258}}},
    {"upd_cloud1",
     {3281, 6562, 4.0, 328, 5, 6, 7.0},
     {{0x0F26, 0x0EF2, 1000},
      {0x0F24, 0x0EF0, 2000},
      {0x0F28, 0x0EF4, 32768},
      {0x0F2A, 0x0EF6, 99},
      {0x0F80, 0x0F4C, 5},
      {0x0F84, 0x0F50, 7},
      {0x0F82, 0x0F4E, 6}}},
    {"upd_cloud2",
     {3281, 6562, 8.0, 328, 5, 6, 7.9},
     {{0x0F1E, 0x0EEA, 1000},
      {0x0F1C, 0x0EE8, 2000},
      {0x0F20, 0x0EEC, 0xFFFF},
      {0x0F22, 0x0EEE, 99},
      {0x0F7A, 0x0F46, 5},
      {0x0F7E, 0x0F4A, 7},
      {0x0F7C, 0x0F48, 6}}},
    {"upd_Tstorm",
     {3281, 35000, 3.0, 328, 10, 1, 7.0},
     {{0x0F2E, 0x0EFA, 1000},
      {0x0F2C, 0x0EF8, 10667},
      {0x0F30, 0x0EFC, 0xFFFF},
      {0x0F32, 0x0EFE, 99},
      {0x0F86, 0x0F52, 10},
      {0x0F8A, 0x0F56, 7},
      {0x0F88, 0x0F54, 1}}},
    // Cleared: every argument 0.
    {"upd_Tstorm",
     {0, 0, 0, 0, 0, 0, 0},
     {{0x0F2E, 0x0EFA, 0},
      {0x0F2C, 0x0EF8, 0},
      {0x0F30, 0x0EFC, 0xFFFF},
      {0x0F32, 0x0EFE, 0},
      {0x0F86, 0x0F52, 0},
      {0x0F8A, 0x0F56, 0},
      {0x0F88, 0x0F54, 0}}},
    {"upd_wind0",
     {3281, 12, 90.0, 3.0, 1},
     {{0x0F70, 0x0F3C, 1000}, {0x0F72, 0x0F3E, 12}, {0x0F74, 0x0F40, 16384}, {0x0F76, 0x0F42, 3}, {0x0F78, 0x0F44, 1}}},
    // The top (second argument) goes before the lower boundary (first).
    {"upd_wind1",
     {3281, 6562.0, 20, 180.0, 2.0, 0},
     {{0x0F64, 0x0F30, 2000},
      {0x0F66, 0x0F32, 1000},
      {0x0F68, 0x0F34, 20},
      {0x0F6A, 0x0F36, 32768},
      {0x0F6C, 0x0F38, 2},
      {0x0F6E, 0x0F3A, 0}}},
    {"upd_wind2",
     {6562, 9843.0, 30, 360.0, 1.0, 1},
     {{0x0F58, 0x0F24, 3000},
      {0x0F5A, 0x0F26, 2000},
      {0x0F5C, 0x0F28, 30},
      {0x0F5E, 0x0F2A, 0},
      {0x0F60, 0x0F2C, 1},
      {0x0F62, 0x0F2E, 1}}},
    {"upd_wind3",
     {9843, 13124.0, 40, -90.0, 0.0, 0},
     {{0x0F4C, 0x0F18, 4000},
      {0x0F4E, 0x0F1A, 3000},
      {0x0F50, 0x0F1C, 40},
      {0x0F52, 0x0F1E, 49152},
      {0x0F54, 0x0F20, 0},
      {0x0F56, 0x0F22, 0}}},
    {"upd_APHead", {-90.0}, {{0x07CC, 0x0908, 49152}}},
    {"upd_test", {3281}, {{0x0F34, 0x0F00, 1000}}},
    // The only writer that returns its value rather than 0.
    {"upd_APAlt", {3281.0}, {{0x07D4, 0x0910, 65536000, 4}}, 65536000},
};

} // namespace SimlinkCases
