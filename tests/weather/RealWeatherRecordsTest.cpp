/*
 * Checks how decoded airport reports become weather records, and how those records and the flight
 * file are written as airports are selected one by one or all together. The fixture plays the part
 * of the report window: decode() puts a report and its station into the state, then a selection
 * helper raises the airport count and calls the first-airport or area-record function with a
 * writer. The first airport starts the weather file, and later ones add to it. Other tests call
 * buildRealWeatherRecord() directly and look at single offsets of the record. Values the report
 * does not give come from the random source, which some tests script by position.
 */
#include "airports/StationList.h"
#include "tests/weather/GeneratorScript.h"
#include "tests/weather/WeatherRunSupport.h"
#include "weather/RealWeatherRecords.h"
#include "weather/WeatherFile.h"
#include "tests/common/PlatformFakes.h"

#include <gtest/gtest.h>

#include <bit>

using namespace WeatherRunTest;
using namespace Weather;

namespace {

// Reinterprets the four bytes as a float without converting the number, as the record stores
// floats by their bit pattern.
float floatAt(const Platform::Bytes& bytes, std::size_t at)
{
    return std::bit_cast<float>(int32At(bytes, at));
}

struct RealWeatherRecordsTest : WeatherRunFixture {
    RealWeatherRecordsTest()
    {
        state.runState.realWeatherMode = 1;
        state.fileSelection.reportKind = 3; // METAR
        state.settings.cloudsSetting = "c";
        state.settings.windSetting = "a";
        state.settings.turbulenceSetting = "a";
        state.routeAirports.destinationName = "EGLL";
        // Kept as text in the state. It differs from the elevations of the demo stations, so a
        // base resting on the destination can be told from one resting on the reporting airport.
        state.routeAirports.destinationElevation = "25";
    }

    // What the report list click leaves: the decoded report and the station lookup.
    void decode(const std::string& code, State::DecodedReport report)
    {
        // Both counters belong to the run and not to one report. Without these copies the
        // assignment below would reset them, and each airport would be taken for the first.
        report.airportsSelected = state.decodedReport.airportsSelected;
        report.firstAirportWritten = state.decodedReport.firstAirportWritten;
        state.decodedReport = report;
        const auto list = Airports::readStationList(state.settings, s);
        // A failed ASSERT leaves only this helper and not the test that called it, so a test goes
        // on with the old station if the lookup fails.
        ASSERT_TRUE(list);
        const auto* station = list->station(demoStation(code));
        ASSERT_NE(station, nullptr);
        auto& r = state.routeAirports;
        r.currentAirportRecord = Airports::stationAirportRecord(*station, Airports::SecondsRule::WholePart);
        // Reported cloud bases are heights above the airport; this elevation is what turns them
        // into the heights written to the record.
        r.departureElevation = static_cast<double>(station->elevation);
        state.worldRegion.departureStationIndex = station->number;
        state.stationSearch.departureLatDecimal = station->latitude;
        state.stationSearch.departureLonDecimal = station->longitude;
    }

    // The first airport handed over in a run of its own, its writer closed after it.
    bool firstAirport(const State::Services& services)
    {
        WeatherFileWriter writer(state, services);
        const bool written = writeRealWeatherFirstAirport(state, services, writer);
        // close() stands first so that the file is closed even when the write failed; the other
        // order would skip it.
        return writer.close() && written;
    }

    // "&Select this airport" of the real-weather window: a hand-over, one run.
    void selectAirport()
    {
        auto& d = state.decodedReport;
        // Raised before the branches below, so 1 means that this is the first airport.
        ++d.airportsSelected;
        WeatherFileWriter writer(state, s);
        if (d.airportsSelected == 1) {
            ASSERT_TRUE(writeRealWeatherFirstAirport(state, s, writer));
            d.firstAirportWritten = 1;
        } else if (d.airportsSelected == 2) {
            // The copy of the first record has to go in before the second airport's own record, as
            // the station order checked in ThreeAirportsOneByOne shows.
            ASSERT_TRUE(writer.duplicateRecordForFirstStation());
            ASSERT_TRUE(writeRealWeatherAreaRecord(state, s, writer));
        } else {
            ASSERT_TRUE(writeRealWeatherAreaRecord(state, s, writer));
        }
        ASSERT_TRUE(writer.close());
    }

    // "Select &all airports", one run: the second report gets only the copy of the first record.
    void selectAll(const std::vector<std::pair<std::string, State::DecodedReport>>& reports)
    {
        // One writer lives through the whole loop here, while selectAirport() opens a new one each
        // time. duplicateRecordForFirstStation() has to work in both cases.
        WeatherFileWriter writer(state, s);
        for (std::size_t i = 0; i < reports.size(); ++i) {
            decode(reports[i].first, reports[i].second);
            ++state.decodedReport.airportsSelected;
            if (i == 0) {
                ASSERT_TRUE(writeRealWeatherFirstAirport(state, s, writer));
                state.decodedReport.firstAirportWritten = 1;
            } else if (i == 1) {
                // The second report is decoded, so its station is in the state for the copy, but
                // no record is built from its weather.
                ASSERT_TRUE(writer.duplicateRecordForFirstStation());
            } else {
                ASSERT_TRUE(writeRealWeatherAreaRecord(state, s, writer));
            }
        }
        ASSERT_TRUE(writer.close());
    }
};

State::DecodedReport report(int base1, int cover1, int base2 = 0, int cover2 = 0)
{
    State::DecodedReport r;
    r.reportCloudBase1 = base1;
    r.reportCloudCover1 = cover1;
    r.reportCloudBase2 = base2;
    r.reportCloudCover2 = cover2;
    r.reportWindDirection = 270;
    r.reportWindSpeed = 15;
    r.reportVisibility = 8000;
    r.reportVisibilityClass = 7;
    // Pressure is counted in sixteenths: 16216 / 16 = 1013.5, which the record holds as 1014.
    r.reportPressure16 = 16216;
    r.reportTemperature = 20;
    // Tells a reported 0 degrees from a missing temperature; with 0 here the generator would draw
    // one.
    r.temperatureReported = 1;
    r.reportHour = "07";
    r.reportMinute = "05";
    return r;
}

} // namespace

// Zurich at 432 m, a thunderstorm with heavy rain under two layers named higher first:
// every byte of the first airport's record, from a scripted source.
TEST_F(RealWeatherRecordsTest, FirstAirportRecordByteByByte)
{
    Platform::ScriptedRandom scripted;
    State::Services services{s.t.messages, scripted, s.t.clock, s.t.appExit, s.t.programFolder, s.t.winPath};
    // The values are used strictly in this order. The report already gives wind, pressure and
    // temperature, so there are no rows for the surface wind, the pressure or the base
    // temperature.
    WeatherTest::script(
        scripted, {
                      {100, 299, 150}, // lower thickness
                      {1, 7, 4},          {0, 3, 2},         {1, 1000, 500},
                      {0, 4, 3},     // thunderstorm cover, value, top, rate
                      {1, 400, 100}, // upper thickness
                      {0, 4, 2},     // surface temperature + extra
                      {3000, 3999, 3500}, {0, 4, 1},         {0, 4, 3},
                      {2000, 3999, 3000}, {0, 4, 0},         {0, 4, 4},
                      {2000, 3999, 2500}, {0, 4, 2},         {0, 4, 2},
                      {27, 69, 40},       {0, 254, 100}, // surface wind top
                      {0, 1, 1},          {0, 9, 4},         {0, 3, 1},
                      {1, 100, 90},       {0, 16, 8},        {70, 279, 100},
                      {0, 1, 0},          {0, 9, 6},         {0, 16, 10},
                      {280, 629, 300},    {0, 1, 1},         {0, 9, 9},
                      {0, 19, 12},        {630, 1299, 1000}, {2000, 4999, 3000}, // haze top, replaced by the upper base
                  });
    // The higher layer is given first on purpose, to show that the layers get sorted: 600 with
    // cover 3 must end up as the lower one.
    auto r = report(1200, 8, 600, 3);
    r.thunderstormReported = 1;
    r.rainLevel = 5;
    decode("LSZH", r);
    // Done by hand because this test does not go through selectAirport(), which would use the
    // fixture's own random source.
    ++state.decodedReport.airportsSelected;
    ASSERT_TRUE(firstAirport(services));

    WeatherTest::RecordBytes e(316);
    e.header(2);
    e.f32(28, 788).f32(32, 15).f32(40, 270);
    // Directions go 270, 270 + 4 = 274, 274 - 6 = 268 and 268 + 9 = 277, and speeds 15, 23, 33 and
    // 45 by adding 8, 10 and 12. Each layer starts from the one below, so a wrong draw also spoils
    // those above it.
    e.f32(56, 868).f32(60, 23).f32(68, 274);
    e.f32(84, 3116).f32(88, 33).f32(96, 268);
    e.f32(112, 10984).f32(116, 45).f32(124, 277);
    e.f32(140, 8000).f32(148, 1632);
    // The base is 432 + 600 = 1032. The top of 12500 comes from the thunderstorm and not from the
    // thickness of 150. Cover 3 and rate 5 are the reported values, which win over the drawn 4 and
    // 3.
    e.byte(152, 10).f32(156, 1032).f32(160, 12500).byte(168, 3).byte(175, 2).byte(180, 1).byte(188, 5);
    // The upper base is 432 + 1200 = 1632 and its top 1632 + 100 = 1732. The same base serves as
    // the haze top at offset 148.
    e.byte(196, 8).f32(200, 1632).f32(204, 1732).byte(212, 8);
    e.f32(244, 20).f32(252, 22);
    // Heights add up from the airport: 432 + 3500 = 3932, then 6932, then 9432. In each layer the
    // last value is the second one plus a draw: 1 + 3 = 4, -26 + 4 = -22, -57 + 2 = -55.
    e.f32(256, 3932).f32(260, 1).f32(264, 1).f32(268, 4);
    e.f32(272, 6932).f32(276, -26).f32(280, 0).f32(284, -22);
    e.f32(288, 9432).f32(292, -57).f32(296, 2).f32(300, -55);
    e.f32(308, 1014);
    EXPECT_EQ(Platform::readFileBytes(weatherFile()), e.bytes());
    EXPECT_EQ(scripted.drawsTaken(), 33u);

    EXPECT_EQ(state.placeWeather.cloudLabel1, "-------------");
    EXPECT_EQ(state.decodedReport.reportCloudBase1, 600);               // the layers stay reordered
    EXPECT_EQ(flightLine("Latitude="), "Latitude=N047* 27' 52.0000\""); // the station's position
    EXPECT_EQ(flightLine("Hours="), "Hours=07");
    // The hour keeps its leading zero, while the minute "05" is written as the number 5.
    EXPECT_EQ(flightLine("Minutes="), "Minutes=5");
    EXPECT_EQ(flightLine("Day="), "Day=167");
    EXPECT_EQ(flightLine("Season="), "Season=Summer");
    EXPECT_NE(flightLine("Description=").find("from LSZH to EGLL"), std::string::npos);
}

// Three airports by "&Select this airport": record 1, then for the second airport the copy
// of record 1 and its own record with its copies, then the third's record with its copies.
TEST_F(RealWeatherRecordsTest, ThreeAirportsOneByOne)
{
    decode("EDDF", report(600, 6));
    selectAirport();
    decode("LSGG", report(900, 8));
    selectAirport();
    decode("LOWW", report(0, 0));
    selectAirport();

    const int lsgg = demoStation("LSGG");
    const int loww = demoStation("LOWW");
    const auto written = records();
    // Each station is the only one within 0.6 degree of itself.
    EXPECT_EQ(stationsOf(written), (std::vector<std::int32_t>{-1, lsgg, lsgg, lsgg, loww, loww}));
    for (const auto& r : written)
        EXPECT_EQ(r.size, 316u);
    // Index 0 is Frankfurt's record, 2 and 4 are the own records of the later airports; index 1 is
    // skipped because it only repeats the first.
    EXPECT_EQ(floatAt(written[0].bytes, 156), 111 + 600); // on Frankfurt's elevation
    EXPECT_EQ(floatAt(written[2].bytes, 156), 430 + 900); // on Geneva's
    EXPECT_EQ(floatAt(written[4].bytes, 156), 0);         // no cloud at Vienna
    EXPECT_EQ(floatAt(written[0].bytes, 248), 0);         // first airport: +8 is 0
    EXPECT_EQ(state.routeAirports.departureName, "LOWW");
    EXPECT_TRUE(s.t.messages.shown().empty());
}

TEST_F(RealWeatherRecordsTest, AllAirportsGiveTheSecondOnlyTheCopy)
{
    selectAll({{"EDDF", report(600, 6)}, {"LSGG", report(900, 8)}, {"LOWW", report(300, 1)}});
    EXPECT_EQ(stationsOf(records()),
              (std::vector<std::int32_t>{-1, demoStation("LSGG"), demoStation("LOWW"), demoStation("LOWW")}));
}

TEST_F(RealWeatherRecordsTest, ReportedLayersPressureAndPrecipitation)
{
    struct Case {
        const char* what;
        State::DecodedReport report;
        int upperBlocks; // cloud-block count by clouds setting "c" or "a"
        float lowerBase, lowerCover, upperBase, upperCover;
        std::uint8_t precipitation, rate;
        float pressure;
    };
    // Takes the report by value, so each row changes a copy of its own and the rows cannot affect
    // each other.
    auto with = [](State::DecodedReport r, auto change) {
        change(r);
        return r;
    };
    // Both half values of the pressure go to the even neighbour: 16216 / 16 = 1013.5 gives 1014
    // and 16200 / 16 = 1012.5 gives 1012. Precipitation is 1 for rain and 2 for snow. Reported
    // rain is not changed by the temperature, unlike in the random generator, and snow wins when
    // both are reported, even at equal strength.
    const std::vector<Case> cases = {
        {"higher layer first", report(1500, 8, 300, 1), 2, 432 + 300, 1, 432 + 1500, 8, 0, 0, 1014},
        {"one layer in slot 2", report(0, 0, 300, 3), 2, 432 + 300, 3, 0, 0, 0, 0, 1014},
        {"CLR", report(0, 0), 2, 0, 0, 0, 0, 0, 0, 1014},
        {"clouds a: one block", report(1500, 8, 300, 1), 1, 432 + 300, 1, 0, 0, 0, 0, 1014},
        {"no pressure 16208", with(report(0, 0), [](auto& r) { r.reportPressure16 = 16208; }), 2, 0, 0, 0, 0, 0, 0,
         1013},
        {"16200 to the even 1012", with(report(0, 0), [](auto& r) { r.reportPressure16 = 16200; }), 2, 0, 0, 0, 0, 0, 0,
         1012},
        {"rain at -10 stays rain",
         with(report(0, 0),
              [](auto& r) {
                  r.rainLevel = 3;
                  r.reportTemperature = -10;
              }),
         2, 0, 0, 0, 0, 1, 3, 1014},
        {"rain and snow: snow",
         with(report(0, 0),
              [](auto& r) {
                  r.rainLevel = 4;
                  r.snowLevel = 5;
              }),
         2, 0, 0, 0, 0, 2, 5, 1014},
        {"light snow over light rain",
         with(report(0, 0),
              [](auto& r) {
                  r.rainLevel = 1;
                  r.snowLevel = 1;
              }),
         2, 0, 0, 0, 0, 2, 1, 1014},
        // A second layer reported at 0: no upper base, its cover kept; the haze stays on the lower base.
        {"second layer at 0", report(300, 3, 0, 8), 2, 432 + 300, 3, 0, 8, 0, 0, 1014},
        {"thunderstorm with snow",
         with(report(600, 6),
              [](auto& r) {
                  r.thunderstormReported = 1;
                  r.snowLevel = 5;
              }),
         2, 432 + 600, 6, 0, 0, 2, 5, 1014},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        state.settings.cloudsSetting = c.upperBlocks == 2 ? "c" : "a";
        decode("LSZH", c.report);
        const auto record = buildRealWeatherRecord(state, s, false);
        const auto& b = record.bytes();
        // The second cloud block is 44 bytes long, and what follows it moves up by that much.
        // Offsets up to 188 lie before it and need no shift.
        const std::size_t o = c.upperBlocks == 2 ? 44 : 0;
        ASSERT_EQ(b.size(), 272 + o);
        EXPECT_EQ(floatAt(b, 156), c.lowerBase);
        EXPECT_EQ(b[168], c.lowerCover);
        EXPECT_EQ(b[180], c.precipitation);
        EXPECT_EQ(b[188], c.rate);
        if (o) {
            EXPECT_EQ(floatAt(b, 200), c.upperBase);
            EXPECT_EQ(b[212], c.upperCover);
            EXPECT_EQ(b[196], c.upperBase == 0 ? 0 : 8);
        }
        EXPECT_EQ(floatAt(b, 264 + o), c.pressure);
        // The lower type depends on the base with the elevation already added: 432 + 300 = 732 is
        // below 1000 and gives 9. A reported thunderstorm gives 10 whatever the base.
        EXPECT_EQ(b[152], c.report.thunderstormReported ? 10 : (c.lowerBase == 0 ? 0 : (c.lowerBase < 1000 ? 9 : 8)));
        const float surfaceExtra = floatAt(b, 204 + o);
        EXPECT_TRUE(surfaceExtra >= 0 && surfaceExtra <= 4);
        // With the haze top tied to the layers it stands at the lower base (0 without one).
        if (o) {
            // The upper layer counts only with both a base and a cover. In "second layer at 0" the
            // cover is 8 but the base 0, so the haze top stays at 732.
            EXPECT_EQ(floatAt(b, 148), c.upperBase > 0 && c.upperCover > 0 ? c.upperBase : c.lowerBase);
        }
    }
}

// The layers aloft at the ends of their draws: the first 3000 to 3999 m above the airport,
// each next one 2000 to 3999 m above the one below; the visibility of the lowest class.
TEST_F(RealWeatherRecordsTest, TemperatureLayersAtTheEndsOfTheirDrawsAndTheLowestVisibility)
{
    // 0.99999 lies just under 1, so a draw lands on the last value of its range: 3999 each time,
    // giving 3999, 7998 and 11997 above the airport.
    for (const auto& [r, layer1, layer2, layer3] :
         std::vector<std::tuple<double, int, int, int>>{{0.0, 432 + 3000, 432 + 5000, 432 + 7000},
                                                        {0.99999, 432 + 3999, 432 + 7998, 432 + 11997}}) {
        Platform::ScriptedRandom constant({r});
        const State::Services services{s.t.messages, constant, s.t.clock, s.t.appExit, s.t.programFolder, s.t.winPath};
        auto low = report(600, 6);
        low.reportVisibility = 50;
        low.reportVisibilityClass = 18;
        decode("LSZH", low);
        const auto record = buildRealWeatherRecord(state, services, false);
        const auto& w = state.placeWeather;
        EXPECT_EQ((std::tuple{w.tempLayer1Alt, w.tempLayer2Alt, w.tempLayer3Alt}), (std::tuple{layer1, layer2, layer3}))
            << r;
        EXPECT_EQ(w.visibilityClass, 18);
        // The state holds the round figure of the visibility class, 100 m, while the record keeps
        // the 50 m that was reported.
        EXPECT_EQ(w.visibility, 100.0);
        EXPECT_EQ(w.visibilityText, "Visibility 100 m (1/16 mi)");
        EXPECT_EQ(floatAt(record.bytes(), 140), 50.0f);
    }
}

// A report without a temperature gets the random generator's draw for the season (summer)
// and the airport's own climate zone, whatever place was classified or chosen before.
TEST_F(RealWeatherRecordsTest, AReportWithoutTemperatureTakesTheGeneratorsDraw)
{
    struct Case {
        const char* code;
        int reported; // temperatureReported
        int expected;
        int zone;
    };
    for (const auto& c : std::vector<Case>{
             {"LSZH", 0, 18, 38}, // Central Europe: summer +0
             {"KSEA", 0, 23, 3},  // USA: summer +5, not Eastern Asia's -10
             {"KSEA", 1, 0, 5},   // a reported 0 degrees stays, and nothing is classified
         }) {
        SCOPED_TRACE(c.code);
        Platform::ScriptedRandom scripted;
        State::Services services{s.t.messages, scripted, s.t.clock, s.t.appExit, s.t.programFolder, s.t.winPath};
        // These four draws are taken even without clouds or a thunderstorm, so the temperature is
        // the fifth. The thunderstorm's top and rate, seen in the byte by byte test, are not drawn
        // here.
        WeatherTest::script(scripted, {{100, 299, 150}, {1, 7, 4}, {0, 3, 2}, {1, 400, 100}});
        if (c.reported == 0)
            WeatherTest::script(scripted, {{15, 28, 18}});
        // A wrong zone and hemisphere are left in the state. The drawn cases must replace the zone
        // by the airport's own, and the case with a reported temperature must still show 5
        // afterwards.
        state.climateClassification.climateZone = 5;
        state.climateClassification.placeLatHemisphere = "N"; // an earlier departure in the east
        state.climateClassification.placeLonHemisphere = "E";
        state.placeWeather.flightHour = 12;
        auto r = report(0, 0);
        // Set to 0 in all the cases, so only temperatureReported decides: 18 + 0 = 18 for Zurich,
        // 18 + 5 = 23 for Seattle, and 0 where it was reported.
        r.reportTemperature = 0;
        r.temperatureReported = c.reported;
        decode(c.code, r);
        takeAirportFields(state.routeAirports);
        const auto record = buildRealWeatherRecord(state, services, false);

        EXPECT_EQ(floatAt(record.bytes(), 244), c.expected);
        EXPECT_EQ(state.placeWeather.surfaceTemperature, c.expected);
        EXPECT_EQ(state.climateClassification.climateZone, c.zone);
        // The generator re-seeds once before its temperature draw; with a reported temperature it
        // is not entered at all.
        EXPECT_EQ(scripted.reseeds().size(), c.reported == 0 ? 1u : 0u);
        EXPECT_TRUE(s.t.messages.shown().empty());
    }
}

TEST_F(RealWeatherRecordsTest, CloudTypeByBase)
{
    // Base 0 stands for no cloud and gives Haze. The pairs 3999 and 4000, and 7999 and 8000, lie
    // on either side of a change of type, and above 8000 the type stays Cirrus.
    for (const auto& [base, type] : std::vector<std::pair<int, CloudType>>{{0, CloudType::Haze},
                                                                           {600, CloudType::Cumulus},
                                                                           {999, CloudType::Cumulus},
                                                                           {1050, CloudType::Stratus},
                                                                           {2000, CloudType::Nimbostratus},
                                                                           {3999, CloudType::Stratocumulus},
                                                                           {4000, CloudType::Altocumulus},
                                                                           {5500, CloudType::Altostratus},
                                                                           {6000, CloudType::Cirrocumulus},
                                                                           {7999, CloudType::Cirrostratus},
                                                                           {8000, CloudType::Cirrus},
                                                                           {12000, CloudType::Cirrus}}) {
        EXPECT_EQ(cloudTypeForBase(base), type) << base;
    }
}

TEST_F(RealWeatherRecordsTest, LowerBaseStandsOnTheDestinationWithSmallWeatherAreas)
{
    state.settings.weatherAreasSetting = "b";
    decode("LSZH", report(600, 6, 900, 3));
    const auto record = buildRealWeatherRecord(state, s, true);
    // The two layers rest on different ground here: the lower on the destination's 25 m, giving
    // 625, and the upper on the reporting airport's 432 m, giving 1332.
    EXPECT_EQ(floatAt(record.bytes(), 156), 25 + 600);
    EXPECT_EQ(floatAt(record.bytes(), 200), 432 + 900);
}

// The decoder gives metres for METAR and SA reports alike (an SA report's 5 miles as
// 8046 m); the record holds them as they are, whatever the report file's kind.
TEST_F(RealWeatherRecordsTest, VisibilityIsWrittenInTheDecodersMetres)
{
    auto r = report(0, 0);
    r.reportVisibility = 8046;
    r.reportVisibilityClass = 7;
    for (const int kind : {0, 1, 3}) {
        state.fileSelection.reportKind = kind;
        decode("KJFK", r);
        EXPECT_EQ(floatAt(buildRealWeatherRecord(state, s, true).bytes(), 140), 8046.0f) << kind;
        // The state again shows the round figure of the class, 8000, while the record holds the
        // exact 8046.
        EXPECT_EQ(state.placeWeather.visibility, 8000);
        EXPECT_EQ(state.placeWeather.visibilityText, "Visibility 8 km (5 mi)");
    }
}

TEST_F(RealWeatherRecordsTest, RepeatedFirstAirportWritesANewFileWithOneRecord)
{
    for (const char* airports : {"b", "c"}) {
        SCOPED_TRACE(airports);
        state.settings.airportSourceSetting = airports;
        // Clears the counters too, as decode() carries them over; without this the second pass
        // would not begin with a first airport.
        state.decodedReport = {};
        decode("EDDF", report(600, 6));
        selectAirport();
        decode("LSGG", report(900, 8));
        selectAirport();
        auto later = report(900, 8);
        later.reportHour = "09";
        decode("LOWW", later);
        state.settings.cloudsSetting = "a"; // a shorter record than those in the file
        // Taken after the first two airports, so only what the repeated first airport does to the
        // flight file is compared.
        const auto flightBefore = flightLines();
        ASSERT_TRUE(firstAirport(s));
        const auto written = records();
        // The file held four records of 316 bytes, 1264 in all. Writing 272 bytes over its start
        // would leave old records behind, so a single record proves that the file was made anew.
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].size, 272u);
        EXPECT_EQ(written[0].station, -1);
        // With setting "b" the flight file must stay untouched; with "c" it takes the new hour,
        // but its position stays.
        if (std::string(airports) == "b") {
            EXPECT_EQ(flightLines(), flightBefore);
        } else {
            EXPECT_EQ(flightLine("Hours="), "Hours=09");
            EXPECT_EQ(flightLine("Latitude="), "Latitude=N047* 27' 30.0000\""); // as the flight file had it
        }
        // Puts back the clouds setting and the demo flight file, so the next pass starts from the
        // same place.
        state.settings.cloudsSetting = "c";
        EXPECT_TRUE(Fixtures::writeDemoFlightFile(s.t.driveC / "FS2000"));
    }
}

TEST_F(RealWeatherRecordsTest, AReportWithoutTimeGivesSixPmAndTheSystemDate)
{
    // Season=Summer is expected below although this setting is "a", so the flight file's season
    // follows the date and not the weather setting.
    state.settings.seasonSetting = "a";
    auto r = report(0, 0);
    // The text "18" and "00" stands for what the decoder leaves when a report has no time.
    r.reportHour = "18";
    r.reportMinute = "00";
    decode("EDDF", r);
    ASSERT_TRUE(firstAirport(s));
    EXPECT_EQ(flightLine("Hours="), "Hours=18");
    EXPECT_EQ(flightLine("Minutes="), "Minutes=0");
    EXPECT_EQ(flightLine("Season="), "Season=Summer");
    EXPECT_EQ(flightLine("Year="), "Year=2000");
}

TEST_F(RealWeatherRecordsTest, AWeatherFileThatCannotBeDeletedStopsTheFirstAirport)
{
    // Puts a folder with something inside where the weather file should be. A folder that is not
    // empty cannot be removed like a file, so the delete fails.
    s.t.driveC.makeFolder("FS2000/pilots/tormel.wx/inside");
    decode("EDDF", report(600, 6));
    // The failure has to come back as false and with exactly one message, so the user is not told
    // twice.
    EXPECT_FALSE(firstAirport(s));
    ASSERT_EQ(s.t.messages.shown().size(), 1u);
    EXPECT_NE(s.t.messages.shown()[0].text.find("cannot delete the weather file"), std::string::npos);
}
