#pragma once
// The settings record: one field per pair of the settings file, in file order, and the
// copies that the basic settings dialog's Cancel restores.
#include "state/Value.h"

#include <array>
#include <string>

namespace State {

struct Settings {
    std::string timeOfDaySetting;         // 1 "[Time of day]"
    std::string seasonSetting;            // 2 "[Season]"
    std::string cloudsSetting;            // 3 "[Wind]" (cloud layers, despite the header)
    std::string visibilitySetting;        // 4 "[Haze]"
    std::string unitsSetting;             // 5 "[Measure]"
    std::string weatherAreasSetting;      // 6 "[Zones]"
    std::string weatherConditionsSetting; // 7 "[Difficulty]"
    std::string airportSourceSetting;     // 8 "[Departure Airport]"
    // Pairs 9 and 10: header, value, header, value, written back exactly as read.
    std::array<std::string, 4> reservedLines;
    std::string windSetting;         // 11 "[Wind Type]"
    std::string turbulenceSetting;   // 12 "[Turbulence]"
    std::string thunderstormSetting; // 13 "[Thunderstorm]"
    std::string sceneryDrive;        // 14 "[BGL-Drive]"
    std::string sceneryPath;         // 15 "[BGL-Path]"
    Value weatherChangeMinutes;      // 16 "[Weather Update Minutes]": text until a dialog stores a number
    Value barometerChange;           // 17 "[Barometer Update]"
    Value minimumVisibility;         // 18 "[Minimum visibility]": a number once read
    std::string simulatorFolder;     // 19 "[Main FS Directory]"
    std::string weatherFilePath;     // 20 "[Tormel2000file]"
    Value visibilityTopsLayer;       // 21 "[Top of visibility]"

    friend bool operator==(const Settings&, const Settings&) = default;
};

// "[Minimum visibility]" codes that mean "random": the live weather then applies no
// minimum at all. Older settings files hold 6000 for it.
inline constexpr int kRandomMinimumVisibility = 60;
inline constexpr int kOldRandomMinimumVisibility = 6000;
constexpr bool isRandomMinimumVisibility(double code)
{
    return code == kRandomMinimumVisibility || code == kOldRandomMinimumVisibility;
}

struct SavedSettings {
    std::string savedTimeOfDaySetting;
    std::string savedSeasonSetting;
    std::string savedCloudsSetting;
    std::string savedVisibilitySetting;
    std::string savedUnitsSetting;
    std::string savedWeatherAreasSetting;
    std::string savedWeatherConditionsSetting;
    std::string savedAirportSourceSetting;
    std::string savedWindSetting;
    std::string savedTurbulenceSetting;
    std::string savedThunderstormSetting;
    std::string savedSceneryDrive;
    std::string savedSceneryPath;

    friend bool operator==(const SavedSettings&, const SavedSettings&) = default;
};

} // namespace State
