#pragma once
// A simulator folder "C:\FS2000" on the test drive, with the files the airport data reads.
#include "app/ProgramState.h"
#include "platform/Binary.h"
#include "tests/common/TestServices.h"

#include <string>
#include <string_view>

namespace AirportsTest {

inline constexpr const char* kSimulatorFolder = "C:\\FS2000";

struct SimulatorFolder {
    TestSupport::TestServices t;
    App::ProgramState state;

    SimulatorFolder() { state.settings.simulatorFolder = kSimulatorFolder; }

    // Writes a file below the simulator folder, given as a relative path "weather/ICAO POS.BIN".
    void write(std::string_view relative, const Platform::Bytes& bytes) const
    {
        t.driveC.write("FS2000/" + std::string(relative), bytes);
    }
    void write(std::string_view relative, std::string_view text) const
    {
        t.driveC.write("FS2000/" + std::string(relative), text);
    }
    void writeStationList(const Platform::Bytes& bytes) const { write("weather/ICAO POS.BIN", bytes); }
};

} // namespace AirportsTest
