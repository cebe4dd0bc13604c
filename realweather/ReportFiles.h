#pragma once
// Report files and report lines: the kind of a report file, the line-end repair of the
// work file, the one rule for what a report line is, and where its station code stands.
// Lines end at CR LF, a lone CR or a lone LF, as in every text file the system reads.
#include "realweather/ReportFileLayout.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace State {
struct Services;
} // namespace State

namespace RealWeather {

enum class KindDetection {
    Found,        // reportKind holds the kind of the first line that passed a test
    NoReportLine, // no line passed within the first 12001 lines, or the file could not be read
    EmptyFile,    // the file holds no line at all
};

// The kind of a report file by its first line that passes one of the kind tests, in
// order: "SA" at 5-6 (0), "KT" at 11-12 (1), "KT" at 18-19 (2), "KT" at 19-20 or 22-23
// or "AUTO" at 14-17 (3). reportKind is changed only when a kind is found.
KindDetection detectReportKind(std::string_view fileText, int& reportKind);
KindDetection detectReportFileKind(const std::filesystem::path& file, int& reportKind);

// Line ends of a file written with LF alone become CR LF: a CR goes in before every LF
// that comes before the first CR of the file; from the first CR on nothing changes.
std::string repairLineEnds(std::string_view bytes);
// The same, on a file in place (written whole through a temporary file). False when the
// file cannot be read or written; it is then left as it was.
[[nodiscard]] bool repairLineEndsOfFile(const std::filesystem::path& file);

// The station code of a report line: positions 8-11 for kind 2, 1-4 for every other kind.
std::string stationCodeOf(std::string_view line, int reportKind);

// The one rule for what a report line is, shared by the report list of the real-weather
// window and the decoder, so that entry i of the list is report line i of the work file:
// no "<" first; kind 1 "KT" from position 5 on; kind 2 "KT" at 18-19; kind 3 "ED" at 1-2,
// "KT" at 19-20 or 22-23, or "AUTO" at 14-17; and a station code that does not begin with
// a blank (an empty SA line passes, with an empty code).
bool isReportLine(std::string_view line, int reportKind);

// The lines the report picker lists: the report-line rule, except that for SA files only
// the "<" test applies, so headers and empty lines are listed too.
bool isPickerLine(std::string_view line, int reportKind);

// The report lines of a file's text, split by the line rule of Platform::splitLines, in
// file order.
std::vector<std::string> reportLinesOf(std::string_view text, int reportKind);
// The report lines of a file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::vector<std::string>> readReportLines(const std::filesystem::path& file,
                                                                      int reportKind);

// The text of a METAR report line that is decoded: the line up to its first comma, for
// files that put several reports on one line.
std::string_view metarReportText(std::string_view line);

// The work files of a run in the program folder.
std::filesystem::path reportWorkFile(const State::Services& services);    // "temp.rwx"
std::filesystem::path chosenReportsFile(const State::Services& services); // "temp2.rwx"

} // namespace RealWeather
