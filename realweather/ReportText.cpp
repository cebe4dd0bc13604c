#include "realweather/ReportText.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace RealWeather {

namespace {

Pos lengthOf(std::string_view line)
{
    return static_cast<Pos>(line.size());
}

} // namespace

std::string textAt(std::string_view line, Pos p, Pos n)
{
    if (n < 1)
        return {};
    const Pos first = std::max<Pos>(p, 1);
    const Pos last = std::min(p + n - 1, lengthOf(line));
    if (last < first)
        return {};
    return Platform::mid(line, static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
}

Pos searchFrom(std::string_view line, std::string_view word, Pos p)
{
    const Pos start = std::max<Pos>(p, 1);
    if (word.empty() || start > lengthOf(line) || word.size() > line.size())
        return 0;
    // The decoder searches every line many times for short words: each place of the first
    // character is compared in place, without a call per candidate.
    const char* const begin = line.data();
    const char* const lastStart = begin + (line.size() - word.size());
    const char first = word.front();
    const std::size_t rest = word.size() - 1;
    for (const char* at = begin + (start - 1); at <= lastStart;) {
        const std::size_t left = static_cast<std::size_t>(lastStart - at) + 1;
        const auto* found = static_cast<const char*>(std::memchr(at, first, left));
        if (found == nullptr)
            return 0;
        std::size_t i = 0;
        while (i < rest && found[i + 1] == word[i + 1])
            ++i;
        if (i == rest)
            return Pos{found - begin} + 1;
        at = found + 1;
    }
    return 0;
}

double numberAt(std::string_view line, Pos p, Pos n)
{
    const Pos first = std::max<Pos>(p, 1);
    const Pos last = std::min(p + n - 1, lengthOf(line));
    // The text without its blanks; the groups read are short, so a buffer on the stack holds
    // nearly all of them.
    constexpr Pos kBuffer = 32;
    if (n < 1 || last < first)
        return 0.0;
    if (last - first + 1 > kBuffer) {
        std::string text = textAt(line, p, n);
        std::erase(text, ' ');
        return Platform::numberAtStart(text);
    }
    char buffer[kBuffer];
    std::size_t size = 0;
    for (Pos i = first; i <= last; ++i)
        if (const char c = line[static_cast<std::size_t>(i - 1)]; c != ' ')
            buffer[size++] = c;
    // Whole numbers (the most of them) are summed up digit by digit, exactly as the general
    // reading gives them; anything else is read by it.
    std::size_t i = 0;
    while (i < size && buffer[i] == '\t')
        ++i;
    const bool negative = i < size && buffer[i] == '-';
    if (i < size && (buffer[i] == '-' || buffer[i] == '+'))
        ++i;
    double value = 0.0;
    std::size_t digits = 0;
    for (; i < size && buffer[i] >= '0' && buffer[i] <= '9'; ++i, ++digits)
        value = value * 10.0 + (buffer[i] - '0');
    if (digits == 0 || digits > 15 || (i < size && buffer[i] == '.'))
        return Platform::numberAtStart(std::string_view(buffer, size));
    return negative ? -value : value;
}

Pos groupStart(std::string_view line, Pos p)
{
    Pos start = std::min(p, lengthOf(line) + 1);
    while (start > 1 && charAt(line, start - 1) != ' ')
        --start;
    return std::max<Pos>(start, 1);
}

Pos groupEnd(std::string_view line, Pos p)
{
    Pos end = std::max<Pos>(p, 1);
    while (end <= lengthOf(line) && charAt(line, end) != ' ')
        ++end;
    return end;
}

std::string shownNumber(double value)
{
    // Tenths, as pressures and fractional miles are, written without the general formatting:
    // the text is the one that plainNumberText gives them.
    const double tenths = std::round(value * 10.0);
    if (value != std::floor(value) && std::fabs(tenths) < 1e7 && tenths / 10.0 == value) {
        const auto whole = static_cast<std::int64_t>(std::fabs(tenths)) / 10;
        const auto digit = static_cast<std::int64_t>(std::fabs(tenths)) % 10;
        std::string text = value < 0 ? "-" : "";
        text += std::to_string(whole);
        text += '.';
        text += static_cast<char>('0' + digit);
        return text;
    }
    return Platform::plainNumberText(value);
}

} // namespace RealWeather
