/*
 * Narrows a weather report file down to the lines the user picks, in three steps that must run in
 * order: import, one call per pick, finish. The steps pass nothing to each other in memory: two
 * files on disk carry the lines between them. Until the finish the work file holds the whole
 * sorted list; after it, only the picks, which are then read back from disk to fill the window.
 */
#include "realweather/ReportImport.h"

#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "realweather/ReportFiles.h"

#include <algorithm>
#include <string>
#include <vector>

namespace RealWeather {

namespace {

std::string shownPath(const std::filesystem::path& path)
{
    const std::u8string u8 = path.u8string();
    return Platform::utf8ToAnsi(std::string(u8.begin(), u8.end()));
}

void sayCannotWrite(const State::Services& services, const std::filesystem::path& file)
{
    services.messages.show("TORMEL cannot write or delete its work file " + shownPath(file) +
                               ". Please check that the program folder can be written to!",
                           std::string(State::kProgramTitle), Platform::MessageIcon::Exclamation);
}

} // namespace

bool importRealWeatherReports(State::ProgramState& state, const State::Services& services,
                              Airports::AirportListPort& pickerList)
{
    const auto chosen = chosenReportsFile(services);
    // Emptying stands in for deleting when the delete fails, because finishReportChoice reads a
    // missing file as empty text anyway. When both fail, the user is told and the import still
    // goes on.
    if (!Platform::removeFileIfExists(chosen) && !Platform::replaceFile(chosen, std::string_view()))
        sayCannotWrite(services, chosen);

    const std::string& name = state.fileSelection.realWeatherFileName;
    const auto source = services.resolve(name);
    const auto bytes = Platform::isRegularFile(source) ? Platform::readFileText(source) : std::nullopt;
    if (!bytes) {
        services.messages.show("The real-weather file " + name + " cannot be read! Please choose another file.",
                               std::string(State::kProgramTitle), Platform::MessageIcon::Exclamation);
        return false;
    }
    // The copy is repaired in memory and written once; the source is never written.
    const std::string work = repairLineEnds(*bytes);

    const int kind = state.fileSelection.reportKind;
    std::vector<std::string> picked;
    // The limit counts lines taken, not lines read, and applies in file order before the sort: the
    // lines dropped are the last ones in the file, not the last of the sorted list.
    for (auto& line : Platform::splitLines(work)) {
        if (picked.size() == kMaxReportLines)
            break;
        if (isPickerLine(line, kind))
            picked.push_back(std::move(line));
    }
    // Handed to the list in its own order (a stable sort by its rule gives the order that
    // adding them one by one gives), so that each line goes at the end of the list.
    std::stable_sort(picked.begin(), picked.end(),
                     [](const std::string& a, const std::string& b) { return Platform::compareIgnoreCase(a, b) < 0; });
    pickerList.clear();
    for (const auto& line : picked)
        pickerList.addLine(line);
    // Read back from the list, not copied from picked, so that line i of the file is line i of the
    // list even if the list puts equal lines in another order.
    std::vector<std::string> sorted;
    sorted.reserve(pickerList.count());
    for (std::size_t i = 0; i < pickerList.count(); ++i)
        sorted.push_back(pickerList.line(i));
    const auto workFile = reportWorkFile(services);
    if (!Platform::replaceTextLines(workFile, sorted)) {
        sayCannotWrite(services, workFile);
        return false;
    }
    return true;
}

void addChosenReport(const State::Services& services, ReportPickerPort& picker)
{
    picker.setDoneEnabled(true);
    picker.setUseEnabled(false);
    if (!picker.hasHighlightedLine())
        return;
    const auto file = chosenReportsFile(services);
    // The file is the only record of the picks between clicks, so it is read and rewritten whole
    // each time. A line picked twice is stored twice.
    auto lines = Platform::readTextLines(file).value_or(std::vector<std::string>{});
    if (lines.size() >= kMaxReportLines)
        return; // the choice holds as many lines as the run takes
    lines.push_back(picker.reportList().selectedLine());
    if (!Platform::replaceTextLines(file, lines))
        sayCannotWrite(services, file);
}

void finishReportChoice(const State::ProgramState& state, const State::Services& services, RealWeatherListsPort& window)
{
    const auto workFile = reportWorkFile(services);
    const auto chosen = chosenReportsFile(services);
    const std::string picks = Platform::readFileText(chosen).value_or(std::string());
    // The picks are deleted only once the work file holds them; a failed write leaves them on
    // disk.
    if (!Platform::replaceFile(workFile, std::string_view(picks)))
        sayCannotWrite(services, workFile);
    else if (!Platform::removeFileIfExists(chosen))
        sayCannotWrite(services, chosen);

    // A window left open from an earlier road keeps none of its entries: entry i is line i.
    window.clearReports();
    const int kind = state.fileSelection.reportKind;
    const auto lines = readReportLines(workFile, kind).value_or(std::vector<std::string>{});
    std::size_t taken = 0;
    for (const auto& line : lines) {
        if (taken == kMaxReportLines)
            break;
        window.addReport(stationCodeOf(line, kind), line);
        ++taken;
    }
}

} // namespace RealWeather
