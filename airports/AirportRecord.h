#pragma once
// The airport record line: name, latitude text, longitude text, elevation (metres), ATIS
// and heading, separated by commas.
#include <array>
#include <string>
#include <string_view>

namespace Airports {

struct AirportRecordFields {
    std::string name;
    std::string latitude;  // position text, "N473000"
    std::string longitude; // position text, "E0083000"
    std::string elevation; // metres as text
    std::string atis;      // "128.50", " " or empty
    std::string heading;   // whole degrees or empty
};

// Fields 1 to 5 end at the first to fifth comma; the heading is everything after the
// fifth comma, further commas included. A line with fewer commas leaves the fields after
// its last one empty; its last field runs to the end of the line.
AirportRecordFields splitAirportRecord(std::string_view line);

// The same six fields as views into `line`, for a caller that only reads some of them.
std::array<std::string_view, 6> airportRecordFieldViews(std::string_view line);

} // namespace Airports
