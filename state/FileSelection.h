#pragma once
// File names and folders chosen in the current program run, and the state of the
// airport name search.
#include <string>

namespace State {

struct FileSelection {
    std::string airportDatabaseName; // bare name of the airport name database, "airporta.tmd"
    std::string sourceFlightFile;    // full path of the flight file last clicked in the chooser
    std::string realWeatherFileName; // full path of the chosen report file; kept for the run
    int reportKind = 0;              // kind of that report file: 0 SA, 1 to 3 METAR layouts
    std::string flightPlanFile;      // full path of the chosen flight plan; empty until clicked
    int searchRecordsPassed = 0;     // database records the airport search has passed over
    std::string lastSearchResult;    // result text the airport search showed last

    friend bool operator==(const FileSelection&, const FileSelection&) = default;
};

} // namespace State
