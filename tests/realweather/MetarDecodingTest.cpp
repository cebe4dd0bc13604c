/*
 * Checks what the decoder makes of single report lines, mostly through tables of lines and
 * expected values for wind, visibility, clouds, pressure, temperature, time and weather words. A
 * Decoded object holds the state, the boxes and the random draws; decode runs one line through it,
 * and the test compares the stored values and the box texts. The table loops make a new Decoded
 * for each line, so nothing carries over from case to case. Where the outcome hangs on a random
 * draw, the test supplies it. Many lines carry a group after a trend word or RMK that must not
 * change the result.
 */
#include "realweather/RealWeatherPorts.h"
#include "realweather/ReportText.h"
#include "standin/fixtures/ReportFileFixture.h"
#include "tests/realweather/RealWeatherTestSupport.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

using RealWeather::ReportBox;
using RealWeatherTest::Decoded;

// The kind tells the decoder where to look for the time: nowhere in "EDDF 24012KT", before the
// station in "191250 KTPA 27015KT", and after it in "EGLL 191250Z 23015KT".
constexpr int kNoTimeGroup = 1;
constexpr int kTimeFirst = 2;
constexpr int kStandard = 3;

// The direction is in degrees, with 0 for a variable wind. The speed is the gust where the group
// has one: 27015G30KT gives 30, not 15.
struct WindCase {
    const char* line;
    int kind;
    double direction;
    double speed;
};

TEST(MetarDecoding, WindDirectionAndSpeedOfTheWindGroup)
{
    const WindCase cases[] = {
        {"EDDF 191250Z 27015G30KT 9999 FEW030 06/02 Q1012", kStandard, 270, 30},
        {"EGLL 191250Z VRB03KT 9999 FEW030 06/02 Q1012", kStandard, 0, 3},
        {"KJFK 191251Z 31012KT 10SM FEW050 04/M06 A3012", kStandard, 310, 12},
        {"KATL 191252Z 00000KT 1/2SM FG VV002 09/09 A3008", kStandard, 0, 0},
        {"EHAM 191255Z 25018G30KT 9999 SCT020 08/04 Q1004 BECMG 26022G35KT", kStandard, 250, 30},
        // Three-digit speeds and a station code holding "KT" (Tampa) in the time-first layout.
        {"KXYZ 191250Z 270105KT 1SM +TSRA OVC005 20/19 A2970", kStandard, 270, 105},
        {"191250 KTPA 27015KT 10SM FEW020 24/18 A3001", kTimeFirst, 270, 15},
        {"EDDF 24012KT 9999 FEW030 BKN045 06/02 Q1012", kNoTimeGroup, 240, 12},
    };
    for (const auto& c : cases) {
        // EXPECT checks go on after a failure, so the trace is what names the line that failed.
        SCOPED_TRACE(c.line);
        Decoded d;
        const auto& r = d.decode(c.line, c.kind);
        EXPECT_EQ(r.reportWindDirection, c.direction);
        EXPECT_EQ(r.reportWindSpeed, c.speed);
        // The expected text comes from shownNumber, so this checks which value lands in the box,
        // not how a number is written.
        EXPECT_EQ(d.box(ReportBox::Text14), RealWeather::shownNumber(c.direction));
        EXPECT_EQ(d.box(ReportBox::Text15), RealWeather::shownNumber(c.speed));
    }
}

TEST(MetarDecoding, WindDirectionInCircleUnitsAndBytes)
{
    Decoded d;
    const auto& r = d.decode("EDDF 191250Z 27015G30KT 9999 FEW030 06/02 Q1012", kStandard);
    EXPECT_EQ(r.reportWindDirUnits, 49150); // 182.04 x 270, rounded down
    // The units are split into two bytes: 191 x 256 + 254 = 49150. At 182.04 units a degree a full
    // circle comes to 65534, which still fits in two bytes.
    EXPECT_EQ(r.reportWindDirHigh, 191);
    EXPECT_EQ(r.reportWindDirLow, 254);
}

struct VisibilityCase {
    const char* line;
    std::vector<double> draws;
    double metres;
    int visibilityClass;
    const char* label17;
};

// Each line decoded with its draws: the metres, the class, the label and the box.
void expectVisibilities(std::span<const VisibilityCase> cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Decoded d;
        const auto& r = d.decode(c.line, kStandard, c.draws);
        EXPECT_EQ(r.reportVisibility, c.metres);
        EXPECT_EQ(r.reportVisibilityClass, c.visibilityClass);
        // The class is kept both in the report and in the place's weather, and the two must agree.
        EXPECT_EQ(d.state.placeWeather.visibilityClass, c.visibilityClass);
        EXPECT_EQ(d.box(ReportBox::Label17), c.label17);
        EXPECT_EQ(d.box(ReportBox::Text13), RealWeather::shownNumber(c.metres));
        // A draw too many or too few fails here even when the values come out right.
        EXPECT_EQ(d.t.random.drawsTaken(), c.draws.size());
    }
}

TEST(MetarDecoding, VisibilityInMetresAndItsClass)
{
    const VisibilityCase cases[] = {
        {"EDDF 191250Z 24012KT 4000 BR OVC008 01/00 Q1030", {}, 4000, 8, " "},
        // The group after a variable wind sector.
        {"LFPG 191300Z 22010KT 180V250 7000 BKN011 08/06 Q1008", {}, 7000, 6, " "},
        {"EDDF 191250Z 27010KT 240V300 4000 SCT040 10/05 Q1015", {}, 4000, 8, " "},
        // 9999 draws twice (its own group, then "9999" anywhere in the line); the last draw counts.
        {"EDDF 191250Z 24012KT 9999 FEW030 06/02 Q1012", {0.0, 0.5}, 25000, 2, "(RANDOM)"},
        {"OMDB 191300Z 32010KT CAVOK 25/12 Q1016 NOSIG", {0.99}, 39000, 1, "(RANDOM)"},
        // Statute miles: the class counts a mile as 1000 m, the value handed on is in metres.
        {"KSFO 191256Z 28014KT 1/2SM BR OVC002 12/11 A3002", {}, 804, 14, " "},
        {"KDEN 191253Z 18007KT 1 1/2SM BR BKN004 OVC009 M04/M05 A3021", {}, 2414, 11, " "},
        {"KJFK 191251Z 31012KT 10SM FEW050 SCT250 04/M06 A3012", {}, 16093, 5, " "},
        {"KSEA 191253Z 17011KT P6SM FEW030 09/07 A2981", {}, 9656, 6, " "},
        {"KORD 191251Z 27015G25KT 2 1/2SM -SN BR OVC012 M03/M05 A2990 RMK AO2", {}, 4023, 9, " "},
        {"KSEA 191253Z 17011KT M1/4SM FG VV001 09/09 A2981", {0.25}, 402, 15, " "},
        {"KBUR 191253Z 00000KT 50SM SKC 18/02 A3001", {}, 80467, 1, " "},
        // Edges of the class table.
        {"EDDF 191250Z 24012KT 1500 BR OVC003 01/00 Q1030", {}, 1500, 11, " "},
        {"EDDF 191250Z 24012KT 1000 BR OVC003 01/00 Q1030", {}, 1000, 12, " "},
        {"EDDF 191250Z 24012KT 0800 BR OVC003 01/00 Q1030", {}, 800, 12, " "},
        {"EDDF 191250Z 24012KT 0125 BR OVC001 01/00 Q1030", {}, 125, 17, " "},
        // 1/16 mile counts as 62.5 for the class, the lowest bound of class 17.
        {"KSEA 191253Z 17011KT 1/16SM BR VV001 09/09 A2981", {}, 100, 17, " "},
        {"EDDF 191250Z 24012KT 0060 BR OVC001 01/00 Q1030", {}, 60, 18, " "},
        {"EDDF 191250Z 24012KT 0000 BR OVC001 01/00 Q1030", {}, 0, 18, " "},
        // A 9999 or CAVOK of a trend or of the remarks leaves the reported visibility.
        {"EDDF 191250Z 24012KT 0600 BR OVC002 01/00 Q1030 BECMG 9999", {}, 600, 13, " "},
        {"EDDF 191250Z 24012KT 4000 BR OVC008 01/00 Q1030 TEMPO CAVOK", {}, 4000, 8, " "},
        {"EDDF 191250Z 24012KT 4000 BR OVC008 01/00 Q1030 NOSIG 9999", {}, 4000, 8, " "},
        {"KSFO 191256Z 28014KT 1400 BR OVC002 12/11 Q1012 RMK VIS 1400V9999", {}, 1400, 11, " "},
        {"KSFO 191256Z 28014KT 1/2SM BR OVC002 12/11 A3002 TEMPO 3SM", {}, 804, 14, " "},
        // Fog draws the class 14 to 17; the runway visual ranges are not read.
        {"EDDM 191250Z 07004KT 0300 R26L/0550N R26R/0450N FG VV001 M02/M02 Q1027", {0.5}, 300, 16, " "},
    };
    expectVisibilities(cases);
}

// Only a visibility group is read as the visibility: four digits with or without a
// direction or NDV, kilometres, statute miles, CAVOK. A report without one (an automatic
// station that sends none, "////") is not limited: it gets the draw that 9999 gets.
TEST(MetarDecoding, VisibilityOnlyFromAVisibilityGroup)
{
    // The number of draws shows which path was taken. A line with no visibility group draws once
    // and a CAVOK line once, but a 9999 group draws twice. There the first draw is 0.0, which
    // alone would give 10000, so the expected 25000 proves that the second one counts.
    const VisibilityCase cases[] = {
        // The temperature group of an automatic station is no visibility of 24 m.
        {"CERM 262100Z AUTO 23004KT 24/12 RMK AO1", {0.5}, 25000, 2, "(RANDOM)"},
        {"LFQB 191300Z AUTO 27008KT //// NCD 08/05 Q1012", {0.0}, 10000, 5, "(RANDOM)"},
        {"KXYZ 191253Z AUTO 00000KT CLR M01/M03 A3012 RMK AO2", {0.99}, 39000, 1, "(RANDOM)"},
        // Nor is the gust of a wind group written with its speed twice.
        {"UUEE 191300Z 12010KTG20KT 9999 OVC010 M05/M07 Q1018 NOSIG", {0.0, 0.5}, 25000, 2, "(RANDOM)"},
        {"ESSA 191250Z 20008KT 30KM NSC 05/01 Q1005", {}, 30000, 2, " "},
        {"NZWN 191300Z 35025G40KT 25KM BKN020 15/09 Q1005 NOSIG", {}, 25000, 2, " "},
        // A kilometre group that ends the line (a report cut short after it).
        {"ESSA 191250Z 20008KT 30KM", {}, 30000, 2, " "},
        {"EDDH 191250Z 26010KT 4000NE 0800SW BR OVC004 05/05 Q1010", {}, 4000, 8, " "},
        // Four digits with anything else after them are no visibility group.
        {"KXYZ 191253Z AUTO 27010KT 0300FT M01/M03 A3012", {0.5}, 25000, 2, "(RANDOM)"},
        {"KXYZ 191253Z AUTO 27010KT 04000 M01/M03 A3012", {0.5}, 25000, 2, "(RANDOM)"},
        {"EDDB 191250Z 27008KT 9999NDV FEW020 04/01 Q1015", {0.0, 0.5}, 25000, 2, "(RANDOM)"},
        {"KLAS 191256Z 00000KT P6SM SKC 15/M03 A3010", {}, 9656, 6, " "},
        {"KMSP 191253Z 31009KT 3/4SM BR OVC004 M10/M11 A3022", {}, 1207, 13, " "},
        {"LEMD 191300Z 03005KT 340V060 CAVOK 14/M02 Q1026 NOSIG", {0.2}, 16000, 3, "(RANDOM)"},
    };
    expectVisibilities(cases);
}

// Visibility and cloud bases are in metres, the direction in degrees; the covers use the numbers
// explained at CloudCase. The draws belong to the report's own 9999, so a line whose 9999 stands
// only in the forecast lists none.
struct TrendCase {
    const char* line;
    std::vector<double> draws;
    double visibility;
    int base1;
    int cover1;
    int base2;
    int cover2;
    double direction;
    double speed;
};

// "FM" with a time, "INTER", "PROB30" and "PROB40" begin a forecast period as "BECMG" and
// "TEMPO" do: its visibility, clouds and wind are not the weather observed.
TEST(MetarDecoding, TheReportsOwnGroupsEndAtEveryTrend)
{
    // The forecast part of these lines holds values unlike the report's own, so reading past the
    // trend word changes at least one number. In the YSSY line FM1500 would bring in 9999, SCT030
    // and 20015KT, but 3000 m, the broken layer at 243 m and 180 degrees at 12 must stay. A wind
    // group of slashes gives 0 and 0 and is not filled from BECMG.
    const TrendCase cases[] = {
        {"YSSY 191300Z 18012KT 3000 BR BKN008 14/13 Q1018 FM1500 20015KT 9999 SCT030", {}, 3000, 243, 6, 0, 0, 180, 12},
        {"YSCB 191300Z 31010KT 9999 FEW045 12/M01 Q1020 FM1400 32012KT 9999 BKN030",
         {0.0, 0.0},
         10000,
         0,
         0,
         1371,
         1,
         310,
         10},
        {"YMML 191300Z 35015KT 9999 -SHRA FEW012 BKN040 17/12 Q1009 INTER 1300/1600 3000 SHRA BKN008",
         {0.0, 0.0},
         10000,
         1219,
         6,
         365,
         1,
         350,
         15},
        {"YBCS 191300Z 12012KT 8000 -SHRA SCT020 BKN035 27/23 Q1013 INTER 1300/1600 9999 BKN010",
         {},
         8000,
         1067,
         6,
         609,
         3,
         120,
         12},
        {"YBBN 191300Z 09010KT 6000 FEW030 26/20 Q1015 PROB30 0800 TSRA BKN010CB", {}, 6000, 0, 0, 914, 1, 90, 10},
        {"YPPH 191300Z 24012KT 7000 FEW040 23/12 Q1017 PROB40 9999 OVC006", {}, 7000, 0, 0, 1219, 1, 240, 12},
        // A wind group of the forecast period does not stand in for the report's own.
        {"UUEE 191300Z 12010KTG20KT 4000 OVC010 M05/M07 Q1018 FM1500 27015G25KT", {}, 4000, 304, 8, 304, 8, 120, 10},
        {"EDDF 191250Z /////KT 4000 OVC010 06/02 Q1012 BECMG 27015G25KT", {}, 4000, 304, 8, 304, 8, 0, 0},
        // "FM" without a time begins no forecast period.
        {"EDDF 191250Z 24012KT 5000 FMX BKN020 06/02 Q1012", {}, 5000, 609, 6, 0, 0, 240, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Decoded d;
        const auto& r = d.decode(c.line, kStandard, c.draws);
        EXPECT_EQ(r.reportVisibility, c.visibility);
        EXPECT_EQ(r.reportCloudBase1, c.base1);
        EXPECT_EQ(r.reportCloudCover1, c.cover1);
        EXPECT_EQ(r.reportCloudBase2, c.base2);
        EXPECT_EQ(r.reportCloudCover2, c.cover2);
        EXPECT_EQ(r.reportWindDirection, c.direction);
        EXPECT_EQ(r.reportWindSpeed, c.speed);
        // A 9999 read from a forecast period would show up here as a draw that the case does not
        // list.
        EXPECT_EQ(d.t.random.drawsTaken(), c.draws.size());
    }
}

TEST(MetarDecoding, CavokMarksTheCloudBoxesAndKeepsTheClouds)
{
    Decoded d;
    // The draw of 0.0 gives CAVOK the lowest of its random visibilities, 10000 m.
    const auto& r = d.decode("YSSY 191300Z 04014KT CAVOK FEW050 24/17 Q1015", kStandard, {0.0});
    EXPECT_EQ(r.reportVisibility, 10000);
    for (const auto box : {ReportBox::Text5, ReportBox::Text7, ReportBox::Text9, ReportBox::Text11})
        EXPECT_EQ(d.box(box), "(CAVOK)");
    // The clouds go on being decoded although the four boxes say "(CAVOK)": FEW050 is 5000 ft, or
    // 1524 m.
    EXPECT_EQ(r.reportCloudBase2, 1524); // the few group read before stays
}

TEST(MetarDecoding, VisibilityAboveTheTableIsUnlimitedWithTheTopClass)
{
    Decoded d;
    // The old values differ from the expected ones, so the test cannot pass by leaving them
    // untouched.
    d.state.placeWeather.visibilityClass = 7; // left by an earlier report
    d.state.placeWeather.visibility = 8000;
    d.decode("KBUR 191253Z 00000KT 50SM SKC 18/02 A3001", kStandard);
    EXPECT_EQ(d.state.placeWeather.visibilityClass, 1);
    // Zero goes with the text "Unlimited visibility" here and does not mean that nothing can be
    // seen.
    EXPECT_EQ(d.state.placeWeather.visibility, 0.0);
    EXPECT_EQ(d.state.placeWeather.visibilityText, "Unlimited visibility");
}

// Bases are in metres. The cover numbers are 0 for no layer, 1 few, 3 scattered, 6 broken and 8
// overcast.
struct CloudCase {
    const char* line;
    int base1;
    int cover1;
    int base2;
    int cover2;
};

// Broken and overcast groups go to layer 1, few and scattered ones to layer 2, so layer 1 may be
// the higher: SCT010 BKN030 gives 914 m and then 304 m. With broken and overcast together the
// lower takes layer 1 and the other layer 2. A single overcast group fills both, and of FEW015
// SCT030 the lower one is kept. The bases match feet divided by 3.28 and rounded down, so 2000 ft
// gives 609 m.
TEST(MetarDecoding, CloudLayersMergedIntoTwoInMetres)
{
    // The 60 filler characters put BKN050 at position 111. The string must outlive the table,
    // because the case holds only a pointer to its characters.
    const std::string farBroken = "EDDF 191250Z 24012KT 9999 SCT030 06/02 Q1012 RMK " + std::string(60, 'X') +
                                  " BKN050";
    const CloudCase cases[] = {
        {"EDDF 191250Z 24012KT 9999 BKN020 OVC050 06/02 Q1012", 609, 6, 1524, 8},
        {"EDDF 191250Z 24012KT 9999 SCT010 BKN030 06/02 Q1012", 914, 6, 304, 3},
        {"EDDF 191250Z 24012KT 9999 BKN030 OVC020 06/02 Q1012", 609, 8, 914, 6},
        {"EDDF 191250Z 24012KT 9999 OVC008 06/02 Q1012", 243, 8, 243, 8},
        {"EDDF 191250Z 24012KT 9999 FEW015 SCT030 06/02 Q1012", 0, 0, 457, 1},
        {"EDDF 191250Z 24012KT 9999 BKN010 BKN020 OVC030 06/02 Q1012", 304, 6, 914, 8},
        // 2500 ft, none, 1200 ft: the second merge fills layer 2, which then lies below layer 1.
        {"EDDF 191250Z 24012KT 9999 BKN025 SCT012 06/02 Q1012", 762, 6, 365, 3},
        {"KXYZ 191250Z 27010KT 10SM CLR BKN030 10/05 A3001", 0, 0, 0, 0},
        {"KIAD 191252Z AUTO 32009KT 10SM CLR 03/M08 A3014 RMK AO2 SLP207", 0, 0, 0, 0},
        // A broken group past position 100 is not read; an overcast group is read anywhere.
        {farBroken.c_str(), 0, 0, 914, 3},
        // Cover words of a trend or of the remarks are no layers of the report.
        {"EDDF 191250Z 24012KT 9999 06/02 Q1012 RMK OVC080", 0, 0, 0, 0},
        {"YSSY 191300Z 04014KT CAVOK 24/17 Q1015 RMK FEW050", 0, 0, 0, 0},
        {"EGLL 191250Z 23015KT 8000 SCT030 09/07 Q1003 TEMPO 3000 RA BKN008", 0, 0, 914, 3},
        {"EDDF 191250Z 24012KT 9999 BKN045 06/02 Q1012 BECMG OVC010", 1371, 6, 0, 0},
        {"EDDF 191250Z 24012KT 9999 FEW030 06/02 Q1012 NOSIG RMK CLR", 0, 0, 914, 1},
        {"EDDF 191250Z 24012KT 9999 06/02 Q1012", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Decoded d;
        // No draws are given for the 9999 lines, since this test does not look at the visibility.
        const auto& r = d.decode(c.line, kStandard);
        EXPECT_EQ(r.reportCloudBase1, c.base1);
        EXPECT_EQ(r.reportCloudCover1, c.cover1);
        EXPECT_EQ(r.reportCloudBase2, c.base2);
        EXPECT_EQ(r.reportCloudCover2, c.cover2);
    }
}

// The boxes come in pairs, a cover word and its height in feet. They show all four groups,
// although the merge keeps just two layers, so the boxes cannot be used to check the stored bases.
TEST(MetarDecoding, CloudBoxesShowEachGroup)
{
    Decoded d;
    d.decode("EDDF 191250Z 24012KT 9999 FEW008 BKN010 BKN020 OVC030 06/02 Q1012", kStandard);
    // The first pair takes the lower broken group and the next pair the second one; overcast and
    // few clouds have pairs of their own.
    EXPECT_EQ(d.box(ReportBox::Text5), "Broken  ");
    EXPECT_EQ(d.box(ReportBox::Text6), "1000");
    EXPECT_EQ(d.box(ReportBox::Text7), "Broken  ");
    EXPECT_EQ(d.box(ReportBox::Text8), "2000");
    EXPECT_EQ(d.box(ReportBox::Text9), "Overcast  ");
    EXPECT_EQ(d.box(ReportBox::Text10), "3000");
    EXPECT_EQ(d.box(ReportBox::Text11), "Few clouds ");
    EXPECT_EQ(d.box(ReportBox::Text12), "800");

    // A second object is used so that no box text of the cloudy report can remain.
    Decoded clear;
    clear.decode("KIAD 191252Z AUTO 32009KT 10SM CLR 03/M08 A3014", kStandard);
    EXPECT_EQ(clear.box(ReportBox::Text5), "Clear");
    EXPECT_EQ(clear.box(ReportBox::Text12), "----------");
}

// Whole hectopascals, also for lines that give inches of mercury.
struct PressureCase {
    const char* line;
    double hectopascals;
};

TEST(MetarDecoding, PressureFromTheQOrAGroup)
{
    const PressureCase cases[] = {
        {"EDDF 191250Z 24012KT 9999 FEW030 06/02 Q1012 NOSIG", 1012},
        {"EKCH 191250Z 27020KT 9999 SHRA SCT018CB 05/02 Q0998 TEMPO SHRA", 998},
        {"KLAX 191253Z 26008KT 10SM FEW020 17/11 A2992 RMK AO2", 1013},
        {"KLAX 191253Z 26008KT 10SM FEW020 17/11 A3000 RMK AO2", 1016},
        {"KJFK 191251Z 31012KT 10SM FEW050 04/M06 A3012 RMK AO2 SLP199", 1020},
        // "AUTO" is no altimeter group, "SQ" no Q group, and remarks are not read.
        {"KXYZ 191250Z AUTO 27010KT 10SM CLR 05/M01 A3005 RMK AO2", 1018},
        {"KXYZ 191250Z 27025G40KT 3SM +TSRA SQ BKN010CB 22/20 A2980", 1009},
        {"KXYZ 191250Z 27010KT 10SM FEW030 10/05 A2992 RMK QFE Q1099", 1013},
        {"EDDF 191250Z 24012KT 9999 FEW030 06/02 Q////", 1013},
        {"EDDF 191250Z 24012KT 9999 FEW030 06/02", 1013},
        // A pressure group glued to the temperature group.
        {"VIDP 191300Z 30005KT 1500 HZ NSC 30/26Q1007 NOSIG", 1007},
        {"EDDF 191250Z 24012KT 9999 FEW030 M02/M05Q1012", 1012},
        {"KDEN 191253Z 18007KT 10SM FEW100 M04/M05A3021", 1023},
        // Glued to anything else it is no pressure group.
        {"EDDF 191250Z 24012KT 9999 FEW030 06/02 XQ1012", 1013},
        {"EDDF 191250Z 24012KT 9999 FEW030 06/02/Q1012", 1013},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Decoded d;
        const auto& r = d.decode(c.line, kStandard);
        // The stored value is in sixteenths of a hectopascal, so 1013 is kept as 16208, while the
        // box shows 1013.
        EXPECT_EQ(r.reportPressure16, 16 * c.hectopascals);
        EXPECT_EQ(d.box(ReportBox::Text16), RealWeather::shownNumber(c.hectopascals));
    }
}

// The reported flag is needed because 0 is a real temperature: 00/M01 gives 0 with the flag 1, and
// a missing group gives 0 with the flag 0.
struct TemperatureCase {
    const char* line;
    int celsius;
    int reported;
};

// Other groups hold a slash too and must not be taken for the temperature: 1/2SM, R24/P1500, the
// peak wind 33032/1220, and BKN020/// where the sky group ends in slashes. An M before the number
// makes it negative, so M05/M10 is -5.
TEST(MetarDecoding, TemperatureFromTheTemperatureGroup)
{
    const TemperatureCase cases[] = {
        {"EDDF 191250Z 24012KT 9999 FEW030 06/02 Q1012", 6, 1},
        {"KSFO 191256Z 28014KT 1/2SM BR OVC002 M05/M10 A3002", -5, 1},
        {"EDDM 191250Z 07004KT 0300 R26L/0550N R26R/0450N FG VV001 M02/M02 Q1027", -2, 1},
        {"EDDF 191250Z 24012KT 1200 R24/P1500 BR OVC003 15/10 Q1012", 15, 1},
        {"KATL 191252Z 00000KT 1/2SM FG VV002 09/09 A3008 RMK AO2 TWR VIS 3/4", 9, 1},
        {"KBOS 191254Z 33018G29KT 10SM FEW045 M02/M14 A3018 RMK AO2 PK WND 33032/1220", -2, 1},
        {"KORD 191251Z 27015G25KT 2 1/2SM -SN BR OVC012 M03/M05 A2990 RMK AO2", -3, 1},
        {"EGLL 191250Z 23015KT 200V260 9999 R27L/1200U FEW010 SCT020 12/08 Q1008 RERA", 12, 1},
        {"EDDF 191250Z 24012KT 9999 FEW030 00/M01 Q1012", 0, 1},
        {"VIDP 191300Z 30005KT 1500 HZ NSC 30/26Q1007 NOSIG", 30, 1},
        {"EDDF 191250Z 24012KT 9999 FEW030 BKN020/// Q1012", 0, 0},
        {"EDDF 191250Z 24012KT 9999 FEW030 Q1012", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Decoded d;
        // The draw serves the lines with 9999 or fog; it has no bearing on the temperature.
        const auto& r = d.decode(c.line, kStandard, {0.5});
        EXPECT_EQ(r.reportTemperature, c.celsius);
        EXPECT_EQ(r.temperatureReported, c.reported);
        // The literal is split because C is a hex digit: written as one, the escape would run on
        // and take in the C.
        EXPECT_EQ(d.box(ReportBox::Label8), "Temp. (\xB0"
                                            "C)");
        // The box tells a missing temperature from 0 degrees by its text.
        EXPECT_EQ(d.box(ReportBox::Text17), c.reported ? RealWeather::shownNumber(c.celsius) : "no inform.");
    }
}

// Hour and minute are texts, so a leading zero as in "05" is kept. shown is the text of the time
// box.
struct TimeCase {
    const char* line;
    int kind;
    const char* hour;
    const char* minute;
    const char* shown;
};

// The first two digits of a time group are the day, so 191305 is 13:05. A report without a time
// group gets 18 and 00 but leaves the box empty, so the assumed time is not shown as a reported
// one. In "EGLL 1912" the line ends after the hour, and the minute becomes 00.
TEST(MetarDecoding, TimeByKind)
{
    const TimeCase cases[] = {
        {"EGLL 191250Z 23015KT 9999 SCT012 09/07 Q1003", kStandard, "12", "50", "12:50"},
        {"EDDF 191250Z 24012KT 9999 FEW030 06/02 Q1012", kStandard, "12", "22", "12:22"},
        {"EGLL 23015KT 9999 SCT012 09/07 Q1003", kNoTimeGroup, "18", "00", ""},
        {"191305 EGLL 23015KT 9999 SCT012 09/07 Q1003", kTimeFirst, "13", "05", "13:05"},
        {"EGLL 1912", kStandard, "12", "00", "12:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Decoded d;
        const auto& r = d.decode(c.line, c.kind);
        EXPECT_EQ(r.reportHour, c.hour);
        EXPECT_EQ(r.reportMinute, c.minute);
        EXPECT_EQ(d.box(ReportBox::Text4), c.shown);
        EXPECT_EQ(d.box(ReportBox::Text3), "METAR");
    }
}

// Rain is 3 for light, 4 for plain and 5 for heavy; snow is 5 in both the light and the heavy
// case, where only the shown text can tell them apart.
struct WordCase {
    const char* line;
    int kind;
    int rain;
    int snow;
    int thunderstorm;
    const char* shown;
};

// In these cases one of the three values is set and the other two are 0. TS alone sets the
// thunderstorm flag, but TSRA counts as rain 4 with the flag at 0, since the rain found later
// replaces the thunderstorm.
TEST(MetarDecoding, WeatherWordsTheLastFoundWins)
{
    const WordCase cases[] = {
        {"EGLL 191250Z 23015KT 4000 -RA SCT012 09/07 Q1003 TEMPO 3000 RA BR", kStandard, 3, 0, 0, "light rain"},
        {"EGLL 191250Z 23015KT 3000 +RA BKN008 09/07 Q1003", kStandard, 5, 0, 0, "heavy rain"},
        {"LOWW 191300Z 30022KT 9999 -SN FEW015 M01/M05 Q1015", kStandard, 0, 5, 0, "snow"},
        {"LOWW 191300Z 30022KT 0800 +SN VV005 M01/M05 Q1015", kStandard, 0, 5, 0, "heavy snow"},
        {"EKCH 191250Z 27020KT 9999 SHRA SCT018CB 05/02 Q0995", kStandard, 4, 0, 0, "rain"},
        {"FAJS 191300Z 33011KT 9999 TSRA SCT060CB 25/12 Q1021", kStandard, 4, 0, 0, "rain"},
        {"FAJS 191300Z 33011KT 9999 TS SCT060CB 25/12 Q1021", kStandard, 0, 0, 1, "thunderstorm"},
        // A station code ending in a weather word counts as that word.
        {"191250 XXRA 27010KT 9999 FEW030 10/05 Q1010", kTimeFirst, 4, 0, 0, "rain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Decoded d;
        const auto& r = d.decode(c.line, c.kind);
        EXPECT_EQ(r.rainLevel, c.rain);
        EXPECT_EQ(r.snowLevel, c.snow);
        EXPECT_EQ(r.thunderstormReported, c.thunderstorm);
        EXPECT_EQ(d.box(ReportBox::Text19), c.shown);
    }
}

TEST(MetarDecoding, OnlyTheTextBeforeACommaIsRead)
{
    Decoded d;
    // The second report differs in pressure, temperature, fog and clouds, so reading past the
    // comma would fail at least one check below.
    const auto& r = d.decode(
        "EDDF 191250Z 24012KT 9999 FEW030 06/02 Q1012,EDDM 191250Z 07004KT 0300 FG OVC001 M02/M02 Q1027", kStandard,
        {0.0});
    EXPECT_EQ(r.reportPressure16, 16 * 1012);
    EXPECT_EQ(r.reportTemperature, 6);
    EXPECT_EQ(r.fogReported, 0);
    // 1 is the few layer of FEW030; the OVC001 behind the comma would have changed it.
    EXPECT_EQ(r.reportCloudCover2, 1);
}

TEST(MetarDecoding, RealReportsGivePlausibleValues)
{
    // These fixture lines have no expected values of their own, so each is checked for plausible
    // results only. The draw of 0.5 is there for those lines that need one.
    for (const auto& line : Fixtures::metarStandardLines()) {
        SCOPED_TRACE(line);
        Decoded d;
        RealWeatherTest::expectPlausible(d.decode(line, kStandard, {0.5}));
    }
}

// Decodes two reports with the same object, unlike the table tests, to show that the second starts
// from cleared values.
TEST(MetarDecoding, AResetLeavesNothingOfThePreviousReport)
{
    Decoded d;
    // These two belong to the choice of airports and not to a single report, so they are set
    // before decoding and must come through both.
    d.state.decodedReport.airportsSelected = 2;
    d.state.decodedReport.firstAirportWritten = 1;
    // Fills in heavy rain and two cloud layers, which the next line does not mention; anything
    // still set afterwards is left over from here.
    d.decode("EGLL 191250Z 23015G27KT 3000 +RA BKN008 OVC020 09/07 Q1003", kStandard);
    d.decode("LOWW 191300Z 30022KT 9999 M01/M05 Q1015", kStandard, {0.5});
    const auto& r = d.report();
    EXPECT_EQ(r.rainLevel, 0);
    EXPECT_EQ(r.reportCloudBase1, 0);
    EXPECT_EQ(r.reportCloudBase2, 0);
    // The base in feet is kept apart from the one in metres and has to be cleared as well.
    EXPECT_EQ(r.decodedBase1Ft, 0);
    EXPECT_EQ(r.airportsSelected, 2);
    EXPECT_EQ(r.firstAirportWritten, 1);
}

} // namespace
