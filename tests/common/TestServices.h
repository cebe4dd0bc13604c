#pragma once
// Fake services for core tests and benchmarks.
#include "state/Services.h"
#include "tests/common/PlatformFakes.h"
#include "tests/common/TempDir.h"

#include <filesystem>

namespace TestSupport {

// Recorded messages and program ends, with one folder that is both drive C: of the
// Windows paths and the program folder; the random source and the clock are the caller's
// (benchmarks draw real random numbers).
struct FolderServices {
    FolderServices(const std::filesystem::path& root, Platform::Random& random, const Platform::Clock& clock)
        : programFolder(root),
          winPath(Platform::WinPath::Config{{{'C', root}}, root, 'C'}),
          services{messages, random, clock, appExit, programFolder, winPath}
    {
    }
    FolderServices(const FolderServices&) = delete;
    FolderServices& operator=(const FolderServices&) = delete;

    Platform::RecordingMessages messages;
    Platform::RecordingAppExit appExit;
    Platform::ProgramFolder programFolder;
    Platform::WinPath winPath;
    State::Services services;

    operator const State::Services&() const { return services; }
};

// A program folder and a drive C: in temporary folders, scripted random values, a clock
// that stands where it is set, recorded messages and program ends.
struct TestServices {
    TempDir programDir;
    TempDir driveC; // "C:\" of the Windows paths in the settings
    Platform::RecordingMessages messages;
    Platform::ScriptedRandom random;
    Platform::FixedClock clock{Platform::LocalDateTime{2000, 6, 15, 14, 30, 0, 14 * 3600.0 + 30 * 60.0}};
    Platform::RecordingAppExit appExit;
    Platform::ProgramFolder programFolder{programDir.path()};
    Platform::WinPath winPath{Platform::WinPath::Config{{{'C', driveC.path()}}, driveC.path(), 'C'}};
    State::Services services{messages, random, clock, appExit, programFolder, winPath};

    operator const State::Services&() const { return services; }
};

// Services whose Windows paths are real absolute paths, as the windows' folder lists give
// them and as the demo settings hold them: for window tests on the demo folder.
struct WindowServices {
    explicit WindowServices(Platform::LocalDateTime at = {2000, 6, 15, 14, 30, 0, 14 * 3600.0 + 30 * 60.0}) : clock(at)
    {
    }
    WindowServices(const WindowServices&) = delete;
    WindowServices& operator=(const WindowServices&) = delete;

    TempDir programDir;
    Platform::RecordingMessages messages;
    Platform::SystemRandom random{20001219};
    Platform::FixedClock clock;
    Platform::RecordingAppExit appExit;
    Platform::ProgramFolder programFolder{programDir.path()};
    Platform::WinPath winPath;
    State::Services services{messages, random, clock, appExit, programFolder, winPath};
};

} // namespace TestSupport
