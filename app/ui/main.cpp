// Tormel2k: the real services, the shared state, and the main window.
#include "app/ProgramState.h"
#include "app/Services.h"
#include "app/ui/ModeWindows.h"
#include "app/ui/Shell.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "platform/WinPath.h"
#include "platform/qt/QtAppExit.h"
#include "platform/qt/QtMessages.h"

#include <QApplication>

#include <chrono>
#include <cstdint>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Some modes close the main window and open the next one from the same handler.
    QApplication::setQuitOnLastWindowClosed(false);

    const auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Platform::SystemRandom random(seed);
    Platform::SystemClock clock;
    Platform::Ui::QtMessages messages;
    Platform::Ui::QtAppExit appExit;
    const Platform::ProgramFolder programFolder = Platform::ProgramFolder::ofExecutable();
    const Platform::WinPath winPath;
    const App::Services services{messages, random, clock, appExit, programFolder, winPath};

    App::ProgramState state;
    App::Ui::Shell shell(state, services, App::Ui::programModeWindows());
    shell.startMainWindow();
    return QApplication::exec();
}
