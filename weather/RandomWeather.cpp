#include "RandomWeather.h"

#include "platform/Numbers.h"
#include "weather/FlightFile.h"
#include "weather/WeatherTables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace Weather {

namespace {

// The visibility class is drawn again until it is a class; a source that never gives
// one is stopped here and the last draw is taken to the nearest class.
constexpr int kMaxVisibilityDraws = 1000;

bool isOneOf(const std::string& letter, std::initializer_list<std::string_view> letters)
{
    return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

std::int16_t toHeight(std::int64_t metres)
{
    return static_cast<std::int16_t>(
        std::clamp<std::int64_t>(metres, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

std::uint8_t toByte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

enum class WindKind { Steady, Gusty, Random };
enum class WindStrength { Moderate, Strong, Random };

WindKind windKind(const std::string& setting)
{
    if (isOneOf(setting, {"a", "d", "g"}))
        return WindKind::Steady;
    if (isOneOf(setting, {"b", "e", "h"}))
        return WindKind::Gusty;
    return WindKind::Random;
}

WindStrength windStrength(const std::string& setting)
{
    if (isOneOf(setting, {"d", "e", "f"}))
        return WindStrength::Moderate;
    if (isOneOf(setting, {"g", "h", "i"}))
        return WindStrength::Strong;
    return WindStrength::Random;
}

class Generator {
public:
    Generator(App::ProgramState& state, const App::Services& services, WeatherRecord& record)
        : m_state(state), m_services(services), m_record(record), m_w(state.placeWeather), m_settings(state.settings),
          m_conditions(state.settings.weatherConditionsSetting), m_clouds(state.settings.cloudsSetting)
    {
        const int index = state.weatherAreaTable.areaIndex;
        if (index >= 0 && static_cast<std::size_t>(index) < App::WeatherAreaTable::rowCount)
            m_row = static_cast<std::size_t>(index);
    }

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
        temperatureLayers();
        surfaceWind();
        windLayers();
        visibility();
        hazeTop();
    }

    void upperWinds() { windLayers(); }

private:
    int draw(int a, int b) { return static_cast<int>(m_services.random.draw(a, b)); }
    int draw(DrawRange range) { return draw(range.lo, range.hi); }
    void reseed() { reseedFromTimeOfDay(m_services); }
    double ground() const { return m_state.routeAirports.groundElevation; }
    int aboveGround(int drawn) const { return static_cast<int>(Platform::intFloor(ground() + drawn)); }
    void tableCell(App::WeatherAreaTable::Column<double>& column, int value)
    {
        if (m_row)
            column[*m_row] = value;
    }

    // A. The lower layer exists under the effective setting; "c" under severe conditions.
    void effectiveCloudSetting()
    {
        m_w.effectiveCloudsSetting = isOneOf(m_conditions, {"c", "d"}) ? "c" : m_clouds;
    }

    // B. Lower cloud type, thunderstorm, names and level.
    void lowerCloudType()
    {
        reseed();
        const int bucketDraw = draw(0, 83);
        int type = 0;
        for (int code = 0; code < static_cast<int>(kLowerTypeBucketStarts.size()); ++code)
            if (bucketDraw >= kLowerTypeBucketStarts[static_cast<std::size_t>(code)])
                type = code;
        if (m_conditions == "e" || isOneOf(m_clouds, {"b", "c"}))
            type = draw(6, 8);
        if (m_conditions == "b")
            type = draw(0, 3);
        if (isOneOf(m_conditions, {"c", "d", "e"}))
            type = draw(6, 8);

        const std::string& storms = m_settings.thunderstormSetting;
        if (isOneOf(storms, {"b", "c", "d"}))
            m_w.thunderstormDraw = draw(1, 10);
        m_thunderstorm = (storms == "b" && m_w.thunderstormDraw > 7) || (storms == "c" && m_w.thunderstormDraw > 4) ||
                         storms == "d";
        m_w.thunderstormActive = m_thunderstorm ? 1 : 0;
        if (m_thunderstorm)
            type = draw(5, 8);

        m_w.cloudType1 = type;
        const auto& info = cloudTypeInfo(type);
        m_w.cloudLabel1 = std::string(m_thunderstorm ? kThunderstormLabel : info.label);
        m_w.cloudName1 = std::string(info.name);
        tableCell(m_state.weatherAreaTable.areaCloud1Types, m_thunderstorm ? 10 : type);
        if (info.level)
            tableCell(m_state.weatherAreaTable.areaCloud1Levels, draw(*info.level));
        m_w.coverWord1 = std::string(info.coverWord);
    }

    // C. Lower base, thickness and top; low ceilings replace the type after its names.
    void lowerBaseAndTop()
    {
        int type = m_w.cloudType1;
        int base = m_w.cloudBase1;
        const auto& info = cloudTypeInfo(type);
        if (info.baseKind == CloudTypeInfo::Base::AboveSeaLevel)
            base = draw(info.base);
        else if (info.baseKind == CloudTypeInfo::Base::AboveGround)
            base = aboveGround(draw(info.base));

        if (m_conditions == "e") {
            base = aboveGround(draw(60, 159));
            type = draw(6, 8);
        } else if (m_conditions == "c") {
            base = static_cast<int>(Platform::intFloor(ground() + m_services.random.next() * 500 + 80));
            type = draw(6, 8);
        } else if (m_conditions == "d") {
            base = static_cast<int>(Platform::intFloor(ground() + m_services.random.next() * 100 + 50));
            type = draw(6, 8);
        }
        m_w.cloudType1 = type;

        if (type != 0)
            m_w.cloudThickness1 = draw(cloudTypeInfo(type).thickness);
        int top = base + m_w.cloudThickness1;
        if (m_w.effectiveCloudsSetting == "a" || type == 0)
            base = top = 0;
        m_w.cloudBase1 = toHeight(base);
        m_w.cloudTop1 = toHeight(top);

        if (m_thunderstorm)
            m_w.thunderstormTop = 12000 + draw(1, 1000);
        m_w.thunderstormCover = draw(1, 7);
        m_w.thunderstormExtra = draw(0, 3);
    }

    // D. Lower coverage.
    void lowerCoverage()
    {
        const int type = m_w.cloudType1;
        int cover = draw(1, 7);
        if (type >= 1 && type <= 9)
            cover = draw(cloudTypeInfo(type).cover);
        if (m_conditions == "b")
            cover = draw(0, 3);
        else if (m_conditions == "c")
            cover += 2;
        else if (m_conditions == "e")
            cover += 5;
        else if (m_conditions == "d")
            cover += 4;
        cover = std::min(cover, 8);
        if (m_w.effectiveCloudsSetting == "a" || m_w.cloudBase1 == 0)
            cover = 0;
        m_w.cloudCover1 = cover;
        m_w.cloudExtra1 = draw(0, 99);
    }

    void writeLowerCloud()
    {
        CloudValues lower;
        lower.type = m_thunderstorm ? CloudType::Thunderstorm : static_cast<CloudType>(m_w.cloudType1);
        lower.base = m_w.cloudBase1;
        lower.top = m_thunderstorm ? static_cast<float>(m_w.thunderstormTop) : m_w.cloudTop1;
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
        if (m_w.cloudType1 > 5 && m_w.cloudCover1 > 5) {
            kind = Precipitation::Rain;
            rate = draw(2, 4);
        }
        m_precipitationRate = toByte(rate);
        m_record.setPrecipitation(kind, m_precipitationRate);
    }

    // F. Upper layer, only with the upper cloud block.
    void upperLayer()
    {
        if (!hasUpperCloudBlock(m_clouds)) {
            m_w.cloudBlockOffset = 0;
            m_w.cloudType2 = 0;
            m_w.cloudBase2 = m_w.cloudTop2 = 0;
            m_w.cloudCover2 = 0;
            return;
        }
        m_w.cloudBlockOffset = static_cast<int>(RecordLayout::kCloudBlockSize);

        int type = draw(1, 5);
        if (m_w.cloudType1 == 4 || m_w.cloudType1 == 5)
            type = draw(1, 3);
        if (m_conditions == "b")
            type = draw(0, 3);
        m_w.cloudType2 = type;
        const auto& info = cloudTypeInfo(type);
        m_w.cloudLabel2 = std::string(upperCloudLabel(type));
        m_w.cloudName2 = std::string(info.name);
        tableCell(m_state.weatherAreaTable.areaCloud2Types, type);
        if (type == 5)
            tableCell(m_state.weatherAreaTable.areaCloud2Levels, draw(0, 2));

        int base = type > 3 ? aboveGround(draw(1800, 6999)) : aboveGround(draw(800, 9999));
        if (base < m_w.cloudTop1)
            base = m_w.cloudTop1 + draw(50, 99);

        m_w.cloudThickness2 = draw(200, 999);
        if (type >= 1 && type <= 5)
            m_w.cloudThickness2 = draw(info.thickness);
        if (m_conditions == "b")
            m_w.cloudThickness2 = draw(200, 399);
        int top = base + m_w.cloudThickness2;

        m_w.layer2Draw = draw(1, 100);
        if ((m_clouds == "d" && m_w.layer2Draw > 65) || m_w.cloudType1 == 0)
            base = top = 0;
        m_w.cloudBase2 = toHeight(base);
        m_w.cloudTop2 = toHeight(top);

        int cover = draw(1, 9);
        if (type >= 1 && type <= 5)
            cover = draw(info.cover);
        if (m_conditions == "b")
            cover = draw(0, 3);
        else if (m_conditions == "c")
            cover += 2;
        else if (m_conditions == "d")
            cover += 4;
        cover = std::min(cover, 8);
        if (m_w.cloudBase2 == 0)
            cover = 0;
        m_w.cloudCover2 = cover;
        m_w.cloudExtra2 = draw(0, 99);

        if (m_record.cloudBlockCount() == 2) {
            CloudValues upper;
            upper.type = static_cast<CloudType>(type);
            upper.base = m_w.cloudBase2;
            upper.top = m_w.cloudTop2;
            upper.extra = static_cast<float>(m_w.cloudExtra2);
            upper.cover = toByte(cover);
            m_record.setUpperCloud(upper);
        }
    }

    // G. Sea-level pressure; lower with little cloud.
    void pressure()
    {
        reseed();
        m_w.seaLevelPressure = draw(980, 1039);
        if (m_w.cloudCover1 < 5 && m_w.cloudCover2 < 5)
            m_w.seaLevelPressure = draw(980, 1012);
        m_record.setPressure(static_cast<float>(m_w.seaLevelPressure));
    }

    // H. Season of the temperatures, surface temperature by season and climate zone.
    void surfaceTemperature()
    {
        const int temperature = generatedSurfaceTemperature(m_state, m_services);
        m_w.surfaceTemperature = m_w.surfaceTemperatureFinal = temperature;

        if (m_record.precipitation() == Precipitation::Rain && temperature < 3)
            m_record.setPrecipitation(Precipitation::Snow, m_precipitationRate);
    }

    // I. Temperature layers; each divisor divides the whole altitude above sea level.
    void temperatureLayers()
    {
        m_w.tempLayer1Alt = draw(3000, 3999);
        m_w.tempLayer1C = m_w.surfaceTemperatureFinal - static_cast<int>(Platform::intFloor(m_w.tempLayer1Alt / 200.0));
        m_w.tempLayer2Alt = m_w.tempLayer1Alt + draw(2000, 3999);
        m_w.tempLayer2C = m_w.tempLayer1C - static_cast<int>(Platform::intFloor(m_w.tempLayer2Alt / 250.0));
        m_w.tempLayer3Alt = m_w.tempLayer2Alt + draw(2000, 3999);
        m_w.tempLayer3C = m_w.tempLayer2C - static_cast<int>(Platform::intFloor(m_w.tempLayer3Alt / 300.0));

        const std::array<std::pair<int, int>, 4> blocks = {{{0, m_w.surfaceTemperatureFinal},
                                                            {m_w.tempLayer1Alt, m_w.tempLayer1C},
                                                            {m_w.tempLayer2Alt, m_w.tempLayer2C},
                                                            {m_w.tempLayer3Alt, m_w.tempLayer3C}}};
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const auto [altitude, temperature] = blocks[i];
            const int extra = draw(0, 4);
            const int plus = draw(0, 4);
            m_record.setTemperature(static_cast<TemperatureLayer>(i),
                                    {static_cast<float>(altitude), static_cast<float>(temperature),
                                     static_cast<float>(extra), static_cast<float>(temperature + plus)});
        }
    }

    int turbulence(std::size_t layer, int previous)
    {
        int value = previous;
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

    // J. Surface wind.
    void surfaceWind()
    {
        const WindKind kind = windKind(m_settings.windSetting);
        const WindStrength strength = windStrength(m_settings.windSetting);

        m_w.surfaceWindDir = draw(0, 358);
        reseed();
        m_w.surfaceTurbulence = turbulence(0, m_w.surfaceTurbulence);
        reseed();
        m_w.surfaceGustDraw = draw(1, 100);
        if (kind == WindKind::Steady)
            m_w.surfaceGustDraw = 1;
        else if (kind == WindKind::Gusty)
            m_w.surfaceGustDraw = 80;
        if (m_w.surfaceGustDraw < 50)
            m_w.surfaceGusty = 0;
        else if (m_w.surfaceGustDraw > 50)
            m_w.surfaceGusty = 1;

        reseed();
        m_w.surfaceWindSpeed = draw(0, 7);
        if (m_conditions == "c")
            m_w.surfaceWindSpeed += draw(0, 5);
        if (strength == WindStrength::Moderate)
            m_w.surfaceWindSpeed = draw(10, 14);
        else if (strength == WindStrength::Strong)
            m_w.surfaceWindSpeed = draw(15, 19);
        else if (m_conditions == "d")
            m_w.surfaceWindSpeed += 12;

        m_w.surfaceWindTopRaw = draw(27, 69);
        m_w.surfaceWindTopHigh = static_cast<int>(Platform::intFloor(m_w.surfaceWindTopRaw / 25.6));
        m_w.surfaceWindTopLow = draw(0, 254);
        m_w.surfaceWindTop = 256 * m_w.surfaceWindTopHigh + m_w.surfaceWindTopLow;

        const int gust = m_w.surfaceGusty == 1 ? m_w.surfaceWindSpeed + draw(0, 2) : 0;
        m_record.setWind(WindLayer::Surface,
                         {static_cast<float>(m_w.surfaceWindTop), static_cast<float>(m_w.surfaceWindSpeed),
                          static_cast<float>(gust), static_cast<float>(m_w.surfaceWindDir),
                          toByte(m_w.surfaceTurbulence)});
    }

    struct LayerFields {
        int& dir;
        int& speed;
        int& top;
        int& topRaw;
        int& topHigh;
        int& turbulence;
        int& gusty;
    };

    // K. Wind layers 1 to 3, each from the layer below it.
    void windLayers()
    {
        const WindKind kind = windKind(m_settings.windSetting);
        const WindStrength strength = windStrength(m_settings.windSetting);
        const std::array<LayerFields, 3> layers = {{
            {m_w.layer1WindDir, m_w.layer1WindSpeed, m_w.layer1WindTop, m_w.layer1WindTopRaw, m_w.layer1WindTopHigh,
             m_w.layer1Turbulence, m_w.layer1Gusty},
            {m_w.layer2WindDir, m_w.layer2WindSpeed, m_w.layer2WindTop, m_w.layer2WindTopRaw, m_w.layer2WindTopHigh,
             m_w.layer2Turbulence, m_w.layer2Gusty},
            {m_w.layer3WindDir, m_w.layer3WindSpeed, m_w.layer3WindTop, m_w.layer3WindTopRaw, m_w.layer3WindTopHigh,
             m_w.layer3Turbulence, m_w.layer3Gusty},
        }};
        static constexpr std::array<DrawRange, 3> kTopRaw = {{{70, 279}, {280, 629}, {630, 1299}}};
        static constexpr std::array<int, 3> kGustMax = {3, 5, 7};

        int lowerDir = m_w.surfaceWindDir;
        int lowerSpeed = m_w.surfaceWindSpeed;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const auto& layer = layers[i];
            m_w.windVeer = draw(0, 1);
            const int change = draw(0, 9);
            layer.dir = wrapDirection(m_w.windVeer == 0 ? lowerDir - change : lowerDir + change);

            layer.turbulence = turbulence(i + 1, layer.turbulence);

            int flag = i == 0 ? draw(1, 100) : 60 * m_w.windVeer;
            if (kind == WindKind::Steady)
                flag = 1;
            else if (kind == WindKind::Gusty)
                flag = 100;
            if (flag < 50)
                flag = 0;
            else if (flag > 50)
                flag = 1;
            layer.gusty = flag;

            if (i == 0) {
                layer.speed = lowerSpeed + draw(0, 16);
            } else if (i == 1) {
                layer.speed = lowerSpeed + draw(0, 16);
                if (strength == WindStrength::Moderate)
                    layer.speed = lowerSpeed + draw(17, 26);
                else if (strength == WindStrength::Strong)
                    layer.speed = lowerSpeed + draw(23, 32);
            } else {
                layer.speed = lowerSpeed + draw(0, 19);
            }

            layer.topRaw = draw(kTopRaw[i]);
            layer.topHigh = static_cast<int>(Platform::intFloor(layer.topRaw / 25.6));
            layer.top = 256 * layer.topHigh + layer.topRaw;

            const int gust = layer.gusty == 1 ? layer.speed + draw(0, kGustMax[i]) : 0;
            m_record.setWind(static_cast<WindLayer>(i + 1),
                             {static_cast<float>(layer.top), static_cast<float>(layer.speed), static_cast<float>(gust),
                              static_cast<float>(layer.dir), toByte(layer.turbulence)});
            lowerDir = layer.dir;
            lowerSpeed = layer.speed;
        }
    }

    int visibilityClassDraw()
    {
        int cls = draw(0, 16);
        if (m_w.cloudBase1 > 2000)
            cls = draw(0, 7);
        if (m_w.cloudBase1 > 6000)
            cls = draw(0, 2);
        const std::string& setting = m_settings.visibilitySetting;
        if (setting == "b")
            cls = 7 - draw(0, 5);
        else if (setting == "c")
            cls = 7 + draw(0, 10);
        if (m_conditions == "b")
            cls = draw(0, 4);
        const auto& region = m_state.climateClassification.regionName;
        if (setting == "d" && std::find(kDryRegions.begin(), kDryRegions.end(), region) != kDryRegions.end())
            cls = 7 - draw(0, 5);
        if (m_w.cloudCover1 < 7)
            cls = draw(1, 8);
        return cls;
    }

    // L. Visibility class; none without a lower layer.
    void visibility()
    {
        if (m_w.cloudBase1 == 0) {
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
        if (m_settings.visibilityTopsLayer.number() == 0 && m_clouds != "a") {
            haze = m_w.cloudBase1;
            if (m_w.cloudCover2 > 0 && m_w.cloudBase2 > 0)
                haze = m_w.cloudBase2;
        }
        m_record.setVisibility(static_cast<float>(m_w.visibility), static_cast<float>(haze));
    }

    App::ProgramState& m_state;
    const App::Services& m_services;
    WeatherRecord& m_record;
    App::PlaceWeather& m_w;
    const App::Settings& m_settings;
    const std::string& m_conditions;
    const std::string& m_clouds;
    std::optional<std::size_t> m_row;
    bool m_thunderstorm = false;
    std::uint8_t m_precipitationRate = 0;
};

} // namespace

void reseedFromTimeOfDay(const App::Services& services)
{
    const auto seconds = static_cast<float>(services.clock.secondsSinceMidnight());
    services.random.reseed(static_cast<double>(seconds));
}

int seasonOfTemperatures(App::ProgramState& state, const App::Services& services)
{
    auto& w = state.placeWeather;
    const std::string& setting = state.settings.seasonSetting;
    int season = w.seasonCode;
    static constexpr std::string_view kFixed[4] = {"a", "b", "c", "d"};
    for (int code = 0; code < 4; ++code)
        if (setting == kFixed[code])
            season = w.seasonCode = code;
    if (setting == "e") {
        // All records of a run share the season drawn for its first record.
        if (state.flightPlanLeg.weatherRecordCount == 0)
            w.seasonCode = static_cast<int>(services.random.draw(0, 3));
        season = w.seasonCode;
    } else if (setting == "f") {
        seasonFromSystemDate(state, services);
        season = seasonCodeOfMonth(services.clock.now().month);
    }
    return season;
}

int drawSurfaceTemperature(const App::ProgramState& state, const App::Services& services, int season)
{
    const auto draw = [&services](DrawRange range) { return static_cast<int>(services.random.draw(range.lo, range.hi)); };
    reseedFromTimeOfDay(services);
    int temperature = draw(seasonTemperatureRange(season));
    const auto correction = temperatureCorrection(state.climateClassification.climateZone, season);
    if (correction.draw)
        temperature = draw(*correction.draw);
    else
        temperature += correction.add;
    if (state.placeWeather.flightHour > 19 || state.placeWeather.flightHour < 7)
        temperature -= 5;
    return temperature;
}

int generatedSurfaceTemperature(App::ProgramState& state, const App::Services& services)
{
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

void generateRandomPlaceWeather(App::ProgramState& state, const App::Services& services, WeatherRecord& record)
{
    Generator(state, services, record).run();
}

void generateUpperWindLayers(App::ProgramState& state, const App::Services& services, WeatherRecord& record)
{
    Generator(state, services, record).upperWinds();
}

} // namespace Weather
