#pragma once
// The run of setuptor: its state, the folder window (made first, hidden) and the welcome
// window, started in that order.
#include "setup/SetupState.h"

#include <QPointer>

#include <memory>

namespace Setup::Ui {

class SetupFolderWindow;
class SetupWelcomeWindow;

class SetupProgram {
public:
    explicit SetupProgram(SetupServices services);
    ~SetupProgram();
    SetupProgram(const SetupProgram&) = delete;
    SetupProgram& operator=(const SetupProgram&) = delete;

    // Makes the folder window (hidden) and the welcome window, reads the settings file
    // and shows the welcome window.
    void start();

    SetupState& state() { return m_state; }
    SetupFolderWindow* folderWindow() { return m_folder.get(); }
    // Null once the welcome window has closed.
    SetupWelcomeWindow* welcomeWindow();

private:
    SetupServices m_services;
    SetupState m_state;
    std::unique_ptr<SetupFolderWindow> m_folder;
    QPointer<SetupWelcomeWindow> m_welcome;
};

} // namespace Setup::Ui
