#pragma once
// The topics of the help text, by the window whose "?" or "HELP" button opens them.

namespace State {

enum class HelpTopic : int {
    MainWindow = 1,
    AirportInformation = 2,
    BasicSettings = 3,
    WorldWeather = 4,
    FlightFileChooser = 6,
    ReportFileChooser = 7,
    RealWeather = 8,
    AdvancedSettings = 11,
    LiveWeather = 12,
};

} // namespace State
