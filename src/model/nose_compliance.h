#pragma once
// The pieces of the spindle equation, written once for the residual the
// solvers find the root of and for the analysis that takes its compliance
// apart: the overhang rule, the shaft's second moment of area and the three
// compliance terms at the nose. Written for both number types: Ext checks
// every operation, Extended runs plain for the residual's fast path; both
// round identically.

#include "number/extended.h"

namespace kord {

inline constexpr Extended kPi = 3.14159265358979323846264338327950288L;

// The overhang a for diameter D: a = factor·D, with a factor that jumps at
// 80 and 140 mm.
inline constexpr int kOverhangLowerJump = 80;
inline constexpr int kOverhangUpperJump = 140;
inline constexpr Extended kOverhangFactorBelowLowerJump = 1.1L;
inline constexpr Extended kOverhangFactorBetweenJumps = 1.0L;
inline constexpr Extended kOverhangFactorAboveUpperJump = 0.8L;

template <typename Num>
Num Overhang(Num D) {
  Num a = D * Num(kOverhangFactorBetweenJumps);
  if (D < kOverhangLowerJump) {
    a = Num(kOverhangFactorBelowLowerJump) * D;
  } else if (D > kOverhangUpperJump) {
    a = Num(kOverhangFactorAboveUpperJump) * D;
  }
  return a;
}

// Integer power as the square of the square, each product rounded.
template <typename Num>
Num FourthPower(Num x) {
  const Num square = x * x;
  return square * square;
}

// Second moment of area (mm^4) of a spindle of outer diameter D with a bore
// (0 = none).
template <typename Num>
Num InertiaOf(Extended boreDiameter, Num D) {
  const Num bore = boreDiameter;
  if (bore == 0) return FourthPower(D) * kPi / 64;
  const Num outer = FourthPower(D);
  return (outer - FourthPower(bore)) * kPi / 64;
}

// Compliance at the nose (um/daN), as the equation adds it up.
template <typename Num>
struct ComplianceTerms {
  Num front;    // the front support: (a+l)^2 / (jA l^2)
  Num rear;     // the rear support: a^2 / (jB l^2)
  Num bending;  // the shaft: a^2 (a+l) / (60000 I)
};

// The terms for overhang a, span l, support stiffnesses jA (front) and jB
// (rear) and second moment of area I.
template <typename Num>
ComplianceTerms<Num> NoseComplianceTerms(Num a, Num l, Num jA, Num jB, Num I) {
  const Num s = (a + l) * (a + l);
  return {s / (jA * (l * l)), (a * a) / (jB * (l * l)), (a * a) * (a + l) / (60000 * I)};
}

// The shaft's bending compliance at the nose from the elastic modulus E
// (MPa): a cantilever's 1000·a²(a+l)/(3·E′·I), E′ = E/10 daN/mm², in um/daN
// (the deflection in mm per daN, times 1000).
template <typename Num>
Num BendingFromModulus(Num a, Num l, Num I, Extended elasticModulus) {
  const Num modulus = Num(elasticModulus) / 10;
  return 1000 * (a * a) * (a + l) / (3 * modulus * I);
}

}  // namespace kord
