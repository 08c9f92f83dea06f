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

// Line i of the file: "i x F" and CR LF, the numbers in the decimal separator
// of the moment.
std::string TabulationFileLine(int i, const TabulationPoint& point);

// The whole file for a table computed before: byte for byte what
// WriteTabulationFile writes for it.
std::string TabulationFileText(const Tabulation& tabulation);

}  // namespace kord
