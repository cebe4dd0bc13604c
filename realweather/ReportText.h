#pragma once
// Reading a report line by position, counted from 1. Every accessor is safe before
// position 1 and past the end of the line: what lies outside the line reads as nothing.
#include <cstdint>
#include <string>
#include <string_view>

namespace RealWeather {

using Pos = std::int64_t;

// The characters at positions p to p + n - 1 that the line has (none when n < 1).
std::string textAt(std::string_view line, Pos p, Pos n);

// The character at p, or '\0' outside the line.
inline char charAt(std::string_view line, Pos p)
{
    return p < 1 || p > static_cast<Pos>(line.size()) ? '\0' : line[static_cast<std::size_t>(p - 1)];
}

// Position of the first occurrence of word that begins at p or later (p below 1 counts
// as 1), or 0 when there is none. Exact, case included.
Pos searchFrom(std::string_view line, std::string_view word, Pos p);

// The number with which the text at p, n long begins, blanks ignored wherever they stand:
// "12 " and " 5" give 12 and 5, "1 2" gives 12, "E12" gives 0.
double numberAt(std::string_view line, Pos p, Pos n);

// True when the n characters at p exist and are all digits.
inline bool digitsAt(std::string_view line, Pos p, Pos n)
{
    if (n < 1 || p < 1 || p + n - 1 > static_cast<Pos>(line.size()))
        return false;
    for (Pos i = p - 1; i < p - 1 + n; ++i)
        if (const char c = line[static_cast<std::size_t>(i)]; c < '0' || c > '9')
            return false;
    return true;
}

// Start of the group (run of non-blanks) that holds position p: 1 or the position after
// the blank before it.
Pos groupStart(std::string_view line, Pos p);

// Position of the first blank at p or later, or one past the end of the line.
Pos groupEnd(std::string_view line, Pos p);

// A number in its plain shortest decimal form, as the value boxes show it.
std::string shownNumber(double value);

} // namespace RealWeather
