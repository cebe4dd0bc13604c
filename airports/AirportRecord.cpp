/*
 * Cuts an airport record line at its first five commas, as views into the line or as strings
 * copied from them.
 */
#include "airports/AirportRecord.h"

namespace Airports {

std::array<std::string_view, 6> airportRecordFieldViews(std::string_view line)
{
    // The views start out empty, so an early return leaves the later fields empty: "A,B" gives
    // "A", "B" and four empty ones.
    std::array<std::string_view, 6> fields{};
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields[i] = line.substr(start);
            return fields;
        }
        fields[i] = line.substr(start, comma - start);
        start = comma + 1;
    }
    fields.back() = line.substr(start);
    return fields;
}

AirportRecordFields splitAirportRecord(std::string_view line)
{
    // The copies own their text and may outlive the line; the views may not.
    const auto [name, latitude, longitude, elevation, atis, heading] = airportRecordFieldViews(line);
    return {std::string(name),      std::string(latitude), std::string(longitude),
            std::string(elevation), std::string(atis),     std::string(heading)};
}

} // namespace Airports
