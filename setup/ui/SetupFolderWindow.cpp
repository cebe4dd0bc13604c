#include "SetupFolderWindow.h"

#include "setup/SetupSteps.h"
#include "platform/Messages.h"
#include "platform/qt/ControlTable.h"
#include "platform/qt/FileBrowserLists.h"
#include "platform/qt/QtAppExit.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowSupport.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <initializer_list>

namespace Setup::Ui {

namespace {

using Platform::Ui::twips;

constexpr const char* kTitle = "TORMEL  -  SETUP";

using Platform::Ui::control;
using Platform::Ui::ControlKind;

// The window's controls, in twips; its drive and folder lists are its own.
constexpr Platform::Ui::ControlRow kControls[] = {
    {"Label1", ControlKind::Label,
     "This program will setup TORMEL 2000 and copy all the files into their directories....", 240, 120, 6240, 735},
    {"Label2", ControlKind::Label, "Where is your main Flight Simulator directory?", 240, 960, 6240, 255},
    {"Drive1", ControlKind::Made, "", 240, 1320, 3600, 315},
    {"Dir1", ControlKind::Made, "", 240, 1740, 3600, 2880},
    {"Command1", ControlKind::Button, "", 4080, 1740, 2400, 735},
    {"Command2", ControlKind::Button, "Abort", 4080, 3885, 2400, 735},
};
constexpr const char* kDriveNotReady = "Drive is not ready! Please insert disk!";

} // namespace

class SetupFolderWindow::Port final : public SetupFolderPort {
public:
    Port(QLabel* result, QLabel* heading, QPushButton* install)
        : m_result(result), m_heading(heading), m_install(install)
    {
    }
    void showFolderResult(const std::string& text) override { m_result->setText(Platform::Ui::fromAnsi(text)); }
    void showFolderHeading(const std::string& text) override { m_heading->setText(Platform::Ui::fromAnsi(text)); }
    void showInstallButton(const std::string& caption) override
    {
        m_install->setText(Platform::Ui::fromAnsi(caption));
        m_install->show();
    }

private:
    QLabel* m_result;
    QLabel* m_heading;
    QPushButton* m_install;
};

SetupFolderWindow::SetupFolderWindow(SetupState& state, const SetupServices& services)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state), m_services(services)
{
    setObjectName("Form1");
    setWindowTitle(Platform::Ui::fromAnsi(kTitle));
    const QFont bold = Platform::Ui::sansSerif(8.25, true);

    Platform::Ui::buildControls(*this, kControls, [this](std::string_view name) -> QWidget* {
        if (name == "Drive1")
            return m_drive = new Platform::Ui::DriveListBox(this);
        return m_folder = new Platform::Ui::FolderListBox(this);
    });
    m_result = control<QLabel>(*this, "Label1");
    m_result->setWordWrap(true);
    m_heading = control<QLabel>(*this, "Label2");
    m_install = control<QPushButton>(*this, "Command1");
    m_install->hide();
    auto* abort = control<QPushButton>(*this, "Command2");
    for (QWidget* widget : std::initializer_list<QWidget*>{m_result, m_heading, m_install, abort})
        widget->setFont(bold);
    m_drive->setFont(Platform::Ui::sansSerif(8.25, false));
    m_folder->setFont(Platform::Ui::sansSerif(8.25, false));
    m_port = std::make_unique<Port>(m_result, m_heading, m_install);

    // The lists show the start folder; setting them from code is no change by the user.
    const QString start = Platform::Ui::qtPath(services.startFolder);
    m_drive->setDrive(Platform::Ui::DriveListBox::driveOf(start));
    if (m_folder->setPath(start))
        m_folderOnDrive[m_drive->drive()] = m_folder->path();
    m_shownPath = m_folder->path();

    m_drive->setOnChanged([this] { Platform::Ui::runHandler([this] { changeDrive(); }); });
    m_folder->setOnChanged([this] { Platform::Ui::runHandler([this] { openFolder(); }); });
    connect(m_install, &QPushButton::clicked, this, [this] { Platform::Ui::runHandler([this] { installSystem(); }); });
    connect(abort, &QPushButton::clicked, this,
            [this] { Platform::Ui::runHandler([this] { abortSetup(m_services); }); });

    setFixedSize(twips(6720), twips(4980));
    Platform::Ui::centreOnScreen(*this);
}

SetupFolderWindow::~SetupFolderWindow() = default;

void SetupFolderWindow::findSimulatorFolder()
{
    Setup::findSimulatorFolder(m_state, m_services, *m_port,
                               Platform::Ui::toAnsi(QDir::toNativeSeparators(m_folder->path())));
}

void SetupFolderWindow::filefehler()
{
    Setup::filefehler(m_state, m_services);
}

void SetupFolderWindow::installSystem()
{
    Setup::installSystem(m_state, m_services);
}

void SetupFolderWindow::changeDrive()
{
    // The folder list goes to the folder it last showed on that drive, else to its root.
    const QString drive = m_drive->drive();
    const auto known = m_folderOnDrive.find(drive);
    const QString folder = known != m_folderOnDrive.end() ? known->second : drive;
    if (!Platform::Ui::DriveListBox::isReady(drive) || !m_folder->setPath(folder)) {
        m_drive->setDrive(Platform::Ui::DriveListBox::driveOf(m_folder->path()));
        m_services.messages.show(kDriveNotReady, "ERROR!", Platform::MessageIcon::Exclamation);
        return;
    }
    showFolder(m_folder->path());
}

void SetupFolderWindow::openFolder()
{
    m_drive->setDrive(Platform::Ui::DriveListBox::driveOf(m_folder->path()));
    showFolder(m_folder->path());
}

void SetupFolderWindow::showFolder(const QString& path)
{
    m_folderOnDrive[m_drive->drive()] = path;
    // Opening the folder the list already shows is no change of its path.
    if (path == m_shownPath)
        return;
    m_shownPath = path;
    findSimulatorFolder();
}

void SetupFolderWindow::closeEvent(QCloseEvent* event)
{
    // Abort and the installation end the whole program; nothing else closes the window.
    event->ignore();
}

} // namespace Setup::Ui
