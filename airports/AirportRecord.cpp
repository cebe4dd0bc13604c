#include "airports/AirportRecord.h"

namespace Airports {

AirportRecordFields splitAirportRecord(std::string_view line)
{
    AirportRecordFields f;
    std::string* fields[] = {&f.name, &f.latitude, &f.longitude, &f.elevation, &f.atis};
    std::size_t start = 0;
    for (std::string* field : fields) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            *field = std::string(line.substr(start));
            return f;
        }
        *field = std::string(line.substr(start, comma - start));
        start = comma + 1;
    }
    f.heading = std::string(line.substr(start));
    return f;
}

} // namespace Airports
