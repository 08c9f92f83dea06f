/*
 * Loads the shipped bearing table into shared state that the model reads, then computes through
 * that model the numbers whose formatting is timed.
 */
#include "core_values.h"

#include "model/spindle_equation.h"
#include "model/tabulation.h"
#include "support/shipped_bearing_table.h"

namespace kord::bench {

kord::testing::FixedSelections StartupSelections() {
  kord::testing::LoadShippedBearingTable();
  return kord::testing::FixedSelections{};
}

std::vector<Extended> TypicalOutputValues() {
  const kord::testing::FixedSelections selections = StartupSelections();
  // Five diameters, three estimates, four residuals (two J by two D) and two near the root make
  // the 14 values named in the target's label.
  std::vector<Extended> values;
  for (int i : {0, 1, 33, 67, 100}) values.push_back(TabulationDiameter(i));
  for (Extended estimate : {87.5L, 86.71875L, 86.7547505411043L}) values.push_back(estimate);
  for (Extended J : {20.0L, 100.0L}) {
    for (Extended D : {50.0L, 230.0L}) values.push_back(StiffnessResidual(selections, D, J).value());
  }
  for (Extended D : {86.75L, 86.7547L}) {
    values.push_back(StiffnessResidual(selections, D, kRequiredStiffness).value());
  }
  return values;
}

}  // namespace kord::bench
