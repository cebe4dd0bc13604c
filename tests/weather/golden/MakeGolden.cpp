// Makes the golden files of the whole weather runs: each scenario's run in a fresh
// simulator folder, its output files copied into <out>/<scenario>/, and the flight file it
// started from into <out>/input.flt. Run it only where a change of the files is meant.
#include "standin/fixtures/FlightFileFixture.h"
#include "tests/weather/WeatherRuns.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_weather_golden OUTFOLDER\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path out = argv[1];
    fs::create_directories(out);
    const std::string flight = Fixtures::FlightFileFixture().text();
    if (!Platform::replaceFile(out / "input.flt", flight))
        return 1;
    for (const auto& scenario : GoldenRuns::scenarios()) {
        GoldenRuns::Run run(flight, GoldenRuns::stationsFor(scenario));
        const auto failure = run.play(scenario);
        if (!failure.empty()) {
            std::cerr << scenario << ": " << failure << "\n";
            return 1;
        }
        fs::create_directories(out / scenario);
        for (const auto& name : GoldenRuns::outputFiles()) {
            const auto bytes = Platform::readFileBytes(run.pilots(name));
            if (!bytes || !Platform::replaceFile(out / scenario / name, *bytes)) {
                std::cerr << scenario << ": no " << name << "\n";
                return 1;
            }
        }
        std::cout << scenario << ": " << fs::file_size(out / scenario / "tormel.wx") << " bytes\n";
    }
    return 0;
}
