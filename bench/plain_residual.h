#pragma once
// The stiffness residual as someone would write it straight into a program:
// plain long double, one bearing per support, Lagrange, no bore, no fault
// checks, no reading of the window's selections. The baseline for
// StiffnessResidual.

#include "model/bearing_points.h"

namespace kord::bench {

inline long double PlainLagrange(const TBearingPoints& p, long double D) {
  return (D - p.D2) * (D - p.D3) * p.J1 / ((p.D1 - p.D2) * (p.D1 - p.D3)) +
         (D - p.D1) * (D - p.D3) * p.J2 / ((p.D2 - p.D1) * (p.D2 - p.D3)) +
         (D - p.D1) * (D - p.D2) * p.J3 / ((p.D3 - p.D1) * (p.D3 - p.D2));
}

inline long double PlainResidual(const TBearingPoints& front, const TBearingPoints& rear, long double D,
                                 long double J) {
  const long double a = D < 80 ? 1.1L * D : D > 140 ? 0.8L * D : D;
  const long double l = 3 * a;
  const long double jA = PlainLagrange(front, D);
  const long double jB = PlainLagrange(rear, D);
  const long double I = D * D * D * D * 3.14159265358979323846264338327950288L / 64;
  return (a + l) * (a + l) / (jA * (l * l)) + a * a / (jB * (l * l)) + a * a * (a + l) / (60000 * I) - 1 / J;
}

}  // namespace kord::bench
