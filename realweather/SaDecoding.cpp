// US surface aviation (SA) report lines: station, type, time, sky groups with the height
// before the cover word, the visibility after the last cover word, and a run of groups
// separated by "/" (sea-level pressure, temperature, dew point, wind, altimeter).
// Temperatures are in degrees Fahrenheit, the visibility in statute miles.
#include "platform/Numbers.h"
#include "realweather/DecoderRules.h"

#include <optional>

namespace RealWeather::Decoder {

namespace {

constexpr Pos kLastBrokenLayerPosition = 40;
constexpr Pos kLastCoverWordPosition = 50;

// The first character after the next blank from p + 1 on; 1 when there is none.
Pos nextGroup(std::string_view line, Pos p)
{
    return searchFrom(line, " ", p + 1) + 1;
}

// A group of one letter and one digit right before the cover word at c, as in "M8 BKN".
bool isCeilingLetterDigit(std::string_view line, Pos c)
{
    const char letter = charAt(line, c - 3);
    return charAt(line, c - 1) == ' ' && digitsAt(line, c - 2, 1) && letter >= 'A' && letter <= 'Z' &&
           (c - 4 < 1 || charAt(line, c - 4) == ' ');
}

// Height before a cover word at c, in feet; nothing when no height stands there.
std::optional<double> heightBefore(std::string_view line, Pos c, bool scattered)
{
    const Pos d = (scattered || numberAt(line, c - 4, 1) > 0) ? 4 : 3;
    double hundreds = 0.0;
    if (isCeilingLetterDigit(line, c)) {
        // A ceiling letter before a single digit ("M8 BKN", "E5 OVC"): the digit is the height.
        hundreds = numberAt(line, c - 2, 1);
        if (hundreds == 0.0)
            return std::nullopt;
    } else if (charAt(line, c - 3) != ' ' || numberAt(line, c - 1, 1) != 0) {
        hundreds = numberAt(line, c - d, 3);
        if (hundreds == 0.0)
            return std::nullopt;
    } else {
        // A single digit alone before the word.
        hundreds = numberAt(line, c - 2, 1);
    }
    return 100.0 * hundreds;
}

void decodeLayers(const Decoding& d)
{
    auto& r = d.report;
    const std::string_view line = d.line;
    // A cover word at c: its coverage at once, its base only when a height stands before it.
    auto readCoverWord = [&](Pos c, std::string_view shown, int oktas, ReportBox wordBox, ReportBox baseBox,
                             double& base, int& cover) {
        r.cloudsReported = 1;
        d.show(wordBox, std::string(shown));
        cover = oktas;
        if (const auto feet = heightBefore(line, c, /*scattered=*/oktas == 3)) {
            base = *feet;
            d.showNumber(baseBox, base);
        }
    };

    // The fifth group on: broken layers up to position 40.
    Pos p = 5;
    for (int group = 0; group < 3; ++group)
        p = nextGroup(line, p);
    auto brokenAt = [line](Pos from) {
        const Pos b = searchFrom(line, "BKN", from);
        return b > kLastBrokenLayerPosition ? 0 : b;
    };
    if (const Pos b = brokenAt(p); b != 0) {
        readCoverWord(b, "Broken  ", 6, ReportBox::Text5, ReportBox::Text6, r.decodedBase1Ft, r.decodedCover1);
        if (const Pos b2 = brokenAt(b + 1); b2 != 0)
            readCoverWord(b2, "Broken  ", 6, ReportBox::Text7, ReportBox::Text8, r.decodedBase2Ft, r.decodedCover2);
    }

    const Pos second = nextGroup(line, 1);
    if (const Pos o = searchFrom(line, "OVC", second); o != 0)
        readCoverWord(o, "Overcast  ", 8, ReportBox::Text9, ReportBox::Text10, r.decodedBase2Ft, r.decodedCover2);
    mergeLayers12(r);

    if (const Pos s = searchFrom(line, "SCT", second); s != 0) {
        readCoverWord(s, "Scattered ", 3, ReportBox::Text11, ReportBox::Text12, r.decodedBase3Ft, r.decodedCover3);
        mergeLayers23(r);
    }
}

// Position of the last cover word that begins at position 50 or earlier; 0 when none.
Pos lastCoverWord(std::string_view line)
{
    Pos last = 0;
    const Pos b1 = searchFrom(line, "BKN", 1);
    if (b1 != 0 && b1 <= kLastCoverWordPosition) {
        last = b1;
        const Pos b2 = searchFrom(line, "BKN", b1 + 1);
        if (b2 != 0 && b2 < kLastCoverWordPosition)
            last = b2;
        if (b2 != 0 && b2 <= kLastCoverWordPosition) {
            const Pos b3 = searchFrom(line, "BKN", b2 + 1);
            if (b3 != 0 && b3 < kLastCoverWordPosition)
                last = b3;
        }
    }
    for (const std::string_view word : {"OVC", "SCT"}) {
        for (int i = 0; i < 3; ++i) {
            const Pos w = searchFrom(line, word, last + 1);
            if (w == 0 || w > kLastCoverWordPosition)
                break;
            last = w;
        }
    }
    if (const Pos w = searchFrom(line, "CLR", last + 1); w != 0 && w <= kLastCoverWordPosition)
        last = w;
    return last;
}

// Visibility in statute miles after the last cover word; 0 when none was read.
double decodeVisibilityMiles(const Decoding& d, Pos last, bool clear)
{
    auto& r = d.report;
    const std::string_view line = d.line;
    double miles = 0.0;
    const double v = numberAt(line, last + 4, 2);
    if (!clear)
        d.show(ReportBox::Text13, "no inform.");
    if (v != 0.0) {
        miles = v;
        d.showNumber(ReportBox::Text13, miles);
    }
    if (charAt(line, last + 6) == '+') { // "15+"
        miles = randomVisibility(d.random);
        d.showNumber(ReportBox::Text13, miles);
    }
    r.visFractionFound = 0;
    if (charAt(line, last + 5) == '/') {
        r.visNumerator = numberAt(line, last + 4, 1);
        r.visDenominator = numberAt(line, last + 6, 1);
        if (r.visNumerator != 0.0 && r.visDenominator != 0.0) {
            miles = r.visNumerator / r.visDenominator;
            d.showNumber(ReportBox::Text13, miles);
            r.visFractionFound = 1;
        } else if (r.visNumerator != 0.0 || r.visDenominator != 0.0) {
            d.show(ReportBox::Text13, "Unknown!");
        }
    }
    return miles;
}

struct SlashAnchor {
    Pos wind = 0;        // where the wind group is read
    Pos temperature = 0; // the anchor of the temperature group; 0 when there is none
};

// Where the digits of the wind group after position a begin: a + 1, or a + 2 for an
// estimated wind ("E2215"); nothing when no wind group stands there. Its digits carry no
// sign and its direction (tens of degrees) lies in 0 to 360: a slash group such as "-1.5"
// of a Canadian remark, or "9999", is no wind.
std::optional<Pos> windDigitsAfter(std::string_view line, Pos a)
{
    const Pos at = charAt(line, a + 1) == 'E' ? a + 2 : a + 1;
    if (!digitsAt(line, at, 4) || numberAt(line, at, 2) > 36.0)
        return std::nullopt;
    return at;
}

// The wind among the "/" groups: the first of the start and up to three slashes after it
// that is followed by a wind group (ddff, ddfff or Eddff, ddffGgg). Without one the wind
// is read at the fallback position.
SlashAnchor findWindAnchor(std::string_view line, Pos start, Pos fallback)
{
    Pos a = start;
    for (int test = 0; test < 4; ++test) {
        const Pos s = searchFrom(line, "/", a + 1);
        const Pos gap = s - a;
        if (charAt(line, a + 5) == 'G' || (s != 0 && (gap == 5 || gap == 6 || gap == 8)))
            return SlashAnchor{a, a};
        a = s;
    }
    return SlashAnchor{fallback, 0};
}

void decodeWind(const Decoding& d, const SlashAnchor& anchor)
{
    auto& r = d.report;
    const std::string_view line = d.line;
    const Pos a = anchor.wind;
    // No wind group at the anchor or the fallback: no wind was read.
    const auto digits = windDigitsAfter(line, a);
    r.reportWindDirection = digits ? 10.0 * numberAt(line, *digits, 2) : 0.0;
    r.decodedWindSpeed = digits ? numberAt(line, *digits + 2, 2) : 0.0;
    if (digits && *digits == a + 2) { // estimated wind
        d.show(ReportBox::Text14, shownNumber(r.reportWindDirection) + "\xB0");
        d.show(ReportBox::Text15, shownNumber(r.decodedWindSpeed) + "kn ");
    } else {
        d.showNumber(ReportBox::Text14, r.reportWindDirection);
        d.showNumber(ReportBox::Text15, r.decodedWindSpeed);
    }
    setWindUnits(r);
}

void decodePressure(const Decoding& d)
{
    const std::string_view line = d.line;
    Pos s = searchFrom(line, "/", 1);
    if (d.report.visFractionFound == 1)
        s = searchFrom(line, "/", s + 1);
    if (s != 0) {
        // Tenths of a hectopascal without the leading 9 or 10: 132 is 1013.2, 993 is 999.3.
        const double n = numberAt(line, s - 3, 3);
        if (n != 0.0) {
            const double pressure = (n >= 900.0 ? 900.0 : 1000.0) + n / 10.0;
            d.showNumber(ReportBox::Text16, pressure);
            d.report.reportPressure16 = 16.0 * pressure;
            return;
        }
    }
    d.show(ReportBox::Text16, "Unknown!");
    d.report.reportPressure16 = 16208.0;
}

void decodeTemperature(const Decoding& d, Pos anchor)
{
    auto& r = d.report;
    if (anchor <= 0)
        return; // no temperature group: the generated temperature stays
    r.reportTemp = numberAt(d.line, anchor - 5, 2);
    if (r.reportTemp == 0.0) {
        // Shown as no information, and taken as such: no temperature is made up.
        d.show(ReportBox::Text17, "no inform.");
        return;
    }
    d.showNumber(ReportBox::Text17, r.reportTemp);
    r.reportTemperature = static_cast<int>(Platform::intFloor((r.reportTemp - 32.0) / 1.8));
    r.temperatureReported = 1;
}

} // namespace

void decodeSa(const Decoding& d)
{
    auto& r = d.report;
    const std::string_view line = d.line;
    d.show(ReportBox::Text3, textAt(line, 5, 2));

    const Pos timeGroup = nextGroup(line, 5);
    r.reportHour = textAt(line, timeGroup, 2);
    r.reportMinute = textAt(line, timeGroup + 2, 2);
    if (r.reportHour.empty())
        r.reportHour = "18";
    if (r.reportMinute.empty())
        r.reportMinute = "00";
    d.show(ReportBox::Text4, r.reportHour + ":" + r.reportMinute);

    applyWeatherWords(d);
    decodeLayers(d);
    const bool clear = clearSkyAndMetres(d, nextGroup(line, 1));

    const Pos last = lastCoverWord(line);
    const double miles = decodeVisibilityMiles(d, last, clear);
    setVisibilityClass(d, miles, VisibilityScale::StatuteMiles);
    r.reportVisibility = static_cast<double>(Platform::intFloor(miles * kMetresPerStatuteMile));

    // A fractional visibility's slash lies just after the cover word: the walk then begins
    // at the slash after it, so that the fraction is not taken for the wind.
    const Pos windFrom = r.cloudsReported == 0 ? 0 : last;
    const Pos walkFrom = (r.visFractionFound == 1 && windFrom != 0) ? searchFrom(line, "/", last + 6) : windFrom;
    r.lastCloudGroupPos = static_cast<int>(last);
    const SlashAnchor anchor = findWindAnchor(line, walkFrom, windFrom);
    r.reportTempGroupPos = static_cast<int>(anchor.temperature);
    decodeWind(d, anchor);
    decodePressure(d);
    decodeTemperature(d, anchor.temperature);
}

} // namespace RealWeather::Decoder
