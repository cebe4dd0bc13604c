#pragma once
// The glide steps of a live run: at each pass of the update loop every gliding quantity of
// LiveWeather moves one small step from its current value towards its target, so that the
// simulator's weather changes gradually. One table holds the sixteen quantities with their
// step size, special rule and whether the step repaints the live-weather window (so that it
// stays painted while the loop blocks in the link library).
#include "platform/EventPump.h"
#include "state/LiveWeather.h"

#include <span>
#include <string_view>

namespace State {
struct ProgramState;
}

namespace Live {

enum class Glide {
    CloudBase1,
    CloudTop1,
    CloudCover1,
    CloudBase2,
    CloudTop2,
    CloudCover2,
    Visibility,
    SurfaceWindTop,
    SurfaceWindSpeed,
    SurfaceWindDirection,
    SurfaceTemperature,
    TempLayer1Alt,
    TempLayer1,
    TempLayer2,
    TempLayer3,
    Pressure
};

enum class GlideRule {
    Plain,             // the common step
    HeldWithoutCover1, // nothing while targetCloudCover1 is 0: a vanishing layer thins out at its height
    HeldWithoutCover2, // the same by targetCloudCover2
    VisibilityBands,   // 1 mile above 1 mile, 0.1 mile at and below it (downwards: below 1 mile)
    WindDirection,     // 3 degrees, 10 more while more than 90 degrees remain; no wrap at 360
    BarometerSetting,  // held at the live row's pressure while barometer changes are off
};

struct GlideStep {
    Glide glide;
    std::string_view name;
    double State::LiveWeather::*current;
    double State::LiveWeather::*target;
    double step;
    GlideRule rule;
    bool repaints; // repaints the window when it ends, also when it did nothing
};

// The sixteen steps in the order of the enumeration.
std::span<const GlideStep> glideSteps();
const GlideStep& glideStep(Glide glide);

// True when the quantity's target differs from its current value: the loop runs a step only then.
bool glideDue(const State::LiveWeather& live, Glide glide);

// One step of the quantity towards its target; a step never passes its target. Reads
// barometerChange (1 glides the pressure) and the live row's pressure for the pressure.
void runGlide(State::ProgramState& state, Glide glide, Platform::EventPump& window);

} // namespace Live
