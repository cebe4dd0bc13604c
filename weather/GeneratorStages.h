#pragma once
// The stages that the random generator and its live variant share: the lower cloud layer,
// the upper cloud layer, the temperature layers, the four wind layers and the visibility
// class draw. Each stage
// takes its draws in the generator's order. The variants differ in the units of the
// coverage and through the hooks: the thunderstorm's cover and value, the drift of the
// lower coverage, the turbulence rules and what is done with a wind layer once drawn.
#include "state/ProgramState.h"
#include "state/Services.h"
#include "weather/WeatherTables.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Weather {

bool isOneOf(const std::string& letter, std::initializer_list<std::string_view> letters);
std::int16_t toHeight(std::int64_t metres);

class GeneratorStages {
public:
    struct Options {
        int coverUnit = 1;                  // oktas, or 32 for 1/32 okta
        bool cloudTypesInTable = true;      // the cloud types go into the weather-area row
        bool coverageVisibilityRule = true; // a lower coverage below 7 oktas narrows the class to 1..8
    };

    // The wind values of one layer after its draws.
    struct WindValues {
        int top;
        int speed;
        int dir;
        int turbulence;
        int gusty;
    };

    GeneratorStages(State::ProgramState& state, const State::Services& services, Options options);
    virtual ~GeneratorStages() = default;
    GeneratorStages(const GeneratorStages&) = delete;
    GeneratorStages& operator=(const GeneratorStages&) = delete;

protected:
    int draw(int a, int b) { return static_cast<int>(m_services.random.draw(a, b)); }
    int draw(DrawRange range) { return draw(range.lo, range.hi); }
    void reseed();
    double ground() const { return m_state.routeAirports.groundElevation; }
    int aboveGround(int drawn) const;
    void tableCell(State::WeatherAreaTable::Column<double>& column, int value);

    // A. The lower layer exists under the effective setting; "c" under severe conditions.
    void effectiveCloudSetting();
    // B. Lower cloud type, thunderstorm, names and level.
    void lowerCloudType();
    // C. Lower base, thickness and top; low ceilings replace the type after its names.
    void lowerBaseAndTop();
    // D. Lower coverage in the variant's unit; 0 under the effective setting "a" and
    // without a lower base.
    void lowerCoverage();
    // F. The upper layer's draws; `noUpper` clears its type, base, top and coverage.
    void upperLayerDraws(bool noUpper);
    // I. Temperature layers 1 to 3 from the surface temperature and layer 1's altitude;
    // each divisor divides the whole altitude above sea level.
    void temperatureLayers(int layer1Altitude);
    // J. Surface wind: direction, turbulence, gust flag, speed and top.
    void surfaceWind();
    // K. Wind layers 1 to 3, each from the layer below it.
    void windLayers();
    // L. One draw of the visibility class by the rules in order; may be out of range.
    int visibilityClassDraw();

    // The thunderstorm's cover and value, drawn for every place.
    virtual void drawThunderstormCoverAndValue() = 0;
    // The lower coverage once drawn, before a missing base clears it.
    virtual int driftLowerCoverage(int cover) { return cover; }
    // Turbulence of layer 0 (surface) to 3, from its direction and its previous value.
    virtual int turbulence(std::size_t layer, int direction, int previous) = 0;
    // Layer 0 (surface) to 3 has been drawn.
    virtual void windLayerDrawn(std::size_t /*layer*/, const WindValues& /*wind*/) {}

    State::ProgramState& m_state;
    const State::Services& m_services;
    State::PlaceWeather& m_w;
    const State::Settings& m_settings;
    const std::string& m_conditions;
    const std::string& m_clouds;
    std::optional<std::size_t> m_row;
    bool m_thunderstorm = false;

private:
    int coverage(int oktas) const;
    Options m_options;
};

} // namespace Weather
