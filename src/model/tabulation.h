#pragma once
// The residual of the stiffness equation at 101 diameters from 50 to 350 mm:
// what the tabulation file holds and the chart draws.

#include <array>

#include "model/calc_selections.h"
#include "number/extended.h"

namespace kord {

inline constexpr int kTabulationPoints = 101;
// The tabulated diameters, mm: the first and the last point.
inline constexpr int kTabulationFirstDiameter = 50;
inline constexpr int kTabulationLastDiameter = 350;

struct TabulationPoint {
  Extended diameter;
  Extended residual;
};
using Tabulation = std::array<TabulationPoint, kTabulationPoints>;

// Diameter of point i: (i * 0.01) * 300 + 50 in extended arithmetic.
Extended TabulationDiameter(int i);

// Point i for the required stiffness J; raises the residual's floating-point
// errors.
TabulationPoint TabulationPointAt(const CalcSelections& selections, Extended J, int i);

// Every point in order, for the required stiffness J; raises the fault of the
// first point that has one, as writing the file point by point does.
Tabulation TabulateResidual(const CalcSelections& selections, Extended J);

}  // namespace kord
