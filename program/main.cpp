// Tormel2k: the real services, the shared state, the binding of the link library, and the
// main window with every mode window plugged in.
#include "app/ui/Shell.h"
#include "livelink/LinkLibrary.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "platform/WinPath.h"
#include "platform/qt/QtAppExit.h"
#include "platform/qt/QtMessages.h"
#include "program/ModeWindows.h"
#include "state/ProgramState.h"
#include "state/Services.h"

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
    const State::Services services{messages, random, clock, appExit, programFolder, winPath};
    // Loaded from the program folder at the live run's first call, never before.
    LiveLink::LinkLibrary link(LiveLink::LinkLibrary::fileIn(programFolder));

    State::ProgramState state;
    App::Ui::Shell shell(state, services, Program::programModeWindows(link));
    shell.startMainWindow();
    return QApplication::exec();
}
