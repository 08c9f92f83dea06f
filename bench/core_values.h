#pragma once
// The inputs the core benchmarks share: the window's start-up selections over
// the shipped bearing data, and numbers shaped like the ones the program
// formats.

#include <vector>

#include "number/extended.h"
#include "support/fixed_selections.h"

namespace kord::bench {

// Required stiffness with its root inside [50, 150] (about 86.75 mm) and a
// precision of 1E-6, as typed on the calculation page.
inline constexpr Extended kRequiredStiffness = 100;
inline constexpr Extended kPrecision = 1E-6L;

// Start-up selections (rear index 2, front index 3, Lagrange, bore "0") with
// the shipped bearing table loaded.
kord::testing::FixedSelections StartupSelections();

// Tabulation diameters, bisection estimates, tabulated residuals
// (1E-3..1E-1) and residuals near the root, which print in scientific
// notation.
std::vector<Extended> TypicalOutputValues();

}  // namespace kord::bench
