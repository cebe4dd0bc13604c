#include "SetupProgram.h"

#include "setup/SetupSteps.h"
#include "setup/ui/SetupFolderWindow.h"
#include "setup/ui/SetupWelcomeWindow.h"

namespace Setup::Ui {

SetupProgram::SetupProgram(SetupServices services) : m_services(std::move(services)) {}

SetupProgram::~SetupProgram()
{
    delete m_welcome.data();
}

SetupWelcomeWindow* SetupProgram::welcomeWindow()
{
    return m_welcome.data();
}

void SetupProgram::start()
{
    m_folder = std::make_unique<SetupFolderWindow>(m_state, m_services);
    m_welcome = new SetupWelcomeWindow(m_state, m_services, [this] { m_folder->show(); });
    startSetup(m_state, m_services);
    m_welcome->show();
}

} // namespace Setup::Ui
