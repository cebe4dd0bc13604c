/*
 * Drives a real-weather session from the opened window to the deleted work file. A picked or
 * looped-over station is decoded into the shared program state first, and the hand-over then
 * passes that state to the weather file writer, so decoding has to come before it. What the writer
 * makes depends on the airport's position: the first one starts the world record that later ones
 * build on. Single selections keep that position in airportsSelected between clicks, while the run
 * over the whole list counts its own.
 */
#include "realweather/RealWeatherRun.h"

#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "realweather/AirportNameDatabase.h"
#include "realweather/ReportDecoder.h"
#include "realweather/ReportFiles.h"
#include "weather/RealWeatherRecords.h"
#include "weather/WeatherFile.h"

#include <algorithm>

namespace RealWeather {

void openRealWeatherWindow(RealWeatherWindowPort& window)
{
    window.setHeading(std::string(kRealWeatherHeading));
    window.setSelectButtonVisible(false);
    window.setSelectAllVisible(true);
}

bool handOverSelectedAirport(State::ProgramState& state, const State::Services& services,
                             Weather::WeatherFileWriter& writer, int position)
{
    if (position <= 1) {
        if (!Weather::writeRealWeatherFirstAirport(state, services, writer))
            return false;
        // Set only once the writer has succeeded; the decoder carries this flag over when it
        // resets the values for the next report.
        state.decodedReport.firstAirportWritten = 1;
        return true;
    }
    // The copy for the first station has to succeed before the second airport's own record is
    // written. From position 3 on the left side is false, so the copy is made once per run.
    if (position == 2 && !writer.duplicateRecordForFirstStation())
        return false;
    return Weather::writeRealWeatherAreaRecord(state, services, writer);
}

void selectAirportWeather(State::ProgramState& state, const State::Services& services, RealWeatherWindowPort& window)
{
    auto& selected = state.decodedReport.airportsSelected;
    // Tests the count before it goes up: the first click sees 0 and shows "&No more airports", the
    // second sees 1 and shows "No more airports".
    window.showNoMoreAirports(std::string(selected > 0 ? kNoMoreAirportsLaterCaption : kNoMoreAirportsCaption));
    ++selected;
    if (selected == 1 || selected == 2)
        window.setHeading(std::string(kOtherAirportsHeading));
    // Hidden before the writers run, so that a run ended by them leaves no button to press twice.
    window.setSelectButtonVisible(false);
    Weather::WeatherFileWriter writer(state, services);
    handOverSelectedAirport(state, services, writer, selected);
}

void decodeAllReports(State::ProgramState& state, const State::Services& services, RealWeatherWindowPort& window)
{
    const int kind = state.fileSelection.reportKind;
    const auto lines = readReportLines(reportWorkFile(services), kind).value_or(std::vector<std::string>{});
    const auto records = readAirportNameRecords(airportDatabaseFile(state, services));
    // The smaller of the two counts keeps index i valid both in the lines read here and in the
    // window's list. An unreadable work file gives 0, so the loop is skipped and just the buttons
    // change.
    const std::size_t count = std::min(lines.size(), window.stationCount());

    {
        // One run for all the entries: the station list read once, every lookup in it.
        Weather::WeatherFileWriter writer(state, services);
        int handedOver = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // The decoder asks the window for its selected entry, so the selection must be moved
            // before the call.
            window.selectStation(i);
            decodeSelectedReport(state, services, window, window, lines, records, writer.stationList());
            window.redraw();
            if (state.flightPlanLeg.stationUnknown == 1)
                continue; // the lookup left the previous station's position: nothing to hand over
            ++state.decodedReport.airportsSelected;
            // Counts found stations, not list entries: if entry 0 is unknown and entries 1 and 2
            // are found, those two get positions 1 and 2.
            ++handedOver;
            if (!handOverSelectedAirport(state, services, writer, handedOver))
                break;
        }
    }
    // Shown with its caption as it is: "No more airports" after a second single selection.
    window.showNoMoreAirportsAsItIs();
    window.setSelectButtonVisible(false);
    window.setSelectAllVisible(false);
}

std::vector<std::string> reportPrintLines(const std::vector<std::string>& reports)
{
    std::vector<std::string> lines{"", "", std::string(kPrintWarning), ""};
    lines.insert(lines.end(), reports.begin(), reports.end());
    return lines;
}

void printReports(const State::Services& services, Platform::Printer& printer, const RealWeatherWindowPort& window)
{
    if (!printer.printJob(reportPrintLines(window.reportLines())))
        services.messages.show("The reports could not be printed: no printer is ready.",
                               std::string(State::kProgramTitle), Platform::MessageIcon::Information);
}

void closeRealWeather(const State::Services& services)
{
    if (!Platform::removeFileIfExists(reportWorkFile(services)))
        services.messages.show("The report work file temp.rwx could not be deleted. The next real weather will "
                               "delete it.",
                               std::string(State::kProgramTitle), Platform::MessageIcon::Exclamation);
}

} // namespace RealWeather
