#pragma once
// A simulator folder "C:\FS2000" on the test drive, with the files the airport data reads.
#include "airports/AirportLists.h"
#include "tests/common/AirportPortFakes.h"
#include "state/NoticePorts.h"
#include "state/ProgramState.h"
#include "platform/Binary.h"
#include "tests/common/TestServices.h"
#include "tests/common/NoticeFakes.h"

#include <string>
#include <string_view>

namespace AirportsTest {

inline constexpr const char* kSimulatorFolder = "C:\\FS2000";

struct SimulatorFolder {
    TestSupport::TestServices t;
    State::ProgramState state;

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

// The airport information window's controls as the list fillers see them, with a
// simulator folder; "No heading info" is ticked, as when the window opens.
struct AirportWindow {
    SimulatorFolder sim;
    State::ProgramState& state = sim.state;
    Airports::RecordingAirportList list;
    Airports::RecordingFileList files;
    Airports::RecordingTextField label;
    Airports::RecordingCheckBox addToList{false};
    Airports::RecordingCheckBox noHeading{true};
    State::RecordingWaitNotice wait;
    Airports::AirportListControls controls{list, files, label, addToList, noHeading};

    // A click on a file of the file list.
    void click(const std::string& name)
    {
        files.click(name);
        Airports::loadAirportFile(state, sim.t, controls, wait);
    }
};

} // namespace AirportsTest
