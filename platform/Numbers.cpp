/*
 * Turns text into numbers and back, and rounds doubles to 64-bit integers. The rounding functions
 * pass their results through saturated(), which keeps the final cast in range. numberAtStart() and
 * numberFieldText() are a pair: what the second writes, the first must read back as the same
 * value, so a change to the format of one affects the other.
 */
#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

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
    // The digits start after the sign, because from_chars accepts no plus; the sign is put back at
    // the end.
    const std::size_t first = i;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        any = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            any = true;
            ++i;
        }
    }
    // A sign or a point alone is no number; ".5" and "5." both are.
    if (!any)
        return 0.0;
    const std::string_view digits = text.substr(first, i - first);
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::fixed);
    // from_chars leaves value unchanged here, so the digits decide: a 1 followed by 400 zeros
    // gives the largest double, a point followed by 400 zeros and a 1 gives 0.
    if (error == std::errc::result_out_of_range) {
        // Too large, or too small to tell from 0: there are non-zero digits before the point.
        const std::string_view whole = digits.substr(0, digits.find('.'));
        value = whole.find_first_not_of('0') != std::string_view::npos ? std::numeric_limits<double>::max() : 0.0;
    } else if (error != std::errc() || end != digits.data() + digits.size()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

namespace {

// The whole number v (already whole or rounded) as a 64-bit integer, saturated.
std::int64_t saturated(double v)
{
    // Must come first: a NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(v))
        return 0;
    // 2^63 is exact as a double but one above the largest integer, hence >= at the top; -2^63
    // itself still fits, hence < at the bottom.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (v >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (v < -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

} // namespace

std::int64_t intFloor(double value)
{
    return saturated(std::floor(value));
}

std::int64_t roundHalfAwayFromZero(double value)
{
    return saturated(std::round(value));
}

std::int64_t roundHalfToEven(double value)
{
    // Infinity minus its own floor is NaN, so such values skip the comparison of halves.
    if (!std::isfinite(value))
        return saturated(value);
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return saturated(lower);
    if (diff > 0.5)
        return saturated(lower + 1.0);
    // Exactly half way: 2.5 has the even lower neighbour 2 and keeps it, 3.5 goes up from 3 to 4,
    // and -2.5 goes up from -3 to -2.
    const auto l = saturated(lower);
    return (l % 2 == 0) ? l : saturated(lower + 1.0);
}

std::string plainNumberText(double value)
{
    // Whole numbers below 1e15 keep all their digits; the rest are cut to seven significant ones,
    // so 1234.56789 gives "1234.568".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<std::int64_t>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}

std::string numberFieldText(double value)
{
    // Infinities and values that are no number are never read; they are written as the
    // number that numberAtStart makes of them.
    if (std::isnan(value))
        value = 0.0;
    // Infinities become the largest double of their sign. A NaN would pass through clamp
    // unchanged, so it is replaced before.
    value = std::clamp(value, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    // Room for the longest fixed forms: the largest double has 309 digits, and the tiniest ones
    // need over 300 places after the point.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    const std::string digits = error == std::errc() ? std::string(buffer, end) : std::string("0");
    if (!digits.empty() && digits[0] == '-')
        return digits + " ";
    return " " + digits + " ";
}

} // namespace Platform
