// libFuzzer entry of one reader (TORMEL_FUZZ_TARGET names it): a broken rule aborts.
#include "tests/fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

// The sandbox folders of the bodies live in memory where the system has such a folder:
// on a disk, creating and removing them for every input costs more than the readers.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::error_code ec;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ec))
        setenv("TMPDIR", "/dev/shm", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Fuzz::Target* const target = Fuzz::target(TORMEL_FUZZ_TARGET);
    if (!target)
        std::abort();
    if (const auto broken = target->body({data, size}); !broken.empty()) {
        std::fprintf(stderr, "%s: %s\n", TORMEL_FUZZ_TARGET, broken.c_str());
        std::abort();
    }
    return 0;
}
