/*
 * Draws the next target weather for an aircraft in flight and leaves it in the program state,
 * where the next call finds it. The first-weather flag makes a call read the aircraft's position,
 * patch the flight file and fill one row of the weather-area table. The active flag makes lower
 * coverage, pressure and visibility step away from the live values instead of being drawn afresh.
 * Stages run in a fixed order because later ones read earlier results. Small conversion functions
 * at the end turn the generator's units into those of the table row.
 */
#include "LiveRegeneration.h"

#include "state/ProgramState.h"
#include "state/Services.h"
#include "state/Settings.h"
#include "state/Units.h"
#include "state/NoticePorts.h"
#include "livelink/AircraftPositionReader.h"
#include "platform/Numbers.h"
#include "weather/ClimateZones.h"
#include "weather/FlightFile.h"
#include "weather/GeneratorStages.h"
#include "weather/RandomWeather.h"
#include "weather/WeatherTables.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Weather {

namespace {

// Redraws of the visibility (a class, then its drift) before the last one is taken into range.
constexpr int kMaxVisibilityRedraws = 1000;
// The minimum visibility is in hundredths of a mile; the dialog's "random" code means no
// minimum, and so does any code beyond the range of the drift.
constexpr double kHighestMinimumVisibilityCode = 4100;

constexpr int kFullCover = 256;           // 8 oktas in 1/32 okta
constexpr int kHighestPressure16 = 16800; // 1050 mb
constexpr int kLowestPressure16 = 15040;  // 940 mb

// Changing weather reports no progress: the classifier is given a notice that shows nothing.
class NoProgressNotice final : public State::ProgressNoticePort {
public:
    void show() override {}
    void setAreaLine(const std::string&) override {}
    void setProgressText(const std::string&) override {}
    void finish() override {}
    void close() override {}
};

int whole(double value)
{
    return static_cast<int>(Platform::intFloor(value));
}

class LiveGenerator final : public GeneratorStages {
public:
    // The flags are read once here, so run() can clear storeForChangingWeather without changing
    // its own path. The cover unit of 32 is also what kFullCover, the limit of 129 in pressure()
    // and liveOktas() count in, so they must change together.
    LiveGenerator(State::ProgramState& state, const State::Services& services, LiveLink::LinkApi& link)
        : GeneratorStages(state, services,
                          {.coverUnit = 32, .cloudTypesInTable = false, .coverageVisibilityRule = false}),
          m_link(link),
          m_first(state.runState.storeForChangingWeather == 1),
          m_drift(state.runState.changingWeatherActive == 1),
          m_significant(state.runState.changeStrength == 1)
    {
    }

    // pressure() reads both cloud covers, visibility() reads cloudBase1, and writeLiveRow() copies
    // what all the others left, so none of these can move up.
    void run()
    {
        flightFileAndTime();
        seasonIndex();
        temperatures();
        const auto& table = m_state.weatherAreaTable;
        m_state.routeAirports.groundElevation = m_row ? table.areaElevations[*m_row].number() : 0.0;
        effectiveCloudSetting();
        lowerCloudType();
        lowerBaseAndTop();
        lowerCoverage();
        // Drawn on every call whatever the clouds setting; severe conditions keep it.
        upperLayerDraws(isOneOf(m_w.effectiveCloudsSetting, {"a", "b"}));
        pressure();
        winds();
        visibility();
        if (m_first)
            writeLiveRow();
        // An exception from the link skips this line, so the flag stays 1 and a retry still starts
        // as a first call.
        m_state.runState.storeForChangingWeather = 0;
    }

private:
    void flightFileAndTime()
    {
        // Later calls choose a new flight time but neither read the position nor touch the flight
        // file.
        if (!m_first) {
            reseed();
            chooseFlightTime(m_state, m_services);
            return;
        }
        seasonFromSystemDate(m_state, m_services);
        chooseSeasonAndDay(m_state, m_services);
        LiveLink::readAircraftPosition(m_state, m_link);
        reseed();
        chooseFlightTime(m_state, m_services);
        // The weather follows the aircraft wherever it flies: no destination in the description.
        auto& route = m_state.routeAirports;
        // This must be a copy: a reference would be emptied by the clear() below, and the name
        // could not be put back.
        const std::string destination = route.destinationName;
        route.destinationName.clear();
        // When the title cannot be patched, the date and time are left unpatched too, but the
        // destination name is restored either way.
        const bool titled = patchFlightTitle(m_state, m_services);
        route.destinationName = destination;
        if (titled)
            patchFlightDateTime(m_state, m_services);
    }

    void seasonIndex()
    {
        const SeasonLetter letter = seasonLetter(m_settings.seasonSetting);
        if (letter.rule == SeasonRule::Fixed)
            m_w.seasonCode = letter.code;
        // A random season is drawn for the first weather only; later calls keep the stored code,
        // so the season does not jump in the middle of a flight.
        if (letter.rule == SeasonRule::Random && m_first)
            m_w.seasonCode = draw(0, 3);
        if (letter.rule == SeasonRule::SystemDate) {
            seasonFromSystemDate(m_state, m_services);
            // Stored, not just returned, because temperatures() takes the season from seasonCode.
            m_w.seasonCode = seasonCodeOfMonth(m_services.clock.now().month);
        }
    }

    void temperatures()
    {
        NoProgressNotice notice;
        // Must precede the temperature draw, which corrects its value by the climate zone found
        // here.
        classifyClimateZone(m_state, notice);
        m_w.surfaceTemperature = m_w.surfaceTemperatureFinal = drawSurfaceTemperature(m_state, m_services,
                                                                                      m_w.seasonCode);

        // With small weather areas the first layer stands at the destination's elevation.
        const std::string& areas = m_settings.weatherAreasSetting;
        temperatureLayers(areas == "a" || areas == "b"
                              ? whole(Platform::numberAtStart(m_state.routeAirports.destinationElevation))
                              : draw(3000, 3999));
    }

    void drawThunderstormCoverAndValue() override
    {
        // Gives a cover of 85, 170 or 255 and a value of 108, 144, 180 or 216, where the record
        // generator draws 1 to 7 and 0 to 3.
        m_w.thunderstormCover = draw(1, 3) * 85;
        m_w.thunderstormExtra = draw(3, 6) * 36;
    }

    // Once the loop runs the lower coverage drifts from the coverage reached.
    int driftLowerCoverage(int cover) override
    {
        if (!m_drift)
            return cover;
        // The cover passed in is dropped here. From 7 oktas (224) a significant step of 3 gives
        // 320, above 256, so one to three oktas are taken off instead, leaving 128 to 192. A
        // result below 0 is turned upwards in the same way.
        const double current = 32 * m_state.liveWeather.currentCloudCover1;
        const int step = m_significant ? draw(-4, 3) : draw(-2, 1);
        cover = static_cast<int>(Platform::roundHalfToEven(current + step * 32));
        if (cover > kFullCover)
            cover = static_cast<int>(Platform::roundHalfToEven(current + draw(-3, -1) * 32));
        else if (cover < 0)
            cover = static_cast<int>(Platform::roundHalfToEven(current + draw(1, 3) * 32));
        // Still needed after the second draw, since the live cover may itself lie outside the
        // range: from 10 oktas, 320 - 32 is 288 and becomes 256.
        return std::clamp(cover, 0, kFullCover);
    }

    // In 1/16 millibar; once the loop runs it drifts from the pressure reached.
    void pressure()
    {
        reseed();
        int pressure = draw(980, 1039) * 16;
        // 128 is 4 oktas, so with at most that much cloud in both layers the pressure is drawn
        // again with 1012 mb, not 1039, as its upper end.
        if (m_w.cloudCover1 < 129 && m_w.cloudCover2 < 129)
            pressure = draw(980, 1012) * 16;
        if (m_drift) {
            // The draws above are replaced. From 1048 mb (16768) a step of 5 gives 16848, above
            // the limit, so 0 to 2 mb are taken off the current pressure instead: 16736 to 16768.
            const double current = 16 * m_state.liveWeather.currentPressure;
            const int step = m_significant ? draw(-6, 5) : draw(-3, 2);
            pressure = static_cast<int>(Platform::roundHalfToEven(current + step * 16));
            if (pressure > kHighestPressure16)
                pressure = static_cast<int>(Platform::roundHalfToEven(current - draw(0, 2) * 16));
            else if (pressure < kLowestPressure16)
                pressure = static_cast<int>(Platform::roundHalfToEven(current + draw(0, 2) * 16));
        }
        m_w.seaLevelPressure = pressure;
    }

    // The live turbulence: a first draw (layers 2 and 3 from their directions), then the
    // turbulence setting, then the weather conditions, each replacing the value before.
    int turbulence(std::size_t layer, int direction, int /*previous*/) override
    {
        const bool surface = layer == 0;
        // Layer 2 divides by 4.7 and layer 3 by 5.0, so a direction of 359 gives 76 and 71. The
        // previous turbulence is not used.
        int value = layer <= 1 ? draw(0, 53) : whole(direction / (layer == 2 ? 4.7 : 5.0));
        const std::string& setting = m_settings.turbulenceSetting;
        if (setting == "a")
            value = 0;
        else if (setting == "b")
            value = surface ? draw(18, 53) : draw(36, 71);
        else if (setting == "c")
            value = surface ? draw(36, 89) : draw(54, 125);
        // Comes last and so wins: with turbulence setting "a" and conditions "c" the result is 18
        // to 53, not 0.
        if (m_conditions == "c")
            value = draw(18, 53);
        else if (m_conditions == "d")
            value = surface ? draw(36, 89) : draw(72, 161);
        return value;
    }

    // The winds of the last run stay unless this is the run's first weather or the aircraft
    // is fast; a reader's failure value 9992 counts as fast, 1.0 (no simulator) as slow.
    void winds()
    {
        // Read before the step count is tested, so a link failure shows up on the first weather as
        // well.
        const double airspeed = m_link.get_TAS();
        if (m_state.liveWeather.liveStepCount > 0 && airspeed < kNewWindAirspeed)
            return;
        surfaceWind();
        windLayers();
    }

    double withMinimum(double miles) const
    {
        const double code = m_settings.minimumVisibility.number();
        // A code of 300 raises 1.5 miles to 3. The highest code, 4100, gives 41 miles, which is
        // kLiveVisibilityHigh, so a minimum cannot push a value out of the accepted range.
        if (State::isRandomMinimumVisibility(code) || code > kHighestMinimumVisibilityCode)
            return miles;
        return std::max(miles, code / 100.0);
    }

    int drift(double current)
    {
        // Steps are in whole miles. High visibility leans downwards and visibility under a mile
        // never falls; from 1 to 10 miles the change strength sets the width.
        if (current > 10)
            return draw(-5, 4);
        if (current < 1)
            return draw(0, 9);
        return m_significant ? draw(-6, 5) : draw(-3, 2);
    }

    // A class by the random rules, its miles, then (once the loop runs) a drift from the
    // visibility reached, drawn again until it lies within 0.06 to 41 miles.
    void visibility()
    {
        if (m_w.cloudBase1 == 0) {
            // Without a lower cloud no class is drawn and the visibility is the table's first
            // entry, 40 miles.
            m_w.visibilityText = std::string(kUnlimitedVisibility);
            m_w.visibility = kLiveVisibilityMiles.front();
            return;
        }
        // Brings a live value outside the table's span back into it before the drift starts from
        // there.
        const double current = std::clamp(m_state.liveWeather.currentVisibility, kLiveVisibilityLow,
                                          kLiveVisibilityMiles.front());
        double miles = 0.0;
        for (int attempt = 0; attempt < kMaxVisibilityRedraws; ++attempt) {
            int cls = visibilityClassDraw();
            if (cls < 1 || cls > kVisibilityClassCount) {
                // An invalid class costs one attempt. On the last attempt it is clamped instead,
                // so miles has been set by the time the loop ends.
                if (attempt + 1 < kMaxVisibilityRedraws)
                    continue;
                cls = std::clamp(cls, 1, kVisibilityClassCount);
            }
            m_w.visibilityClass = cls;
            m_w.visibilityText = std::string(visibilityClass(cls).text);
            miles = withMinimum(kLiveVisibilityMiles[static_cast<std::size_t>(cls - 1)]);
            if (!m_drift)
                break;
            reseed();
            // Replaces the miles of the class, while class and text stay as drawn. From 2 miles a
            // step of -3 gives -1, which is drawn again unless a minimum lifts it into range.
            miles = withMinimum(current + drift(current));
            if (miles >= kLiveVisibilityLow && miles <= kLiveVisibilityHigh)
                break;
        }
        // Matters when the attempts run out on a value out of range: 0 miles would become 0.06.
        m_w.visibility = std::clamp(miles, kLiveVisibilityLow, kLiveVisibilityHigh);
    }

    // The row that the update loop starts from, in feet, degrees Fahrenheit, millibars and oktas.
    void writeLiveRow()
    {
        const int index = m_state.liveWeather.liveAreaIndex;
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned one. Such an index leaves the table untouched.
        if (index < 0 || static_cast<std::size_t>(index) >= State::WeatherAreaTable::rowCount)
            return;
        const auto r = static_cast<std::size_t>(index);
        auto& t = m_state.weatherAreaTable;
        const auto feet = [](int metres) { return liveFeet(metres); };
        const auto fahrenheit = [](int celsius) { return liveFahrenheit(celsius); };

        t.areaSurfaceTempsF[r] = fahrenheit(m_w.surfaceTemperature);
        t.areaLayer1TempsF[r] = fahrenheit(m_w.tempLayer1C);
        t.areaLayer2TempsF[r] = fahrenheit(m_w.tempLayer2C);
        t.areaLayer3TempsF[r] = fahrenheit(m_w.tempLayer3C);
        t.areaLayer1AltsFt[r] = feet(m_w.tempLayer1Alt);
        t.areaLayer2AltsFt[r] = feet(m_w.tempLayer2Alt);
        t.areaLayer3AltsFt[r] = feet(m_w.tempLayer3Alt);
        t.areaPressuresMb[r] = liveMillibars(m_w.seaLevelPressure);

        t.areaCloud1BasesFt[r] = feet(m_w.cloudBase1);
        t.areaCloud1TopsFt[r] = feet(m_w.cloudTop1);
        t.areaCloud1Covers[r] = liveOktas(m_w.cloudCover1);
        t.areaCloud1Extras[r] = m_w.cloudExtra1;
        t.areaCloud2BasesFt[r] = feet(m_w.cloudBase2);
        t.areaCloud2TopsFt[r] = feet(m_w.cloudTop2);
        t.areaCloud2Covers[r] = liveOktas(m_w.cloudCover2);
        t.areaCloud2Extras[r] = m_w.cloudExtra2;
        // Storm cover and value go in as drawn, unlike the layer covers, which are turned into
        // oktas.
        t.areaStormCovers[r] = m_w.thunderstormCover;
        t.areaStormExtras[r] = m_w.thunderstormExtra;

        t.areaSurfaceWindTopsFt[r] = feet(m_w.surfaceWindTop);
        t.areaLayer1WindTopsFt[r] = feet(m_w.layer1WindTop);
        t.areaLayer2WindTopsFt[r] = feet(m_w.layer2WindTop);
        t.areaLayer3WindTopsFt[r] = feet(m_w.layer3WindTop);
        t.areaSurfaceWindSpeeds[r] = m_w.surfaceWindSpeed;
        t.areaLayer1WindSpeeds[r] = m_w.layer1WindSpeed;
        t.areaLayer2WindSpeeds[r] = m_w.layer2WindSpeed;
        t.areaLayer3WindSpeeds[r] = m_w.layer3WindSpeed;
        t.areaSurfaceWindDirs[r] = m_w.surfaceWindDir;
        t.areaLayer1WindDirs[r] = m_w.layer1WindDir;
        t.areaLayer2WindDirs[r] = m_w.layer2WindDir;
        t.areaLayer3WindDirs[r] = m_w.layer3WindDir;
        t.areaSurfaceTurbulences[r] = m_w.surfaceTurbulence;
        t.areaLayer1Turbulences[r] = m_w.layer1Turbulence;
        t.areaLayer2Turbulences[r] = m_w.layer2Turbulence;
        t.areaLayer3Turbulences[r] = m_w.layer3Turbulence;
        t.areaSurfaceGusts[r] = m_w.surfaceGusty;
        t.areaLayer1Gusts[r] = m_w.layer1Gusty;
        t.areaLayer2Gusts[r] = m_w.layer2Gusty;
        t.areaLayer3Gusts[r] = m_w.layer3Gusty;
        // Already in statute miles, so it needs no conversion.
        t.areaVisibilities[r] = m_w.visibility;
    }

    LiveLink::LinkApi& m_link;
    bool m_first;
    // Picks between fresh values and drifting ones; independent of m_first.
    bool m_drift;
    bool m_significant;
};

} // namespace

double liveFeet(double metres)
{
    // 1001 metres give 3283 feet (3283.28 rounded down).
    return std::floor(metres * State::kFeetPerMetre);
}

double liveFahrenheit(double celsius)
{
    // Rounds down below zero too: -21 degrees is -5.8 and becomes -6.
    return std::floor(celsius * 1.8 + 32);
}

double liveMillibars(double pressure16)
{
    // 16200 is 1012.5 mb and becomes 1012.
    return std::floor(pressure16 / 16);
}

double liveOktas(double cover32)
{
    // 250 is 7.8 oktas and becomes 7; a full 8 needs 256.
    return std::floor(cover32 / 32);
}

void regenerateLiveWeather(State::ProgramState& state, const State::Services& services, LiveLink::LinkApi& link)
{
    // A new generator for each call, so the flags are read afresh and what lasts between calls
    // lives in the state.
    LiveGenerator(state, services, link).run();
}

} // namespace Weather
