#pragma once
// What the weather writers keep from one record of a run to the next, so that a record
// costs about what its bytes cost: the weather file, the scratch record and the station
// list resolved once per run, the weather file and the scratch record kept open, and the
// station list read once (and again only when the file changed). It lives in the program
// state and starts afresh when the settings name other files; an open file that was
// deleted or replaced in the meantime is opened again at its path.
#include "airports/StationList.h"
#include "platform/OpenFiles.h"
#include "platform/Result.h"
#include "state/ProgramState.h"
#include "state/Services.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Weather {

class RunFiles {
public:
    // The run files of the state, for the settings' simulator folder and weather file.
    static RunFiles& of(App::ProgramState& state, const App::Services& services);

    // A run that starts a new weather file: every path resolved again, every file opened anew.
    void startRun();

    const std::filesystem::path& weatherFile();
    const std::filesystem::path& scratchRecord();
    Platform::AppendingFile& weather();
    Platform::RewrittenFile& scratch();

    // The scratch record was read or written by its path: the next write opens it again.
    void forgetScratch() { m_scratch.reset(); }

    // The station list of the simulator folder; the reader's error when it cannot be read.
    Platform::Result<const Airports::StationList*> stationList();

private:
    void bind(const App::Settings& settings, const App::Services& services);
    void forgetAll();

    const Platform::WinPath* m_winPath = nullptr;
    std::string m_simulatorFolder;
    std::string m_weatherFileText;
    std::string m_scratchText;
    std::string m_stationListText;

    std::optional<std::filesystem::path> m_weatherPath;
    std::optional<std::filesystem::path> m_scratchPath;
    std::optional<std::filesystem::path> m_stationListPath;
    std::optional<Platform::AppendingFile> m_weather;
    std::optional<Platform::RewrittenFile> m_scratch;
    std::optional<Airports::StationList> m_stations;
    Platform::FileStamp m_stationsStamp;
};

} // namespace Weather
