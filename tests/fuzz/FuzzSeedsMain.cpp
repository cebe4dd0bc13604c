// Writes the seeds of every reader's fuzz target into <folder>/<target>/, a fresh corpus
// for each run of the test command.
#include "platform/Files.h"
#include "tests/fuzz/FuzzTargets.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path out = argv[1];
    std::error_code ec;
    fs::remove_all(out, ec);
    for (const auto& target : Fuzz::targets()) {
        fs::create_directories(out / std::string(target.name));
        int n = 0;
        for (const auto& seed : Fuzz::seeds(target.name)) {
            if (!Platform::replaceFile(out / std::string(target.name) / ("seed-" + std::to_string(++n)), seed)) {
                std::cerr << "cannot write the seeds of " << target.name << "\n";
                return 1;
            }
        }
        std::cout << target.name << "\n";
    }
    return 0;
}
