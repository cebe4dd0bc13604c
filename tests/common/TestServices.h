#pragma once
// Fake services for core tests: a program folder and a drive C: in temporary folders,
// scripted random values, a settable clock, recorded messages and program ends.
#include "app/Services.h"
#include "tests/common/TempDir.h"

namespace TestSupport {

struct TestServices {
    TempDir programDir;
    TempDir driveC;  // "C:\" of the Windows paths in the settings
    Platform::RecordingMessages messages;
    Platform::ScriptedRandom random;
    Platform::FixedClock clock{Platform::LocalDateTime{2000, 6, 15, 14, 30, 0, 14 * 3600.0 + 30 * 60.0}};
    Platform::RecordingAppExit appExit;
    Platform::ProgramFolder programFolder{programDir.path()};
    Platform::WinPath winPath{Platform::WinPath::Config{{{'C', driveC.path()}}, driveC.path(), 'C'}};
    App::Services services{messages, random, clock, appExit, programFolder, winPath};

    operator const App::Services&() const { return services; }
};

} // namespace TestSupport
