#pragma once
// "TORMEL 2000 (Version 1.1)" live-weather window ("Form17"), the only window of a
// changing-weather run: Start makes the first weather and runs the update loop inside its
// own handler, Stop and Exit end the run, "?" opens the help. No close button, not
// resizable; a close by the window system ends the run as Exit does.
#include "app/ui/Shell.h"
#include "live/LiveWeatherRun.h"
#include "livelink/LinkApi.h"
#include "platform/EventPump.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace Live::Ui {

class LiveWeatherWindow final : public QWidget {
public:
    // `events` is the event step of each pass; the window's own pump when null.
    LiveWeatherWindow(App::Ui::Shell& shell, LiveLink::LinkApi& link, Platform::EventPump* events = nullptr);
    ~LiveWeatherWindow() override;

    // The handlers of the four buttons, as the user's clicks run them.
    void startCreatingWeather();
    void stopCreatingWeather();
    void exitLiveWeather();
    void showLiveWeatherHelp();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Port;

    App::Ui::Shell& m_shell;
    LiveWeatherRun m_run;
    std::unique_ptr<Port> m_port;
    std::unique_ptr<Platform::EventPump> m_ownPump;
    Platform::EventPump& m_events;
};

// Opens the one live-weather window of a shell, modeless; an open one comes to the front.
App::Ui::WindowOpener liveWeatherWindowOpener(LiveLink::LinkApi& link);

} // namespace Live::Ui
