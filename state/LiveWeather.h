#pragma once
// Target and current values of every quantity that glides during a live run, and the
// change clock. Units as the link library takes them.
namespace State {

struct LiveWeather {
    double targetCloudBase1 = 0.0; // feet
    double currentCloudBase1 = 0.0;
    double targetCloudTop1 = 0.0; // feet
    double currentCloudTop1 = 0.0;
    double targetCloudCover1 = 0.0; // oktas; current moves in tenths
    double currentCloudCover1 = 0.0;
    double targetVisibility = 0.0; // statute miles
    double currentVisibility = 0.0;
    double targetCloudBase2 = 0.0; // feet
    double currentCloudBase2 = 0.0;
    double targetCloudTop2 = 0.0; // feet
    double currentCloudTop2 = 0.0;
    double targetCloudCover2 = 0.0; // oktas
    double currentCloudCover2 = 0.0;
    double targetSurfaceWindTop = 0.0; // feet
    double currentSurfaceWindTop = 0.0;
    double targetSurfaceWindSpeed = 0.0; // knots
    double currentSurfaceWindSpeed = 0.0;
    double targetSurfaceWindDir = 0.0; // degrees, not wrapped at 360
    double currentSurfaceWindDir = 0.0;
    double targetSurfaceTempF = 0.0; // degrees Fahrenheit; current moves in halves
    double currentSurfaceTempF = 0.0;
    double targetTempLayer1Alt = 0.0; // feet
    double currentTempLayer1Alt = 0.0;
    double targetTempLayer1F = 0.0; // degrees Fahrenheit
    double currentTempLayer1F = 0.0;
    double targetTempLayer2F = 0.0;
    double currentTempLayer2F = 0.0;
    double targetTempLayer3F = 0.0;
    double currentTempLayer3F = 0.0;
    double targetPressure = 0.0; // millibars; current moves in tenths
    double currentPressure = 0.0;

    int liveStepCount = 0;         // weather changes made in the live run
    double lastChangeTime = 0.0;   // seconds since midnight at the start or the last change
    double nowTime = 0.0;          // seconds since midnight of the current pass
    bool weatherChangeDue = false; // the change interval ran out in this pass
    int liveAreaIndex = 0;         // weather-area row in use; 0 during changing weather
    double sentCloudBase1 = 0.0;   // lower cloud base as last sent, feet; real weather leaves it

    friend bool operator==(const LiveWeather&, const LiveWeather&) = default;
};

} // namespace State
