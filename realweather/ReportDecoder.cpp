/*
 * Turns the selected entry of the station list into decoded values, filled text boxes and a
 * station lookup. The selected index picks the report line, the entry's text gives the key for the
 * airport name, and the line goes to the METAR or SA decoder according to the report kind. The
 * results gather in the shared program state, where the real-weather run reads them afterwards.
 * The lookup comes last, and its outcome decides whether the airport may be selected.
 */
#include "realweather/ReportDecoder.h"

#include "airports/StationSearches.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "platform/Text.h"
#include "realweather/AirportNameDatabase.h"
#include "realweather/DecoderRules.h"
#include "realweather/ReportFiles.h"

namespace RealWeather {

namespace {

// Every decoded value to 0; the counters of the run stay.
void resetDecodedValues(State::DecodedReport& r)
{
    // Starting from a fresh object means a field added to DecodedReport is reset without a change
    // here; one that must survive from report to report has to be copied like these three.
    State::DecodedReport fresh;
    fresh.airportsSelected = r.airportsSelected;
    fresh.firstAirportWritten = r.firstAirportWritten;
    fresh.reportsLoaded = r.reportsLoaded;
    r = std::move(fresh);
}

} // namespace

void decodeReportLine(State::ProgramState& state, const State::Services& services, ReportValuesPort& boxes,
                      std::string_view line, int reportKind)
{
    resetDecodedValues(state.decodedReport);
    // Blanks the cloud group boxes, so that a report with fewer groups than the one before does
    // not keep showing the old ones.
    for (const auto box : {ReportBox::Text5, ReportBox::Text6, ReportBox::Text7, ReportBox::Text8, ReportBox::Text9,
                           ReportBox::Text10, ReportBox::Text11, ReportBox::Text12})
        boxes.setText(box, " ");
    const bool metar = isMetarKind(reportKind);
    if (metar) {
        boxes.setText(ReportBox::Label17, " ");
        boxes.setText(ReportBox::Text3, "METAR");
    }
    // A METAR line is cut at its first comma, whereas an SA line is decoded whole. The decoding
    // works directly on the program state and the boxes, so nothing has to be copied back.
    const Decoder::Decoding decoding{metar ? metarReportText(line) : line,
                                     reportKind,
                                     state.decodedReport,
                                     state.placeWeather,
                                     boxes,
                                     services.random};
    if (metar)
        Decoder::decodeMetar(decoding);
    else
        Decoder::decodeSa(decoding);
}

void decodeSelectedReport(State::ProgramState& state, const State::Services& services,
                          const StationEntriesPort& entries, ReportValuesPort& boxes)
{
    const int kind = state.fileSelection.reportKind;
    const auto lines = readReportLines(reportWorkFile(services), kind);
    const auto records = readAirportNameRecords(airportDatabaseFile(state, services));
    // An unreadable work file becomes an empty list, which the overload below treats as an empty
    // report line.
    decodeSelectedReport(state, services, entries, boxes, lines.value_or(std::vector<std::string>{}), records,
                         Airports::readStationList(state.settings, services));
}

void decodeSelectedReport(State::ProgramState& state, const State::Services& services,
                          const StationEntriesPort& entries, ReportValuesPort& boxes,
                          const std::vector<std::string>& reportLines, const std::vector<std::string>& nameRecords,
                          const Platform::Result<Airports::StationList>& stations)
{
    auto& r = state.decodedReport;
    const int kind = state.fileSelection.reportKind;
    const bool metar = isMetarKind(kind);

    // Enabled again for each entry, because an unknown station decoded earlier may have left the
    // button disabled.
    boxes.setSelectButtonEnabled(true);
    boxes.setText(ReportBox::Text19, std::string(10, ' '));
    r.rainLevel = r.snowLevel = r.fogReported = r.thunderstormReported = 0;

    // Entry i is report line i: the list and the decoder count lines by one rule.
    const int index = entries.selectedIndex();
    // The sign is tested before the cast, since -1 as size_t would be a huge number. The view
    // points into reportLines, which outlives this call.
    const std::string_view line = (index >= 0 && static_cast<std::size_t>(index) < reportLines.size())
                                      ? std::string_view(reportLines[static_cast<std::size_t>(index)])
                                      : std::string_view();

    const std::string entry = entries.selectedLine();
    // SA codes have three letters but the list entry holds four characters, so "DCA " is looked up
    // as "DCA".
    const std::string key = metar ? entry : Platform::left(entry, 3);
    boxes.setText(ReportBox::Text1, stationNameText(nameRecords, key, !metar));

    decodeReportLine(state, services, boxes, line, kind);

    Airports::lookupDepartureByIcao(state, services, stations, nullptr, &entries);
    boxes.showSelectButton();
    if (state.flightPlanLeg.stationUnknown == 1)
        boxes.setSelectButtonEnabled(false);
}

} // namespace RealWeather
