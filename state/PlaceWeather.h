#pragma once
// The weather generated for one place, and the flight date and time chosen for the run.
// The file generators leave metres, degrees Celsius, hectopascals and oktas; the live
// variant leaves coverage in 1/32 okta, pressure in 1/16 millibar, visibility in miles.
#include <cstdint>
#include <string>

namespace State {

struct PlaceWeather {
    // Clouds and thunderstorm.
    std::string effectiveCloudsSetting; // clouds setting that governs the layers
    int cloudType1 = 0;                 // cloud type code 0..9 of the lower layer
    std::string cloudLabel1;            // 13-character label of the lower type
    std::string cloudName1;             // plain name of the lower type
    std::string coverWord1;             // three-letter coverage word of the lower type
    std::int16_t cloudBase1 = 0;        // lower base, metres above sea level; 0 = no layer
    int cloudThickness1 = 0;            // metres
    std::int16_t cloudTop1 = 0;         // lower top, metres; 0 = no layer
    int cloudCover1 = 0;                // lower coverage: oktas, or 1/32 okta in the live variant
    int cloudExtra1 = 0;                // draw 0..99 for the lower layer
    int thunderstormDraw = 0;           // draw 1..10
    int thunderstormActive = 0;         // 1 = thunderstorm at this place
    int thunderstormTop = 0;            // metres, 12001..13000
    int thunderstormCover = 0;          // draw 1..7; 85, 170 or 255 in the live variant
    int thunderstormExtra = 0;          // draw 0..3; 108 to 216 in the live variant
    int cloudBlockOffset = 0;           // 44 when the record has the upper cloud block, else 0
    int cloudType2 = 0;                 // cloud type code of the upper layer
    std::string cloudLabel2;            // 13-character label of the upper type
    std::string cloudName2;             // plain name of the upper type
    std::int16_t cloudBase2 = 0;        // upper base, metres; 0 = no layer
    int cloudThickness2 = 0;            // metres
    std::int16_t cloudTop2 = 0;         // upper top, metres; 0 = no layer
    int cloudCover2 = 0;                // upper coverage: oktas, or 1/32 okta in the live variant
    int layer2Draw = 0;                 // draw 1..100 deciding a random upper layer
    int cloudExtra2 = 0;                // draw 0..99 for the upper layer

    // Pressure and temperatures.
    int seaLevelPressure = 0;        // hectopascals, or 1/16 millibar in the live variant
    int seasonCode = 0;              // 0 winter, 1 spring, 2 summer, 3 autumn
    int surfaceTemperature = 0;      // degrees Celsius
    int surfaceTemperatureFinal = 0; // degrees Celsius, after all corrections
    int tempLayer1Alt = 0;           // metres above sea level
    int tempLayer1C = 0;             // degrees Celsius
    int tempLayer2Alt = 0;           // metres
    int tempLayer2C = 0;             // degrees Celsius
    int tempLayer3Alt = 0;           // metres
    int tempLayer3C = 0;             // degrees Celsius

    // Winds: directions in degrees, speeds in knots, tops in metres.
    int surfaceWindDir = 0;
    int surfaceWindSpeed = 0;
    int surfaceWindTop = 0;
    int surfaceWindTopRaw = 0;  // draw 27..69
    int surfaceWindTopHigh = 0; // 1 or 2
    int surfaceWindTopLow = 0;  // draw 0..254
    int surfaceTurbulence = 0;  // 0..3; 0..161 in the live variant
    int surfaceGustDraw = 0;    // draw 1..100
    int surfaceGusty = 0;       // 1 = gusty
    int layer1WindDir = 0;
    int layer1WindSpeed = 0;
    int layer1WindTop = 0;
    int layer1WindTopRaw = 0; // draw 70..279
    int layer1WindTopHigh = 0;
    int layer1Turbulence = 0;
    int layer1Gusty = 0;
    int layer2WindDir = 0;
    int layer2WindSpeed = 0;
    int layer2WindTop = 0;
    int layer2WindTopRaw = 0; // draw 280..629
    int layer2WindTopHigh = 0;
    int layer2Turbulence = 0;
    int layer2Gusty = 0;
    int layer3WindDir = 0;
    int layer3WindSpeed = 0;
    int layer3WindTop = 0;
    int layer3WindTopRaw = 0; // draw 630..1299
    int layer3WindTopHigh = 0;
    int layer3Turbulence = 0;
    int layer3Gusty = 0;
    int windVeer = 0; // last veer draw: 0 minus, 1 plus

    // Visibility.
    int visibilityClass = 0;    // 1..18 of the visibility class table
    double visibility = 0.0;    // metres (0 = unlimited), or statute miles in the live variant
    std::string visibilityText; // "Visibility 64 km (40 mi)" ... or "Unlimited visibility"

    // Flight date and time, chosen before the first record of a run.
    int currentYear = 0;               // year of the system date
    std::string seasonName;            // "Winter", "Spring", "Summer" or "Autumn"
    int dayOfYear = 0;                 // 1 = 1 January
    double flightHour = 0.0;           // 0 up to 24, possibly with a fraction
    double flightMinute = 0.0;         // 0 up to 60, possibly with a fraction
    std::string flightFileDescription; // description line built for the flight file

    friend bool operator==(const PlaceWeather&, const PlaceWeather&) = default;
};

} // namespace State
