/*
 * Finds the sorted place for a line in an AirportListPort by handing its lines to the template
 * search.
 */
#include "airports/AirportPorts.h"

namespace Airports {

std::size_t sortedInsertIndex(const AirportListPort& list, std::string_view line)
{
    // Holds the string that line(i) returns, so the view given to the search outlives the lambda
    // call.
    std::string probed;
    return sortedInsertIndex(list.count(), line, [&list, &probed](std::size_t i) -> std::string_view {
        probed = list.line(i);
        return probed;
    });
}

} // namespace Airports
