// setuptor: installs the simulator's IPC server module and the help text and writes the
// settings file. It works on the folder it is started from, which is the program folder.
#include "setup/ui/SetupProgram.h"

#include "platform/WinPath.h"
#include "platform/qt/QtAppExit.h"
#include "platform/qt/QtMessages.h"

#include <QApplication>

#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    Platform::Ui::QtMessages messages;
    Platform::Ui::QtAppExit appExit;
    const Platform::WinPath winPath;
    std::error_code ec;
    std::filesystem::path startFolder = std::filesystem::current_path(ec);
    if (ec)
        startFolder = ".";
    Setup::Ui::SetupProgram program(
        Setup::SetupServices{messages, appExit, winPath, startFolder, TORMEL_LINK_LIBRARY_FILE});
    program.start();
    return QApplication::exec();
}
