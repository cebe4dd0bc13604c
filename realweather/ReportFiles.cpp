/*
 * Decides what counts as a report line and cuts report files into such lines. Detection finds the
 * kind number from the first line that fits a fixed column pattern, and the other functions take
 * that number to test lines and to find the station code. The window's list and the decoder depend
 * on the same line rule, so a change to isReportLine shifts both together. Character positions
 * count from 1 throughout, unlike string_view indexes.
 */
#include "realweather/ReportFiles.h"

#include "state/Services.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "realweather/ReportText.h"

namespace RealWeather {

namespace {

bool textIs(std::string_view line, Pos p, std::string_view word)
{
    return textAt(line, p, static_cast<Pos>(word.size())) == word;
}

// The kind tests of the detection, in their order.
std::optional<int> kindOfLine(std::string_view line)
{
    // The first match wins, so the order of the tests settles a line that fits several. In "EDDF
    // 27015KT" the KT stands at 11, giving kind 1; "EDDF 191250Z 27015KT" has it at 19, and with a
    // gust, as in 27015G25KT, it moves to 22, both kind 3.
    if (textIs(line, 5, "SA"))
        return 0;
    if (textIs(line, 11, "KT"))
        return 1;
    if (textIs(line, 18, "KT"))
        return 2;
    if (textIs(line, 19, "KT") || textIs(line, 22, "KT") || textIs(line, 14, "AUTO"))
        return 3;
    return std::nullopt;
}

bool passesKindTest(std::string_view line, ReportFileKind kind)
{
    switch (kind) {
    case ReportFileKind::MetarNoTimeGroup:
        // Looser than the detection, which wants KT exactly at 11: "EDDF 27015G25KT" has it at 14
        // and still belongs to a kind 1 file.
        return searchFrom(line, "KT", 5) != 0;
    case ReportFileKind::MetarTimeFirst:
        return textIs(line, 18, "KT");
    case ReportFileKind::MetarStandard:
        return textIs(line, 1, "ED") || textIs(line, 19, "KT") || textIs(line, 22, "KT") || textIs(line, 14, "AUTO");
    case ReportFileKind::SaReports:
        return true;
    }
    return false;
}

} // namespace

KindDetection detectReportKind(std::string_view fileText, int& reportKind)
{
    if (fileText.empty())
        return KindDetection::EmptyFile;
    // Only the first lines are examined.
    std::size_t examined = 0;
    std::size_t at = 0;
    // Lines that match nothing count towards the bound too, so a long header uses it up.
    while (examined < kMaxReportLines) {
        const auto line = Platform::nextLine(fileText, at);
        if (!line)
            break;
        if (const auto kind = kindOfLine(*line)) {
            reportKind = *kind;
            return KindDetection::Found;
        }
        ++examined;
    }
    return KindDetection::NoReportLine;
}

KindDetection detectReportFileKind(const std::filesystem::path& file, int& reportKind)
{
    const auto text = Platform::readFileText(file);
    if (!text)
        return KindDetection::NoReportLine;
    return detectReportKind(*text, reportKind);
}

std::string repairLineEnds(std::string_view bytes)
{
    const std::size_t firstCr = bytes.find('\r');
    // Only the part before the first CR is changed. "A\nB\r\nC\n" becomes "A\r\nB\r\nC\n", and a
    // file already in CR LF has no LF in this part and comes out identical.
    const std::string_view head = bytes.substr(0, firstCr == std::string_view::npos ? bytes.size() : firstCr);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (const char c : head) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    out.append(bytes.substr(head.size()));
    return out;
}

bool repairLineEndsOfFile(const std::filesystem::path& file)
{
    const auto text = Platform::readFileText(file);
    if (!text)
        return false;
    const std::string repaired = repairLineEnds(*text);
    // The repair does nothing but insert characters, so an equal size proves equal content.
    if (repaired.size() == text->size())
        return true; // nothing to repair: the file is not touched
    return Platform::replaceFile(file, std::string_view(repaired));
}

std::string stationCodeOf(std::string_view line, int reportKind)
{
    // In kind 2 a six-digit time and a blank fill positions 1 to 7, as in "191250 EDDF", so the
    // code begins at 8.
    const Pos start = reportFileKind(reportKind) == ReportFileKind::MetarTimeFirst ? 8 : 1;
    return textAt(line, start, 4);
}

bool isPickerLine(std::string_view line, int reportKind)
{
    if (reportFileKind(reportKind) == ReportFileKind::SaReports)
        return charAt(line, 1) != '<';
    return isReportLine(line, reportKind);
}

bool isReportLine(std::string_view line, int reportKind)
{
    if (charAt(line, 1) == '<')
        return false;
    if (!passesKindTest(line, reportFileKind(reportKind)))
        return false;
    // Drops indented lines, and for kind 2 those with a blank at position 8, which would put an
    // entry without a usable code into the list.
    return charAt(stationCodeOf(line, reportKind), 1) != ' ';
}

std::vector<std::string> reportLinesOf(std::string_view text, int reportKind)
{
    std::vector<std::string> reports;
    std::size_t at = 0;
    // File order is kept and rejected lines leave no gap, so the index in the result is the entry
    // number in the station list.
    while (const auto line = Platform::nextLine(text, at))
        if (isReportLine(*line, reportKind))
            reports.emplace_back(*line);
    return reports;
}

std::optional<std::vector<std::string>> readReportLines(const std::filesystem::path& file, int reportKind)
{
    const auto text = Platform::readFileText(file);
    if (!text)
        return std::nullopt;
    return reportLinesOf(*text, reportKind);
}

std::string_view metarReportText(std::string_view line)
{
    // Without a comma, find gives npos and substr returns the whole line. The result is a view
    // into the caller's text and must not outlive it.
    return line.substr(0, line.find(','));
}

std::filesystem::path reportWorkFile(const State::Services& services)
{
    return services.programFile(kReportWorkFileName);
}

std::filesystem::path chosenReportsFile(const State::Services& services)
{
    return services.programFile(kChosenReportsFileName);
}

} // namespace RealWeather
