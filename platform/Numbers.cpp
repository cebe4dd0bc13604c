#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Platform {

double numberAtStart(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0.0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10.0 + (text[i] - '0');
        any = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value += (text[i] - '0') * scale;
            scale *= 0.1;
            any = true;
            ++i;
        }
    }
    if (!any)
        return 0.0;
    return negative ? -value : value;
}

std::int64_t intFloor(double value)
{
    return static_cast<std::int64_t>(std::floor(value));
}

std::int64_t roundHalfAwayFromZero(double value)
{
    return static_cast<std::int64_t>(std::round(value));
}

std::int64_t roundHalfToEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return static_cast<std::int64_t>(lower);
    if (diff > 0.5)
        return static_cast<std::int64_t>(lower) + 1;
    const auto l = static_cast<std::int64_t>(lower);
    return (l % 2 == 0) ? l : l + 1;
}

std::int64_t roundNearest(double value)
{
    return roundHalfAwayFromZero(value);
}

std::string plainNumberText(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<std::int64_t>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}

std::string numberFieldText(double value)
{
    const std::string digits = plainNumberText(value);
    if (!digits.empty() && digits[0] == '-')
        return digits + " ";
    return " " + digits + " ";
}

} // namespace Platform
