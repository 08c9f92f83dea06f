#pragma once
// The tabulation file "KordMavren.out": the residual of the stiffness equation
// at 101 diameters from 50 to 350 mm, one "i x F" line each, CR LF ends.

#include <array>
#include <string>

#include "model/calc_selections.h"
#include "number/extended.h"

namespace kord {

inline constexpr const char* kTabulationFileName = "KordMavren.out";
inline constexpr int kTabulationPoints = 101;

struct TabulationPoint {
  Extended diameter;
  Extended residual;
};
using Tabulation = std::array<TabulationPoint, kTabulationPoints>;

// Diameter of line i: (i * 0.01) * 300 + 50 in extended arithmetic.
Extended TabulationDiameter(int i);

// Creates or replaces the file and writes the 101 lines; returns the points
// it wrote. Raises EInOutError for a file failure and the residual's
// floating-point errors; the file is closed either way.
Tabulation WriteTabulationFile(const CalcSelections& selections, Extended J,
                               const std::string& path = kTabulationFileName);

}  // namespace kord
