// libFuzzer entry: the report file reading and the decoders over any bytes.
#include "tests/realweather/DecoderFuzzing.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto broken = RealWeatherTest::exerciseDecoders(bytes); !broken.empty()) {
        std::fprintf(stderr, "decoded values broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
