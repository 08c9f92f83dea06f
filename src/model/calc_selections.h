#pragma once
// The window's selections that the calculation reads on every evaluation, so
// that a change made while a solver runs takes effect at the next step. The
// window implements this over its controls; tests over plain values.

#include <string>

namespace kord {

class CalcSelections {
 public:
  virtual ~CalcSelections() = default;
  virtual int RearArrangementIndex() const = 0;      // rear support list
  virtual int FrontArrangementIndex() const = 0;     // front support list
  virtual int InterpolationMethodIndex() const = 0;  // 0 Lagrange, 1 Newton, 2 piecewise linear
  virtual std::string BoreText() const = 0;          // the bore list's text, as typed
};

}  // namespace kord
