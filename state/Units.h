#pragma once
// Units of the main program.

namespace State {

// Metres to feet, as the main program converts them everywhere (the link library uses 3.281).
inline constexpr double kFeetPerMetre = 3.28;

} // namespace State
