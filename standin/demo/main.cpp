// make_demo_folder PROGRAM_FOLDER: writes the demo simulator folder into the program
// folder and, unless there is one already, a settings file pointing at it.
#include "DemoFolder.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_demo_folder PROGRAM_FOLDER\n";
        return 2;
    }
    const std::filesystem::path programFolder = argv[1];
    const Demo::DemoFolderResult result = Demo::makeDemoFolder(programFolder);
    for (const auto& failure : result.failures)
        std::cerr << "make_demo_folder: " << failure << "\n";
    std::cout << "Demo simulator folder: " << result.simulatorFolder.string() << "\n";
    if (result.settingsWritten)
        std::cout << "Settings file written: " << (programFolder / "tormel2k.cfg").string() << "\n";
    else if (result.failures.empty())
        std::cout << "Kept the settings file already in " << programFolder.string()
                  << " (delete it to start again on the demo folder).\n";
    return result.failures.empty() ? 0 : 1;
}
