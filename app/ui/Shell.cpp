/*
 * Each window is held by a guarded pointer that turns null when the window is deleted, so the next
 * request builds a fresh one. Help, settings and about share openOnce, while the main window has
 * its own start, show, hide and close calls, the last three doing nothing once it is gone. The
 * notices are handed out as ports, whose loaders live as long as the shell.
 */
#include "Shell.h"

#include "state/ProgramState.h"
#include "app/ui/AboutBox.h"
#include "app/ui/AdvancedSettingsDialog.h"
#include "app/ui/ConfigurationDialog.h"
#include "app/ui/HelpViewer.h"
#include "app/ui/MainWindow.h"
#include "app/ui/ProgressNotice.h"
#include "app/ui/WaitNotice.h"
#include "platform/qt/WindowSupport.h"

namespace App::Ui {

using Platform::Ui::openOnce;

Shell::Shell(State::ProgramState& state, const State::Services& services, ModeWindows modeWindows)
    : m_state(state),
      m_services(services),
      m_modeWindows(std::move(modeWindows)),
      m_progressNotice(std::make_unique<ProgressNoticeLoader>(*this)),
      m_waitNotice(std::make_unique<WaitNoticeLoader>())
{
}

Shell::~Shell()
{
    // Windows go while the shell's members still exist, because several hold a reference to the
    // shell. Closed ones are null here, and deleting null does nothing.
    m_progressNotice->close();
    m_waitNotice->close();
    for (QWidget* window :
         std::initializer_list<QWidget*>{m_configuration, m_advanced, m_helpViewer, m_about, m_mainWindow})
        delete window;
}

MainWindow& Shell::startMainWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = new MainWindow(*this);
        // Set before load(), so that a close during the start-up already deletes the window.
        m_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        if (m_mainWindow->load())
            m_mainWindow->show();
    }
    return *m_mainWindow;
}

MainWindow* Shell::mainWindow() const
{
    return m_mainWindow.data();
}

HelpViewer* Shell::helpViewer() const
{
    return m_helpViewer.data();
}

void Shell::showMainWindow()
{
    if (m_mainWindow) {
        m_mainWindow->show();
        m_mainWindow->raise();
    }
}

void Shell::hideMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->hide();
}

void Shell::closeMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->unload();
}

void Shell::openHelp(State::HelpTopic topic)
{
    // Stored first, because a new viewer is constructed on this same state.
    m_state.runState.helpTopic = static_cast<int>(topic);
    openOnce(m_helpViewer, [this] { return new HelpViewer(m_state, m_services); });
}

void Shell::openBasicSettings()
{
    openOnce(m_configuration, [this] { return new ConfigurationDialog(*this); });
}

void Shell::openAdvancedSettings()
{
    openOnce(m_advanced, [this] { return new AdvancedSettingsDialog(*this); });
}

void Shell::tormeltext()
{
    openOnce(m_about, [] { return new AboutBox; });
}

State::ProgressNoticePort& Shell::progressNotice()
{
    return *m_progressNotice;
}

State::WaitNoticePort& Shell::waitNotice()
{
    return *m_waitNotice;
}

} // namespace App::Ui
