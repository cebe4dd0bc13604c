// METAR report lines of the three METAR kinds. Groups are found by searching for their
// words and read at fixed distances from them; the wind, visibility, pressure and
// temperature groups are recognised by their shape, so that a runway visual range, a
// variable wind sector, "SQ" or a remark is not read in their place.
#include "platform/Numbers.h"
#include "realweather/DecoderRules.h"
#include "realweather/ReportFileLayout.h"

#include <algorithm>
#include <optional>

namespace RealWeather::Decoder {

namespace {

constexpr Pos kLastBrokenPosition = 100;

bool endsGroup(std::string_view line, Pos p)
{
    const char c = charAt(line, p);
    return c == ' ' || c == '\0';
}

// True when the text at p begins with word.
bool wordAt(std::string_view line, Pos p, std::string_view word)
{
    return p >= 1 && static_cast<std::size_t>(p - 1) + word.size() <= line.size() &&
           line.substr(static_cast<std::size_t>(p - 1), word.size()) == word;
}

// A group at p that begins a trend: "BECMG", "TEMPO", "NOSIG", "INTER", "PROB30", "PROB40",
// or "FM" with the time of the forecast period after it.
bool isTrendAt(std::string_view line, Pos p)
{
    switch (charAt(line, p)) {
    case 'B':
        return wordAt(line, p, "BECMG");
    case 'T':
        return wordAt(line, p, "TEMPO");
    case 'N':
        return wordAt(line, p, "NOSIG");
    case 'I':
        return wordAt(line, p, "INTER");
    case 'P':
        return wordAt(line, p, "PROB30") || wordAt(line, p, "PROB40");
    case 'F':
        return charAt(line, p + 1) == 'M' && digitsAt(line, p + 2, 1);
    default:
        return false;
    }
}

// Where the parts of a report line begin, found once for a decoding: the blank before the
// remarks ("RMK") and the blank before the first trend or the remarks, each one past the
// end when there is none. The body's groups lie before the remarks; the report's own
// groups before its first trend, so that a forecast 9999, cloud or wind group or a remark's
// cloud group is no part of the weather observed.
struct Body {
    Pos remarks = 0;
    Pos observation = 0;
};

Body bodyOf(std::string_view line)
{
    const Pos end = static_cast<Pos>(line.size()) + 1;
    Body body{end, end};
    for (Pos blank = searchFrom(line, " ", 5); blank != 0; blank = searchFrom(line, " ", blank + 1)) {
        if (body.observation == end && isTrendAt(line, blank + 1))
            body.observation = blank;
        if (wordAt(line, blank + 1, "RMK")) {
            body.remarks = blank;
            break;
        }
    }
    body.observation = std::min(body.observation, body.remarks);
    return body;
}

// The line up to (not including) position `end`: searches in it find only what lies before.
std::string_view before(std::string_view line, Pos end)
{
    return line.substr(0, static_cast<std::size_t>(std::max<Pos>(end - 1, 0)));
}

// Skips `minimum` to `maximum` digits at p: the position after them, or nothing when fewer stand there.
std::optional<Pos> skipDigits(std::string_view line, Pos p, Pos minimum, Pos maximum)
{
    Pos n = 0;
    while (n < maximum && digitsAt(line, p + n, 1))
        ++n;
    if (n < minimum)
        return std::nullopt;
    return p + n;
}

struct WindGroup {
    Pos kt = 0;          // position of its "KT"; 0 when the line has none from position 5 on
    bool shaped = false; // dddff[f][Gff[f]]KT or VRBff...KT
    double direction = 0.0;
    double speed = 0.0; // the gust when one is given
};

// The wind group among the report's own groups (before `limit`): the first "KT" that ends a
// group of that shape; without one, the first "KT" before `limit`, read by position.
WindGroup findWindGroup(std::string_view line, Pos limit)
{
    for (Pos k = searchFrom(line, "KT", 5); k != 0 && k < limit; k = searchFrom(line, "KT", k + 1)) {
        if (!endsGroup(line, k + 2))
            continue;
        const Pos start = groupStart(line, k);
        const bool variable = textAt(line, start, 3) == "VRB";
        if (!variable && !digitsAt(line, start, 3))
            continue;
        const auto speedEnd = skipDigits(line, start + 3, 2, 3);
        if (!speedEnd)
            continue;
        WindGroup wind{k, true, variable ? 0.0 : numberAt(line, start, 3),
                       numberAt(line, start + 3, *speedEnd - start - 3)};
        Pos at = *speedEnd;
        if (charAt(line, at) == 'G') {
            const auto gustEnd = skipDigits(line, at + 1, 2, 3);
            if (!gustEnd)
                continue;
            wind.speed = numberAt(line, at + 1, *gustEnd - at - 1);
            at = *gustEnd;
        }
        if (at != k)
            continue;
        return wind;
    }
    const Pos first = searchFrom(line, "KT", 5);
    return WindGroup{first < limit ? first : 0};
}

struct StatuteMiles {
    double whole = 0.0;
    double numerator = 0.0; // 0 unless the group holds a fraction
    double denominator = 1.0;
    bool fraction() const { return numerator != 0.0; }
    double miles() const { return whole + numerator / denominator; }
};

// The visibility group in statute miles among the report's own groups (before `limit`):
// 10SM, 1/2SM, 1 1/2SM, P6SM (more than 6) or M1/4SM (less than 1/4).
std::optional<StatuteMiles> findStatuteMiles(std::string_view line, Pos limit)
{
    for (Pos m = searchFrom(line, "SM", 5); m != 0 && m < limit; m = searchFrom(line, "SM", m + 1)) {
        if (!endsGroup(line, m + 2))
            continue;
        Pos at = groupStart(line, m);
        const Pos groupBegin = at;
        if (charAt(line, at) == 'P' || charAt(line, at) == 'M')
            ++at;
        const auto wholeEnd = skipDigits(line, at, 1, 3);
        if (!wholeEnd)
            continue;
        const double first = numberAt(line, at, *wholeEnd - at);
        if (*wholeEnd == m)
            return StatuteMiles{first};
        if (charAt(line, *wholeEnd) != '/')
            continue;
        const auto denominatorEnd = skipDigits(line, *wholeEnd + 1, 1, 3);
        if (!denominatorEnd || *denominatorEnd != m)
            continue;
        const double denominator = numberAt(line, *wholeEnd + 1, *denominatorEnd - *wholeEnd - 1);
        if (first == 0.0 || denominator == 0.0)
            continue;
        StatuteMiles found{0.0, first, denominator};
        // "1 1/2SM": a group of one or two digits before the fraction gives the whole miles.
        if (charAt(line, groupBegin - 1) == ' ' && groupBegin > 2) {
            const Pos previous = groupStart(line, groupBegin - 2);
            const Pos length = groupBegin - 1 - previous;
            if (length >= 1 && length <= 2 && digitsAt(line, previous, length))
                found.whole = numberAt(line, previous, length);
        }
        return found;
    }
    return std::nullopt;
}

// A variable wind sector such as "240V300".
bool isVariableSector(std::string_view line, Pos p)
{
    return digitsAt(line, p, 3) && charAt(line, p + 3) == 'V' && digitsAt(line, p + 4, 3) && endsGroup(line, p + 7);
}

// The visibility in metres of the group at p: four digits, alone or with a direction
// ("4000NE") or "NDV", or a number of kilometres ("30KM"). Nothing when no such group
// begins at p.
std::optional<double> metresGroupAt(std::string_view line, Pos p)
{
    if (charAt(line, p - 1) != ' ')
        return std::nullopt;
    const Pos end = groupEnd(line, p);
    if (digitsAt(line, p, 4)) {
        const auto suffix = line.substr(static_cast<std::size_t>(p + 3), static_cast<std::size_t>(end - p - 4));
        for (const std::string_view allowed : {"", "N", "NE", "E", "SE", "S", "SW", "W", "NW", "NDV"})
            if (suffix == allowed)
                return numberAt(line, p, 4);
        return std::nullopt;
    }
    const Pos digits = end - p - 2;
    if (digits >= 1 && digits <= 2 && digitsAt(line, p, digits) && wordAt(line, p + digits, "KM"))
        return 1000.0 * numberAt(line, p, digits);
    return std::nullopt;
}

// A temperature group "TT/DD" or "MTT/MDD" from `begin` up to (not including) `end`.
bool isTemperatureText(std::string_view line, Pos begin, Pos end)
{
    Pos at = begin;
    for (int part = 0; part < 2; ++part) {
        if (part == 1 && charAt(line, at++) != '/')
            return false;
        if (charAt(line, at) == 'M')
            ++at;
        if (!digitsAt(line, at, 2))
            return false;
        at += 2;
    }
    return at == end;
}

// The pressure group "Qdddd" or "Adddd" in the body of the report (before `limit`): a group
// of its own, or glued to the temperature group ("30/26Q1007").
std::optional<Pos> findPressureGroup(std::string_view line, std::string_view letter, Pos limit)
{
    for (Pos p = searchFrom(line, letter, 5); p != 0 && p < limit; p = searchFrom(line, letter, p + 1))
        if (digitsAt(line, p + 1, 4) && (charAt(line, p - 1) == ' ' || isTemperatureText(line, groupStart(line, p), p)))
            return p;
    return std::nullopt;
}

// The temperature group "TT/DD" or "MTT/MDD" in the body of the report (before `limit`):
// the position of its slash.
std::optional<Pos> findTemperatureGroup(std::string_view line, Pos limit)
{
    for (Pos t = searchFrom(line, "/", 5); t != 0 && t < limit; t = searchFrom(line, "/", t + 1)) {
        if (!digitsAt(line, t - 2, 2))
            continue;
        const Pos begin = charAt(line, t - 3) == 'M' ? t - 3 : t - 2;
        if (charAt(line, begin - 1) != ' ')
            continue;
        if (textAt(line, groupEnd(line, t) - 2, 2) == "SM")
            continue;
        return t;
    }
    return std::nullopt;
}

void decodeTime(const Decoding& d)
{
    auto& r = d.report;
    const auto kind = reportFileKind(d.reportKind);
    if (kind == ReportFileKind::MetarNoTimeGroup) {
        d.show(ReportBox::Text4, "");
        r.reportHour = "18";
        r.reportMinute = "00";
        return;
    }
    if (kind == ReportFileKind::MetarTimeFirst) {
        r.reportHour = textAt(d.line, 3, 2);
        r.reportMinute = textAt(d.line, 5, 2);
    } else if (textAt(d.line, 1, 2) == "ED") {
        r.reportHour = "12";
        r.reportMinute = "22";
    } else {
        r.reportHour = textAt(d.line, 8, 2);
        r.reportMinute = textAt(d.line, 10, 2);
    }
    if (r.reportHour.empty())
        r.reportHour = "18";
    if (r.reportMinute.empty())
        r.reportMinute = "00";
    d.show(ReportBox::Text4, r.reportHour + ":" + r.reportMinute);
}

// A cover group found at p: its word and base in feet (the three digits after the word)
// go into the layer and the two boxes.
void readCoverGroup(const Decoding& d, Pos p, std::string_view shown, int oktas, ReportBox wordBox, ReportBox baseBox,
                    double& base, int& cover)
{
    d.report.cloudsReported = 1;
    d.show(wordBox, std::string(shown));
    cover = oktas;
    base = 100.0 * numberAt(d.line, p + 3, 3);
    d.showNumber(baseBox, base);
}

void decodeClouds(const Decoding& d, const Body& body)
{
    auto& r = d.report;
    // Cover words of a trend or of the remarks are not layers of the report.
    const std::string_view line = before(d.line, body.observation);
    auto brokenAt = [line](Pos from) {
        const Pos b = searchFrom(line, "BKN", from);
        return b > kLastBrokenPosition ? 0 : b;
    };
    if (const Pos b = brokenAt(1); b != 0) {
        readCoverGroup(d, b, "Broken  ", 6, ReportBox::Text5, ReportBox::Text6, r.decodedBase1Ft, r.decodedCover1);
        if (const Pos b2 = brokenAt(b + 1); b2 != 0)
            readCoverGroup(d, b2, "Broken  ", 6, ReportBox::Text7, ReportBox::Text8, r.decodedBase2Ft, r.decodedCover2);
    }
    // An overcast group replaces a second broken group as layer 2.
    if (const Pos o = searchFrom(line, "OVC", 1); o != 0)
        readCoverGroup(d, o, "Overcast  ", 8, ReportBox::Text9, ReportBox::Text10, r.decodedBase2Ft, r.decodedCover2);
    mergeLayers12(r);
    // A few group replaces a scattered group as layer 3.
    if (const Pos s = searchFrom(line, "SCT", 1); s != 0)
        readCoverGroup(d, s, "Scattered ", 3, ReportBox::Text11, ReportBox::Text12, r.decodedBase3Ft, r.decodedCover3);
    if (const Pos f = searchFrom(line, "FEW", 1); f != 0)
        readCoverGroup(d, f, "Few clouds ", 1, ReportBox::Text11, ReportBox::Text12, r.decodedBase3Ft, r.decodedCover3);
    mergeLayers23(r);
    // "CLR" counts from the second group of the line on, up to the trend or the remarks.
    Decoding observed = d;
    observed.line = line;
    clearSkyAndMetres(observed, searchFrom(line, " ", 2) + 1);
}

void decodeVisibility(const Decoding& d, const WindGroup& wind, const Body& body)
{
    auto& r = d.report;
    const std::string_view line = d.line;
    // Only the report's own 9999 or CAVOK counts, not one of a trend or the remarks.
    const std::string_view observed = before(line, body.observation);
    // The group after the wind group, or after its variable sector.
    std::optional<double> group;
    if (wind.kt != 0) {
        Pos at = groupEnd(line, wind.kt) + 1;
        if (isVariableSector(line, at))
            at += 8;
        if (at < body.observation)
            group = metresGroupAt(line, at);
    }
    double v = group.value_or(0.0); // the value the class is taken from
    double metres = v;              // the value handed on
    if (group)
        d.showNumber(ReportBox::Text13, v);

    bool fraction = false;
    const auto sm = findStatuteMiles(line, body.observation);
    if (sm) {
        // The class table counts a mile as 1000 m; the value handed on is in true metres.
        v = 1000.0 * sm->miles();
        metres = static_cast<double>(Platform::intFloor(sm->miles() * kMetresPerStatuteMile));
        d.showNumber(ReportBox::Text13, metres);
        if (sm->fraction()) {
            r.visNumerator = sm->numerator;
            r.visDenominator = sm->denominator;
            r.visFractionFound = 1;
            fraction = true;
        }
    }
    if (!fraction) {
        bool drawn = false;
        auto drawVisibility = [&] {
            v = metres = 1000.0 * randomVisibility(d.random);
            d.showNumber(ReportBox::Text13, v);
            d.show(ReportBox::Label17, "(RANDOM)");
            drawn = true;
        };
        if (v == 9999.0)
            drawVisibility();
        if (searchFrom(observed, "CAVOK", 5) != 0) {
            drawVisibility();
            for (const auto box : {ReportBox::Text5, ReportBox::Text7, ReportBox::Text9, ReportBox::Text11})
                d.show(box, "(CAVOK)");
        }
        if (searchFrom(observed, "9999", 1) != 0)
            drawVisibility();
        // A report without a visibility group (an automatic station that sends none, "////"):
        // its visibility is not limited, as with 9999.
        if (!group && !sm && !drawn)
            drawVisibility();
    }
    setVisibilityClass(d, v, VisibilityScale::Metres);
    r.reportVisibility = metres;
}

void decodeWind(const Decoding& d, const WindGroup& wind)
{
    auto& r = d.report;
    if (wind.shaped) {
        r.reportWindDirection = wind.direction;
        r.decodedWindSpeed = wind.speed;
    } else {
        const Pos k = wind.kt;
        r.reportWindDirection = numberAt(d.line, charAt(d.line, k - 3) == 'G' ? k - 8 : k - 5, 3);
        r.decodedWindSpeed = numberAt(d.line, k - 2, 2);
    }
    d.showNumber(ReportBox::Text14, r.reportWindDirection);
    d.showNumber(ReportBox::Text15, r.decodedWindSpeed);
    setWindUnits(r);
}

void decodePressure(const Decoding& d, Pos remarks)
{
    double pressure = 0.0;
    if (const auto q = findPressureGroup(d.line, "Q", remarks))
        pressure = numberAt(d.line, *q + 1, 4);
    if (pressure == 0.0)
        if (const auto a = findPressureGroup(d.line, "A", remarks))
            pressure = static_cast<double>(Platform::intFloor(numberAt(d.line, *a + 1, 4) * 1015.88 / 2998.6));
    if (pressure == 0.0)
        pressure = 1013.0;
    d.showNumber(ReportBox::Text16, pressure);
    d.report.reportPressure16 = 16.0 * pressure;
}

void decodeTemperature(const Decoding& d, Pos remarks)
{
    auto& r = d.report;
    d.show(ReportBox::Label8, "Temp. (\xB0"
                              "C)");
    const auto t = findTemperatureGroup(d.line, remarks);
    if (!t) {
        d.show(ReportBox::Text17, "no inform.");
        return;
    }
    const double magnitude = numberAt(d.line, *t - 2, 2);
    r.reportTemp = charAt(d.line, *t - 3) == 'M' ? -magnitude : magnitude;
    d.showNumber(ReportBox::Text17, r.reportTemp);
    r.reportTemperature = static_cast<int>(Platform::intFloor(r.reportTemp));
    r.temperatureReported = 1;
}

} // namespace

void decodeMetar(const Decoding& d)
{
    decodeTime(d);
    applyWeatherWords(d);
    const Body body = bodyOf(d.line);
    decodeClouds(d, body);
    const WindGroup wind = findWindGroup(d.line, body.observation);
    decodeVisibility(d, wind, body);
    decodeWind(d, wind);
    decodePressure(d, body.remarks);
    decodeTemperature(d, body.remarks);
}

} // namespace RealWeather::Decoder
