#pragma once
// One pass of the report file reading and both decoders over arbitrary bytes, shared by
// the libFuzzer target and the seeded mutation test.
#include <string>
#include <string_view>

namespace RealWeatherTest {

// Reads the bytes as a report file (kind detection, line-end repair, lines, report lines
// of every kind), decodes every line with every kind and names it from a database made of
// the same bytes. Gives a description of the first broken rule of the decoded values, or
// an empty text.
std::string exerciseDecoders(std::string_view bytes);

// Decodes one line with every kind; the same checks.
std::string exerciseLine(std::string_view line);

} // namespace RealWeatherTest
