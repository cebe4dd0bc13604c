#pragma once
#include <string_view>

namespace State {

// Caption of the main window and title of most of its messages.
inline constexpr std::string_view kProgramTitle = "TORMEL 2000 (Version 1.1)";

} // namespace State
