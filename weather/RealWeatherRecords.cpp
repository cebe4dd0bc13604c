/*
 * Turns one decoded report into a weather record and writes it as the world record or as a further
 * station's record. The airport's fields are first copied into the departure fields of
 * RouteAirports (skipped for a first airport with the setting "c"), then a builder fills a
 * WeatherRecord from the report and the WeatherFileWriter stores it. The builder also keeps
 * working values in state.placeWeather, and later steps read back what earlier ones left there, so
 * the order of steps matters. The draws share one random generator, so adding, dropping or moving
 * a draw shifts the ones after it.
 */
#include "RealWeatherRecords.h"

#include "state/ProgramState.h"
#include "state/Services.h"
#include "airports/AirportRecord.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "weather/ClimateZones.h"
#include "weather/FlightFile.h"
#include "weather/GeneratorStages.h"
#include "weather/RandomWeather.h"
#include "weather/RandomWeatherRun.h"
#include "weather/WeatherFile.h"
#include "weather/WeatherTables.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Weather {

namespace {

// Clamps before the cast, because a plain cast wraps: 256 would become 0, and -1 would become 255.
std::uint8_t toByte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

int wholeMetres(double metres)
{
    return static_cast<int>(Platform::roundHalfToEven(metres));
}

// Of two layers the lower becomes layer 1, and a single layer is always layer 1.
void orderReportedLayers(State::DecodedReport& report)
{
    const auto exchange = [&report] {
        std::swap(report.reportCloudBase1, report.reportCloudBase2);
        std::swap(report.reportCloudCover1, report.reportCloudCover2);
    };
    // Bases 3000 and 1000 become 1000 and 3000, each cover moving with its base. A missing layer
    // has base 0 and so counts as the lower one here, which the next test undoes.
    if (report.reportCloudBase1 > report.reportCloudBase2)
        exchange();
    // Bases 0 and 1200 become 1200 and 0. A report that already had 1200 and 0 was exchanged above
    // and is exchanged back here, so it ends unchanged.
    if (report.reportCloudBase1 == 0 || report.reportCloudBase2 == 0)
        exchange();
}

// Builds a single record. It holds references into the program state, so it must not outlive that
// state, and it changes the state as it works: the report's layers are reordered in place and
// placeWeather is overwritten.
class RealWeatherBuilder {
public:
    // The clouds setting fixes the form of the record here, and the elevation is read once, so the
    // departure fields must already describe the airport when the builder is constructed.
    RealWeatherBuilder(State::ProgramState& state, const State::Services& services, bool firstAirport)
        : m_state(state),
          m_services(services),
          m_report(state.decodedReport),
          m_w(state.placeWeather),
          m_settings(state.settings),
          m_first(firstAirport),
          m_record(WeatherRecord::forCloudsSetting(state.settings.cloudsSetting)),
          m_elevation(state.routeAirports.departureElevation.number())
    {
    }

    WeatherRecord build()
    {
        // Must come first, since the layer steps below take layer 1 as the lower one. The cloud
        // steps then precede visibility(), which may use their bases as the haze top.
        orderReportedLayers(m_report);
        lowerLayer();
        thunderstormAndPrecipitation();
        upperLayer();
        pressure();
        temperatures();
        surfaceWind();
        generateUpperWindLayers(m_state, m_services, m_record);
        visibility();
        return m_record;
    }

private:
    int draw(int a, int b) { return static_cast<int>(m_services.random.draw(a, b)); }

    void lowerLayer()
    {
        const std::string& areas = m_settings.weatherAreasSetting;
        const double ground = areas == "a" || areas == "b"
                                  ? Platform::numberAtStart(m_state.routeAirports.destinationElevation)
                                  : m_elevation;
        int base = wholeMetres(ground + m_report.reportCloudBase1);
        int top = base + draw(100, 299);
        // Base 0 means no layer. Without this reset the ground elevation alone would pass for a
        // cloud base. The top has been drawn by then, so a report without clouds uses up the same
        // draw.
        if (m_report.reportCloudBase1 == 0)
            base = top = 0;
        m_w.cloudBase1 = toHeight(base);
        m_w.cloudTop1 = toHeight(top);
        m_w.cloudType1 = static_cast<int>(cloudTypeForBase(m_w.cloudBase1));
        m_w.cloudCover1 = m_report.reportCloudCover1;
        m_w.cloudLabel1 = std::string(kReportedCloudLabel);
    }

    void thunderstormAndPrecipitation()
    {
        m_w.thunderstormActive = m_report.thunderstormReported == 1 ? 1 : 0;
        m_w.thunderstormCover = draw(1, 7);
        m_w.thunderstormExtra = draw(0, 3);

        // The record's lower cloud starts from the values lowerLayer() stored. A thunderstorm
        // replaces type and top only in the record; cloudType1 and cloudTop1 in placeWeather keep
        // the ordinary layer, and the cover stays the reported one.
        CloudValues lower;
        lower.type = static_cast<CloudType>(m_w.cloudType1);
        lower.base = m_w.cloudBase1;
        lower.top = m_w.cloudTop1;
        lower.cover = toByte(m_w.cloudCover1);
        Precipitation kind = Precipitation::None;
        int rate = 0;
        if (m_w.thunderstormActive == 1) {
            // Gives 12001 to 13000 m, without the airport's elevation. The field keeps its former
            // value when no thunderstorm is reported.
            m_w.thunderstormTop = 12000 + draw(1, 1000);
            lower.type = CloudType::Thunderstorm;
            lower.top = static_cast<float>(m_w.thunderstormTop);
            lower.thunderstormValue = toByte(m_w.thunderstormExtra);
            kind = Precipitation::Rain;
            // A default rate for a thunderstorm reported without rain or snow; a level above 0
            // below replaces it. With a thunderstorm, rain level 0 and snow level 2 the result is
            // snow at rate 2.
            rate = draw(0, 4);
        }
        m_record.setLowerCloud(lower);
        // Snow wins over rain, either over the thunderstorm's rain; no rule of temperature.
        if (m_report.rainLevel > 0) {
            kind = Precipitation::Rain;
            rate = m_report.rainLevel;
        }
        if (m_report.snowLevel > 0) {
            kind = Precipitation::Snow;
            rate = m_report.snowLevel;
        }
        m_record.setPrecipitation(kind, toByte(rate));
    }

    void upperLayer()
    {
        // Cleared before the early return, because placeWeather outlives the record: a base left
        // from the previous airport would otherwise be picked up by visibility() as the haze top.
        m_w.cloudType2 = 0;
        m_w.cloudBase2 = m_w.cloudTop2 = 0;
        m_w.cloudCover2 = 0;
        m_w.cloudLabel2 = std::string(kReportedCloudLabel);
        m_w.cloudBlockOffset = static_cast<int>(m_record.cloudBlockOffset());
        // Only a record with two cloud blocks has room for an upper layer. Otherwise the zeros
        // stand and no top is drawn.
        if (m_record.cloudBlockCount() != 2)
            return;
        int base = wholeMetres(m_elevation + m_report.reportCloudBase2);
        int top = base + draw(1, 400);
        if (m_report.reportCloudBase2 == 0)
            base = top = 0;
        m_w.cloudBase2 = toHeight(base);
        m_w.cloudTop2 = toHeight(top);
        m_w.cloudType2 = static_cast<int>(cloudTypeForBase(m_w.cloudBase2));
        m_w.cloudCover2 = m_report.reportCloudCover2;

        CloudValues upper;
        upper.type = static_cast<CloudType>(m_w.cloudType2);
        upper.base = m_w.cloudBase2;
        upper.top = m_w.cloudTop2;
        upper.cover = toByte(m_w.cloudCover2);
        m_record.setUpperCloud(upper);
    }

    void pressure()
    {
        // The report counts pressure in sixteenths: 16212 / 16 = 1013.25, stored as 1013 both in
        // placeWeather and in the record.
        m_w.seaLevelPressure = static_cast<int>(Platform::roundHalfToEven(m_report.reportPressure16 / 16.0));
        m_record.setPressure(static_cast<float>(m_w.seaLevelPressure));
    }

    // The reported temperature; without one, the random generator's for the season and
    // the airport's climate zone.
    int surfaceTemperature()
    {
        if (m_report.temperatureReported == 1)
            return m_report.reportTemperature;
        // Has to run before the generator, whose temperature depends on the zone classified here.
        classifyDepartureClimateZone(m_state);
        return generatedSurfaceTemperature(m_state, m_services);
    }

    // Reported at the surface; the layers aloft stand on the airport's elevation and each
    // lapse divides the layer's own altitude.
    void temperatures()
    {
        m_w.surfaceTemperature = m_w.surfaceTemperatureFinal = surfaceTemperature();
        // The first airport makes no draw here, so its sequence of draws is one shorter than that
        // of a further airport.
        const int surfaceExtra = m_first ? 0 : draw(0, 4);
        const int surfacePlus = draw(0, 4);
        m_record.setTemperature(TemperatureLayer::Surface,
                                {0.0f, static_cast<float>(m_w.surfaceTemperature), static_cast<float>(surfaceExtra),
                                 static_cast<float>(m_w.surfaceTemperature + surfacePlus)});

        // Each layer starts from the temperature of the one below. With surface 15, elevation 100
        // and a draw of 3400, layer 1 is at 3500 m with 15 - 17 = -2; a draw of 2500 puts layer 2
        // at 6000 m with -2 - 24 = -26; a draw of 3000 puts layer 3 at 9000 m with -26 - 30 = -56.
        m_w.tempLayer1Alt = wholeMetres(draw(3000, 3999) + m_elevation);
        m_w.tempLayer1C = m_w.surfaceTemperatureFinal - static_cast<int>(Platform::intFloor(m_w.tempLayer1Alt / 200.0));
        setLayer(TemperatureLayer::Layer1, m_w.tempLayer1Alt, m_w.tempLayer1C);
        m_w.tempLayer2Alt = m_w.tempLayer1Alt + draw(2000, 3999);
        m_w.tempLayer2C = m_w.tempLayer1C - static_cast<int>(Platform::intFloor(m_w.tempLayer2Alt / 250.0));
        setLayer(TemperatureLayer::Layer2, m_w.tempLayer2Alt, m_w.tempLayer2C);
        m_w.tempLayer3Alt = m_w.tempLayer2Alt + draw(2000, 3999);
        m_w.tempLayer3C = m_w.tempLayer2C - static_cast<int>(Platform::intFloor(m_w.tempLayer3Alt / 300.0));
        setLayer(TemperatureLayer::Layer3, m_w.tempLayer3Alt, m_w.tempLayer3C);
    }

    void setLayer(TemperatureLayer layer, int altitude, int temperature)
    {
        const int extra = draw(0, 4);
        const int plus = draw(0, 4);
        // The last value is the temperature plus 0 to 4, so it is never below the temperature
        // itself.
        m_record.setTemperature(layer, {static_cast<float>(altitude), static_cast<float>(temperature),
                                        static_cast<float>(extra), static_cast<float>(temperature + plus)});
    }

    // The reported wind, steady (a reported gust is already its speed), 256 to 766 m deep
    // above the airport.
    void surfaceWind()
    {
        m_w.surfaceWindSpeed = static_cast<int>(Platform::roundHalfToEven(m_report.reportWindSpeed));
        m_w.surfaceWindDir = static_cast<int>(Platform::roundHalfToEven(m_report.reportWindDirection));
        m_w.surfaceWindTopRaw = draw(27, 69);
        // Draws 27 to 51 give 1 and draws 52 to 69 give 2. With a draw of 60, a low part of 100
        // and elevation 120, the top is 2 * 256 + 100 + 120 = 732 m.
        m_w.surfaceWindTopHigh = static_cast<int>(Platform::intFloor(m_w.surfaceWindTopRaw / 25.6));
        m_w.surfaceWindTopLow = draw(0, 254);
        m_w.surfaceWindTop = wholeMetres(256 * m_w.surfaceWindTopHigh + m_w.surfaceWindTopLow + m_elevation);
        m_w.surfaceGusty = 0;
        m_w.surfaceTurbulence = 0;
        // The record takes speed and direction as reported; the rounded ones are kept only in
        // placeWeather.
        m_record.setWind(WindLayer::Surface,
                         {static_cast<float>(m_w.surfaceWindTop), static_cast<float>(m_report.reportWindSpeed), 0.0f,
                          static_cast<float>(m_report.reportWindDirection), 0});
    }

    void visibility()
    {
        const int cls = m_report.reportVisibilityClass;
        m_w.visibilityClass = cls;
        // The range test guards the table lookup. Class and text serve placeWeather only; the
        // record gets the reported metres below.
        if (cls >= 1 && cls <= kVisibilityClassCount) {
            m_w.visibility = visibilityClass(cls).metres;
            m_w.visibilityText = std::string(visibilityClass(cls).text);
        } else {
            m_w.visibility = 0.0;
            m_w.visibilityText = std::string(kUnlimitedVisibility);
        }
        // The decoder gives metres for both kinds of report: an SA report's miles are converted there.
        const double metres = m_report.reportVisibility;

        int haze = draw(2000, 4999);
        // Here the haze ends at a cloud base instead of at the drawn height: the upper one if that
        // layer exists and has cover, else the lower one. Bases 1020 and 2500 give 2500, or 1020
        // when the upper cover is 0.
        if (m_settings.visibilityTopsLayer.number() == 0 && m_settings.cloudsSetting != "a") {
            haze = m_w.cloudBase1;
            if (m_w.cloudBase2 > 0 && m_w.cloudCover2 > 0)
                haze = m_w.cloudBase2;
        }
        m_record.setVisibility(static_cast<float>(metres), static_cast<float>(haze));
    }

    State::ProgramState& m_state;
    const State::Services& m_services;
    State::DecodedReport& m_report;
    State::PlaceWeather& m_w;
    const State::Settings& m_settings;
    bool m_first;
    WeatherRecord m_record;
    double m_elevation;
};

} // namespace

CloudType cloudTypeForBase(int baseMetres)
{
    if (baseMetres == 0)
        return CloudType::Haze;
    if (baseMetres < 1000)
        return CloudType::Cumulus;
    // The cap keeps the result at 1 or more: 1020 m gives 9 - 1 = 8, 2500 m gives 7, and 8000 m
    // and 12000 m both give 1.
    const int thousands = std::min(baseMetres / 1000, 8);
    return static_cast<CloudType>(9 - thousands);
}

void takeAirportFields(State::RouteAirports& route)
{
    // Looked at in place: every report of a run hands its airport over here.
    const auto fields = Airports::airportRecordFieldViews(route.currentAirportRecord);
    const std::string_view latitude = fields[1];
    const std::string_view longitude = fields[2];
    route.departureName = fields[0];
    route.departureLatitudeText = latitude;
    route.departureLongitudeText = longitude;
    route.departureElevation = std::string(fields[3]);
    route.latitudeDegrees = Platform::mid(latitude, 2, 2);
    route.latitudeMinutes = Platform::mid(latitude, 4, 2);
    route.latitudeSeconds = Platform::mid(latitude, 6, 2);
    // Longitude degrees take three characters against two for latitude, so the minutes and seconds
    // start one position later.
    route.longitudeDegrees = Platform::mid(longitude, 2, 3);
    route.longitudeMinutes = Platform::mid(longitude, 5, 2);
    route.longitudeSeconds = Platform::mid(longitude, 7, 2);
}

WeatherRecord buildRealWeatherRecord(State::ProgramState& state, const State::Services& services, bool firstAirport)
{
    return RealWeatherBuilder(state, services, firstAirport).build();
}

bool writeRealWeatherFirstAirport(State::ProgramState& state, const State::Services& services,
                                  WeatherFileWriter& writer)
{
    state.flightPlanLeg.weatherRecordCount = 0;
    const bool fromFlightFile = state.settings.airportSourceSetting == "c";
    // Must precede the build below, which reads departureElevation. With "c" the departure fields
    // are used as they already stand.
    if (!fromFlightFile)
        takeAirportFields(state.routeAirports);
    // The result is dropped, so the weather file is written whatever the flight file step returns.
    if (fromFlightFile || state.decodedReport.firstAirportWritten != 1)
        static_cast<void>(prepareFlightFileForReport(state, services));

    // Always a new file: a record written over the first one would damage the next record
    // when the clouds setting changed its length.
    if (!writer.startNewWeatherFile())
        return false;
    // The record is built only after the new file was started, so a failure there leaves
    // placeWeather untouched and makes no draws.
    return writer.writeWorldRecord(buildRealWeatherRecord(state, services, true));
}

bool writeRealWeatherAreaRecord(State::ProgramState& state, const State::Services& services, WeatherFileWriter& writer)
{
    // Taken for every setting, "c" included, since each further airport brings its own elevation
    // and position.
    takeAirportFields(state.routeAirports);
    return writer.appendNewRecordForFirstStation(buildRealWeatherRecord(state, services, false));
}

} // namespace Weather
