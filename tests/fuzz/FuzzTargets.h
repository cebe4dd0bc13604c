#pragma once
// One body per reader of files that come from outside, each reaching the reader the way
// the program does (the file written into a simulator or program folder, then the
// operation that reads it) and checking what the program relies on afterwards. The
// libFuzzer targets and the regression test run the same bodies.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

// An empty text when the input was handled soundly, else the first broken rule.
using Body = std::string (*)(std::span<const std::uint8_t> input);

struct Target {
    std::string_view name; // also the folder of its kept inputs, tests/fuzz/regressions/<name>
    Body body;
};

const std::vector<Target>& targets();
const Target* target(std::string_view name);

// Inputs made by the fixture builders (and the shipped data files) for a target.
std::vector<std::vector<std::uint8_t>> seeds(std::string_view name);

} // namespace Fuzz
