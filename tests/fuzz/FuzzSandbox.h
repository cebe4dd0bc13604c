#pragma once
// What every fuzz body shares: the sandbox folder, the state of a fresh run in it, and the
// fixtures that are built once per process.
#include "platform/Files.h"
#include "state/ProgramState.h"
#include "tests/common/PlatformFakes.h"
#include "tests/common/TempDir.h"
#include "tests/common/TestServices.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Fuzz {

namespace fs = std::filesystem;

inline std::string_view textOf(std::span<const std::uint8_t> input)
{
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

inline Platform::Bytes bytesOf(std::span<const std::uint8_t> input)
{
    return {input.begin(), input.end()};
}

// One folder for the whole process: drive C: with the simulator folder "C:\FS2000", and
// the program folder. Each input starts from empty folders.
struct Sandbox {
    TestSupport::TempDir root;
    Platform::SystemRandom random{2000};
    Platform::FixedClock clock{Platform::LocalDateTime{2000, 6, 15, 14, 30, 0, 14 * 3600.0 + 30 * 60.0}};
    TestSupport::FolderServices services{root.path(), random, clock};

    static Sandbox& fresh()
    {
        static Sandbox box;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(box.root.path(), ec))
            fs::remove_all(entry.path(), ec);
        fs::create_directories(box.root / "FS2000/weather", ec);
        fs::create_directories(box.root / "FS2000/pilots", ec);
        fs::create_directories(box.root / "Scenery", ec);
        box.services.messages.clear();
        box.services.appExit = Platform::RecordingAppExit{};
        box.random = Platform::SystemRandom{2000};
        box.clock.set(Platform::LocalDateTime{2000, 6, 15, 14, 30, 0, 14 * 3600.0 + 30 * 60.0});
        return box;
    }

    fs::path write(std::string_view relative, std::span<const std::uint8_t> bytes)
    {
        return root.write(relative, bytesOf(bytes));
    }
};

// The demo simulator's station list, built once: every input reads it anew from the file.
const Platform::Bytes& demoStationListBytes();

inline State::ProgramState freshState()
{
    State::ProgramState state;
    state.settings.simulatorFolder = "C:\\FS2000";
    state.settings.weatherFilePath = "C:\\FS2000\\pilots\\tormel.wx";
    state.settings.airportSourceSetting = "b";
    state.runState.simulatorGeneration = 2;
    return state;
}

// The fuzz bodies of the runs that write weather or install the program (FuzzRunTargets.cpp).
std::string worldBox(std::span<const std::uint8_t> input);
std::string liveReadings(std::span<const std::uint8_t> input);
std::string setupInstall(std::span<const std::uint8_t> input);
std::string reportPicks(std::span<const std::uint8_t> input);

} // namespace Fuzz
