#pragma once
// The bearing data file "KordMavren.con": nine lines, the per-bearing radial
// stiffness of types 1 to 3 at 50, 100 and 150 mm. The lines are kept as
// text; they become numbers only when a calculation parses them.

#include <array>
#include <string>

namespace kord {

inline constexpr const char* kBearingFileName = "KordMavren.con";

// Line 3*(type-1) + column-1 holds type `type` at diameter 50*column.
using BearingFileLines = std::array<std::string, 9>;

// Reads the first nine lines (missing ones are empty). Raises EInOutError
// when the file cannot be opened or read: when it is not a regular file, and
// when memory runs out for a line (ENOMEM).
BearingFileLines ReadBearingFile(const std::string& path = kBearingFileName);

}  // namespace kord
