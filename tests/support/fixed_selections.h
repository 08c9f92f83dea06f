#pragma once
// CalcSelections over plain values, for the core suites. Defaults are the
// window's start-up selections: rear "3", front "3", Lagrange, no bore.

#include <string>

#include "model/bearing_table.h"
#include "model/calc_selections.h"

namespace kord::testing {

class FixedSelections : public CalcSelections {
 public:
  int rear = 2;
  int front = 3;
  int method = kLagrange;
  std::string bore = "0";

  int RearArrangementIndex() const override { return rear; }
  int FrontArrangementIndex() const override { return front; }
  int InterpolationMethodIndex() const override { return method; }
  std::string BoreText() const override { return bore; }
};

// The shipped bearing data (data/KordMavren.con): per-bearing stiffness at
// 50, 100 and 150 mm.
inline void LoadShippedBearingTable() {
  BearingTable[0] = {50, 100, 150, 25, 45, 60};
  BearingTable[1] = {50, 100, 150, 60, 110, 150};
  BearingTable[2] = {50, 100, 150, 100, 220, 330};
}

}  // namespace kord::testing
