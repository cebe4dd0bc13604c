/*
 * Cuts the airport file into fixed-length records and uses them in two ways: to find the name for
 * a station key, and to step through the records that contain a search text. Both go in file order
 * and build their result with airportResultText. The station lookup works on records already read
 * and keeps no state; the search rereads the file on every click and keeps its place in the
 * program state.
 */
#include "realweather/AirportNameDatabase.h"

#include "state/ProgramState.h"
#include "state/Services.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "realweather/RealWeatherPorts.h"

#include <algorithm>

namespace RealWeather {

using namespace AirportNameLayout;

std::vector<std::string> readAirportNameRecords(const std::filesystem::path& file)
{
    std::vector<std::string> records;
    const auto text = Platform::readFileText(file);
    if (!text)
        return records;
    records.reserve(text->size() / kRecordLength);
    // The test is on the end of a record: 95 bytes give records at 0, 30 and 60, and the last 5
    // bytes are dropped.
    for (std::size_t at = 0; at + kRecordLength <= text->size(); at += kRecordLength)
        records.push_back(text->substr(at, kRecordLength));
    return records;
}

std::string airportResultText(std::string_view record)
{
    return Platform::mid(record, kCodeStart, kCodeLength) + " - " + Platform::mid(record, kNameStart, kNameLength);
}

std::filesystem::path airportDatabaseFile(const State::ProgramState& state, const State::Services& services)
{
    const std::string& name = state.fileSelection.airportDatabaseName;
    return services.programFile(name.empty() ? kFileName : std::string_view(name));
}

namespace {

// The code field of a record, as mid(record, start, length) gives it, compared in place with
// a key already in upper case: a lookup per report goes through every record, so no copy.
bool codeFieldIs(std::string_view record, std::size_t start, std::size_t length, std::string_view upperKey)
{
    // Positions count from 1; the guard keeps start - 1 from wrapping and substr from throwing on
    // a short record.
    const std::string_view field = (start == 0 || start > record.size()) ? std::string_view()
                                                                         : record.substr(start - 1, length);
    // Sizes come first, because std::equal reads as many key characters as the field has.
    return field.size() == upperKey.size() &&
           std::equal(field.begin(), field.end(), upperKey.begin(),
                      [](char fromRecord, char fromKey) { return Platform::toUpperAnsi(fromRecord) == fromKey; });
}

} // namespace

std::string stationNameText(const std::vector<std::string>& records, std::string_view stationKey, bool threeLetterKey)
{
    const std::string key = Platform::upperAnsi(stationKey);
    const std::size_t start = threeLetterKey ? kCodeStart + 1 : kCodeStart;
    const std::size_t length = threeLetterKey ? kCodeLength - 1 : kCodeLength;
    for (const auto& record : records)
        if (codeFieldIs(record, start, length, key))
            return airportResultText(record);
    return std::string(kNameNotInDatabase);
}

void searchAirportName(State::ProgramState& state, const State::Services& services, AirportSearchPort& window)
{
    auto& selection = state.fileSelection;
    window.setSearchCaption("Next");
    const std::string wanted = Platform::upperAnsi(window.searchText());
    const auto records = readAirportNameRecords(airportDatabaseFile(state, services));

    const auto first = static_cast<std::size_t>(selection.searchRecordsPassed > 0 ? selection.searchRecordsPassed : 0);
    for (std::size_t n = first; n < records.size(); ++n) {
        const std::string& record = records[n];
        if (Platform::upperAnsi(record).find(wanted) != std::string::npos) {
            std::string result = airportResultText(record);
            // Passes over the record shown last: after record 3 the count stays 2, so the next
            // click starts at index 2, meets the same text and moves on.
            if (result != selection.lastSearchResult) {
                // Not counted as passed: the next click starts at this record again.
                window.showSearchResult(result);
                selection.lastSearchResult = std::move(result);
                return;
            }
        }
        ++selection.searchRecordsPassed;
    }

    // Without this, a search with a single match would skip it after the restart.
    selection.lastSearchResult.clear();
    selection.searchRecordsPassed = 0;
    services.messages.show(std::string(kNoMoreAirportsMessage), "", Platform::MessageIcon::Exclamation);
    window.setSearchCaption("Search");
}

} // namespace RealWeather
