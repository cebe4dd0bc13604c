/*
 * Caches the paths, open files and station list of a run, filling each on first use. Access goes
 * through of(), which binds the settings anew each time and drops everything cached once they
 * differ. References and pointers handed out last only until the cached item is dropped.
 */
#include "RunFiles.h"

#include "weather/WeatherFile.h"

namespace Weather {

RunFiles& RunFiles::of(App::ProgramState& state, const App::Services& services)
{
    RunFiles& files = state.weatherFiles.get<RunFiles>();
    files.bind(state.settings, services);
    return files;
}

void RunFiles::bind(const App::Settings& settings, const App::Services& services)
{
    // Compares the settings' texts, not resolved paths, so an unchanged binding costs no path
    // resolution.
    if (m_winPath == &services.winPath && m_simulatorFolder == settings.simulatorFolder &&
        m_weatherFileText == settings.weatherFilePath)
        return;
    forgetAll();
    m_winPath = &services.winPath;
    m_simulatorFolder = settings.simulatorFolder;
    m_weatherFileText = settings.weatherFilePath;
    m_scratchText = scratchRecordText(settings);
    m_stationListText = Airports::stationListPath(settings);
}

void RunFiles::forgetAll()
{
    m_weather.reset();
    m_scratch.reset();
    m_weatherPath.reset();
    m_scratchPath.reset();
    m_stationListPath.reset();
    m_stations.reset();
}

void RunFiles::startRun()
{
    forgetAll();
}

const std::filesystem::path& RunFiles::weatherFile()
{
    if (!m_weatherPath)
        m_weatherPath = m_winPath->resolve(m_weatherFileText);
    return *m_weatherPath;
}

const std::filesystem::path& RunFiles::scratchRecord()
{
    if (!m_scratchPath)
        m_scratchPath = m_winPath->resolve(m_scratchText);
    return *m_scratchPath;
}

Platform::AppendingFile& RunFiles::weather()
{
    if (!m_weather)
        m_weather.emplace(weatherFile());
    return *m_weather;
}

Platform::RewrittenFile& RunFiles::scratch()
{
    if (!m_scratch)
        m_scratch.emplace(scratchRecord());
    return *m_scratch;
}

Platform::Result<const Airports::StationList*> RunFiles::stationList()
{
    if (!m_stationListPath)
        m_stationListPath = m_winPath->resolve(m_stationListText);
    // The stamp is taken before reading, so a file changed during the read no longer matches and
    // is read again next time.
    const auto stamp = Platform::fileStamp(*m_stationListPath);
    if (m_stations && stamp && *stamp == m_stationsStamp)
        return &*m_stations;
    // Dropped before the read, so after a failure no outdated list remains.
    m_stations.reset();
    auto list = Airports::readStationListFile(*m_stationListPath, m_stationListText);
    if (!list)
        return list.error();
    m_stations = std::move(list).value();
    m_stationsStamp = stamp.value_or(Platform::FileStamp{});
    return &*m_stations;
}

} // namespace Weather
