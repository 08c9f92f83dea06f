/*
 * Samples the stiffness residual at evenly spaced diameters in index order, so a fault at one
 * point ends the run before later ones are computed.
 */
#include "model/tabulation.h"

#include "model/spindle_equation.h"

namespace kord {

Extended TabulationDiameter(int i) {
  const Ext lower = kTabulationFirstDiameter, upper = kTabulationLastDiameter;
  // Point 50 gives 50 * 0.01 * 300 + 50 = 200 mm.
  return (Ext(static_cast<Extended>(i)) * Ext(0.01L) * (upper - lower) + lower).value();
}

TabulationPoint TabulationPointAt(const CalcSelections& selections, Extended J, int i) {
  const Extended x = TabulationDiameter(i);
  return {x, StiffnessResidual(selections, x, J).value()};
}

Tabulation TabulateResidual(const CalcSelections& selections, Extended J) {
  Tabulation points{};
  for (int i = 0; i < kTabulationPoints; ++i) points[static_cast<std::size_t>(i)] = TabulationPointAt(selections, J, i);
  return points;
}

}  // namespace kord
