#include "LiveRegeneration.h"

#include "app/AdvancedSettings.h"
#include "app/NoticePorts.h"
#include "live/AircraftPositionReader.h"
#include "platform/Numbers.h"
#include "weather/ClimateZones.h"
#include "weather/FlightFile.h"
#include "weather/RandomWeather.h"
#include "weather/WeatherTables.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

namespace Weather {

namespace {

// Redraws of the visibility (a class, then its drift) before the last one is taken into range.
constexpr int kMaxVisibilityRedraws = 1000;
// The minimum visibility is in hundredths of a mile; the dialog's "random" code means no
// minimum, and so does any code beyond the range of the drift.
constexpr double kHighestMinimumVisibilityCode = 4100;

constexpr int kFullCover = 256;   // 8 oktas in 1/32 okta
constexpr int kHighestPressure16 = 16800;  // 1050 mb
constexpr int kLowestPressure16 = 15040;   // 940 mb

// Changing weather reports no progress: the classifier is given a notice that shows nothing.
class NoProgressNotice final : public App::ProgressNoticePort {
public:
    void show() override {}
    void setAreaLine(const std::string&) override {}
    void setProgressText(const std::string&) override {}
    void finish() override {}
    void close() override {}
};

bool isOneOf(const std::string& letter, std::initializer_list<std::string_view> letters)
{
    return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

std::int16_t toHeight(std::int64_t metres)
{
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(metres, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

int whole(double value)
{
    return static_cast<int>(Platform::intFloor(value));
}

class LiveGenerator {
public:
    LiveGenerator(App::ProgramState& state, const App::Services& services, Live::LinkApi& link)
        : m_state(state), m_services(services), m_link(link), m_w(state.placeWeather), m_settings(state.settings),
          m_conditions(state.settings.weatherConditionsSetting), m_clouds(state.settings.cloudsSetting),
          m_first(state.runState.storeForChangingWeather == 1), m_drift(state.runState.changingWeatherActive == 1),
          m_significant(state.runState.changeStrength == 1)
    {
        const int index = state.weatherAreaTable.areaIndex;
        if (index >= 0 && static_cast<std::size_t>(index) < App::WeatherAreaTable::rowCount)
            m_row = static_cast<std::size_t>(index);
    }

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
        upperLayer();
        pressure();
        winds();
        visibility();
        if (m_first)
            writeLiveRow();
        m_state.runState.storeForChangingWeather = 0;
    }

private:
    int draw(int a, int b) { return static_cast<int>(m_services.random.draw(a, b)); }
    int draw(DrawRange range) { return draw(range.lo, range.hi); }
    void reseed()
    {
        const auto seconds = static_cast<float>(m_services.clock.secondsSinceMidnight());
        m_services.random.reseed(static_cast<double>(seconds));
    }
    double ground() const { return m_state.routeAirports.groundElevation; }
    int aboveGround(int drawn) const { return whole(ground() + drawn); }
    void tableCell(App::WeatherAreaTable::Column<double>& column, int value)
    {
        if (m_row)
            column[*m_row] = value;
    }

    void flightFileAndTime()
    {
        if (!m_first) {
            reseed();
            chooseFlightTime(m_state, m_services);
            return;
        }
        seasonFromSystemDate(m_state, m_services);
        chooseSeasonAndDay(m_state, m_services);
        Live::readAircraftPosition(m_state, m_link);
        reseed();
        chooseFlightTime(m_state, m_services);
        // The weather follows the aircraft wherever it flies: no destination in the description.
        auto& route = m_state.routeAirports;
        const std::string destination = route.destinationName;
        route.destinationName.clear();
        const bool titled = patchFlightTitle(m_state, m_services);
        route.destinationName = destination;
        if (titled)
            patchFlightDateTime(m_state, m_services);
    }

    void seasonIndex()
    {
        const std::string& setting = m_settings.seasonSetting;
        static constexpr std::string_view kFixed[4] = {"a", "b", "c", "d"};
        for (int code = 0; code < 4; ++code)
            if (setting == kFixed[code])
                m_w.seasonCode = code;
        if (setting == "e" && m_first)
            m_w.seasonCode = draw(0, 3);
        if (setting == "f") {
            seasonFromSystemDate(m_state, m_services);
            m_w.seasonCode = seasonCodeOfMonth(m_services.clock.now().month);
        }
    }

    void temperatures()
    {
        NoProgressNotice notice;
        classifyClimateZone(m_state, notice);
        reseed();
        const int season = m_w.seasonCode;
        int temperature = draw(seasonTemperatureRange(season));
        const auto correction = temperatureCorrection(m_state.climateClassification.climateZone, season);
        if (correction.draw)
            temperature = draw(*correction.draw);
        else
            temperature += correction.add;
        if (m_w.flightHour > 19 || m_w.flightHour < 7)
            temperature -= 5;
        m_w.surfaceTemperature = m_w.surfaceTemperatureFinal = temperature;

        const std::string& areas = m_settings.weatherAreasSetting;
        m_w.tempLayer1Alt = areas == "a" || areas == "b"
                                ? whole(Platform::numberAtStart(m_state.routeAirports.destinationElevation))
                                : draw(3000, 3999);
        m_w.tempLayer1C = m_w.surfaceTemperatureFinal - whole(m_w.tempLayer1Alt / 200.0);
        m_w.tempLayer2Alt = m_w.tempLayer1Alt + draw(2000, 3999);
        m_w.tempLayer2C = m_w.tempLayer1C - whole(m_w.tempLayer2Alt / 250.0);
        m_w.tempLayer3Alt = m_w.tempLayer2Alt + draw(2000, 3999);
        m_w.tempLayer3C = m_w.tempLayer2C - whole(m_w.tempLayer3Alt / 300.0);
    }

    void effectiveCloudSetting()
    {
        m_w.effectiveCloudsSetting = isOneOf(m_conditions, {"c", "d"}) ? "c" : m_clouds;
    }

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
        if (info.level)
            tableCell(m_state.weatherAreaTable.areaCloud1Levels, draw(*info.level));
        m_w.coverWord1 = std::string(info.coverWord);
    }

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
            base = whole(ground() + m_services.random.next() * 500 + 80);
            type = draw(6, 8);
        } else if (m_conditions == "d") {
            base = whole(ground() + m_services.random.next() * 100 + 50);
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
        m_w.thunderstormCover = draw(1, 3) * 85;
        m_w.thunderstormExtra = draw(3, 6) * 36;
    }

    // Coverage in 1/32 okta; once the loop runs it drifts from the coverage reached.
    void lowerCoverage()
    {
        const int type = m_w.cloudType1;
        int cover = draw(1, 7) * 32;
        if (type >= 1 && type <= 9)
            cover = draw(cloudTypeInfo(type).cover) * 32;
        if (m_conditions == "b")
            cover = draw(0, 3) * 32;
        else if (m_conditions == "c")
            cover += 64;
        else if (m_conditions == "e")
            cover += 160;
        else if (m_conditions == "d")
            cover += 128;
        if (cover > 255)
            cover = kFullCover;
        if (m_w.effectiveCloudsSetting == "a")
            cover = 0;

        if (m_drift) {
            const double current = 32 * m_state.liveWeather.currentCloudCover1;
            const int step = m_significant ? draw(-4, 3) : draw(-2, 1);
            cover = static_cast<int>(Platform::roundHalfToEven(current + step * 32));
            if (cover > kFullCover)
                cover = static_cast<int>(Platform::roundHalfToEven(current + draw(-3, -1) * 32));
            else if (cover < 0)
                cover = static_cast<int>(Platform::roundHalfToEven(current + draw(1, 3) * 32));
            cover = std::clamp(cover, 0, kFullCover);
        }
        if (m_w.cloudBase1 == 0)
            cover = 0;
        m_w.cloudCover1 = cover;
        m_w.cloudExtra1 = draw(0, 99);
    }

    // Drawn on every call whatever the clouds setting; severe conditions keep it.
    void upperLayer()
    {
        int type = draw(1, 5);
        if (m_w.cloudType1 == 4 || m_w.cloudType1 == 5)
            type = draw(1, 3);
        if (m_conditions == "b")
            type = draw(0, 3);
        const auto& info = cloudTypeInfo(type);
        m_w.cloudLabel2 = std::string(upperCloudLabel(type));
        m_w.cloudName2 = std::string(info.name);
        if (info.level)
            tableCell(m_state.weatherAreaTable.areaCloud2Levels, draw(*info.level));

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
        const bool noUpper = isOneOf(m_w.effectiveCloudsSetting, {"a", "b"});
        if (noUpper || (m_clouds == "d" && m_w.layer2Draw > 65) || m_w.cloudType1 == 0)
            base = top = 0;
        m_w.cloudType2 = noUpper ? 0 : type;
        m_w.cloudBase2 = toHeight(base);
        m_w.cloudTop2 = toHeight(top);

        int cover = draw(1, 9) * 32;
        if (type >= 1 && type <= 5)
            cover = draw(info.cover) * 32;
        if (m_conditions == "b")
            cover = draw(0, 3) * 32;
        else if (m_conditions == "c")
            cover += 64;
        else if (m_conditions == "d")
            cover += 128;
        if (cover > 255)
            cover = kFullCover;
        if (noUpper || m_w.cloudBase2 == 0)
            cover = 0;
        m_w.cloudCover2 = cover;
        m_w.cloudExtra2 = draw(0, 99);
    }

    // In 1/16 millibar; once the loop runs it drifts from the pressure reached.
    void pressure()
    {
        reseed();
        int pressure = draw(980, 1039) * 16;
        if (m_w.cloudCover1 < 129 && m_w.cloudCover2 < 129)
            pressure = draw(980, 1012) * 16;
        if (m_drift) {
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

    enum class Layer { Surface, Upper };

    // The live turbulence: a first draw (layers 2 and 3 from their directions), then the
    // turbulence setting, then the weather conditions, each replacing the value before.
    int turbulence(Layer layer, int firstDraw)
    {
        const bool surface = layer == Layer::Surface;
        int value = firstDraw;
        const std::string& setting = m_settings.turbulenceSetting;
        if (setting == "a")
            value = 0;
        else if (setting == "b")
            value = surface ? draw(18, 53) : draw(36, 71);
        else if (setting == "c")
            value = surface ? draw(36, 89) : draw(54, 125);
        if (m_conditions == "c")
            value = draw(18, 53);
        else if (m_conditions == "d")
            value = surface ? draw(36, 89) : draw(72, 161);
        return value;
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

    // The winds of the last run stay unless this is the run's first weather or the aircraft
    // is fast; a reader's failure value 9992 counts as fast, 1.0 (no simulator) as slow.
    void winds()
    {
        const double airspeed = m_link.get_TAS();
        if (m_state.liveWeather.liveStepCount > 0 && airspeed < kNewWindAirspeed)
            return;
        surfaceWind();
        windLayers();
    }

    static bool steadyWind(const std::string& s) { return isOneOf(s, {"a", "d", "g"}); }
    static bool gustyWind(const std::string& s) { return isOneOf(s, {"b", "e", "h"}); }
    static bool moderateWind(const std::string& s) { return isOneOf(s, {"d", "e", "f"}); }
    static bool strongWind(const std::string& s) { return isOneOf(s, {"g", "h", "i"}); }

    void surfaceWind()
    {
        const std::string& setting = m_settings.windSetting;
        m_w.surfaceWindDir = draw(0, 358);
        reseed();
        m_w.surfaceTurbulence = turbulence(Layer::Surface, draw(0, 53));
        reseed();
        m_w.surfaceGustDraw = draw(1, 100);
        if (steadyWind(setting))
            m_w.surfaceGustDraw = 1;
        else if (gustyWind(setting))
            m_w.surfaceGustDraw = 80;
        if (m_w.surfaceGustDraw < 50)
            m_w.surfaceGusty = 0;
        else if (m_w.surfaceGustDraw > 50)
            m_w.surfaceGusty = 1;

        reseed();
        m_w.surfaceWindSpeed = draw(0, 7);
        if (m_conditions == "c")
            m_w.surfaceWindSpeed += draw(0, 5);
        if (moderateWind(setting))
            m_w.surfaceWindSpeed = draw(10, 14);
        else if (strongWind(setting))
            m_w.surfaceWindSpeed = draw(15, 19);
        else if (m_conditions == "d")
            m_w.surfaceWindSpeed += 12;

        m_w.surfaceWindTopRaw = draw(27, 69);
        m_w.surfaceWindTopHigh = whole(m_w.surfaceWindTopRaw / 25.6);
        m_w.surfaceWindTopLow = draw(0, 254);
        m_w.surfaceWindTop = 256 * m_w.surfaceWindTopHigh + m_w.surfaceWindTopLow;
    }

    void windLayers()
    {
        const std::string& setting = m_settings.windSetting;
        const std::array<LayerFields, 3> layers = {{
            {m_w.layer1WindDir, m_w.layer1WindSpeed, m_w.layer1WindTop, m_w.layer1WindTopRaw, m_w.layer1WindTopHigh,
             m_w.layer1Turbulence, m_w.layer1Gusty},
            {m_w.layer2WindDir, m_w.layer2WindSpeed, m_w.layer2WindTop, m_w.layer2WindTopRaw, m_w.layer2WindTopHigh,
             m_w.layer2Turbulence, m_w.layer2Gusty},
            {m_w.layer3WindDir, m_w.layer3WindSpeed, m_w.layer3WindTop, m_w.layer3WindTopRaw, m_w.layer3WindTopHigh,
             m_w.layer3Turbulence, m_w.layer3Gusty},
        }};
        static constexpr std::array<DrawRange, 3> kTopRaw = {{{70, 279}, {280, 629}, {630, 1299}}};

        int lowerDir = m_w.surfaceWindDir;
        int lowerSpeed = m_w.surfaceWindSpeed;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const auto& layer = layers[i];
            m_w.windVeer = draw(0, 1);
            const int change = draw(0, 9);
            layer.dir = wrapDirection(m_w.windVeer == 0 ? lowerDir - change : lowerDir + change);

            const int firstDraw = i == 0 ? draw(0, 53) : whole(layer.dir / (i == 1 ? 4.7 : 5.0));
            layer.turbulence = turbulence(Layer::Upper, firstDraw);

            int flag = i == 0 ? draw(1, 100) : 60 * m_w.windVeer;
            if (steadyWind(setting))
                flag = 1;
            else if (gustyWind(setting))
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
                if (moderateWind(setting))
                    layer.speed = lowerSpeed + draw(17, 26);
                else if (strongWind(setting))
                    layer.speed = lowerSpeed + draw(23, 32);
            } else {
                layer.speed = lowerSpeed + draw(0, 19);
            }

            layer.topRaw = draw(kTopRaw[i]);
            layer.topHigh = whole(layer.topRaw / 25.6);
            layer.top = 256 * layer.topHigh + layer.topRaw;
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
        return cls;
    }

    double withMinimum(double miles) const
    {
        const double code = m_settings.minimumVisibility.number();
        if (App::isRandomMinimumVisibility(code) || code > kHighestMinimumVisibilityCode)
            return miles;
        return std::max(miles, code / 100.0);
    }

    int drift(double current)
    {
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
            m_w.visibilityText = std::string(kUnlimitedVisibility);
            m_w.visibility = kLiveVisibilityMiles.front();
            return;
        }
        const double current =
            std::clamp(m_state.liveWeather.currentVisibility, kLiveVisibilityLow, kLiveVisibilityMiles.front());
        double miles = 0.0;
        for (int attempt = 0; attempt < kMaxVisibilityRedraws; ++attempt) {
            int cls = visibilityClassDraw();
            if (cls < 1 || cls > kVisibilityClassCount) {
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
            miles = withMinimum(current + drift(current));
            if (miles >= kLiveVisibilityLow && miles <= kLiveVisibilityHigh)
                break;
        }
        m_w.visibility = std::clamp(miles, kLiveVisibilityLow, kLiveVisibilityHigh);
    }

    // The row that the update loop starts from, in feet, degrees Fahrenheit, millibars and oktas.
    void writeLiveRow()
    {
        const int index = m_state.liveWeather.liveAreaIndex;
        if (index < 0 || static_cast<std::size_t>(index) >= App::WeatherAreaTable::rowCount)
            return;
        const auto r = static_cast<std::size_t>(index);
        auto& t = m_state.weatherAreaTable;
        const auto feet = [](int metres) { return static_cast<double>(whole(metres * 3.28)); };
        const auto fahrenheit = [](int celsius) { return static_cast<double>(whole(celsius * 1.8 + 32)); };

        t.areaSurfaceTempsF[r] = fahrenheit(m_w.surfaceTemperature);
        t.areaLayer1TempsF[r] = fahrenheit(m_w.tempLayer1C);
        t.areaLayer2TempsF[r] = fahrenheit(m_w.tempLayer2C);
        t.areaLayer3TempsF[r] = fahrenheit(m_w.tempLayer3C);
        t.areaLayer1AltsFt[r] = feet(m_w.tempLayer1Alt);
        t.areaLayer2AltsFt[r] = feet(m_w.tempLayer2Alt);
        t.areaLayer3AltsFt[r] = feet(m_w.tempLayer3Alt);
        t.areaPressuresMb[r] = m_w.seaLevelPressure / 16.0;

        t.areaCloud1BasesFt[r] = feet(m_w.cloudBase1);
        t.areaCloud1TopsFt[r] = feet(m_w.cloudTop1);
        t.areaCloud1Covers[r] = m_w.cloudCover1 / 32.0;
        t.areaCloud1Extras[r] = m_w.cloudExtra1;
        t.areaCloud2BasesFt[r] = feet(m_w.cloudBase2);
        t.areaCloud2TopsFt[r] = feet(m_w.cloudTop2);
        t.areaCloud2Covers[r] = m_w.cloudCover2 / 32.0;
        t.areaCloud2Extras[r] = m_w.cloudExtra2;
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
        t.areaVisibilities[r] = m_w.visibility;
    }

    App::ProgramState& m_state;
    const App::Services& m_services;
    Live::LinkApi& m_link;
    App::PlaceWeather& m_w;
    const App::Settings& m_settings;
    const std::string& m_conditions;
    const std::string& m_clouds;
    bool m_first;
    bool m_drift;
    bool m_significant;
    std::optional<std::size_t> m_row;
    bool m_thunderstorm = false;
};

} // namespace

void regenerateLiveWeather(App::ProgramState& state, const App::Services& services, Live::LinkApi& link)
{
    LiveGenerator(state, services, link).run();
}

} // namespace Weather
