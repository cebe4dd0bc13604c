// The live row of the weather-area table as the first weather of a changing-weather run
// fills it, the cloud levels that later weathers store there, and the pressure of a
// weather by its two cloud covers.
#include "tests/common/FakeLinkApi.h"
#include "tests/weather/WeatherRunSupport.h"
#include "weather/LiveRegeneration.h"

#include <gtest/gtest.h>

using namespace WeatherRunTest;
using Weather::regenerateLiveWeather;

namespace {

// The start button's first weather at the aircraft's position, both cloud layers, no
// thunderstorm; the live row's elevation text stays empty, as in every live run.
struct LiveRowTest : WeatherRunFixture {
    LiveLink::FakeLinkApi link;

    LiveRowTest()
    {
        state.settings.cloudsSetting = "c";
        state.settings.thunderstormSetting = "a";
        state.settings.airportSourceSetting = "a";
        state.runState.changingWeatherRun = 1;
        state.routeAirports.destinationName = "NOWHERE";
        state.routeAirports.destinationElevation = "0";
        state.runState.storeForChangingWeather = 1;
        link.latitude = 50.0333;
        link.longitude = 8.5706;
        link.trueAirspeed = 150;
        s.t.clock.setTime(14, 0, 0);
    }

    // A weather as the loop asks for it, from the current values given.
    void laterWeather()
    {
        state.runState.storeForChangingWeather = 0;
        state.runState.changingWeatherActive = 1;
        state.liveWeather.liveStepCount = 2;
        state.liveWeather.currentCloudCover1 = 4;
        state.liveWeather.currentPressure = 1013;
        state.liveWeather.currentVisibility = 10;
        regenerateLiveWeather(state, s, link);
    }
};

using Column = State::WeatherAreaTable::Column<double>;
using Table = State::WeatherAreaTable;

// A live row outside the table is filled nowhere: only the cloud levels, which every weather
// stores in the row being filled, change.
TEST_F(LiveRowTest, ALiveRowOutsideTheTableFillsNone)
{
    for (const int index : {-1, static_cast<int>(Table::rowCount)}) {
        SCOPED_TRACE(index);
        state.liveWeather.liveAreaIndex = index;
        state.runState.storeForChangingWeather = 1;
        const Table before = state.weatherAreaTable;
        regenerateLiveWeather(state, s, link);
        Table after = state.weatherAreaTable;
        after.areaCloud1Levels = before.areaCloud1Levels;
        after.areaCloud2Levels = before.areaCloud2Levels;
        EXPECT_EQ(after, before);
    }
}

// One first weather and the row it leaves: feet are whole parts of metres x 3.28, degrees
// Fahrenheit whole parts of Celsius x 1.8 + 32, millibars of 1/16 millibar / 16, oktas of
// 1/32 okta / 32; directions, speeds, turbulence, gusts, extras and the visibility as
// drawn. The weather is chosen so that no two slots that could be mixed up hold the same
// value (the surface gust 0 under three gusty layers, the lower cover 7 oktas under 8).
TEST_F(LiveRowTest, TheFirstWeatherFillsTheLiveRowInTheLinkLibrarysUnits)
{
    regenerateLiveWeather(state, s, link);
    const auto& w = state.placeWeather;
    struct Slot {
        const char* name;
        Column Table::*column;
        double generated; // the value of the first weather
        double weather;   // what that value is in this fixed weather
        double row;       // what the row holds
    };
    const Slot slots[] = {
        {"areaSurfaceTempsF", &Table::areaSurfaceTempsF, double(w.surfaceTemperature), 24, 75},
        {"areaLayer1TempsF", &Table::areaLayer1TempsF, double(w.tempLayer1C), 6, 42},
        {"areaLayer2TempsF", &Table::areaLayer2TempsF, double(w.tempLayer2C), -20, -4},
        {"areaLayer3TempsF", &Table::areaLayer3TempsF, double(w.tempLayer3C), -54, -66},
        {"areaLayer1AltsFt", &Table::areaLayer1AltsFt, double(w.tempLayer1Alt), 3656, 11991},
        {"areaLayer2AltsFt", &Table::areaLayer2AltsFt, double(w.tempLayer2Alt), 6505, 21336},
        {"areaLayer3AltsFt", &Table::areaLayer3AltsFt, double(w.tempLayer3Alt), 10317, 33839},
        {"areaPressuresMb", &Table::areaPressuresMb, double(w.seaLevelPressure), 16496, 1031},
        {"areaCloud1BasesFt", &Table::areaCloud1BasesFt, double(w.cloudBase1), 904, 2965},
        {"areaCloud1TopsFt", &Table::areaCloud1TopsFt, double(w.cloudTop1), 963, 3158},
        {"areaCloud1Covers", &Table::areaCloud1Covers, double(w.cloudCover1), 224, 7},
        {"areaCloud1Extras", &Table::areaCloud1Extras, double(w.cloudExtra1), 68, 68},
        {"areaCloud2BasesFt", &Table::areaCloud2BasesFt, double(w.cloudBase2), 3696, 12122},
        {"areaCloud2TopsFt", &Table::areaCloud2TopsFt, double(w.cloudTop2), 3700, 12136},
        {"areaCloud2Covers", &Table::areaCloud2Covers, double(w.cloudCover2), 256, 8},
        {"areaCloud2Extras", &Table::areaCloud2Extras, double(w.cloudExtra2), 83, 83},
        {"areaSurfaceWindTopsFt", &Table::areaSurfaceWindTopsFt, double(w.surfaceWindTop), 491, 1610},
        {"areaSurfaceWindSpeeds", &Table::areaSurfaceWindSpeeds, double(w.surfaceWindSpeed), 5, 5},
        {"areaSurfaceWindDirs", &Table::areaSurfaceWindDirs, double(w.surfaceWindDir), 278, 278},
        {"areaSurfaceTurbulences", &Table::areaSurfaceTurbulences, double(w.surfaceTurbulence), 52, 52},
        {"areaSurfaceGusts", &Table::areaSurfaceGusts, double(w.surfaceGusty), 0, 0},
        {"areaLayer1WindTopsFt", &Table::areaLayer1WindTopsFt, double(w.layer1WindTop), 1432, 4696},
        {"areaLayer1WindSpeeds", &Table::areaLayer1WindSpeeds, double(w.layer1WindSpeed), 10, 10},
        {"areaLayer1WindDirs", &Table::areaLayer1WindDirs, double(w.layer1WindDir), 269, 269},
        {"areaLayer1Turbulences", &Table::areaLayer1Turbulences, double(w.layer1Turbulence), 51, 51},
        {"areaLayer1Gusts", &Table::areaLayer1Gusts, double(w.layer1Gusty), 1, 1},
        {"areaLayer2WindTopsFt", &Table::areaLayer2WindTopsFt, double(w.layer2WindTop), 6482, 21260},
        {"areaLayer2WindSpeeds", &Table::areaLayer2WindSpeeds, double(w.layer2WindSpeed), 15, 15},
        {"areaLayer2WindDirs", &Table::areaLayer2WindDirs, double(w.layer2WindDir), 272, 272},
        {"areaLayer2Turbulences", &Table::areaLayer2Turbulences, double(w.layer2Turbulence), 44, 44},
        {"areaLayer2Gusts", &Table::areaLayer2Gusts, double(w.layer2Gusty), 1, 1},
        {"areaLayer3WindTopsFt", &Table::areaLayer3WindTopsFt, double(w.layer3WindTop), 10442, 34249},
        {"areaLayer3WindSpeeds", &Table::areaLayer3WindSpeeds, double(w.layer3WindSpeed), 30, 30},
        {"areaLayer3WindDirs", &Table::areaLayer3WindDirs, double(w.layer3WindDir), 276, 276},
        {"areaLayer3Turbulences", &Table::areaLayer3Turbulences, double(w.layer3Turbulence), 68, 68},
        {"areaLayer3Gusts", &Table::areaLayer3Gusts, double(w.layer3Gusty), 1, 1},
        {"areaVisibilities", &Table::areaVisibilities, w.visibility, 1, 1},
    };
    const auto& table = state.weatherAreaTable;
    for (const Slot& slot : slots) {
        EXPECT_EQ(slot.generated, slot.weather) << slot.name << ": not the fixed first weather";
        EXPECT_EQ((table.*slot.column)[0], slot.row) << slot.name;
        EXPECT_EQ((table.*slot.column)[1], 0.0) << slot.name << ": only the live row is filled";
    }
    EXPECT_TRUE(table.areaLats[0].empty());
    EXPECT_TRUE(table.areaElevations[0].text().empty());
}

// Each weather stores the cloud level of a layer whose type calls for one (lower types 5
// and 6: 0 to 2; 7 and 9: 1 to 4; the upper type 5: 0 to 2); a weather whose type calls
// for none leaves the level an earlier weather stored.
TEST_F(LiveRowTest, AWeatherWithoutACloudLevelKeepsTheEarlierLevel)
{
    const auto levelRange = [](int type) -> std::pair<int, int> {
        if (type == 5 || type == 6)
            return {0, 2};
        if (type == 7 || type == 9)
            return {1, 4};
        return {-1, -1}; // no level
    };
    regenerateLiveWeather(state, s, link);
    int kept1 = 0, kept2 = 0;
    double level1 = state.weatherAreaTable.areaCloud1Levels[0];
    double level2 = state.weatherAreaTable.areaCloud2Levels[0];
    for (int call = 0; call < 60; ++call) {
        laterWeather();
        const auto& w = state.placeWeather;
        const auto& table = state.weatherAreaTable;
        for (auto [type, level, now, kept] : {std::tuple{w.cloudType1, &level1, table.areaCloud1Levels[0], &kept1},
                                              std::tuple{w.cloudType2, &level2, table.areaCloud2Levels[0], &kept2}}) {
            const auto [lo, hi] = levelRange(type);
            if (lo < 0) {
                EXPECT_EQ(now, *level) << "call " << call << " type " << type;
                *kept += *level != 0 ? 1 : 0;
            } else {
                EXPECT_GE(now, lo) << "call " << call << " type " << type;
                EXPECT_LE(now, hi) << "call " << call << " type " << type;
                *level = now;
            }
        }
    }
    // Both rules were seen at work on both layers: a level kept that was not 0.
    EXPECT_GT(kept1, 0);
    EXPECT_GT(kept2, 0);
}

// The pressure of a weather made afresh: 980 to 1039 mb, but 980 to 1012 when both covers
// are 4 oktas (128/32) or less; one cover above 4 oktas is enough for the wider range.
TEST_F(LiveRowTest, PressureByTheTwoCoversWithFourOktasTheLastOfLittleCloud)
{
    state.runState.storeForChangingWeather = 0;
    int edgeSeen = 0, oneHighSeen = 0;
    for (int call = 0; call < 400; ++call) {
        state.runState.changingWeatherActive = 0;
        regenerateLiveWeather(state, s, link);
        const auto& w = state.placeWeather;
        const int millibars = w.seaLevelPressure / 16;
        EXPECT_EQ(w.seaLevelPressure % 16, 0);
        EXPECT_GE(millibars, 980);
        const bool littleCloud = w.cloudCover1 <= 128 && w.cloudCover2 <= 128;
        EXPECT_LE(millibars, littleCloud ? 1012 : 1039) << w.cloudCover1 << "/" << w.cloudCover2;
        if (littleCloud && (w.cloudCover1 == 128 || w.cloudCover2 == 128))
            ++edgeSeen;
        if ((w.cloudCover1 <= 128) != (w.cloudCover2 <= 128) && millibars > 1012)
            ++oneHighSeen;
    }
    EXPECT_GT(edgeSeen, 0);
    EXPECT_GT(oneHighSeen, 0);
}

} // namespace
