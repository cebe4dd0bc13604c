#include "live/LiveWeatherRun.h"

#include "live/LiveRunGuard.h"
#include "live/RegionalWeatherLoop.h"
#include "platform/AppExit.h"
#include "platform/Files.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "weather/LiveRegeneration.h"
#include "weather/WeatherFile.h"

#include <filesystem>

namespace Live {

namespace {

// The weather file goes before the first live weather; what cannot go (a folder in its
// place, a file in use) stays, unwritten, and the live run starts all the same.
void deleteWeatherFile(State::ProgramState& state, const State::Services& services)
{
    if (state.settings.weatherFilePath.empty())
        return;
    Weather::WeatherFileWriter writer(state, services);
    static_cast<void>(writer.deleteWeatherFile());
}

} // namespace

LiveWeatherRun::LiveWeatherRun(State::ProgramState& state, const State::Services& services, LiveLink::LinkApi& link)
    : m_state(state), m_services(services), m_link(link)
{
}

void LiveWeatherRun::initLiveWeatherWindow(LiveWeatherPort& window)
{
    window.centreOnScreen();
    window.setStopEnabled(false);
    window.setMessage(std::string(kLiveReadyText));
}

void LiveWeatherRun::startCreatingWeather(LiveWeatherPort& window, Platform::EventPump& events)
{
    if (m_started)
        return;
    m_started = true;
    deleteWeatherFile(m_state, m_services);
    m_state.runState.stopLiveUpdates = 0;
    window.setStartEnabled(false);
    window.setStopEnabled(true);
    window.setMessage(std::string(kLiveRunningText));

    try {
        m_state.runState.storeForChangingWeather = 1;
        const bool made = runWithLinkLibrary(m_state, m_services,
                                             [&] { Weather::regenerateLiveWeather(m_state, m_services, m_link); });
        // Without the link library the guard has said so, restored the setting and saved it.
        if (!made || runRegionalWeatherLoop(m_state, m_services, m_link, events) == PassOutcome::LinkUnavailable)
            m_restored = true;
    } catch (const Platform::ProgramEnded&) {
        restoreOnce();
        throw;
    }
    // However the loop ended, the program ends with the user's own setting saved.
    restoreOnce();
    if (!m_services.appExit.quitRequested())
        m_services.appExit.quit();
}

void LiveWeatherRun::stopCreatingWeather()
{
    restoreOnce();
    m_state.runState.stopLiveUpdates = 1;
}

void LiveWeatherRun::exitLiveWeather()
{
    restoreOnce();
    m_services.appExit.quit();
}

void LiveWeatherRun::restoreOnce()
{
    if (m_restored)
        return;
    m_restored = true;
    restoreAirportSettingAndSave(m_state, m_services);
}

} // namespace Live
