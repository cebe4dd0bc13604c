/*
 * Runs arbitrary bytes through the report reading, the decoder and the airport name lookup, and
 * checks the decoded values against fixed ranges. The bytes are first taken as a report file,
 * whose repaired lines are decoded under kinds 0 to 3, and then as a name database, which is
 * searched with the start of each line. Results that are thrown away belong to calls that merely
 * have to return. The first broken rule comes back as text.
 */
#include "tests/realweather/DecoderFuzzing.h"

#include "state/ProgramState.h"
#include "state/Services.h"
#include "platform/Text.h"
#include "realweather/AirportNameDatabase.h"
#include "realweather/RealWeatherPorts.h"
#include "realweather/ReportDecoder.h"
#include "realweather/ReportFiles.h"
#include "tests/common/PlatformFakes.h"
#include "tests/common/RealWeatherFakes.h"

#include <cmath>
#include <vector>

namespace RealWeatherTest {

namespace {

// Built on the first call and then shared. The services object comes last because it is made from
// the others.
const State::Services& fuzzServices()
{
    static Platform::RecordingMessages messages;
    static Platform::SystemRandom random{12345};
    static Platform::FixedClock clock;
    static Platform::RecordingAppExit appExit;
    static Platform::ProgramFolder folder{"/nonexistent/tormel-fuzz"};
    static Platform::WinPath winPath;
    static State::Services services{messages, random, clock, appExit, folder, winPath};
    return services;
}

// The finite check must stay ahead of the pressure check: a comparison with NaN is false, so NaN
// would pass as a pressure.
std::string check(const State::ProgramState& state)
{
    const auto& r = state.decodedReport;
    if (r.reportVisibilityClass < 1 || r.reportVisibilityClass > 18)
        return "visibility class " + std::to_string(r.reportVisibilityClass);
    // 0 means no rain, and the levels in use are 3 to 5, so 1 and 2 are as wrong as 6.
    if (r.rainLevel != 0 && (r.rainLevel < 3 || r.rainLevel > 5))
        return "rain level " + std::to_string(r.rainLevel);
    if (r.reportHour.empty() || r.reportHour.size() > 2 || r.reportMinute.empty() || r.reportMinute.size() > 2)
        return "time '" + r.reportHour + ":" + r.reportMinute + "'";
    // A number of 309 nines is already too large for a double and could become infinity.
    for (double v : {r.reportVisibility, r.reportPressure16, r.reportWindDirection, r.reportWindSpeed, r.reportTemp})
        if (!std::isfinite(v))
            return "a value that is no number";
    // The low byte is checked only when the units are not negative.
    if (r.reportWindDirUnits >= 0 && (r.reportWindDirLow < 0 || r.reportWindDirLow > 255))
        return "wind bytes";
    if (r.reportPressure16 <= 0)
        return "pressure " + std::to_string(r.reportPressure16);
    return {};
}

std::string decodeWithEveryKind(State::ProgramState& state, std::string_view line)
{
    // The state is not renewed between kinds, so what one kind leaves behind is there when the
    // next begins.
    RealWeather::RecordingReportValues boxes;
    for (int kind = 0; kind <= 3; ++kind) {
        RealWeather::decodeReportLine(state, fuzzServices(), boxes, line, kind);
        if (auto broken = check(state); !broken.empty())
            return broken + " (kind " + std::to_string(kind) + ")";
    }
    return {};
}

} // namespace

std::string exerciseLine(std::string_view line)
{
    State::ProgramState state;
    return decodeWithEveryKind(state, line);
}

std::string exerciseDecoders(std::string_view bytes)
{
    int kind = 0;
    RealWeather::detectReportKind(bytes, kind);
    const std::string repaired = RealWeather::repairLineEnds(bytes);
    // The repair may lengthen the text but must not shorten it.
    if (repaired.size() < bytes.size())
        return "repair lost bytes";
    const auto lines = Platform::splitLines(repaired);

    // One state serves all lines, unlike in exerciseLine, so leftovers of one line meet the next.
    State::ProgramState state;
    for (int k = 0; k <= 3; ++k) {
        for (const auto& line : RealWeather::reportLinesOf(repaired, k)) {
            (void)RealWeather::stationCodeOf(line, k);
            (void)RealWeather::isPickerLine(line, k);
        }
    }
    for (const auto& line : lines)
        if (auto broken = decodeWithEveryKind(state, line); !broken.empty())
            return broken;

    std::vector<std::string> records;
    // Takes whole records only: 65 bytes give two and leave 5 over. Fewer than 30 give an empty
    // list, which the lookup must handle too.
    for (std::size_t at = 0; at + 30 <= bytes.size(); at += 30)
        records.emplace_back(bytes.substr(at, 30));
    for (const auto& line : lines) {
        (void)RealWeather::stationNameText(records, Platform::left(line, 4), false);
        (void)RealWeather::stationNameText(records, Platform::left(line, 3), true);
    }
    return {};
}

} // namespace RealWeatherTest
