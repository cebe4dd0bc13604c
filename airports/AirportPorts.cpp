#include "airports/AirportPorts.h"

#include "platform/Text.h"

namespace Airports {

std::size_t sortedInsertIndex(const AirportListPort& list, std::string_view line)
{
    std::size_t low = 0;
    std::size_t high = list.count();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (Platform::compareIgnoreCase(line, list.line(middle)) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace Airports
