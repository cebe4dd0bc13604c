#include "DemoFolder.h"

#include "state/Settings.h"
#include "state/SettingsFile.h"
#include "state/SettingsFileLayout.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "standin/fixtures/FlightFileFixture.h"
#include "standin/fixtures/FlightPlanFixture.h"
#include "standin/fixtures/ReportFileFixture.h"
#include "standin/fixtures/SceneryFixture.h"
#include "standin/fixtures/StationListFixture.h"

#include <system_error>

namespace Demo {

namespace fs = std::filesystem;

namespace {

// Settings-file failures are collected instead of shown.
class CollectingMessages final : public Platform::Messages {
public:
    // Keeps a reference to the caller's list, which must outlive this object.
    explicit CollectingMessages(std::vector<std::string>& failures) : m_failures(failures) {}
    Platform::MessageAnswer show(const std::string& text, const std::string&, Platform::MessageIcon,
                                 Platform::MessageButtons) override
    {
        // Only the text is kept. Answering Ok at once lets the settings writer go on without a
        // user at the screen.
        m_failures.push_back(text);
        return Platform::MessageAnswer::Ok;
    }

private:
    std::vector<std::string>& m_failures;
};

constexpr const char* kStandInModule =
    "Stand-in for the simulator's IPC server module, for trying setuptor on the demo folder. "
    "Not a module: do not install it into a real simulator.\r\n";

std::string windowsText(const fs::path& path)
{
    // u8string gives char8_t characters, which do not convert to std::string by themselves, so the
    // bytes are copied over before the change to the ANSI code page.
    const std::u8string u8 = path.u8string();
    return Platform::utf8ToAnsi(std::string(u8.begin(), u8.end()));
}

// The choices of a first installation: random weather of every kind, airports from the list.
State::Settings demoSettings(const fs::path& simulatorFolder)
{
    State::Settings s;
    s.timeOfDaySetting = "c";
    s.seasonSetting = "f";
    s.cloudsSetting = "d";
    s.visibilitySetting = "d";
    s.unitsSetting = "a";
    s.weatherAreasSetting = "a";
    s.weatherConditionsSetting = "a";
    s.airportSourceSetting = "b";
    s.windSetting = "c";
    s.turbulenceSetting = "d";
    s.thunderstormSetting = "b";
    s.simulatorFolder = windowsText(simulatorFolder);
    // The same folder that makeDemoFolder creates as "Scenery/Demo/scenery" and puts demo.bgl in;
    // the two spellings must change together.
    s.sceneryPath = s.simulatorFolder + "\\Scenery\\Demo\\scenery";
    s.weatherChangeMinutes = State::Value(10);
    s.barometerChange = State::Value(1);
    s.minimumVisibility = State::Value(60); // "random": no minimum
    s.weatherFilePath = s.simulatorFolder + "\\pilots\\tormel.wx";
    s.visibilityTopsLayer = State::Value(0);
    return s;
}

} // namespace

DemoFolderResult makeDemoFolder(const fs::path& programFolder)
{
    DemoFolderResult result;
    std::error_code ec;
    // Made absolute because this path goes into the settings file, where a relative one would
    // depend on the directory the program is started from.
    const fs::path folder = fs::absolute(programFolder, ec) / "demo" / "FS2000";
    result.simulatorFolder = folder;
    auto check = [&](bool ok, const fs::path& what) {
        if (!ok)
            result.failures.push_back("cannot write " + windowsText(what));
    };

    for (const char* sub : {"pilots", "weather", "modules", "Scenery/Demo/scenery", "reports"}) {
        // Creates missing parents too, and a directory that exists already is no error, so a
        // second run passes. Success clears ec, so each check sees the outcome of its own call
        // only.
        fs::create_directories(folder / sub, ec);
        check(!ec, folder / sub);
    }
    check(Platform::replaceFile(folder / "fs2000.exe",
                                std::string_view("Stand-in for the simulator's program file.\r\n")),
          folder / "fs2000.exe");
    check(Fixtures::writeDemoStationFiles(folder / "weather"), folder / "weather");
    check(Platform::replaceFile(folder / "Scenery/Demo/scenery/demo.bgl", Fixtures::demoSceneryFile()),
          folder / "Scenery/Demo/scenery/demo.bgl");
    check(Fixtures::writeDemoReportFiles(folder / "reports"), folder / "reports");
    check(Fixtures::writeDemoFlightPlan(folder), folder / "pilots" / Fixtures::kDemoFlightPlanName);
    // The test is for a regular file, so a directory of that name does not count as a flight file
    // to keep.
    if (!Platform::isRegularFile(folder / "pilots" / "tormel.flt"))
        check(Fixtures::writeDemoFlightFile(folder), folder / "pilots" / "tormel.flt");

    // setuptor installs the simulator's IPC server module from the program folder. The
    // system ships none; the demo puts a small stand-in file there, and keeps a real module
    // that the user placed there.
    const fs::path module = programFolder / "fsuipc.dll";
    if (!fs::exists(module, ec))
        check(Platform::replaceFile(module, std::string_view(kStandInModule)), module);

    const fs::path settingsFile = programFolder / std::string(State::SettingsFileLayout::kFileName);
    if (!fs::exists(settingsFile, ec)) {
        // The collector writes into the same list as check does, so the caller finds settings
        // failures among the others. main reads settingsWritten false together with an empty list
        // as a settings file that was kept.
        CollectingMessages messages(result.failures);
        result.settingsWritten = State::writeSettingsFile(demoSettings(folder), settingsFile, messages);
    }
    return result;
}

} // namespace Demo
