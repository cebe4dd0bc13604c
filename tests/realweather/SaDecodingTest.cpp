/*
 * Decodes single lines of the SA format and checks the results in two places: the fields handed on
 * to the weather, in metres, degrees Celsius and sixteenths of a hectopascal, and the boxes that
 * show the values to the user. Each test starts with a fresh Decoded, so nothing carries over from
 * one line to the next. The groups of a line depend on each other, since the visibility is looked
 * for after the last cover word, and the slash groups give pressure, temperature and wind. Where a
 * group is missing, a neutral value is handed on.
 */
#include "realweather/RealWeatherPorts.h"
#include "realweather/ReportText.h"
#include "standin/fixtures/ReportFileFixture.h"
#include "tests/realweather/RealWeatherTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using RealWeather::ReportBox;
using RealWeatherTest::Decoded;

// The report kind handed to the decoder, the same 0 that an SA file gets as its reportKind when it
// is chosen.
constexpr int kSa = 0;

TEST(SaDecoding, TheWashingtonReport)
{
    Decoded d;
    // In the slash groups, 132 is the pressure, 65 the temperature in Fahrenheit and 2215 the wind
    // from 220 degrees at 15 knots.
    const auto& r = d.decode("DCA SA 1750 250 SCT E120 BKN 7 H 132/65/54/2215/993", kSa);
    EXPECT_EQ(d.box(ReportBox::Text3), "SA");
    EXPECT_EQ(r.reportHour, "17");
    EXPECT_EQ(r.reportMinute, "50");
    EXPECT_EQ(d.box(ReportBox::Text4), "17:50");
    // Broken at 12000 ft, scattered at 250 hundreds of feet, in metres (feet / 3.28).
    EXPECT_EQ(r.reportCloudBase1, 3658);
    EXPECT_EQ(r.reportCloudCover1, 6);
    // Metres are cut off, not rounded: 25000 / 3.28 is 7621.95 and gives 7621. The broken layer
    // comes first although the scattered one stands before it in the line.
    EXPECT_EQ(r.reportCloudBase2, 7621);
    EXPECT_EQ(r.reportCloudCover2, 3);
    EXPECT_EQ(d.box(ReportBox::Text6), "12000");
    EXPECT_EQ(d.box(ReportBox::Text12), "25000");
    // 7 statute miles: class 6, handed on in metres.
    EXPECT_EQ(d.box(ReportBox::Text13), "7");
    EXPECT_EQ(r.reportVisibilityClass, 6);
    EXPECT_EQ(r.reportVisibility, 11265);
    // The pressure is kept in sixteenths of a hectopascal: 132 means 1013.2, stored as 16211.2.
    EXPECT_DOUBLE_EQ(r.reportPressure16, 16 * 1013.2);
    EXPECT_EQ(d.box(ReportBox::Text16), "1013.2");
    EXPECT_EQ(d.box(ReportBox::Text17), "65");
    EXPECT_EQ(r.reportTemperature, 18);
    EXPECT_EQ(r.temperatureReported, 1);
    EXPECT_EQ(r.reportWindDirection, 220);
    EXPECT_EQ(r.reportWindSpeed, 15);
    EXPECT_EQ(d.box(ReportBox::Text14), "220");
    EXPECT_EQ(d.box(ReportBox::Text15), "15");
}

TEST(SaDecoding, FractionalVisibilityIsPassedOverByPressureAndWind)
{
    Decoded d;
    // The slash in "1/2" looks like the one between the groups. Taking it for the first of them
    // would shift pressure, temperature and wind.
    const auto& r = d.decode("BOS SA 1752 5 SCT E20 BKN 1/2 F 101/38/36/E0905/983", kSa, {0.5});
    EXPECT_EQ(d.box(ReportBox::Text13), "0.5");
    EXPECT_EQ(r.visFractionFound, 1);
    EXPECT_EQ(r.reportVisibility, 804);
    EXPECT_DOUBLE_EQ(r.reportPressure16, 16 * 1010.1);
    // The wind comes from the wind group, not from the fraction.
    EXPECT_EQ(r.reportWindDirection, 90);
    EXPECT_EQ(r.reportWindSpeed, 5);
    EXPECT_EQ(r.reportTemperature, 3);
    // " F " is no weather word: the class is that of half a mile.
    EXPECT_EQ(r.reportVisibilityClass, 14);
}

TEST(SaDecoding, EstimatedWindAndGusts)
{
    Decoded d;
    const auto& r = d.decode("LAX SA 1750 CLR 10 142/62/45/E2215/998", kSa);
    EXPECT_EQ(r.reportWindDirection, 220);
    EXPECT_EQ(r.reportWindSpeed, 15);
    // The E before the wind leaves the numbers as they are, but the boxes carry units here, while
    // the plain 2215 of the Washington line shows a bare "220".
    EXPECT_EQ(d.box(ReportBox::Text14), "220\xB0");
    EXPECT_EQ(d.box(ReportBox::Text15), "15kn ");

    Decoded gust;
    const auto& g = gust.decode("ORD SA 1750 M12 OVC 15+ 089/28/20/3015G25/993", kSa, {0.5});
    EXPECT_EQ(g.reportWindDirection, 300);
    EXPECT_EQ(g.reportWindSpeed, 15); // the gust is not read
    // Celsius is rounded down, not towards zero: 28 F is -2.2 and gives -3.
    EXPECT_EQ(g.reportTemperature, -3);
}

struct SaWindCase {
    const char* line;
    double direction;
    double speed;
    int celsius;
};

// The wind's digits carry no sign and give a direction of 0 to 360; a slash group that
// gives none (the signed groups of a Canadian remark, "3710", "9999") is no wind.
TEST(SaDecoding, NoWindOutsideTheCircle)
{
    // The first two digits are tens of degrees: 3610 gives 360 and is accepted, while 3710 would
    // be 370 and 9999 would be 990, so both leave direction and speed at 0. In the last line the
    // valid 0905 must win over the signed groups that follow it.
    const SaWindCase cases[] = {
        {"XXX SA 1200 -0.3/-1.5/0.1/", 0, 0, 0},
        {"YUL SA 1200 M8 OVC 2S- 090/-12/-15/-2012/992", 0, 0, -17},
        {"ABC SA 1200 CLR 7 123/45/40/3710/998", 0, 0, 7},
        {"ABC SA 1200 CLR 7 123/45/40/9999/998", 0, 0, 7},
        {"ABC SA 1200 CLR 7 123/45/40/3610/998", 360, 10, 7},
        {"YYZ SA 1200 25 SCT E50 BKN 15 124/-4/-10/2712/006", 270, 12, -16},
        {"YVR SA 1200 20 SCT 10 172/45/40/0905/004 -0.3/-1.5/0.1/", 90, 5, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Decoded d;
        const auto& r = d.decode(c.line, kSa);
        EXPECT_EQ(r.reportWindDirection, c.direction);
        EXPECT_EQ(r.reportWindSpeed, c.speed);
        // 360 degrees give 65534 units and 270 give 49150, both more than a signed 16-bit number
        // holds, so a narrower field would turn negative.
        EXPECT_GE(r.reportWindDirUnits, 0);
        EXPECT_EQ(r.reportWindDirUnits, static_cast<int>(182.04 * c.direction));
        EXPECT_EQ(d.box(ReportBox::Text14), RealWeather::shownNumber(c.direction));
        EXPECT_EQ(r.reportTemperature, c.celsius);
    }
}

TEST(SaDecoding, PlusAfterTheVisibilityDrawsIt)
{
    Decoded d;
    const auto& r = d.decode("ORD SA 1750 M12 OVC 15+ 089/28/20/3015G25/993", kSa, {0.5});
    // The plus means more than 15 miles, and the number supplied as 0.5 settles how much more: 25
    // miles are shown, which is 40233 m.
    EXPECT_EQ(d.box(ReportBox::Text13), "25");
    EXPECT_EQ(r.reportVisibilityClass, 2);
    EXPECT_EQ(r.reportVisibility, 40233);
    // "M12 OVC": 1200 ft overcast in both layers.
    EXPECT_EQ(r.reportCloudBase1, 365);
    EXPECT_EQ(r.reportCloudCover1, 8);
    EXPECT_EQ(r.reportCloudBase2, 365);
    EXPECT_DOUBLE_EQ(r.reportPressure16, 16 * 1008.9);
}

// The heights are checked in feet, before the conversion to metres cuts off the fraction.
struct HeightCase {
    const char* line;
    double base1Ft;
    double base2Ft;
};

TEST(SaDecoding, HeightsBeforeTheCoverWords)
{
    // The digits are hundreds of feet. OVC sets both layers to its height, while BKN alone leaves
    // the second at 0. "W0 OVC" gives 0 for both, the same as no layer at all.
    const HeightCase cases[] = {
        {"XXX SA 1750 5 BKN 10 132/65/54/2215/993", 500, 0},
        {"XXX SA 1750 E12 BKN 10 132/65/54/2215/993", 1200, 0},
        {"XXX SA 1750 E120 BKN 10 132/65/54/2215/993", 12000, 0},
        // A ceiling letter before a single digit: that digit is the height.
        {"XXX SA 1750 M5 OVC 10 132/65/54/2215/993", 500, 500},
        {"XXX SA 1750 M8 BKN 10 132/65/54/2215/993", 800, 0},
        {"XXX SA 1750 E5 OVC 10 132/65/54/2215/993", 500, 500},
        {"XXX SA 1750 W0 OVC 10 132/65/54/2215/993", 0, 0},
        {"XXX SA 1750 M25 OVC 10 132/65/54/2215/993", 2500, 2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Decoded d;
        const auto& r = d.decode(c.line, kSa);
        EXPECT_EQ(r.decodedBase1Ft, c.base1Ft);
        EXPECT_EQ(r.decodedBase2Ft, c.base2Ft);
    }
}

TEST(SaDecoding, ABrokenGroupPastPosition40IsNoLayerButEndsTheCoverWords)
{
    Decoded d;
    // The first BKN and the first SCT supply the layers, 2000 and 14000 ft. The second BKN stands
    // at position 42 and adds none, but the visibility must be read after it; otherwise the 200 of
    // E200 would stand in the way of the 10.
    const auto& r = d.decode("XXX SA 1750 E20 BKN 140 SCT 170 SCT E200 BKN 10 132/65/54/2215/993", kSa);
    EXPECT_EQ(r.decodedBase1Ft, 2000);
    EXPECT_EQ(r.decodedBase2Ft, 14000);
    EXPECT_EQ(r.lastCloudGroupPos, 42);
    EXPECT_EQ(d.box(ReportBox::Text13), "10");
    EXPECT_EQ(r.reportVisibilityClass, 5);
}

struct PressureCase {
    const char* line;
    double hectopascals;
    const char* shown;
};

TEST(SaDecoding, SeaLevelPressure)
{
    // The group holds the last three digits in tenths of a hectopascal, and the decoder puts 9 or
    // 10 in front: 900 becomes 990.0 and 500 becomes 1050.0. A missing group and 000 both hand on
    // 1013 but show "Unknown!".
    const PressureCase cases[] = {
        {"DCA SA 1750 CLR 10 132/65/54/2215/993", 1013.2, "1013.2"},
        {"DCA SA 1750 CLR 10 993/65/54/2215/993", 999.3, "999.3"},
        {"DCA SA 1750 CLR 10 900/65/54/2215/993", 990.0, "990"},
        {"DCA SA 1750 CLR 10 500/65/54/2215/993", 1050.0, "1050"},
        {"DCA SA 1750 CLR 10", 1013.0, "Unknown!"},
        {"DCA SA 1750 CLR 10 000/65/54/2215/993", 1013.0, "Unknown!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Decoded d;
        const auto& r = d.decode(c.line, kSa);
        EXPECT_DOUBLE_EQ(r.reportPressure16, 16 * c.hectopascals);
        EXPECT_EQ(d.box(ReportBox::Text16), c.shown);
    }
}

struct TemperatureCase {
    const char* line;
    int celsius;
    // Tells a measured 0 degrees from no temperature, as both hand on 0: 32 F gives 0 with the
    // flag at 1.
    int reported;
};

TEST(SaDecoding, TemperatureInFahrenheit)
{
    // -5 F is -20.6 degrees and is rounded down to -21.
    const TemperatureCase cases[] = {
        {"DCA SA 1750 CLR 10 132/65/54/2215/993", 18, 1},
        {"DCA SA 1750 CLR 10 132/32/28/2215/993", 0, 1},
        {"DCA SA 1750 CLR 10 132/-5/-9/2215/993", -21, 1},
        // Without a temperature group no temperature is made up.
        {"DCA SA 1750 CLR 10", 0, 0},
        {"DCA SA 1750 CLR 10 132", 0, 0},
        {"DCA SA 1750 CLR 10 132/00/M5/2215/993", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Decoded d;
        const auto& r = d.decode(c.line, kSa);
        EXPECT_EQ(r.reportTemperature, c.celsius);
        EXPECT_EQ(r.temperatureReported, c.reported);
        // A "0" in the box would pass for a measured temperature.
        if (!c.reported) {
            EXPECT_NE(d.box(ReportBox::Text17), "0");
        }
    }
}

TEST(SaDecoding, ClearSkyHandsOnNoLayers)
{
    Decoded d;
    // CLR outranks the broken layer after it: the height is still decoded as 5000 ft, but no layer
    // is handed on.
    const auto& r = d.decode("XXX SA 1750 CLR E50 BKN 10 132/65/54/2215/993", kSa);
    EXPECT_EQ(r.decodedBase1Ft, 5000);
    EXPECT_EQ(r.reportCloudBase1, 0);
    EXPECT_EQ(r.reportCloudCover1, 0);
    EXPECT_EQ(d.box(ReportBox::Text5), "Clear");
}

TEST(SaDecoding, TheReportBoxShowsTheLinesOwnType)
{
    Decoded d;
    // The line is decoded as kind SA, yet the type shown is taken from the line itself.
    d.decode("DCA SP 1812 E8 OVC 2R- 128/60/58/2020G30/992", kSa);
    EXPECT_EQ(d.box(ReportBox::Text3), "SP");
    EXPECT_EQ(d.box(ReportBox::Label8), ""); // the SA decoding leaves the caption as designed
}

TEST(SaDecoding, RealReportsGivePlausibleValues)
{
    for (const auto& line : Fixtures::saReportLines()) {
        SCOPED_TRACE(line);
        Decoded d;
        const auto& r = d.decode(line, kSa, {0.5});
        RealWeatherTest::expectPlausible(r);
        // Direction 0 is what a line without a usable wind gives, so this shows that the wind
        // group was found. A fixture line with calm wind would fail here.
        EXPECT_GT(r.reportWindDirection, 0);
    }
}

} // namespace
