/*
 * Fills the airport list from the station names file or a clicked file, and writes the list back
 * out as an airport list file. Both ways of filling go through startAirportListFilling, which
 * records the source and may empty the list before a line is added. The file label carries the
 * current file between steps: loadAirportFile sets it, the scenery readers open the file it names,
 * and saveAirportListFile derives its target from it.
 */
#include "airports/AirportLists.h"

#include "airports/SceneryAirports.h"
#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace Airports {

namespace {

void listStationNames(State::ProgramState& state, const State::Services& services, AirportListPort& list,
                      const CheckBoxPort& addToList, int source)
{
    // The list is prepared before the file is read, so an unreadable file still leaves it emptied
    // unless the box is ticked.
    startAirportListFilling(state, list, addToList, source);
    const std::string path = state.settings.simulatorFolder + kStationNamesPath;
    const auto lines = Platform::readTextLines(services.resolve(path));
    if (!lines) {
        reportUnreadableFile(services, path);
        return;
    }
    for (const std::string& line : *lines) {
        if (line == kStationNamesHeader)
            continue;
        const std::string clean = Platform::withoutControlCharacters(line);
        list.addLine(source == kListByName ? stationNameFormLine(clean) : clean);
    }
}

} // namespace

void startAirportListFilling(State::ProgramState& state, AirportListPort& list, const CheckBoxPort& addToList,
                             int source)
{
    state.flightPlanLeg.airportSelectMode = source;
    if (!addToList.ticked())
        list.clear();
    list.setSelectable(true);
}

std::string stationNameFormLine(const std::string& line)
{
    // Positions count from 1: the identifier is characters 1 to 4 and the name starts at 6, so
    // character 5 is dropped whatever it is. "EDDF=FRANKFURT" becomes "FRANKFURT, (EDDF)".
    return Platform::mid(line, 6) + ", (" + Platform::left(line, 4) + ")";
}

void listAirportsByIcao(State::ProgramState& state, const State::Services& services, AirportListPort& list,
                        const CheckBoxPort& addToList)
{
    listStationNames(state, services, list, addToList, kListByIdentifier);
}

void listAirportsByName(State::ProgramState& state, const State::Services& services, AirportListPort& list,
                        const CheckBoxPort& addToList)
{
    listStationNames(state, services, list, addToList, kListByName);
}

std::string fileLabelFor(const std::string& folder, const std::string& fileName)
{
    // An empty folder still gets the backslash, so "a.bgl" alone gives "\a.bgl"; testing empty()
    // first also keeps back() off an empty string.
    const bool endsInSeparator = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
    return folder + (endsInSeparator ? "" : "\\") + fileName;
}

void reportUnreadableFile(const State::Services& services, const std::string& path)
{
    services.messages.show("The file " + path + " cannot be read!", std::string(State::kProgramTitle),
                           Platform::MessageIcon::Exclamation);
}

void loadAirportFile(State::ProgramState& state, const State::Services& services, AirportListControls& controls,
                     State::WaitNoticePort& waitNotice)
{
    state.flightPlanLeg.airportSelectMode = kListFromFiles;
    const std::string fileName = controls.files.clickedFileName();
    const std::string label = fileLabelFor(controls.files.folderPath(), fileName);
    // The label has to be set before a scenery reader is called, because the readers take their
    // path from it and not from an argument.
    controls.fileLabel.setText(label);
    startAirportListFilling(state, controls.list, controls.addToList, kListFromFiles);

    if (isSceneryFileName(fileName)) {
        if (isAirportDirectoryName(fileName))
            readAirportDirectory(state, services, controls, waitNotice);
        else
            readGenericSceneryFile(state, services, controls);
        return;
    }
    const auto lines = Platform::readTextLines(services.resolve(label));
    if (!lines) {
        reportUnreadableFile(services, label);
        return;
    }
    // The tests see the line as it is listed and saved: without its control characters.
    for (const std::string& line : *lines) {
        const std::string clean = Platform::withoutControlCharacters(line);
        if (!clean.empty() && clean != kAirportListEnd)
            controls.list.addLine(clean);
    }
}

void saveAirportListFile(const State::Services& services, const AirportListPort& list, const TextFieldPort& fileLabel)
{
    const std::string label = fileLabel.text();
    if (label.size() < 3) {
        services.messages.show("There is no airport file shown, so the TML-file has no place! Please load an airport "
                               "file first.",
                               "", Platform::MessageIcon::Exclamation);
        return;
    }
    // Cutting three characters keeps the dot: "C:\x\abc.bgl" gives "C:\x\abc.tml". A label that
    // already ends in "tml" names its own file, which is then replaced.
    const std::string path = label.substr(0, label.size() - 3) + "tml";
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.count(); ++i) {
        std::string line = list.line(i);
        if (!line.empty())
            lines.push_back(std::move(line));
    }
    // loadAirportFile leaves this closing line out, so saving and loading again does not add it to
    // the list.
    lines.emplace_back(kAirportListEnd);
    if (!Platform::replaceTextLines(services.resolve(path), lines)) {
        services.messages.show("TML-file could not be written to " + path, "", Platform::MessageIcon::Exclamation);
        return;
    }
    services.messages.show("TML-file written to " + path, "", Platform::MessageIcon::Information);
}

} // namespace Airports
