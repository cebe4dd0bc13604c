/*
 * Draws the weather of one place stage by stage from the random source, steered by the settings,
 * and stores it in the shared placeWeather record. Later stages read back what earlier ones
 * stored, so their order matters. The effective cloud setting and lower cloud type come first,
 * then base and top, then lower coverage and the upper layer. The surface wind must be drawn
 * before the wind layers above it, and the visibility class needs the finished lower base and
 * coverage. Adding, dropping or reordering a draw shifts the random values that follow it.
 */
#include "GeneratorStages.h"

#include "platform/Numbers.h"
#include "weather/RandomWeather.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Weather {

bool isOneOf(const std::string& letter, std::initializer_list<std::string_view> letters)
{
    return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

// Clamps before narrowing, so 40000 becomes 32767 instead of wrapping to a negative height.
std::int16_t toHeight(std::int64_t metres)
{
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(metres, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

namespace {

enum class WindKind { Steady, Gusty, Random };
enum class WindStrength { Moderate, Strong, Random };

// The wind letters "a" to "i" form a grid of three kinds by three strengths, split between this
// function and windStrength: "e" is gusty and moderate, "g" steady and strong. Letters outside a
// function's lists, an empty setting included, fall to Random.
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

} // namespace

GeneratorStages::GeneratorStages(State::ProgramState& state, const State::Services& services, Options options)
    : m_state(state),
      m_services(services),
      m_w(state.placeWeather),
      m_settings(state.settings),
      m_conditions(state.settings.weatherConditionsSetting),
      m_clouds(state.settings.cloudsSetting),
      m_options(options)
{
    // The row is fixed here, so a later change of areaIndex is not followed. An index outside the
    // table leaves m_row empty, and tableCell then writes nothing.
    const int index = state.weatherAreaTable.areaIndex;
    if (index >= 0 && static_cast<std::size_t>(index) < State::WeatherAreaTable::rowCount)
        m_row = static_cast<std::size_t>(index);
}

void GeneratorStages::reseed()
{
    reseedFromTimeOfDay(m_services);
}

int GeneratorStages::aboveGround(int drawn) const
{
    return static_cast<int>(Platform::intFloor(ground() + drawn));
}

void GeneratorStages::tableCell(State::WeatherAreaTable::Column<double>& column, int value)
{
    if (m_row)
        column[*m_row] = value;
}

// Whole oktas at most 8, in the variant's unit.
int GeneratorStages::coverage(int oktas) const
{
    // The cap comes before the unit: 9 oktas with unit 32 become 8, then 256.
    return std::min(oktas, 8) * m_options.coverUnit;
}

void GeneratorStages::effectiveCloudSetting()
{
    // Under "c" and "d" conditions this overrides a cloud setting of "a", which would otherwise
    // clear the lower layer. The user's own setting stays untouched.
    m_w.effectiveCloudsSetting = isOneOf(m_conditions, {"c", "d"}) ? "c" : m_clouds;
}

void GeneratorStages::lowerCloudType()
{
    reseed();
    const int bucketDraw = draw(0, 83);
    int type = 0;
    // Later matches overwrite earlier ones, so the highest code whose start does not exceed the
    // draw wins.
    for (int code = 0; code < static_cast<int>(kLowerTypeBucketStarts.size()); ++code)
        if (bucketDraw >= kLowerTypeBucketStarts[static_cast<std::size_t>(code)])
            type = code;
    // From here each matching rule draws again and replaces the type, so the last match wins.
    // Conditions "e" match here and again below, taking two draws.
    if (m_conditions == "e" || isOneOf(m_clouds, {"b", "c"}))
        type = draw(6, 8);
    if (m_conditions == "b")
        type = draw(0, 3);
    if (isOneOf(m_conditions, {"c", "d", "e"}))
        type = draw(6, 8);

    const std::string& storms = m_settings.thunderstormSetting;
    if (isOneOf(storms, {"b", "c", "d"}))
        m_w.thunderstormDraw = draw(1, 10);
    // "b" needs a draw above 7, "c" one above 4, and "d" gives a storm whatever was drawn. With
    // other settings thunderstormDraw keeps its earlier value.
    m_thunderstorm = (storms == "b" && m_w.thunderstormDraw > 7) || (storms == "c" && m_w.thunderstormDraw > 4) ||
                     storms == "d";
    m_w.thunderstormActive = m_thunderstorm ? 1 : 0;
    // Comes last, so a storm gets a type from 5 to 8 even under conditions "b".
    if (m_thunderstorm)
        type = draw(5, 8);

    m_w.cloudType1 = type;
    const auto& info = cloudTypeInfo(type);
    m_w.cloudLabel1 = std::string(m_thunderstorm ? kThunderstormLabel : info.label);
    m_w.cloudName1 = std::string(info.name);
    // The table marks a storm with 10, while cloudType1 keeps the real type that later
    // cloudTypeInfo lookups need.
    if (m_options.cloudTypesInTable)
        tableCell(m_state.weatherAreaTable.areaCloud1Types, m_thunderstorm ? 10 : type);
    // The level is drawn before tableCell checks the row, so the random sequence is the same with
    // or without a table row.
    if (info.level)
        tableCell(m_state.weatherAreaTable.areaCloud1Levels, draw(*info.level));
    m_w.coverWord1 = std::string(info.coverWord);
}

void GeneratorStages::lowerBaseAndTop()
{
    int type = m_w.cloudType1;
    // Starts from the stored base, which stays if the type has neither base kind and no low
    // ceiling applies.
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
        // With ground at 100 and a random value of 0.5 the base is 100 + 250 + 80 = 430.
        base = static_cast<int>(Platform::intFloor(ground() + m_services.random.next() * 500 + 80));
        type = draw(6, 8);
    } else if (m_conditions == "d") {
        base = static_cast<int>(Platform::intFloor(ground() + m_services.random.next() * 100 + 50));
        type = draw(6, 8);
    }
    m_w.cloudType1 = type;

    // Looks the type up afresh because a low ceiling may have replaced it since `info` was taken.
    if (type != 0)
        m_w.cloudThickness1 = draw(cloudTypeInfo(type).thickness);
    int top = base + m_w.cloudThickness1;
    // A base of 0 is the sign for "no layer" that lowerCoverage tests.
    if (m_w.effectiveCloudsSetting == "a" || type == 0)
        base = top = 0;
    m_w.cloudBase1 = toHeight(base);
    m_w.cloudTop1 = toHeight(top);

    if (m_thunderstorm)
        m_w.thunderstormTop = 12000 + draw(1, 1000);
    drawThunderstormCoverAndValue();
}

void GeneratorStages::lowerCoverage()
{
    const int type = m_w.cloudType1;
    int cover = draw(1, 7);
    if (type >= 1 && type <= 9)
        cover = draw(cloudTypeInfo(type).cover);
    // The increments may pass 8 oktas, which coverage() then cuts: 5 under "d" gives 9, then 8.
    if (m_conditions == "b")
        cover = draw(0, 3);
    else if (m_conditions == "c")
        cover += 2;
    else if (m_conditions == "e")
        cover += 5;
    else if (m_conditions == "d")
        cover += 4;
    cover = coverage(cover);
    if (m_w.effectiveCloudsSetting == "a")
        cover = 0;
    cover = driftLowerCoverage(cover);
    // Tested after the drift hook, so whatever the hook returns is cleared when there is no base.
    if (m_w.cloudBase1 == 0)
        cover = 0;
    m_w.cloudCover1 = cover;
    m_w.cloudExtra1 = draw(0, 99);
}

void GeneratorStages::upperLayerDraws(bool noUpper)
{
    int type = draw(1, 5);
    if (m_w.cloudType1 == 4 || m_w.cloudType1 == 5)
        type = draw(1, 3);
    if (m_conditions == "b")
        type = draw(0, 3);
    // With noUpper the local `type` is kept, so the labels, the table cell and the following draws
    // still go by the drawn type.
    m_w.cloudType2 = noUpper ? 0 : type;
    const auto& info = cloudTypeInfo(type);
    m_w.cloudLabel2 = std::string(upperCloudLabel(type));
    m_w.cloudName2 = std::string(info.name);
    if (m_options.cloudTypesInTable)
        tableCell(m_state.weatherAreaTable.areaCloud2Types, type);
    if (info.level)
        tableCell(m_state.weatherAreaTable.areaCloud2Levels, draw(*info.level));

    int base = type > 3 ? aboveGround(draw(1800, 6999)) : aboveGround(draw(800, 9999));
    // Keeps the upper layer clear of the lower one: with a lower top of 3000, a base of 2500 is
    // raised to between 3050 and 3099.
    if (base < m_w.cloudTop1)
        base = m_w.cloudTop1 + draw(50, 99);

    m_w.cloudThickness2 = draw(200, 999);
    if (type >= 1 && type <= 5)
        m_w.cloudThickness2 = draw(info.thickness);
    if (m_conditions == "b")
        m_w.cloudThickness2 = draw(200, 399);
    int top = base + m_w.cloudThickness2;

    m_w.layer2Draw = draw(1, 100);
    // Cloud setting "d" drops the layer on draws above 65, and without a lower cloud type there is
    // no upper layer either.
    if (noUpper || (m_clouds == "d" && m_w.layer2Draw > 65) || m_w.cloudType1 == 0)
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
    cover = coverage(cover);
    // The base test also catches the layers dropped above for reasons other than noUpper.
    if (noUpper || m_w.cloudBase2 == 0)
        cover = 0;
    m_w.cloudCover2 = cover;
    m_w.cloudExtra2 = draw(0, 99);
}

// Each layer builds on the one below. With 15 degrees at the surface and altitudes of 1000, 4000
// and 7000, the results are 15 - 5 = 10, 10 - 16 = -6 and -6 - 23 = -29.
void GeneratorStages::temperatureLayers(int layer1Altitude)
{
    const auto lapse = [](int altitude, double divisor) {
        return static_cast<int>(Platform::intFloor(altitude / divisor));
    };
    m_w.tempLayer1Alt = layer1Altitude;
    m_w.tempLayer1C = m_w.surfaceTemperatureFinal - lapse(m_w.tempLayer1Alt, 200.0);
    m_w.tempLayer2Alt = m_w.tempLayer1Alt + draw(2000, 3999);
    m_w.tempLayer2C = m_w.tempLayer1C - lapse(m_w.tempLayer2Alt, 250.0);
    m_w.tempLayer3Alt = m_w.tempLayer2Alt + draw(2000, 3999);
    m_w.tempLayer3C = m_w.tempLayer2C - lapse(m_w.tempLayer3Alt, 300.0);
}

void GeneratorStages::surfaceWind()
{
    const WindKind kind = windKind(m_settings.windSetting);
    const WindStrength strength = windStrength(m_settings.windSetting);

    m_w.surfaceWindDir = draw(0, 358);
    reseed();
    m_w.surfaceTurbulence = turbulence(0, m_w.surfaceWindDir, m_w.surfaceTurbulence);
    reseed();
    m_w.surfaceGustDraw = draw(1, 100);
    // A fixed kind replaces the draw only after it was taken, so the random sequence does not
    // depend on the wind kind.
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
    // A set strength replaces the speed, including the extra of conditions "c". The 12 added under
    // "d" applies only when the strength is Random.
    if (strength == WindStrength::Moderate)
        m_w.surfaceWindSpeed = draw(10, 14);
    else if (strength == WindStrength::Strong)
        m_w.surfaceWindSpeed = draw(15, 19);
    else if (m_conditions == "d")
        m_w.surfaceWindSpeed += 12;

    m_w.surfaceWindTopRaw = draw(27, 69);
    // The raw draw gives the multiple of 256: 69 / 25.6 is floored to 2, and with a low part of
    // 100 the top is 612.
    m_w.surfaceWindTopHigh = static_cast<int>(Platform::intFloor(m_w.surfaceWindTopRaw / 25.6));
    m_w.surfaceWindTopLow = draw(0, 254);
    m_w.surfaceWindTop = 256 * m_w.surfaceWindTopHigh + m_w.surfaceWindTopLow;

    windLayerDrawn(0, {m_w.surfaceWindTop, m_w.surfaceWindSpeed, m_w.surfaceWindDir, m_w.surfaceTurbulence,
                       m_w.surfaceGusty});
}

void GeneratorStages::windLayers()
{
    // The members are references into placeWeather, so assignments in the loop store the results
    // directly.
    struct LayerFields {
        int& dir;
        int& speed;
        int& top;
        int& topRaw;
        int& topHigh;
        int& turbulence;
        int& gusty;
    };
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
    // The ranges adjoin without overlap, which keeps the tops rising: layer 1 ends at 2560 + 279 =
    // 2839 and layer 2 starts at 2560 + 280 = 2840.
    static constexpr std::array<DrawRange, 3> kTopRaw = {{{70, 279}, {280, 629}, {630, 1299}}};

    int lowerDir = m_w.surfaceWindDir;
    int lowerSpeed = m_w.surfaceWindSpeed;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const auto& layer = layers[i];
        m_w.windVeer = draw(0, 1);
        const int change = draw(0, 9);
        // The turn can leave the circle, as 3 - 7 = -4 does, hence the wrap.
        layer.dir = wrapDirection(m_w.windVeer == 0 ? lowerDir - change : lowerDir + change);

        layer.turbulence = turbulence(i + 1, layer.dir, layer.turbulence);

        // Above layer 1 the flag follows the veer: 0 stays 0, and 60 becomes 1 below.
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
            // The additions are not negative, so speed does not fall from one layer to the next.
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

        // Called once all fields of the layer are stored; index 0 belongs to the surface wind.
        windLayerDrawn(i + 1, {layer.top, layer.speed, layer.dir, layer.turbulence, layer.gusty});
        lowerDir = layer.dir;
        lowerSpeed = layer.speed;
    }
}

int GeneratorStages::visibilityClassDraw()
{
    // Each matching rule below replaces the class, so later ones outrank earlier ones. A base of
    // 7000 draws three times and keeps the last, 0 to 2, unless a setting or condition intervenes.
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
    // As the last rule it overrides the visibility setting and the conditions too.
    if (m_options.coverageVisibilityRule && m_w.cloudCover1 < 7)
        cls = draw(1, 8);
    return cls;
}

} // namespace Weather
