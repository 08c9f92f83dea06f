#pragma once
// CalcSelections over plain values, for tests and benchmarks without the
// window. Defaults are the window's start-up selections: rear "3", front
// "3", Lagrange, no bore, the method's bending.

#include <string>

#include "model/bending_model.h"
#include "model/calc_selections.h"

namespace kord::testing {

class FixedSelections : public CalcSelections {
 public:
  int rear = 2;
  int front = 3;
  int method = kLagrange;
  std::string bore = "0";
  int bending = kMethodBending;
  std::string elasticModulus = "210000";

  int RearArrangementIndex() const override { return rear; }
  int FrontArrangementIndex() const override { return front; }
  int InterpolationMethodIndex() const override { return method; }
  std::string BoreText() const override { return bore; }
  int BendingModelIndex() const override { return bending; }
  std::string ElasticModulusText() const override { return elasticModulus; }
};

}  // namespace kord::testing
