#include "realweather/ReportText.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

#include <algorithm>

namespace RealWeather {

namespace {

Pos lengthOf(std::string_view line) { return static_cast<Pos>(line.size()); }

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

char charAt(std::string_view line, Pos p)
{
    if (p < 1 || p > lengthOf(line))
        return '\0';
    return line[static_cast<std::size_t>(p - 1)];
}

Pos searchFrom(std::string_view line, std::string_view word, Pos p)
{
    const Pos start = std::max<Pos>(p, 1);
    if (word.empty() || start > lengthOf(line))
        return 0;
    const auto found = line.find(word, static_cast<std::size_t>(start - 1));
    return found == std::string_view::npos ? 0 : static_cast<Pos>(found) + 1;
}

double numberAt(std::string_view line, Pos p, Pos n)
{
    std::string text = textAt(line, p, n);
    std::erase(text, ' ');
    return Platform::numberAtStart(text);
}

bool digitsAt(std::string_view line, Pos p, Pos n)
{
    if (n < 1 || p < 1 || p + n - 1 > lengthOf(line))
        return false;
    for (Pos i = p; i < p + n; ++i) {
        const char c = charAt(line, i);
        if (c < '0' || c > '9')
            return false;
    }
    return true;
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

std::string shownNumber(double value) { return Platform::plainNumberText(value); }

} // namespace RealWeather
