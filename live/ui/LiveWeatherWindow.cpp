/*
 * Shows the live-weather window and passes its clicks, and a close by the window system, to the
 * LiveWeatherRun it holds. The run reaches the controls only through Port, which the constructor
 * sets up before it connects the buttons and sets the first state. Start's handler lasts as long
 * as the update loop, so Stop, Exit and help run nested inside it, from the event step of a pass.
 * The opener at the end keeps one window and reuses it for later calls.
 */
#include "live/ui/LiveWeatherWindow.h"

#include "platform/qt/QtAppExit.h"
#include "platform/qt/QtEventPump.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowSupport.h"
#include "state/HelpTopics.h"
#include "state/ProgramTitle.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace Live::Ui {

namespace {

using Platform::Ui::place;
using Platform::Ui::twips;

// The button is created with a parent, which deletes it, so callers must not delete the returned
// pointer. Without `bold` the font is left as it is.
QPushButton* button(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height,
                    bool bold)
{
    auto* made = place(new QPushButton(Platform::Ui::fromAnsi(text), parent), name, left, top, width, height);
    if (bold)
        made->setFont(Platform::Ui::sansSerif(8.25, true));
    return made;
}

} // namespace

// The controls as the core sees them.
class LiveWeatherWindow::Port final : public LiveWeatherPort {
public:
    // Holds QPointers, which turn null when Qt deletes the widget; that is why each setter tests
    // its pointer and does nothing once the control is gone.
    Port(QWidget& window, QPushButton& start, QPushButton& stop, QLabel& message)
        : m_window(&window), m_start(&start), m_stop(&stop), m_message(&message)
    {
    }
    void centreOnScreen() override
    {
        if (m_window)
            Platform::Ui::centreOnScreen(*m_window);
    }
    void setStartEnabled(bool enabled) override
    {
        if (m_start)
            m_start->setEnabled(enabled);
    }
    void setStopEnabled(bool enabled) override
    {
        if (m_stop)
            m_stop->setEnabled(enabled);
    }
    void setMessage(const std::string& text) override
    {
        if (m_message)
            m_message->setText(Platform::Ui::fromAnsi(text));
    }

private:
    QPointer<QWidget> m_window;
    QPointer<QPushButton> m_start;
    QPointer<QPushButton> m_stop;
    QPointer<QLabel> m_message;
};

// m_events refers either to the pump passed in, which must outlive the window, or to the window's
// own. It is bound from *m_ownPump, so m_ownPump must stay declared before m_events: members are
// initialised in order of declaration.
LiveWeatherWindow::LiveWeatherWindow(App::Ui::Shell& shell, LiveLink::LinkApi& link, Platform::EventPump* events)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_shell(shell),
      m_run(shell.state(), shell.services(), link),
      m_ownPump(events ? nullptr : std::make_unique<Platform::Ui::QtEventPump>(*this)),
      m_events(events ? *events : *m_ownPump)
{
    setObjectName("Form17");
    setWindowTitle(Platform::Ui::fromAnsi(State::kProgramTitle));
    setFixedSize(twips(8145), twips(1680));

    // The letter after & is the Alt shortcut. Stop uses O because S already belongs to Start.
    auto* start = button(this, "Command2", "&Start Creating Weather", 360, 120, 2295, 495, true);
    auto* exit = button(this, "Command3", "&Exit TORMEL", 3000, 120, 1455, 495, false);
    auto* stop = button(this, "Command1", "St&op Creating Weather", 4920, 120, 2415, 495, true);
    auto* help = button(this, "Command4", "?", 7560, 120, 375, 375, true);
    auto* message = place(new QLabel(this), "Label16", 0, 720, 8055, 975);
    message->setFont(Platform::Ui::sansSerif(12, false));
    message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message->setWordWrap(true);
    Platform::Ui::setTextColour(*message, Platform::Ui::bgrColour(0x000000FF));

    m_port = std::make_unique<Port>(*this, *start, *stop, *message);
    // Builds the slot for a button. The returned lambda copies `this` and the member pointer, so
    // it stays valid after this local helper is gone, and each click passes through runHandler.
    auto handle = [this](void (LiveWeatherWindow::*handler)()) {
        return [this, handler] { Platform::Ui::runHandler([&] { (this->*handler)(); }); };
    };
    connect(start, &QPushButton::clicked, this, handle(&LiveWeatherWindow::startCreatingWeather));
    connect(exit, &QPushButton::clicked, this, handle(&LiveWeatherWindow::exitLiveWeather));
    connect(stop, &QPushButton::clicked, this, handle(&LiveWeatherWindow::stopCreatingWeather));
    connect(help, &QPushButton::clicked, this, handle(&LiveWeatherWindow::showLiveWeatherHelp));

    // Comes last because it works through the port on controls that must already exist.
    LiveWeatherRun::initLiveWeatherWindow(*m_port);
}

// Defined here, where Port is a complete type; unique_ptr could not delete it from the header,
// which only declares it.
LiveWeatherWindow::~LiveWeatherWindow() = default;

void LiveWeatherWindow::startCreatingWeather()
{
    // Does not return until the run is over, so the window must stay alive throughout.
    m_run.startCreatingWeather(*m_port, m_events);
}

void LiveWeatherWindow::stopCreatingWeather()
{
    m_run.stopCreatingWeather();
}

void LiveWeatherWindow::exitLiveWeather()
{
    m_run.exitLiveWeather();
}

void LiveWeatherWindow::showLiveWeatherHelp()
{
    m_shell.openHelp(State::HelpTopic::LiveWeather);
}

// The window has no close button, but the window system can still close it (Alt+F4): the
// run ends as with Exit. The window itself stays until the program has ended.
void LiveWeatherWindow::closeEvent(QCloseEvent* event)
{
    // Refused before the handler runs, whatever that does. An accepted close would hide the window
    // while the Start handler may still be using it.
    event->ignore();
    Platform::Ui::runHandler([this] { exitLiveWeather(); });
}

namespace {

// The one window of an opener; it goes with the shell that holds the opener.
struct WindowSlot {
    // Becomes null if the window is deleted elsewhere, so the opener then builds a new one and the
    // destructor deletes nothing.
    QPointer<LiveWeatherWindow> window;
    WindowSlot() = default;
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;
    // The window has no parent to delete it, so the slot does. This must happen while the
    // QApplication still exists.
    ~WindowSlot() { delete window.data(); }
};

} // namespace

App::Ui::WindowOpener liveWeatherWindowOpener(LiveLink::LinkApi& link)
{
    // Copies of the opener share this slot and so the same window. `link` is captured by reference
    // and must outlive them all.
    auto slot = std::make_shared<WindowSlot>();
    return [slot, &link](App::Ui::Shell& shell) {
        if (!slot->window)
            slot->window = new LiveWeatherWindow(shell, link);
        // show() does nothing for a window already visible; raise() and activateWindow() then
        // bring it forward and ask for the keyboard focus.
        slot->window->show();
        slot->window->raise();
        slot->window->activateWindow();
    };
}

} // namespace Live::Ui
