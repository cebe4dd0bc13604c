#include "airports/AirportPorts.h"

#include "platform/Text.h"

namespace Airports {

namespace {

// A binary search over `count` lines in order, each read by `lineAt`.
template <typename LineAt>
std::size_t insertIndex(std::size_t count, std::string_view line, LineAt lineAt)
{
    std::size_t low = 0;
    std::size_t high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (Platform::compareIgnoreCase(line, lineAt(middle)) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

std::size_t sortedInsertIndex(const AirportListPort& list, std::string_view line)
{
    return insertIndex(list.count(), line, [&list](std::size_t i) { return list.line(i); });
}

std::size_t sortedInsertIndex(const std::vector<std::string>& lines, std::string_view line)
{
    return insertIndex(lines.size(), line, [&lines](std::size_t i) -> std::string_view { return lines[i]; });
}

} // namespace Airports
