#pragma once
// The welcome window of setuptor ("Form2"): the choice of the help language, the way on
// to the folder window, and Exit. It has no close button; only its buttons leave it.
#include "setup/SetupState.h"

#include <QWidget>

#include <functional>

namespace Setup::Ui {

class SetupWelcomeWindow final : public QWidget {
public:
    // `openFolderWindow` shows the folder window; the welcome window then closes and is
    // destroyed.
    SetupWelcomeWindow(SetupState& state, const SetupServices& services, std::function<void()> openFolderWindow);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void goToFolderWindow();

    SetupState& m_state;
    const SetupServices& m_services;
    std::function<void()> m_openFolderWindow;
    bool m_leaving = false;
};

} // namespace Setup::Ui
