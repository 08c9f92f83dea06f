#pragma once
// The tabulation file "KordMavren.out": the tabulated residual, one "i x F"
// line a point, CR LF ends.

#include <string>

#include "model/calc_selections.h"
#include "model/tabulation.h"
#include "number/extended.h"

namespace kord {

inline constexpr const char* kTabulationFileName = "KordMavren.out";

// Creates or replaces the file and writes the 101 lines; returns the points
// it wrote. Raises EInOutError for a file failure and the residual's
// floating-point errors; the file is closed either way.
Tabulation WriteTabulationFile(const CalcSelections& selections, Extended J,
                               const std::string& path = kTabulationFileName);

}  // namespace kord
