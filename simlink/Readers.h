#pragma once
// The 18 readers: each reader's variable (entry, size) and decoding.
#include "simlink/ExportFrame.h"

#include <array>
#include <string_view>

namespace Simlink {

struct NamedReader {
    std::string_view name;
    ReaderVariable variable;
};

// In the byte order of their names, as they are exported.
extern const std::array<NamedReader, 18> kReaders;

} // namespace Simlink
