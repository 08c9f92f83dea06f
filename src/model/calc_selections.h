#pragma once
// The window's selections that the calculation reads on every evaluation, so
// that a change made while a solver runs takes effect at the next step. The
// window implements this over its controls; tests over plain values.

#include <string>

namespace kord {

// The interpolation methods by their index in the window's list; any other
// index counts one per bearing.
enum InterpolationMethod : int { kLagrange = 0, kNewton = 1, kPiecewiseLinear = 2 };

class CalcSelections {
 public:
  virtual ~CalcSelections() = default;
  virtual int RearArrangementIndex() const = 0;        // rear support list
  virtual int FrontArrangementIndex() const = 0;       // front support list
  virtual int InterpolationMethodIndex() const = 0;    // an InterpolationMethod, or any other index
  virtual std::string BoreText() const = 0;            // the bore list's text, as typed
  virtual int BendingModelIndex() const = 0;           // a BendingModel (bending_model.h)
  virtual std::string ElasticModulusText() const = 0;  // E, MPa, as typed; read under the modulus model only
};

}  // namespace kord
