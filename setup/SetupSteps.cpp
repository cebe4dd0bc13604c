#include "SetupSteps.h"

#include "setup/SetupLayout.h"
#include "state/SettingsFile.h"
#include "state/SettingsFileLayout.h"
#include "platform/AppExit.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/WinPath.h"

#include <array>
#include <fstream>
#include <system_error>

namespace Setup {

namespace fs = std::filesystem;
using Platform::MessageAnswer;
using Platform::MessageButtons;
using Platform::MessageIcon;

namespace {

constexpr const char* kOkTitle = "OK!";
constexpr const char* kFoundTitle = "FOUND!";
constexpr const char* kErrorTitle = "ERROR!";
constexpr const char* kCancelTitle = "WHAT'S WRONG?";

constexpr const char* kEnglishChosen = "The English help in TORMEL will be available by clicking on '?'!";
constexpr const char* kGermanChosen = "Die deutsche Hilfe in TORMEL erreichen Sie durch KLicken auf '?'!";
// The welcome window's text reads "20000", the folder window's "2000".
constexpr const char* kExitMessage =
    "HEY, WHAT'S WRONG? YOU CANCELLED TORMEL 20000 SETUP? TORMEL 2000 MAY NOT RUN CORRECTLY....!";
constexpr const char* kAbortMessage =
    "HEY, WHAT'S WRONG? YOU CANCELLED TORMEL 2000 SETUP? TORMEL 2000 MAY NOT RUN CORRECTLY....!";

constexpr const char* kNotSimulatorFolder = "FS2000.EXE IS NOT IN THIS DIRECTORY!";
constexpr const char* kFound = "FOUND!";
constexpr const char* kInstallCaption = "Install TORMEL 2000!";
constexpr const char* kFoundMessage = "FLIGHT SIMULATOR 2000 DIRECTORY FOUND!";
constexpr const char* kFoundHeading = "FS 2000 main directory found!";

constexpr const char* kCantFind = "SETUPTOR.EXE can't find ";
constexpr const char* kInStartFolder = " in the directory where you started SETUPTOR.EXE from.";
constexpr const char* kRerun =
    " Please check if you unzipped all the files correctly! Then please re-run SETUPTOR.EXE!";
constexpr const char* kMayNotRun =
    " Please check if you unzipped all the files correctly! TORMEL2.4 may not run correctly without that file!";

constexpr const char* kModuleExists = "FSUIPC.DLL ALREADY EXISTS IN MODULES DIRECTORY! OVERWRITE IT WITH THIS FILE?";
constexpr const char* kModuleExistsTitle = "FILE EXISTS!";
constexpr const char* kInstalled = "OK! TORMEL 2000 has been installed. SETUPTOR.EXE WILL TERMINATE NOW. PLEASE START "
                                   "TORMEL2K.EXE IN YOUR TORMEL DIRECTORY!";
constexpr const char* kInstalledTitle = "YOU GOT IT!";

std::string ansiOf(const fs::path& path)
{
    const std::u8string u8 = path.u8string();
    return Platform::utf8ToAnsi(std::string(u8.begin(), u8.end()));
}

fs::path pathOf(std::string_view ansi)
{
    const std::string utf8 = Platform::ansiToUtf8(ansi);
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// A file counts as present when it can be opened for reading; the test closes it again.
bool canBeRead(const fs::path& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    return in.is_open();
}

// Ends the installation after a copy or write that failed: the message names the file,
// and no success message follows.
[[noreturn]] void installFailed(const SetupServices& services, const std::string& text)
{
    services.messages.show(text, kErrorTitle, MessageIcon::Critical);
    services.appExit.endNow();
}

void installModule(const SetupServices& services, const std::string& simulatorFolder)
{
    const std::string modulesText = simulatorFolder + "\\" + std::string(Layout::kModulesFolder);
    const fs::path target = services.winPath.resolve(modulesText + "\\" + std::string(Layout::kModule));
    if (canBeRead(target) && services.messages.show(kModuleExists, kModuleExistsTitle, MessageIcon::None,
                                                    MessageButtons::YesNo) != MessageAnswer::Yes)
        return;

    const std::string cantCopy = "SETUPTOR.EXE can't copy " + std::string(Layout::kModule) + " to " + ansiOf(target) +
                                 "! The file may be in use or read-only, or its directory cannot be written. TORMEL "
                                 "2000 has not been installed. Please close Flight Simulator and re-run SETUPTOR.EXE!";
    // A simulator folder without a modules folder gets one; a simulator folder that has
    // gone since it was found is not made anew.
    std::error_code ec;
    const fs::path modules = target.parent_path();
    if (!fs::is_directory(modules, ec)) {
        fs::create_directory(modules, ec);
        if (ec || !fs::is_directory(modules, ec))
            installFailed(services, cantCopy);
    }
    const auto source = presentFile(services.startFolder, Layout::kModule);
    const auto bytes = source ? Platform::readFileBytes(*source) : std::nullopt;
    if (!bytes)
        installFailed(services, kCantFind + std::string(Layout::kModule) + kInStartFolder + kRerun);
    if (!Platform::replaceFile(target, *bytes))
        installFailed(services, cantCopy);
}

void writeSettings(const SetupState& state, const SetupServices& services)
{
    const std::string name(State::SettingsFileLayout::kFileName);
    if (!Platform::replaceTextLines(services.startFolder / name, State::settingsFileLines(state.settings)))
        installFailed(services, "SETUPTOR.EXE can't write " + name + kInStartFolder +
                                    " TORMEL 2000 has not been installed completely. Please check that this "
                                    "directory can be written and re-run SETUPTOR.EXE!");
}

void installHelpText(const SetupState& state, const SetupServices& services)
{
    const std::string_view helpFile = state.helpLanguage == HelpLanguage::German ? Layout::kGermanHelp
                                                                                 : Layout::kEnglishHelp;
    const auto source = presentFile(services.startFolder, helpFile);
    const auto bytes = source ? Platform::readFileBytes(*source) : std::nullopt;
    if (!bytes)
        installFailed(services, kCantFind + std::string(helpFile) + kInStartFolder + kRerun);
    if (!Platform::replaceFile(services.startFolder / std::string(Layout::kInstalledHelp), *bytes))
        installFailed(services, "SETUPTOR.EXE can't write " + std::string(Layout::kInstalledHelp) + kInStartFolder +
                                    " TORMEL 2000 has not been installed completely. Please check that this "
                                    "directory can be written and re-run SETUPTOR.EXE!");
}

} // namespace

std::optional<fs::path> presentFile(const fs::path& folder, std::string_view name)
{
    const fs::path exact = folder / pathOf(name);
    if (canBeRead(exact))
        return exact;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (Platform::equalsIgnoreCase(ansiOf(it->path().filename()), name) && canBeRead(it->path()))
            return it->path();
    }
    return std::nullopt;
}

void startSetup(SetupState& state, const SetupServices& services)
{
    State::readSettingsFile(state.settings, services.startFolder / std::string(State::SettingsFileLayout::kFileName));
}

void chooseEnglishHelp(SetupState& state, const SetupServices& services)
{
    state.helpLanguage = HelpLanguage::English;
    services.messages.show(kEnglishChosen, kOkTitle, MessageIcon::Exclamation);
}

void chooseGermanHelp(SetupState& state, const SetupServices& services)
{
    state.helpLanguage = HelpLanguage::German;
    services.messages.show(kGermanChosen, kOkTitle, MessageIcon::Exclamation);
}

void exitSetup(const SetupServices& services)
{
    services.messages.show(kExitMessage, kCancelTitle, MessageIcon::Information);
    services.appExit.endNow();
}

void abortSetup(const SetupServices& services)
{
    services.messages.show(kAbortMessage, kCancelTitle, MessageIcon::Information);
    services.appExit.endNow();
}

void findSimulatorFolder(SetupState& state, const SetupServices& services, SetupFolderPort& port,
                         const std::string& chosenFolder)
{
    if (state.simulatorFolderFound == 1)
        return;
    state.settings.simulatorFolder = chosenFolder;
    state.settings.weatherFilePath = chosenFolder + std::string(Layout::kWeatherFileTail);
    port.showFolderResult(kNotSimulatorFolder);
    if (!canBeRead(services.winPath.resolve(chosenFolder + "\\" + std::string(Layout::kSimulatorProgram))))
        return;
    port.showFolderResult(kFound);
    port.showInstallButton(kInstallCaption);
    state.simulatorFolderFound = 1;
    services.messages.show(kFoundMessage, kFoundTitle, MessageIcon::Exclamation);
    port.showFolderHeading(kFoundHeading);
}

void filefehler(SetupState& state, const SetupServices& services)
{
    const std::array<std::string, 4> files = {std::string(Layout::kEnglishHelp), std::string(Layout::kGermanHelp),
                                              std::string(Layout::kModule), services.linkLibraryName};
    for (std::size_t i = 0; i < files.size(); ++i) {
        state.checkedFileName = files[i];
        if (presentFile(services.startFolder, state.checkedFileName))
            continue;
        const bool linkLibrary = i + 1 == files.size();
        services.messages.show(kCantFind + state.checkedFileName + kInStartFolder + (linkLibrary ? kMayNotRun : kRerun),
                               kErrorTitle, MessageIcon::Information);
        if (!linkLibrary)
            services.appExit.endNow();
        return;
    }
}

void installSystem(SetupState& state, const SetupServices& services)
{
    filefehler(state, services);
    installModule(services, state.settings.simulatorFolder);
    writeSettings(state, services);
    installHelpText(state, services);
    services.messages.show(kInstalled, kInstalledTitle, MessageIcon::Information);
    services.appExit.endNow();
}

} // namespace Setup
