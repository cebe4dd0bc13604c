#pragma once
// The old platform's habits with numbers, each in one place.
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// Number at the start of a text: leading blanks skipped, an optional sign, digits with an
// optional point. No number gives 0 ("  258 " gives 258, "abc" gives 0, "-3.5x" gives -3.5).
// The digits are taken to the nearest double; more than a double holds gives the largest
// double of that sign, never an infinity.
double numberAtStart(std::string_view text);

// Whole part towards minus infinity: intFloor(-0.5) is -1. Like the rounding rules below
// it gives 0 for a value that is no number and the nearest end of the 64-bit range for a
// value beyond it, so that no conversion is out of range.
std::int64_t intFloor(double value);

// Rounding rules that occur in the system; name the rule at the call.
std::int64_t roundHalfAwayFromZero(double value); // 2.5 -> 3, -2.5 -> -3
std::int64_t roundHalfToEven(double value);       // 2.5 -> 2, 3.5 -> 4

// A number as the settings file writes it: a blank (or the minus sign) before the
// digits and a blank after them: 4000 -> " 4000 ", -7 -> "-7 ", 0.1 -> " 0.1 ". The digits
// are the fewest, without an exponent, that numberAtStart reads back as the same value.
std::string numberFieldText(double value);

// Shortest decimal text of a number without blanks: 258 -> "258", 2.5 -> "2.5".
std::string plainNumberText(double value);

} // namespace Platform
