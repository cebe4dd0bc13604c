#pragma once
// The folder window of setuptor ("Form1"): the user finds the simulator's main folder
// with the drive and folder lists, then installs. It has no close button; only Abort
// and the install button leave it.
#include "setup/SetupState.h"

#include <QString>
#include <QWidget>

#include <map>
#include <memory>

class QLabel;
class QPushButton;

namespace Platform::Ui {
class DriveListBox;
class FolderListBox;
} // namespace Platform::Ui

namespace Setup::Ui {

class SetupFolderWindow final : public QWidget {
public:
    // The lists open on the start folder; that folder is not tested until the path changes.
    SetupFolderWindow(SetupState& state, const SetupServices& services);
    ~SetupFolderWindow() override;

    // Handler of a change of the folder list's path.
    void findSimulatorFolder();
    // Checks that the files to install lie in the start folder.
    void filefehler();
    // Handler of the install button.
    void installSystem();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Port;

    void changeDrive();
    void openFolder();
    void showFolder(const QString& path);

    SetupState& m_state;
    const SetupServices& m_services;
    QLabel* m_result = nullptr;
    QLabel* m_heading = nullptr;
    Platform::Ui::DriveListBox* m_drive = nullptr;
    Platform::Ui::FolderListBox* m_folder = nullptr;
    QPushButton* m_install = nullptr;
    std::unique_ptr<Port> m_port;
    QString m_shownPath;                        // the path the list showed before the last change
    std::map<QString, QString> m_folderOnDrive; // the last folder shown on each drive
};

} // namespace Setup::Ui
