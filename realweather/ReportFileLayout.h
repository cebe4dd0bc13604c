#pragma once
// Report files of a real-weather run: the kinds of report file, the work files in the
// program folder and the bounds of the import.
#include <cstddef>
#include <string_view>

namespace RealWeather {

// Held as a number in FileSelection::reportKind; a run starts with 0.
enum class ReportFileKind : int {
    SaReports = 0,        // "DCA SA 1750 ...": positions 5-6 are "SA"
    MetarNoTimeGroup = 1, // "EDDF 27015KT ...": positions 11-12 are "KT"
    MetarTimeFirst = 2,   // "191250 EDDF 27015KT ...": positions 18-19 are "KT"
    MetarStandard = 3,    // "EDDF 191250Z 27015KT ...": KT at 19-20 or 22-23, or AUTO at 14-17
};

// 1, 2 and 3 are the METAR kinds; every other number reads as SA.
constexpr ReportFileKind reportFileKind(int reportKind)
{
    switch (reportKind) {
    case 1:
        return ReportFileKind::MetarNoTimeGroup;
    case 2:
        return ReportFileKind::MetarTimeFirst;
    case 3:
        return ReportFileKind::MetarStandard;
    default:
        return ReportFileKind::SaReports;
    }
}
constexpr bool isMetarKind(int reportKind)
{
    return reportFileKind(reportKind) != ReportFileKind::SaReports;
}

inline constexpr std::string_view kRealWeatherFilePattern = "*.rwx;*.htm;*.txt";
inline constexpr std::string_view kReportWorkFileName = "temp.rwx";     // the reports of the run
inline constexpr std::string_view kChosenReportsFileName = "temp2.rwx"; // the reports picked so far

// The kind detection examines, the picker lists and the run takes at most this many lines.
inline constexpr std::size_t kMaxReportLines = 12001;

} // namespace RealWeather
