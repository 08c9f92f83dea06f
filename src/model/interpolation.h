#pragma once
// Per-bearing stiffness between the three table diameters, by the three
// interpolation methods. Written once for both number types: Ext checks every
// operation, Extended runs plain for the residual's fast path; both round
// identically. Inline, so that a whole evaluation compiles into one piece.

#include "model/bearing_points.h"
#include "model/calc_selections.h"

namespace kord {

template <typename Num>
inline Num Lagrange(const TBearingPoints& p, Num D) {
  const Num D1 = p.D1, D2 = p.D2, D3 = p.D3;
  const Num term1 = ((D - D2) * (D - D3) * p.J1) / ((D1 - D2) * (D1 - D3));
  const Num term2 = ((D - D1) * (D - D3) * p.J2) / ((D2 - D1) * (D2 - D3));
  const Num term3 = ((D - D1) * (D - D2) * p.J3) / ((D3 - D1) * (D3 - D2));
  return term1 + term2 + term3;
}

template <typename Num>
inline Num Newton(const TBearingPoints& p, Num D) {
  const Num D1 = p.D1, D2 = p.D2, D3 = p.D3, J1 = p.J1, J2 = p.J2, J3 = p.J3;
  const Num q12 = (J1 - J2) / (D1 - D2);
  const Num q23 = (J2 - J3) / (D2 - D3);
  const Num first = (D - D1) * (J1 - J2) / (D1 - D2) + J1;
  const Num second = (D - D1) * (D - D2) * (q12 - q23) / (D1 - D3);
  return first + second;
}

// No extrapolation: outside [D1, D3] the value stays 1.0.
template <typename Num>
inline Num PiecewiseLinear(const TBearingPoints& p, Num D) {
  const Num D1 = p.D1, D2 = p.D2, D3 = p.D3, J1 = p.J1, J2 = p.J2, J3 = p.J3;
  if (D1 <= D && D <= D2) return J1 + (D - D1) * (J2 - J1) / (D2 - D1);
  if (D2 < D && D <= D3) return J2 + (D - D2) * (J3 - J2) / (D3 - D2);
  return Num(1.0L);
}

template <typename Num>
inline Num InterpolateAs(const TBearingPoints& points, int method, Num D) {
  switch (method) {
    case kLagrange:
      return Lagrange(points, D);
    case kNewton:
      return Newton(points, D);
    case kPiecewiseLinear:
      return PiecewiseLinear(points, D);
    default:
      return Num(1.0L);
  }
}

// A support of `count` bearings, each with the samples `points`.
template <typename Num>
inline Num SupportStiffnessOf(const TBearingPoints& points, int count, int method, Num D) {
  return Num(static_cast<Extended>(count)) * InterpolateAs(points, method, D);
}

}  // namespace kord
