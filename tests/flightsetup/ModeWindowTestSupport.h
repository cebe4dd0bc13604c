#pragma once
// Window tests of the world-weather window and the flight-plan picker: the demo simulator
// folder with its settings file (Windows paths as real absolute paths, as the folder
// lists give them), the shell with both windows plugged in, and its main window started.
#include "app/ui/MainWindow.h"
#include "app/ui/Shell.h"
#include "flightsetup/ui/FlightPlanPicker.h"
#include "flightsetup/ui/WorldWeatherWindow.h"
#include "platform/Files.h"
#include "standin/demo/DemoFolder.h"
#include "state/ProgramState.h"
#include "state/Services.h"
#include "state/SettingsFile.h"
#include "tests/common/PlatformFakes.h"
#include "tests/common/TestServices.h"
#include "tests/common/TempDir.h"
#include "tests/common/WidgetLookup.h"
#include "tests/weather/WeatherRunSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace ModeWindowTest {

using TestSupport::WindowServices;

struct ModeWindowFixture : ::testing::Test {
    WindowServices t;
    State::ProgramState state;
    Demo::DemoFolderResult demo = Demo::makeDemoFolder(t.programDir.path());
    std::unique_ptr<App::Ui::Shell> shell;

    ModeWindowFixture() { EXPECT_TRUE(demo.failures.empty()); }
    ~ModeWindowFixture() override
    {
        // The mode windows belong to the program run, not to the shell: they go first.
        for (const char* form : {"Form24", "Form13"})
            while (QWidget* window = TestSupport::topLevel(form))
                delete window;
        shell.reset();
        TestSupport::settle();
    }

    // The shell with both windows, and its main window as the program starts it.
    App::Ui::Shell& start()
    {
        App::Ui::ModeWindows modes;
        modes.worldWeatherWindow = FlightSetup::Ui::worldWeatherWindowOpener();
        modes.flightPlanPicker = FlightSetup::Ui::flightPlanPickerOpener();
        shell = std::make_unique<App::Ui::Shell>(state, t.services, std::move(modes));
        shell->startMainWindow();
        return *shell;
    }

    std::filesystem::path simulatorFile(const char* relative) const { return demo.simulatorFolder / relative; }
    std::vector<WeatherRunTest::FileRecord> weatherRecords() const
    {
        return WeatherRunTest::recordsOf(
            Platform::readFileBytes(simulatorFile("pilots/tormel.wx")).value_or(Platform::Bytes{}));
    }
};

} // namespace ModeWindowTest
