/*
 * Moves one live-weather quantity per call towards its target, steered by a table instead of
 * separate code for each quantity. glideDue() compares the two fields a table row points to;
 * runGlide() takes the same row, applies its rule and writes the new current value straight into
 * the program state. The helpers above them only calculate. Rows are found by position, so the
 * table must keep the order of Glide.
 */
#include "live/GlideSteps.h"

#include "state/ProgramState.h"

#include <array>
#include <cstddef>

namespace Live {

namespace {

using State::LiveWeather;
using enum Glide;
using enum GlideRule;

// The member pointers tell runGlide() which pair of fields to use, and the step is in the unit of
// those fields. A new quantity needs its row at the place of its enumerator and a larger array
// size.
constexpr std::array<GlideStep, 16> kGlideSteps{{
    {CloudBase1, "glideCloudBase1", &LiveWeather::currentCloudBase1, &LiveWeather::targetCloudBase1, 100,
     HeldWithoutCover1, true},
    {CloudTop1, "glideCloudTop1", &LiveWeather::currentCloudTop1, &LiveWeather::targetCloudTop1, 100, HeldWithoutCover1,
     true},
    {CloudCover1, "glideCloudCover1", &LiveWeather::currentCloudCover1, &LiveWeather::targetCloudCover1, 0.1, Plain,
     true},
    {CloudBase2, "glideCloudBase2", &LiveWeather::currentCloudBase2, &LiveWeather::targetCloudBase2, 100,
     HeldWithoutCover2, true},
    {CloudTop2, "glideCloudTop2", &LiveWeather::currentCloudTop2, &LiveWeather::targetCloudTop2, 100, HeldWithoutCover2,
     false},
    {CloudCover2, "glideCloudCover2", &LiveWeather::currentCloudCover2, &LiveWeather::targetCloudCover2, 0.1, Plain,
     false},
    {Visibility, "glideVisibility", &LiveWeather::currentVisibility, &LiveWeather::targetVisibility, 1, VisibilityBands,
     true},
    {SurfaceWindTop, "glideSurfaceWindTop", &LiveWeather::currentSurfaceWindTop, &LiveWeather::targetSurfaceWindTop,
     100, Plain, false},
    {SurfaceWindSpeed, "glideSurfaceWindSpeed", &LiveWeather::currentSurfaceWindSpeed,
     &LiveWeather::targetSurfaceWindSpeed, 1, Plain, false},
    {SurfaceWindDirection, "glideSurfaceWindDirection", &LiveWeather::currentSurfaceWindDir,
     &LiveWeather::targetSurfaceWindDir, 3, WindDirection, false},
    {SurfaceTemperature, "glideSurfaceTemperature", &LiveWeather::currentSurfaceTempF, &LiveWeather::targetSurfaceTempF,
     0.5, Plain, false},
    {TempLayer1Alt, "glideTempLayer1Alt", &LiveWeather::currentTempLayer1Alt, &LiveWeather::targetTempLayer1Alt, 100,
     Plain, false},
    {TempLayer1, "glideTempLayer1", &LiveWeather::currentTempLayer1F, &LiveWeather::targetTempLayer1F, 0.5, Plain,
     false},
    {TempLayer2, "glideTempLayer2", &LiveWeather::currentTempLayer2F, &LiveWeather::targetTempLayer2F, 0.5, Plain,
     false},
    {TempLayer3, "glideTempLayer3", &LiveWeather::currentTempLayer3F, &LiveWeather::targetTempLayer3F, 0.5, Plain,
     false},
    {Pressure, "glidePressure", &LiveWeather::currentPressure, &LiveWeather::targetPressure, 0.1, BarometerSetting,
     false},
}};

// Checks at compile time that glideStep() may index without searching. A swapped row stops the
// build, and so does a missing one, because the empty last entry would carry the enumeration's
// first value.
constexpr bool tableInOrder()
{
    for (std::size_t i = 0; i < kGlideSteps.size(); ++i)
        if (static_cast<std::size_t>(kGlideSteps[i].glide) != i)
            return false;
    return true;
}
static_assert(tableInOrder());

constexpr double kVisibilityFineStep = 0.1; // miles, at and below one mile
constexpr double kWindExtraStep = 10;       // degrees, while far from the target
constexpr double kWindFarApart = 90;        // degrees

// The common step: towards the target by `step`, clamped so that it never passes it.
double stepTowards(double current, double target, double step)
{
    // With 950, target 1000 and step 100, the sum 1050 is cut back to 1000. Landing exactly on the
    // target matters: glideDue() compares for equality, and an unclamped value could swing around
    // the target forever. Equal values take the lower branch and come back unchanged.
    if (target > current) {
        current += step;
        return current > target ? target : current;
    }
    current -= step;
    return current < target ? target : current;
}

double visibilityStep(double current, double target)
{
    // The band is chosen by the value before the step, so falling from 2.5 to 0.5 goes through 1.5
    // in two full-mile steps.
    if (target > current)
        return current > 1 ? 1 : kVisibilityFineStep;
    return current < 1 ? kVisibilityFineStep : 1;
}

double windDirectionStep(double current, double target, double step)
{
    // The distance is measured after the normal step. From 100 to 200 the first step gives 103,
    // with 97 left, so 10 more make 113; the next gives 116, with 84 left, and stays there. From
    // 350 to 10 the value runs down through south, not across north.
    if (target > current) {
        current += step;
        if (target - current > kWindFarApart)
            current += kWindExtraStep;
        return current > target ? target : current;
    }
    current -= step;
    if (current - target > kWindFarApart)
        current -= kWindExtraStep;
    return current < target ? target : current;
}

double liveRowPressure(const State::ProgramState& state)
{
    const int row = state.liveWeather.liveAreaIndex;
    const auto& pressures = state.weatherAreaTable.areaPressuresMb;
    // An index outside the table falls back to the first row, so the table must not be empty. The
    // sign is tested before the cast, which would turn a negative index into a huge one.
    return row >= 0 && static_cast<std::size_t>(row) < pressures.size() ? pressures[static_cast<std::size_t>(row)]
                                                                        : pressures[0];
}

} // namespace

std::span<const GlideStep> glideSteps()
{
    return kGlideSteps;
}

const GlideStep& glideStep(Glide glide)
{
    return kGlideSteps[static_cast<std::size_t>(glide)];
}

bool glideDue(const State::LiveWeather& live, Glide glide)
{
    const GlideStep& g = glideStep(glide);
    // Stays true for a height held by a zero cover target, so such a step can come due again and
    // again without changing anything.
    return live.*g.target != live.*g.current;
}

void runGlide(State::ProgramState& state, Glide glide, Platform::EventPump& window)
{
    const GlideStep& g = glideStep(glide);
    LiveWeather& live = state.liveWeather;
    // A reference, so the assignments below change the program state itself.
    double& current = live.*g.current;
    const double target = live.*g.target;
    switch (g.rule) {
    case Plain:
        current = stepTowards(current, target, g.step);
        break;
    case HeldWithoutCover1:
        // The target cover decides, not the current one: a layer still visible but due to vanish
        // already keeps its height.
        if (live.targetCloudCover1 != 0)
            current = stepTowards(current, target, g.step);
        break;
    case HeldWithoutCover2:
        if (live.targetCloudCover2 != 0)
            current = stepTowards(current, target, g.step);
        break;
    case VisibilityBands:
        current = stepTowards(current, target, visibilityStep(current, target));
        break;
    case WindDirection:
        current = windDirectionStep(current, target, g.step);
        break;
    // Only the value 1 glides; any other setting puts the row's pressure in at once, without
    // steps.
    case BarometerSetting:
        // With barometer changes off the first weather's pressure is sent for the whole run.
        if (state.settings.barometerChange.number() == 1)
            current = stepTowards(current, target, g.step);
        else
            current = liveRowPressure(state);
        break;
    }
    if (g.repaints)
        window.repaint();
}

} // namespace Live
