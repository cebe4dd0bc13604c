#pragma once
// The values of the METAR or SA report decoded last, the decoder's working values, and
// the counters of the current real-weather run.
#include <string>

namespace State {

struct DecodedReport {
    // Values handed to the real-weather writers.
    int reportCloudBase1 = 0;  // whole metres above the station; 0 = no layer
    int reportCloudCover1 = 0; // oktas: 1, 3, 6 or 8; 0 = none
    int reportCloudBase2 = 0;  // second layer, may lie below the first
    int reportCloudCover2 = 0;
    double reportWindDirection = 0.0; // degrees; 0 when none was read
    int reportWindDirUnits = 0;       // direction in 65536ths of a circle
    int reportWindDirHigh = 0;        // units / 256, rounded down
    int reportWindDirLow = 0;         // units - 256 * high, 0..255
    double reportWindSpeed = 0.0;     // knots; the gust speed when a gust is given
    double reportVisibility = 0.0;    // whole metres (a statute mile is 1609.344 m); 0 when none
    int reportVisibilityClass = 0;    // 1..18 of the visibility class table
    double reportPressure16 = 0.0;    // 16 x hectopascals; 16208 when none can be read
    int reportTemperature = 0;        // whole degrees Celsius
    int temperatureReported = 0;      // 1 when the report gave a temperature; 0: keep the generated one
    std::string reportHour;           // two characters; "18" when none
    std::string reportMinute;         // two characters; "00" when none
    int rainLevel = 0;                // 0 none, 3 light, 4 moderate, 5 heavy
    int snowLevel = 0;                // 0 none, 5 snow
    int thunderstormReported = 0;     // 1 when a thunderstorm is reported

    // Working values of the decoding.
    double decodedBase1Ft = 0.0; // feet
    double decodedBase2Ft = 0.0;
    double decodedBase3Ft = 0.0;
    int decodedCover1 = 0; // oktas
    int decodedCover2 = 0;
    int decodedCover3 = 0;
    int cloudsReported = 0;        // 1 when any cloud word was found
    int fogReported = 0;           // 1 when fog is reported
    double decodedWindSpeed = 0.0; // knots
    double reportTemp = 0.0;       // as reported: Celsius in METAR, Fahrenheit in SA
    double visNumerator = 0.0;     // fractional visibility
    double visDenominator = 0.0;
    int visFractionFound = 0;   // 1 when a fraction was read
    int lastCloudGroupPos = 0;  // position of the last cloud group in an SA line
    int reportTempGroupPos = 0; // anchor of the SA temperature group; 0 when none
    int searchPosition = 0;     // current position in the report line, from 1

    // Counters of the current real-weather run.
    int airportsSelected = 0;    // airports handed to the writers, the current one included
    int firstAirportWritten = 0; // 1 once the first airport's record is written
    int reportsLoaded = 0;       // cleared by "R&eal Weather"

    friend bool operator==(const DecodedReport&, const DecodedReport&) = default;
};

} // namespace State
