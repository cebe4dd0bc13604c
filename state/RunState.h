#pragma once
// Modes and flags of the current program run, set by the windows that start a mode.
#include <string>

namespace State {

struct RunState {
    int realWeatherMode = 0;         // 1 from "R&eal Weather" on, 0 after "&Create Weather "
    int changingWeatherMode = 0;     // 1 from "Create C&hanging Weather" until the airport window loads
    int changingWeatherRun = 0;      // 1 once changing weather has started; never reset
    std::string savedAirportSource;  // the user's airport setting, kept while changing weather forces "a"
    int helpTopic = 0;               // topic number the help viewer shows
    int simulatorGeneration = 0;     // 2 from start-up on; nothing changes it
    int changeStrength = 0;          // 0 normal, 1 significant live changes; never saved
    int changingWeatherActive = 0;   // 1 once the live update loop runs; new weather then drifts
    int storeForChangingWeather = 0; // 1 just before the first live weather; the generator clears it
    int stopLiveUpdates = 0;         // 1 asks the live update loop to end
    int initialCloudsSent = 0;       // cleared by "&Create Weather "

    friend bool operator==(const RunState&, const RunState&) = default;
};

} // namespace State
