// libFuzzer entry of one reader (TORMEL_FUZZ_TARGET names it): a broken rule aborts.
#include "tests/fuzz/FuzzTargets.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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
