#pragma once
// CalcSelections over plain values, for tests and benchmarks without the
// window. Defaults are the window's start-up selections: rear "3", front
// "3", Lagrange, no bore.

#include <string>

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

}  // namespace kord::testing
