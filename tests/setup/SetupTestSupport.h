#pragma once
// A program folder unpacked for setuptor (both help texts, the stand-in module, the link
// library, a settings file) and a simulator folder beside it, with the services of a run.
#include "setup/SetupState.h"
#include "platform/WinPath.h"
#include "tests/common/PlatformFakes.h"
#include "tests/common/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace SetupTest {

namespace fs = std::filesystem;

// The messages as the pilot reads them.
inline const std::string kEnglishChosen = "The English help in TORMEL will be available by clicking on '?'!";
inline const std::string kGermanChosen = "Die deutsche Hilfe in TORMEL erreichen Sie durch KLicken auf '?'!";
inline const std::string kExitText =
    "HEY, WHAT'S WRONG? YOU CANCELLED TORMEL 20000 SETUP? TORMEL 2000 MAY NOT RUN CORRECTLY....!";
inline const std::string kAbortText =
    "HEY, WHAT'S WRONG? YOU CANCELLED TORMEL 2000 SETUP? TORMEL 2000 MAY NOT RUN CORRECTLY....!";
inline const std::string kFoundText = "FLIGHT SIMULATOR 2000 DIRECTORY FOUND!";
inline const std::string kModuleExists = "FSUIPC.DLL ALREADY EXISTS IN MODULES DIRECTORY! OVERWRITE IT WITH THIS FILE?";
inline const std::string kInstalled = "OK! TORMEL 2000 has been installed. SETUPTOR.EXE WILL TERMINATE NOW. PLEASE "
                                      "START TORMEL2K.EXE IN YOUR TORMEL DIRECTORY!";

inline std::string missingFileText(const std::string& file)
{
    return "SETUPTOR.EXE can't find " + file +
           " in the directory where you started SETUPTOR.EXE from. Please check if you unzipped all the files "
           "correctly! Then please re-run SETUPTOR.EXE!";
}

inline std::string missingLinkLibraryText(const std::string& file)
{
    return "SETUPTOR.EXE can't find " + file +
           " in the directory where you started SETUPTOR.EXE from. Please check if you unzipped all the files "
           "correctly! TORMEL2.4 may not run correctly without that file!";
}

// Module bytes that a text copy would spoil: NUL, CR LF, a lone LF, Ctrl-Z, high bytes.
inline std::string moduleBytes(char tag = 'A')
{
    std::string bytes("MZ\x90\0\x03\0\r\n\n\x1a\xff\xfe", 12);
    bytes += "stand-in IPC server module ";
    bytes += tag;
    return bytes;
}

inline std::string ansi(const fs::path& path)
{
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

// The settings file a user already has: every value distinct, the reserved pairs filled.
inline std::vector<std::string> userSettingsLines(const std::string& simulatorFolder = "C:\\OLD\\FS2000")
{
    return {"[Time of day]",
            "c",
            "[Season]",
            "f",
            "[Wind]",
            "d",
            "[Haze]",
            "b",
            "[Measure]",
            "b",
            "[Zones]",
            "c",
            "[Difficulty]",
            "a",
            "[Departure Airport]",
            "b",
            "[Reserved 1]",
            "x1",
            "[Reserved 2]",
            "x2 ",
            "[Wind Type]",
            "c",
            "[Turbulence]",
            "d",
            "[Thunderstorm]",
            "b",
            "[BGL-Drive]",
            "d:",
            "[BGL-Path]",
            "D:\\Scenery\\Alps",
            "[Weather Update Minutes]",
            "12",
            "[Barometer Update]",
            "1",
            "[Minimum visibility]",
            " 258 ",
            "[Main FS Directory]",
            simulatorFolder,
            "[Tormel2000file]",
            simulatorFolder + "\\pilots\\tormel.wx",
            "[Top of visibility]",
            "0"};
}

struct SetupFolders {
    TestSupport::TempDir root;
    fs::path program = root.makeFolder("program");
    fs::path simulator = root.makeFolder("FS2000");
    Platform::RecordingMessages messages;
    Platform::RecordingAppExit appExit;
    Platform::WinPath winPath; // real paths, as the folder list gives them
    Setup::SetupServices services{messages, appExit, winPath, program, "orvalink.dll"};

    SetupFolders()
    {
        root.write("program/hie.lfe", "01English help\r\n");
        root.write("program/hig.lfe", "01Deutsche Hilfe\r\n");
        root.write("program/fsuipc.dll", moduleBytes('A'));
        root.write("program/orvalink.dll", "link library");
        root.write("program/tormel2k.cfg", TestSupport::crlf(userSettingsLines()));
        root.write("FS2000/fs2000.exe", "simulator");
        root.makeFolder("FS2000/modules");
    }

    fs::path installedModule() const { return simulator / "modules" / "fsuipc.dll"; }
    std::string simulatorText() const { return ansi(simulator); }

    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : messages.shown())
            texts.push_back(shown.text);
        return texts;
    }
};

} // namespace SetupTest
