#pragma once
// A demo-style simulator folder "C:\FS2000" (station list, station names, flight file)
// and the airport window's route controls as recording fakes.
#include "tests/common/AirportPortFakes.h"
#include "state/ProgramState.h"
#include "flightsetup/AirportWindowControls.h"
#include "platform/Files.h"
#include "standin/fixtures/FlightFileFixture.h"
#include "standin/fixtures/StationListFixture.h"
#include "tests/common/TestServices.h"

#include <array>
#include <string>
#include <vector>

namespace FlightSetupTest {

inline constexpr const char* kSimulatorFolder = "C:\\FS2000";

// The record number of a demo airport in the demo station list.
inline int demoStationNumber(const std::string& code)
{
    const auto& airports = Fixtures::demoAirports();
    for (std::size_t i = 0; i < airports.size(); ++i)
        if (code == airports[i].code)
            return static_cast<int>(i) + 1;
    return 0;
}

struct SimulatorFolder {
    TestSupport::TestServices t;
    State::ProgramState state;

    SimulatorFolder()
    {
        state.settings.simulatorFolder = kSimulatorFolder;
        state.settings.weatherFilePath = std::string(kSimulatorFolder) + "\\pilots\\tormel.wx";
        state.settings.airportSourceSetting = "b";
        state.settings.unitsSetting = "a";
        Fixtures::writeDemoStationFiles(real("weather"));
        writeFlightFile(Fixtures::FlightFileFixture());
    }
    void write(const std::string& relative, const Platform::Bytes& bytes) const
    {
        t.driveC.write("FS2000/" + relative, bytes);
    }
    void write(const std::string& relative, const std::string& text) const
    {
        t.driveC.write("FS2000/" + relative, text);
    }
    void writeFlightFile(const Fixtures::FlightFileFixture& flight) const { write("pilots/tormel.flt", flight.text()); }
    std::filesystem::path real(const std::string& relative) const { return t.driveC.path() / "FS2000" / relative; }
};

// Text1 .. Text27 and Label7 of the window, and its airport list.
struct RouteControls {
    Airports::RecordingAirportList list;
    std::array<Airports::RecordingTextField, 27> texts;
    Airports::RecordingTextField distance;

    Airports::RecordingTextField& text(int number) { return texts[static_cast<std::size_t>(number - 1)]; }
    FlightSetup::PositionBoxes boxes(int first)
    {
        return {text(first),     text(first + 1), text(first + 2), text(first + 3),
                text(first + 4), text(first + 5), text(first + 6), text(first + 7)};
    }
    FlightSetup::RouteChoiceControls controls{
        list,
        text(1),
        text(2),
        FlightSetup::DepartureRow{text(3), text(27), boxes(4), text(12), text(13), text(14)},
        FlightSetup::DestinationRow{text(15), boxes(16), text(24), text(25), text(26)},
        distance};

    // The eight position boxes of a row as one text, "N|50|02|00|E|008|34|14".
    std::string row(int first)
    {
        std::string shown;
        for (int i = 0; i < 8; ++i)
            shown += (i ? "|" : "") + text(first + i).text();
        return shown;
    }
};

} // namespace FlightSetupTest
