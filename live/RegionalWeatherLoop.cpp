/*
 * Drives the simulator's weather in passes until one gives an outcome other than Continue. A pass
 * waits, lets events run, sends the weather groups, then moves the change clock; on a due change
 * it has new weather made and takes its values as targets. Groups with gliding values send the
 * table row and copy it to the current values while liveStepCount is 0, and later glide those
 * current values and send them. The passes share all this through state.liveWeather, so the order
 * of steps matters: a change found due in one pass is normally counted only by changeClock in the
 * next.
 */
#include "live/RegionalWeatherLoop.h"

#include "live/GlideSteps.h"
#include "live/LiveRunGuard.h"
#include "livelink/AircraftPositionReader.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "weather/LiveRegeneration.h"
#include "weather/RegionNames.h"

#include <climits>
#include <cmath>
#include <initializer_list>

namespace Live {

namespace {

using State::WeatherAreaTable;

// A whole number for an integer argument of the link library: rounded down, and held
// within the range of the argument so that no value is undefined to convert.
int whole(double value)
{
    // NaN fails both range tests below, so without this line it would reach the cast, whose result
    // is then undefined.
    if (std::isnan(value))
        return 0;
    // Floor differs from a plain cast below zero: -0.5 becomes -1 here, where the cast alone would
    // give 0.
    const double floored = std::floor(value);
    if (floored <= double(INT_MIN))
        return INT_MIN;
    if (floored >= double(INT_MAX))
        return INT_MAX;
    return static_cast<int>(floored);
}

// Row liveAreaIndex of the weather-area table (0 in a live run).
class LiveRow {
public:
    // An index below 0 or from rowCount upwards falls back to row 0. The index is read once, so a
    // LiveRow keeps its row even if liveAreaIndex changes later.
    explicit LiveRow(const State::ProgramState& state)
        : m_row(state.liveWeather.liveAreaIndex >= 0 &&
                        static_cast<std::size_t>(state.liveWeather.liveAreaIndex) < WeatherAreaTable::rowCount
                    ? static_cast<std::size_t>(state.liveWeather.liveAreaIndex)
                    : 0)
    {
    }
    double operator()(const WeatherAreaTable::Column<double>& column) const { return column[m_row]; }
    int wholeOf(const WeatherAreaTable::Column<double>& column) const { return whole(column[m_row]); }

private:
    std::size_t m_row;
};

// The glides of a group, each only where its target differs, once a change has taken effect.
void glideWhereDue(State::ProgramState& state, Platform::EventPump& window, std::initializer_list<Glide> glides)
{
    // Until the count rises, the group functions are still filling the current values that a glide
    // starts from, so nothing may move yet.
    if (state.liveWeather.liveStepCount <= 0)
        return;
    // The glides run one after another in list order, and each is tested just before its own turn.
    for (const Glide g : glides)
        if (glideDue(state.liveWeather, g))
            runGlide(state, g, window);
}

// Glides six values, then sends all temperature layers and the pressure in one call. The altitudes
// of layers 2 and 3 have no glide and come from the table row in both branches.
void temperaturesAndPressure(State::ProgramState& state, LiveLink::LinkApi& link, Platform::EventPump& window)
{
    using enum Glide;
    glideWhereDue(state, window, {SurfaceTemperature, TempLayer1Alt, TempLayer1, TempLayer2, TempLayer3, Pressure});
    auto& live = state.liveWeather;
    const LiveRow row(state);
    const auto& t = state.weatherAreaTable;
    if (live.liveStepCount <= 0) {
        link.upd_temps(0, row.wholeOf(t.areaSurfaceTempsF), row.wholeOf(t.areaLayer1AltsFt),
                       row.wholeOf(t.areaLayer1TempsF), row.wholeOf(t.areaLayer2AltsFt),
                       row.wholeOf(t.areaLayer2TempsF), row.wholeOf(t.areaLayer3AltsFt),
                       row.wholeOf(t.areaLayer3TempsF), row(t.areaPressuresMb));
        // The unrounded row values are kept as the starting point of the first glide; whole()
        // rounded only the arguments sent.
        live.currentSurfaceTempF = row(t.areaSurfaceTempsF);
        live.currentTempLayer1Alt = row(t.areaLayer1AltsFt);
        live.currentTempLayer1F = row(t.areaLayer1TempsF);
        live.currentTempLayer2F = row(t.areaLayer2TempsF);
        live.currentTempLayer3F = row(t.areaLayer3TempsF);
        live.currentPressure = row(t.areaPressuresMb);
        return;
    }
    // Rounding touches the arguments and not the stored values: a current temperature of 58.6 is
    // sent as 58 and stays 58.6 for the next glide step. The pressure argument is a double, so
    // std::floor is enough there: 1013.7 goes out as 1013, whereas the first weather sends its
    // pressure unrounded.
    link.upd_temps(0, whole(live.currentSurfaceTempF), whole(live.currentTempLayer1Alt), whole(live.currentTempLayer1F),
                   row.wholeOf(t.areaLayer2AltsFt), whole(live.currentTempLayer2F), row.wholeOf(t.areaLayer3AltsFt),
                   whole(live.currentTempLayer3F), std::floor(live.currentPressure));
}

// The fields and slots of one cloud layer.
struct CloudLayer {
    Glide base, top, cover;
    // Pointers to members name a field without tying it to an object, so one cloudLayer function
    // can serve both layers with whichever state and table it is given.
    double State::LiveWeather::*currentBase;
    double State::LiveWeather::*currentTop;
    double State::LiveWeather::*currentCover;
    const WeatherAreaTable::Column<double> WeatherAreaTable::*bases;
    const WeatherAreaTable::Column<double> WeatherAreaTable::*tops;
    const WeatherAreaTable::Column<double> WeatherAreaTable::*covers;
    const WeatherAreaTable::Column<double> WeatherAreaTable::*extras;
    const WeatherAreaTable::Column<double> WeatherAreaTable::*levels;
    // Called on a LinkApi reference, this pointer still dispatches virtually, so the binding or a
    // test fake behind the reference receives the call.
    int (LiveLink::LinkApi::*send)(int, int, double, int, int, int, double);
};

// The entries are matched to the fields by position. Many neighbours have the same type, so
// swapping a base with a top, here or in kUpperLayer, would still compile and send wrong values.
constexpr CloudLayer kLowerLayer{Glide::CloudBase1,
                                 Glide::CloudTop1,
                                 Glide::CloudCover1,
                                 &State::LiveWeather::currentCloudBase1,
                                 &State::LiveWeather::currentCloudTop1,
                                 &State::LiveWeather::currentCloudCover1,
                                 &WeatherAreaTable::areaCloud1BasesFt,
                                 &WeatherAreaTable::areaCloud1TopsFt,
                                 &WeatherAreaTable::areaCloud1Covers,
                                 &WeatherAreaTable::areaCloud1Extras,
                                 &WeatherAreaTable::areaCloud1Levels,
                                 &LiveLink::LinkApi::upd_cloud1};
constexpr CloudLayer kUpperLayer{Glide::CloudBase2,
                                 Glide::CloudTop2,
                                 Glide::CloudCover2,
                                 &State::LiveWeather::currentCloudBase2,
                                 &State::LiveWeather::currentCloudTop2,
                                 &State::LiveWeather::currentCloudCover2,
                                 &WeatherAreaTable::areaCloud2BasesFt,
                                 &WeatherAreaTable::areaCloud2TopsFt,
                                 &WeatherAreaTable::areaCloud2Covers,
                                 &WeatherAreaTable::areaCloud2Extras,
                                 &WeatherAreaTable::areaCloud2Levels,
                                 &LiveLink::LinkApi::upd_cloud2};

// Works for either layer through the pointers in `layer`. Base, top and cover glide; the extra and
// the level are read from the table row in every pass.
void cloudLayer(State::ProgramState& state, LiveLink::LinkApi& link, Platform::EventPump& window,
                const CloudLayer& layer)
{
    glideWhereDue(state, window, {layer.base, layer.top, layer.cover});
    auto& live = state.liveWeather;
    const LiveRow row(state);
    const auto& t = state.weatherAreaTable;
    // The first weather sends the cover as the table holds it. Once glides run, the cover is
    // rounded down in the call below, so a current cover of 5.6 is sent as 5 while 5.6 stays
    // stored.
    if (live.liveStepCount <= 0) {
        (link.*layer.send)(row.wholeOf(t.*layer.bases), row.wholeOf(t.*layer.tops), row(t.*layer.covers),
                           row.wholeOf(t.*layer.extras), 0, 0, row(t.*layer.levels));
        live.*layer.currentBase = row(t.*layer.bases);
        live.*layer.currentTop = row(t.*layer.tops);
        live.*layer.currentCover = row(t.*layer.covers);
        return;
    }
    (link.*layer.send)(whole(live.*layer.currentBase), whole(live.*layer.currentTop),
                       std::floor(live.*layer.currentCover), row.wholeOf(t.*layer.extras), 0, 0, row(t.*layer.levels));
}

void visibility(State::ProgramState& state, LiveLink::LinkApi& link, Platform::EventPump& window)
{
    glideWhereDue(state, window, {Glide::Visibility});
    auto& live = state.liveWeather;
    // Visibility goes out unrounded in both branches, so fractions of a mile reach the link
    // library.
    if (live.liveStepCount <= 0) {
        const double miles = LiveRow(state)(state.weatherAreaTable.areaVisibilities);
        link.upd_visib(miles);
        live.currentVisibility = miles;
        return;
    }
    link.upd_visib(live.currentVisibility);
}

void thunderstorm(const State::ProgramState& state, LiveLink::LinkApi& link)
{
    // Only the value 1 counts as an active storm. With any other value the call is still made,
    // with zeros in all seven arguments.
    if (state.placeWeather.thunderstormActive != 1) {
        link.upd_Tstorm(0, 0, 0, 0, 0, 0, 0);
        return;
    }
    const LiveRow row(state);
    const auto& t = state.weatherAreaTable;
    // The storm takes its base and extra from the lower cloud's columns and has a fixed top of
    // 35000 feet. These are row values, not the gliding ones, so the storm base does not follow a
    // moving lower cloud base.
    link.upd_Tstorm(row.wholeOf(t.areaCloud1BasesFt), 35000, row(t.areaStormCovers), row.wholeOf(t.areaCloud1Extras),
                    10, 1, row(t.areaStormExtras));
}

void surfaceWind(State::ProgramState& state, LiveLink::LinkApi& link, Platform::EventPump& window)
{
    using enum Glide;
    glideWhereDue(state, window, {SurfaceWindTop, SurfaceWindSpeed, SurfaceWindDirection});
    auto& live = state.liveWeather;
    const LiveRow row(state);
    const auto& t = state.weatherAreaTable;
    // Top, speed and direction become the start of later glides. Turbulence and gusts have no
    // current value, so both branches read them from the row.
    if (live.liveStepCount <= 0) {
        link.upd_wind0(row.wholeOf(t.areaSurfaceWindTopsFt), row.wholeOf(t.areaSurfaceWindSpeeds),
                       row(t.areaSurfaceWindDirs), row(t.areaSurfaceTurbulences), row.wholeOf(t.areaSurfaceGusts));
        live.currentSurfaceWindTop = row(t.areaSurfaceWindTopsFt);
        live.currentSurfaceWindSpeed = row(t.areaSurfaceWindSpeeds);
        live.currentSurfaceWindDir = row(t.areaSurfaceWindDirs);
        return;
    }
    // Top and speed are rounded down for their integer arguments; the direction is a double and
    // keeps its fraction.
    link.upd_wind0(whole(live.currentSurfaceWindTop), whole(live.currentSurfaceWindSpeed), live.currentSurfaceWindDir,
                   row(t.areaSurfaceTurbulences), row.wholeOf(t.areaSurfaceGusts));
}

// The upper winds stay those of the first weather for the whole run.
void upperWinds(const State::ProgramState& state, LiveLink::LinkApi& link)
{
    // Each layer starts where the one below ends: with a layer 1 top of 10000 feet, upd_wind2 gets
    // 10000 as its bottom. The bottom is an integer argument and rounded down, while the top is
    // passed as it stands.
    const LiveRow row(state);
    const auto& t = state.weatherAreaTable;
    link.upd_wind1(row.wholeOf(t.areaSurfaceWindTopsFt), row(t.areaLayer1WindTopsFt),
                   row.wholeOf(t.areaLayer1WindSpeeds), row(t.areaLayer1WindDirs), row(t.areaLayer1Turbulences),
                   row.wholeOf(t.areaLayer1Gusts));
    link.upd_wind2(row.wholeOf(t.areaLayer1WindTopsFt), row(t.areaLayer2WindTopsFt),
                   row.wholeOf(t.areaLayer2WindSpeeds), row(t.areaLayer2WindDirs), row(t.areaLayer2Turbulences),
                   row.wholeOf(t.areaLayer2Gusts));
    link.upd_wind3(row.wholeOf(t.areaLayer2WindTopsFt), row(t.areaLayer3WindTopsFt),
                   row.wholeOf(t.areaLayer3WindSpeeds), row(t.areaLayer3WindDirs), row(t.areaLayer3Turbulences),
                   row.wholeOf(t.areaLayer3Gusts));
}

void changeClock(State::ProgramState& state, const State::Services& services)
{
    auto& live = state.liveWeather;
    // The weather made in the previous pass takes effect now.
    if (live.weatherChangeDue) {
        // The next interval is measured from here. For a first change by interval, pass N finds it
        // due, pass N+1 still sends the row and then raises the count to 1 here, and pass N+2 is
        // the first that can glide.
        live.lastChangeTime = services.clock.secondsSinceMidnight();
        ++live.liveStepCount;
    }
    live.nowTime = services.clock.secondsSinceMidnight();
    const double elapsed = live.nowTime - live.lastChangeTime;
    const double minutes = state.settings.weatherChangeMinutes.number();
    // A setting of 0 means a random interval. As it is drawn again in each pass, a draw of 5 needs
    // 300 seconds elapsed and a draw of 12 needs 720, so a change grows more likely as time goes
    // by.
    if (minutes == 0) {
        const auto drawn = services.random.draw(kShortestRandomInterval, kLongestRandomInterval);
        live.weatherChangeDue = elapsed >= 60.0 * static_cast<double>(drawn);
    } else {
        // Plain assignment also clears the flag of the change just counted: elapsed is then near
        // 0, so with a setting of 10 minutes it stays false until 600 seconds have passed.
        live.weatherChangeDue = elapsed >= 60.0 * minutes;
    }
    // The clock restarts at midnight: a last change at 86390 and a clock of 5 give -86385, which
    // would hold up the next change for about a day. The change is therefore made due at once and
    // the count raised in this same pass. A step back of 10 seconds or less is not taken for
    // midnight.
    if (elapsed < kMidnightBackstep) {
        live.lastChangeTime = services.clock.secondsSinceMidnight();
        ++live.liveStepCount;
        live.weatherChangeDue = true;
    }
}

} // namespace

void startRegionalWeatherLoop(State::ProgramState& state, const State::Services& services)
{
    // Resets the clock fields but leaves stopLiveUpdates alone, so a 1 that is still set when the
    // events have run ends the loop in its first pass.
    state.runState.changingWeatherActive = 1;
    auto& live = state.liveWeather;
    live.lastChangeTime = services.clock.secondsSinceMidnight();
    live.weatherChangeDue = false;
    live.liveStepCount = 0;
}

PassOutcome runRegionalWeatherPass(State::ProgramState& state, const State::Services& services, LiveLink::LinkApi& link,
                                   Platform::EventPump& window)
{
    // Every step that uses the link library goes through this wrapper; a false result must end the
    // pass with LinkUnavailable.
    const auto linked = [&](const std::function<void()>& step) { return runWithLinkLibrary(state, services, step); };

    // The sleep blocks this thread, so the window is painted first or its latest text and buttons
    // could stay undrawn during the wait.
    window.repaint();
    if (!linked([&] { link.sleep_secs(kPassSleepSeconds); }))
        return PassOutcome::LinkUnavailable;
    window.runPendingEvents();
    // Both requests are looked at only here, after the events and before anything is sent. Ending
    // the program wins over Stop when both are set, and a request made later in the pass waits for
    // the next one.
    if (services.appExit.quitRequested())
        return PassOutcome::ProgramEnding;
    if (state.runState.stopLiveUpdates == 1)
        return PassOutcome::Stopped;

    // The operands run from left to right and && stops at the first failure, so no later group is
    // tried once the library is unavailable.
    const bool sent = linked([&] { temperaturesAndPressure(state, link, window); }) &&
                      linked([&] { cloudLayer(state, link, window, kLowerLayer); }) &&
                      linked([&] { visibility(state, link, window); }) &&
                      linked([&] { cloudLayer(state, link, window, kUpperLayer); }) &&
                      linked([&] { thunderstorm(state, link); }) && linked([&] { surfaceWind(state, link, window); }) &&
                      linked([&] { upperWinds(state, link); });
    if (!sent)
        return PassOutcome::LinkUnavailable;

    changeClock(state, services);
    // Read in every pass, before the due test, so that the region name and the new weather below
    // start from the latest position.
    if (!linked([&] { LiveLink::readAircraftPosition(state, link); }))
        return PassOutcome::LinkUnavailable;
    if (state.liveWeather.weatherChangeDue) {
        // The region name is set before the generator runs, and the targets are taken last because
        // they are copied from what the generator leaves in placeWeather. If it fails, the old
        // targets stay.
        Weather::regionNameForAircraft(state);
        if (!linked([&] { Weather::regenerateLiveWeather(state, services, link); }))
            return PassOutcome::LinkUnavailable;
        takeLiveTargets(state);
    }
    return PassOutcome::Continue;
}

PassOutcome runRegionalWeatherLoop(State::ProgramState& state, const State::Services& services, LiveLink::LinkApi& link,
                                   Platform::EventPump& window)
{
    startRegionalWeatherLoop(state, services);
    for (;;) {
        // The only way out is an outcome other than Continue; there is no limit on the number of
        // passes.
        const PassOutcome outcome = runRegionalWeatherPass(state, services, link, window);
        if (outcome != PassOutcome::Continue)
            return outcome;
    }
}

void takeLiveTargets(State::ProgramState& state)
{
    // Only target fields are written, so the next glide starts from the values already reached.
    // Visibility, wind speed and wind direction are copied unchanged; the others pass through a
    // unit conversion.
    const State::PlaceWeather& w = state.placeWeather;
    State::LiveWeather& live = state.liveWeather;
    live.targetCloudBase1 = Weather::liveFeet(w.cloudBase1);
    live.targetCloudTop1 = Weather::liveFeet(w.cloudTop1);
    live.targetCloudCover1 = Weather::liveOktas(w.cloudCover1);
    live.targetVisibility = w.visibility;
    live.targetCloudBase2 = Weather::liveFeet(w.cloudBase2);
    live.targetCloudTop2 = Weather::liveFeet(w.cloudTop2);
    live.targetCloudCover2 = Weather::liveOktas(w.cloudCover2);
    live.targetSurfaceWindTop = Weather::liveFeet(w.surfaceWindTop);
    live.targetSurfaceWindSpeed = w.surfaceWindSpeed;
    live.targetSurfaceWindDir = w.surfaceWindDir;
    live.targetSurfaceTempF = Weather::liveFahrenheit(w.surfaceTemperatureFinal);
    live.targetTempLayer1Alt = Weather::liveFeet(w.tempLayer1Alt);
    live.targetTempLayer1F = Weather::liveFahrenheit(w.tempLayer1C);
    live.targetTempLayer2F = Weather::liveFahrenheit(w.tempLayer2C);
    live.targetTempLayer3F = Weather::liveFahrenheit(w.tempLayer3C);
    live.targetPressure = Weather::liveMillibars(w.seaLevelPressure);
}

} // namespace Live
