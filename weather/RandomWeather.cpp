/*
 * Makes the random weather of one place and writes it both to the place's values in the program
 * state and, block by block, to a weather record. Shared stages inherited from the base class draw
 * clouds, temperatures and winds, while the class here adds precipitation, pressure, visibility
 * and haze and supplies the hooks for storm values, turbulence and wind blocks. Clouds come first,
 * because precipitation, pressure, visibility and haze depend on them. The free functions for
 * re-seeding, season and surface temperature work without a record, so other generators can call
 * them.
 */
#include "RandomWeather.h"

#include "state/ProgramState.h"
#include "state/Services.h"
#include "weather/FlightFile.h"
#include "weather/GeneratorStages.h"
#include "weather/WeatherTables.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Weather {

namespace {

// The visibility class is drawn again until it is a class; a source that never gives
// one is stopped here and the last draw is taken to the nearest class.
constexpr int kMaxVisibilityDraws = 1000;

// Out-of-range values stop at the ends: 300 becomes 255, where a plain cast would wrap it to 44.
std::uint8_t toByte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

class Generator final : public GeneratorStages {
public:
    // Holds the record by reference, so the record must outlive the generator. The empty options
    // leave the shared stages at their defaults.
    Generator(State::ProgramState& state, const State::Services& services, WeatherRecord& record)
        : GeneratorStages(state, services, {}), m_record(record)
    {
    }

    // lowerPrecipitation() has to run before surfaceTemperature(), which may turn its rain to
    // snow, and upperLayer() before pressure(), which reads both covers. visibility() only stores
    // its result; hazeTop() writes it to the record.
    void run()
    {
        effectiveCloudSetting();
        lowerCloudType();
        lowerBaseAndTop();
        lowerCoverage();
        writeLowerCloud();
        lowerPrecipitation();
        upperLayer();
        pressure();
        surfaceTemperature();
        temperatureBlocks();
        surfaceWind();
        windLayers();
        visibility();
        hazeTop();
    }

    // Skips surfaceWind(), so the surface wind already held in PlaceWeather is the starting point.
    void upperWinds() { windLayers(); }

private:
    void drawThunderstormCoverAndValue() override
    {
        m_w.thunderstormCover = draw(1, 7);
        m_w.thunderstormExtra = draw(0, 3);
    }

    void writeLowerCloud()
    {
        CloudValues lower;
        // A thunderstorm replaces the type and the top of the lower cloud, while base, extra and
        // cover remain those of the ordinary layer. Without one the storm value is 0.
        lower.type = m_thunderstorm ? CloudType::Thunderstorm : static_cast<CloudType>(m_w.cloudType1);
        lower.base = m_w.cloudBase1;
        lower.top = m_thunderstorm ? static_cast<float>(m_w.thunderstormTop) : static_cast<float>(m_w.cloudTop1);
        lower.extra = static_cast<float>(m_w.cloudExtra1);
        lower.cover = toByte(m_w.cloudCover1);
        lower.thunderstormValue = m_thunderstorm ? toByte(m_w.thunderstormExtra) : 0;
        m_record.setLowerCloud(lower);
    }

    // E. Rain from a thunderstorm or thick low cloud; it may turn to snow once the surface
    // temperature is known.
    void lowerPrecipitation()
    {
        Precipitation kind = Precipitation::None;
        int rate = 0;
        if (m_thunderstorm) {
            kind = Precipitation::Rain;
            rate = draw(0, 4);
        }
        // Tested after the storm and replaces its result: a thunderstorm with a cloud type above 5
        // and at least 6 oktas gets a rate of 2 to 4 instead of 0 to 4.
        if (m_w.cloudType1 > 5 && m_w.cloudCover1 > 5) {
            kind = Precipitation::Rain;
            rate = draw(2, 4);
        }
        // Kept in a member so that surfaceTemperature() can write the same rate again with snow.
        m_precipitationRate = toByte(rate);
        m_record.setPrecipitation(kind, m_precipitationRate);
    }

    // F. Upper layer, only with the upper cloud block.
    void upperLayer()
    {
        // Zeroed so that pressure() and hazeTop() do not see the upper cloud of a place generated
        // earlier.
        if (!hasUpperCloudBlock(m_clouds)) {
            m_w.cloudBlockOffset = 0;
            m_w.cloudType2 = 0;
            m_w.cloudBase2 = m_w.cloudTop2 = 0;
            m_w.cloudCover2 = 0;
            return;
        }
        m_w.cloudBlockOffset = static_cast<int>(RecordLayout::kCloudBlockSize);
        upperLayerDraws(false);
        // The values are drawn even if the record has a single cloud block; they then stay in
        // PlaceWeather and are not written.
        if (m_record.cloudBlockCount() == 2) {
            CloudValues upper;
            upper.type = static_cast<CloudType>(m_w.cloudType2);
            upper.base = m_w.cloudBase2;
            upper.top = m_w.cloudTop2;
            upper.extra = static_cast<float>(m_w.cloudExtra2);
            upper.cover = toByte(m_w.cloudCover2);
            m_record.setUpperCloud(upper);
        }
    }

    // G. Sea-level pressure; lower with little cloud.
    void pressure()
    {
        reseed();
        m_w.seaLevelPressure = draw(980, 1039);
        // At most 4 oktas in both layers brings a second draw, which replaces the first and ends
        // at 1012 instead of 1039.
        if (m_w.cloudCover1 < 5 && m_w.cloudCover2 < 5)
            m_w.seaLevelPressure = draw(980, 1012);
        m_record.setPressure(static_cast<float>(m_w.seaLevelPressure));
    }

    // H. Season of the temperatures, surface temperature by season and climate zone.
    void surfaceTemperature()
    {
        const int temperature = generatedSurfaceTemperature(m_state, m_services);
        m_w.surfaceTemperature = m_w.surfaceTemperatureFinal = temperature;

        // Rain at 2 degrees or colder becomes snow at the same rate; at 3 degrees it stays rain.
        if (m_record.precipitation() == Precipitation::Rain && temperature < 3)
            m_record.setPrecipitation(Precipitation::Snow, m_precipitationRate);
    }

    // I. Temperature layers and their blocks.
    void temperatureBlocks()
    {
        temperatureLayers(draw(3000, 3999));

        // The position in this array is cast to TemperatureLayer below, so the surface must stay
        // first and the layers in rising order.
        const std::array<std::pair<int, int>, 4> blocks = {{{0, m_w.surfaceTemperatureFinal},
                                                            {m_w.tempLayer1Alt, m_w.tempLayer1C},
                                                            {m_w.tempLayer2Alt, m_w.tempLayer2C},
                                                            {m_w.tempLayer3Alt, m_w.tempLayer3C}}};
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const auto [altitude, temperature] = blocks[i];
            const int extra = draw(0, 4);
            // The block's last value is 0 to 4 degrees above its temperature: 12 with a draw of 3
            // gives 15.
            const int plus = draw(0, 4);
            m_record.setTemperature(static_cast<TemperatureLayer>(i),
                                    {static_cast<float>(altitude), static_cast<float>(temperature),
                                     static_cast<float>(extra), static_cast<float>(temperature + plus)});
        }
    }

    // The turbulence table; layers 2 and 3 start from their previous values.
    int turbulence(std::size_t layer, int /*direction*/, int previous) override
    {
        int value = previous;
        // Rules are applied in table order and a later match overrides an earlier one, so the
        // order of the table matters. An entry that is neither Zero nor Draw keeps the value
        // reached so far.
        for (const auto& rule : turbulenceRules()) {
            const bool applies = rule.when == TurbulenceRule::When::Always ||
                                 (rule.when == TurbulenceRule::When::TurbulenceSetting &&
                                  m_settings.turbulenceSetting == rule.letter) ||
                                 (rule.when == TurbulenceRule::When::ConditionsSetting && m_conditions == rule.letter);
            if (!applies)
                continue;
            const auto& entry = rule.layers[layer];
            if (entry.kind == TurbulenceEntry::Kind::Zero)
                value = 0;
            else if (entry.kind == TurbulenceEntry::Kind::Draw)
                value = draw(entry.draw);
        }
        return value;
    }

    // The gust speed of a gusty layer, and the layer's wind block.
    void windLayerDrawn(std::size_t layer, const WindValues& wind) override
    {
        static constexpr std::array<int, 4> kGustMax = {2, 3, 5, 7};
        // The gust is the full speed, not the excess: in layer 2 a speed of 12 gives 12 to 17. A
        // layer that is not gusty gets 0 and uses up no draw.
        const int gust = wind.gusty == 1 ? wind.speed + draw(0, kGustMax[layer]) : 0;
        m_record.setWind(static_cast<WindLayer>(layer),
                         {static_cast<float>(wind.top), static_cast<float>(wind.speed), static_cast<float>(gust),
                          static_cast<float>(wind.dir), toByte(wind.turbulence)});
    }

    // L. Visibility class; none without a lower layer.
    void visibility()
    {
        if (m_w.cloudBase1 == 0) {
            // Here unlimited visibility is stored as 0, which hazeTop() still writes to the
            // record.
            m_w.visibility = 0.0;
            m_w.visibilityText = std::string(kUnlimitedVisibility);
            return;
        }
        int cls = 0;
        for (int attempt = 0; attempt < kMaxVisibilityDraws; ++attempt) {
            cls = visibilityClassDraw();
            if (cls >= 1 && cls <= kVisibilityClassCount)
                break;
        }
        // Changes something only if all the draws failed; it keeps the class lookup below within
        // its range.
        cls = std::clamp(cls, 1, kVisibilityClassCount);
        m_w.visibilityClass = cls;
        m_w.visibility = visibilityClass(cls).metres;
        m_w.visibilityText = std::string(visibilityClass(cls).text);
    }

    // M. Visibility block and haze top: at a cloud base when the setting ties it there.
    void hazeTop()
    {
        reseed();
        int haze = draw(2000, 4999);
        // With the tops setting at 0 and clouds other than "a" the drawn height gives way to a
        // cloud base. The upper base wins over the lower one if that layer has both cover and a
        // base.
        if (m_settings.visibilityTopsLayer.number() == 0 && m_clouds != "a") {
            haze = m_w.cloudBase1;
            if (m_w.cloudCover2 > 0 && m_w.cloudBase2 > 0)
                haze = m_w.cloudBase2;
        }
        m_record.setVisibility(static_cast<float>(m_w.visibility), static_cast<float>(haze));
    }

    WeatherRecord& m_record;
    std::uint8_t m_precipitationRate = 0;
};

} // namespace

void reseedFromTimeOfDay(const State::Services& services)
{
    // Single precision coarsens any fraction of a second: after 65536 seconds (about 18:12) the
    // steps are 1/128 second. Calls that read the same clock value pass the same seed.
    const auto seconds = static_cast<float>(services.clock.secondsSinceMidnight());
    services.random.reseed(static_cast<double>(seconds));
}

int seasonOfTemperatures(State::ProgramState& state, const State::Services& services)
{
    auto& w = state.placeWeather;
    const SeasonLetter letter = seasonLetter(state.settings.seasonSetting);
    // The stored code is the fallback and is what later records of a random run reuse. The
    // system-date branch returns its season without storing it in seasonCode.
    int season = w.seasonCode;
    if (letter.rule == SeasonRule::Fixed)
        season = w.seasonCode = letter.code;
    if (letter.rule == SeasonRule::Random) {
        // All records of a run share the season drawn for its first record.
        if (state.flightPlanLeg.weatherRecordCount == 0)
            w.seasonCode = static_cast<int>(services.random.draw(0, 3));
        season = w.seasonCode;
    } else if (letter.rule == SeasonRule::SystemDate) {
        seasonFromSystemDate(state, services);
        season = seasonCodeOfMonth(services.clock.now().month);
    }
    return season;
}

int drawSurfaceTemperature(const State::ProgramState& state, const State::Services& services, int season)
{
    const auto draw = [&services](DrawRange range) {
        return static_cast<int>(services.random.draw(range.lo, range.hi));
    };
    reseedFromTimeOfDay(services);
    int temperature = draw(seasonTemperatureRange(season));
    const auto correction = temperatureCorrection(state.climateClassification.climateZone, season);
    // A correction either draws a new temperature, dropping the first, or adds to it.
    if (correction.draw)
        temperature = draw(*correction.draw);
    else
        temperature += correction.add;
    // Night runs from 20 to 6 o'clock. A draw of 15 with a correction of -3 gives 12, and at 22
    // o'clock 7.
    if (state.placeWeather.flightHour > 19 || state.placeWeather.flightHour < 7)
        temperature -= 5;
    return temperature;
}

int generatedSurfaceTemperature(State::ProgramState& state, const State::Services& services)
{
    // The season is settled first, so a random one is drawn before drawSurfaceTemperature()
    // re-seeds.
    return drawSurfaceTemperature(state, services, seasonOfTemperatures(state, services));
}

int wrapDirection(int degrees)
{
    if (degrees > 359)
        return degrees - 359;
    if (degrees < 0)
        return degrees + 359;
    return degrees;
}

void generateRandomPlaceWeather(State::ProgramState& state, const State::Services& services, WeatherRecord& record)
{
    Generator(state, services, record).run();
}

void generateUpperWindLayers(State::ProgramState& state, const State::Services& services, WeatherRecord& record)
{
    Generator(state, services, record).upperWinds();
}

} // namespace Weather
