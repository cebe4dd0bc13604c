#pragma once
// Weather rows per location, 0 to 50, one array per quantity, in the units the link
// library takes: feet, degrees Fahrenheit, millibars, oktas, knots, degrees, statute miles.
// A live run uses only the row of the aircraft's location.
#include "state/Value.h"

#include <array>
#include <cstddef>
#include <string>

namespace State {

struct WeatherAreaTable {
    static constexpr std::size_t rowCount = 51;
    template <typename T>
    using Column = std::array<T, rowCount>;

    int areaIndex = 0; // row being filled; 0 during changing weather

    // Place of the row.
    Column<Value> areaElevations{};           // elevation text, metres; empty reads as 0
    Column<std::string> areaLats{};           // latitude position text
    Column<std::string> areaLons{};           // longitude position text
    Column<std::string> areaLatHemispheres{}; // "N" or "S"
    Column<std::string> areaLonHemispheres{}; // "E" or "W"
    Column<std::string> areaLatDegs{};        // two digits, compared as numbers
    Column<std::string> areaLonDegs{};        // three digits, compared as numbers
    Column<std::string> areaRegionNames{};    // region name of the row

    // Clouds and thunderstorm.
    Column<double> areaCloud1Types{}; // cloud type code, 10 for a thunderstorm
    Column<double> areaCloud2Types{};
    Column<double> areaCloud1Levels{}; // level 0..4
    Column<double> areaCloud2Levels{};
    Column<double> areaCloud1BasesFt{}; // feet
    Column<double> areaCloud1TopsFt{};  // feet
    Column<double> areaCloud2BasesFt{};
    Column<double> areaCloud2TopsFt{};
    Column<double> areaCloud1Covers{}; // whole oktas
    Column<double> areaCloud2Covers{};
    Column<double> areaCloud1Extras{}; // 0..99
    Column<double> areaCloud2Extras{};
    Column<double> areaStormCovers{}; // 85, 170 or 255
    Column<double> areaStormExtras{}; // 108 to 216

    // Temperatures and pressure.
    Column<double> areaSurfaceTempsF{}; // whole degrees Fahrenheit
    Column<double> areaLayer1TempsF{};
    Column<double> areaLayer2TempsF{};
    Column<double> areaLayer3TempsF{};
    Column<double> areaLayer1AltsFt{}; // temperature layer altitudes, feet
    Column<double> areaLayer2AltsFt{};
    Column<double> areaLayer3AltsFt{};
    Column<double> areaPressuresMb{}; // whole millibars

    // Winds.
    Column<double> areaSurfaceWindTopsFt{}; // feet
    Column<double> areaLayer1WindTopsFt{};
    Column<double> areaLayer2WindTopsFt{};
    Column<double> areaLayer3WindTopsFt{};
    Column<double> areaSurfaceWindSpeeds{}; // knots
    Column<double> areaLayer1WindSpeeds{};
    Column<double> areaLayer2WindSpeeds{};
    Column<double> areaLayer3WindSpeeds{};
    Column<double> areaSurfaceWindDirs{}; // degrees
    Column<double> areaLayer1WindDirs{};
    Column<double> areaLayer2WindDirs{};
    Column<double> areaLayer3WindDirs{};
    Column<double> areaSurfaceTurbulences{}; // 0..161
    Column<double> areaLayer1Turbulences{};
    Column<double> areaLayer2Turbulences{};
    Column<double> areaLayer3Turbulences{};
    Column<double> areaSurfaceGusts{}; // 0 or 1
    Column<double> areaLayer1Gusts{};
    Column<double> areaLayer2Gusts{};
    Column<double> areaLayer3Gusts{};

    Column<double> areaVisibilities{}; // statute miles

    friend bool operator==(const WeatherAreaTable&, const WeatherAreaTable&) = default;
};

} // namespace State
