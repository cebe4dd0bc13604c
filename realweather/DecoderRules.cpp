/*
 * Turns values found in a report line into the weather handed on: precipitation levels, two cloud
 * layers in metres, a visibility class and wind units. The functions share no state of their own;
 * they work on the report, place and boxes that the caller passes in. Order matters: weather words
 * come before the visibility class, which reads the fog flag, and layers are merged before they
 * are converted to metres. Wind direction and speed must be stored before setWindUnits.
 */
#include "realweather/DecoderRules.h"

#include "platform/Numbers.h"

#include <array>
#include <utility>

namespace RealWeather::Decoder {

namespace {

struct WeatherWord {
    std::string_view text;
    int State::DecodedReport::*value;
    int level;
    std::string_view shown;
};

// A signed word needs its plain code in the table too, since only plain codes are searched for. It
// must also stand after that code, so that its level is the one that remains.
constexpr std::array<WeatherWord, 7> kWeatherWords{{
    {"RA ", &State::DecodedReport::rainLevel, 4, "rain"},
    {"+RA ", &State::DecodedReport::rainLevel, 5, "heavy rain"},
    {"-RA ", &State::DecodedReport::rainLevel, 3, "light rain"},
    {"SN ", &State::DecodedReport::snowLevel, 5, "snow"},
    {"+SN ", &State::DecodedReport::snowLevel, 5, "heavy snow"},
    {"FG ", &State::DecodedReport::fogReported, 1, "fog"},
    {"TS ", &State::DecodedReport::thunderstormReported, 1, "thunderstorm"},
}};

struct ClassRow {
    double metres;
    double miles;
};

// Upper bounds of classes 1 to 17 (included); class 18 is everything below 62.5 m.
constexpr std::array<ClassRow, 17> kClassBounds{{
    {40000, 40},
    {30000, 30},
    {20000, 20},
    {15000, 15},
    {10000, 10},
    {7000, 7},
    {5000, 5},
    {4000, 4},
    {3000, 3},
    {2000, 2},
    {1500, 1.5},
    {1000, 1},
    {750, 0.75},
    {500, 0.5},
    {375, 0.375},
    {250, 0.25},
    {125, 0.125},
}};
constexpr ClassRow kClass18Below{62.5, 0.0625};

// Layer A takes layer B when it is empty; otherwise the two exchange when B lies lower.
// A base and its coverage always move together.
void mergeLayers(double& baseA, int& coverA, double& baseB, int& coverB)
{
    if (baseA == 0.0) {
        baseA = baseB;
        coverA = coverB;
    } else if (baseB > 0.0 && baseB < baseA) {
        // An empty layer B has base 0 and would otherwise pass as the lower one.
        std::swap(baseA, baseB);
        std::swap(coverA, coverB);
    }
}

} // namespace

void applyWeatherWords(const Decoding& d)
{
    // Each word is a code and a blank, some with "+" or "-" before: one walk over the places
    // of each code finds the words with and without a sign, which then apply in table order.
    std::array<bool, kWeatherWords.size()> found{};
    for (std::size_t i = 0; i < kWeatherWords.size(); ++i) {
        const std::string_view code = kWeatherWords[i].text;
        if (code.front() == '+' || code.front() == '-')
            continue;
        for (Pos at = searchFrom(d.line, code, 5); at != 0; at = searchFrom(d.line, code, at + 1)) {
            found[i] = true;
            for (std::size_t j = 0; j < kWeatherWords.size(); ++j) {
                const std::string_view word = kWeatherWords[j].text;
                // The sign itself must lie at position 5 or later; with "+" at position 4 only the
                // plain word counts.
                if (word.size() == code.size() + 1 && word.substr(1) == code && at - 1 >= 5 &&
                    charAt(d.line, at - 1) == word.front())
                    found[j] = true;
            }
        }
    }
    for (std::size_t i = 0; i < kWeatherWords.size(); ++i) {
        // Later finds overwrite earlier ones: "-RA " also contains "RA ", so the rain level
        // becomes 4 and then 3. With rain and fog both values are set, but the box ends on "fog".
        if (found[i]) {
            d.report.*kWeatherWords[i].value = kWeatherWords[i].level;
            d.show(ReportBox::Text19, std::string(kWeatherWords[i].shown));
        }
    }
}

void mergeLayers12(State::DecodedReport& r)
{
    mergeLayers(r.decodedBase1Ft, r.decodedCover1, r.decodedBase2Ft, r.decodedCover2);
}

void mergeLayers23(State::DecodedReport& r)
{
    mergeLayers(r.decodedBase2Ft, r.decodedCover2, r.decodedBase3Ft, r.decodedCover3);
}

bool clearSkyAndMetres(const Decoding& d, Pos clrFrom)
{
    auto& r = d.report;
    const bool clear = searchFrom(d.line, "CLR", clrFrom) != 0;
    if (clear) {
        r.cloudsReported = 1;
        for (const auto box : {ReportBox::Text5, ReportBox::Text7, ReportBox::Text9, ReportBox::Text11})
            d.show(box, "Clear");
        for (const auto box : {ReportBox::Text6, ReportBox::Text8, ReportBox::Text10, ReportBox::Text12})
            d.show(box, "----------");
    }
    // Rounded down to whole metres: 1000 ft / 3.28 gives 304. The decoded values in feet stay as
    // they are, even when "CLR" sets the handed-on ones to 0.
    r.reportCloudBase1 = static_cast<int>(Platform::intFloor(r.decodedBase1Ft / kFeetPerMetre));
    r.reportCloudCover1 = r.decodedCover1;
    r.reportCloudBase2 = static_cast<int>(Platform::intFloor(r.decodedBase2Ft / kFeetPerMetre));
    r.reportCloudCover2 = r.decodedCover2;
    if (clear)
        r.reportCloudBase1 = r.reportCloudCover1 = r.reportCloudBase2 = r.reportCloudCover2 = 0;
    return clear;
}

void setVisibilityClass(const Decoding& d, double visibility, VisibilityScale scale)
{
    const bool metres = scale == VisibilityScale::Metres;
    auto bound = [metres](const ClassRow& row) { return metres ? row.metres : row.miles; };
    auto& place = d.place;

    if (visibility > bound(kClassBounds.front())) {
        // Above the table: unlimited, with the class of the top row.
        place.visibility = 0.0;
        place.visibilityText = "Unlimited visibility";
        place.visibilityClass = 1;
    } else {
        // The bounds fall and the loop does not stop early, so the last row that still holds the
        // value wins: 6000 m passes the rows down to 7000 and gets class 6.
        for (std::size_t i = 0; i < kClassBounds.size(); ++i)
            if (visibility <= bound(kClassBounds[i]))
                place.visibilityClass = static_cast<int>(i) + 1;
        // Values from 62.5 up to 125 m keep class 17 from the loop.
        if (visibility < bound(kClass18Below))
            place.visibilityClass = 18;
    }
    if (visibility == 0.0)
        place.visibility = 0.0;
    // Fog replaces whatever class the table gave, and a random number is drawn only in this case.
    if (d.report.fogReported == 1)
        place.visibilityClass = static_cast<int>(d.random.draw(14, 17));
    d.report.reportVisibilityClass = place.visibilityClass;
}

void setWindUnits(State::DecodedReport& r)
{
    // 182.04 is about 65536 / 360. For 90 degrees the units are 16383, split into high byte 63 and
    // low byte 255; 360 degrees gives 65534, which still fits two bytes.
    r.reportWindDirUnits = static_cast<int>(Platform::intFloor(182.04 * r.reportWindDirection));
    r.reportWindDirHigh = static_cast<int>(Platform::intFloor(r.reportWindDirUnits / 256.0));
    r.reportWindDirLow = r.reportWindDirUnits - 256 * r.reportWindDirHigh;
    r.reportWindSpeed = r.decodedWindSpeed;
}

double randomVisibility(Platform::Random& random)
{
    return static_cast<double>(random.draw(10, 39));
}

} // namespace RealWeather::Decoder
