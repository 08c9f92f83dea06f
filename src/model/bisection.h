#pragma once
// The halving of the bracket [50, 150] mm, for any residual of the diameter:
// the solvers run it on the spindle equation, the analysis on the same
// equation with one of its terms changed. One piece of code, so that both
// take the same steps and refuse the same brackets in the same words.

#include <cstdint>

#include "model/solver_errors.h"
#include "number/extended.h"

namespace kord {

// The bisection's bracket, mm.
inline constexpr int kBisectionLowerDiameter = 50;
inline constexpr int kBisectionUpperDiameter = 150;

inline constexpr char kNotReachedBelowUpper[] =
    KORD_TEXT("kord::solver", "Заданная жесткость не достигается при диаметре до 150 мм");
inline constexpr char kReachedAtLower[] =
    KORD_TEXT("kord::solver", "Заданная жесткость обеспечивается уже при диаметре 50 мм");

// The bracket must hold a sign change; otherwise the halving would creep to
// 150 and present it as the answer. The halving never evaluates at 150, so an
// end whose evaluation faults (a bore of 150, a zero stiffness there) must not
// stop a run the halving can finish: the check is left out, and a fault at 50
// is raised by the first iteration as before.
template <typename Residual>
void RequireRootInBracket(Residual residual, Ext lo, Ext hi) {
  Ext atLo, atHi;
  try {
    atLo = residual(lo);
    atHi = residual(hi);
  } catch (const EMathError&) {
    return;
  }
  if (atLo > 0 && atHi > 0) throw ENoRootInBracket(TranslatedText(kSolverContext, kNotReachedBelowUpper));
  if (atLo < 0 && atHi < 0) throw ENoRootInBracket(TranslatedText(kSolverContext, kReachedAtLower));
}

// The halving of residual(D) (an Ext of an Ext). After each step
// afterStep(n, x) is told the step's number and the new middle, and ends the
// halving with 0 by returning true. The diameter found goes through
// accept(D), which returns it or raises.
//
// Once the bracket's ends are neighbouring extended values, the middle
// rounds to one of them and the bracket can never narrow again: a precision
// finer than that would halve for ever. The halving then ends with that
// middle, the nearest value to the root there is. It is checked after the
// precision, so every halving that ended before ends exactly as it did.
template <typename Residual, typename AfterStep, typename Accept>
Extended Bisect(Residual residual, Extended Eps, AfterStep afterStep, Accept accept) {
  Ext lo = kBisectionLowerDiameter, hi = kBisectionUpperDiameter;
  RequireRootInBracket(residual, lo, hi);
  std::int64_t n = 0;
  for (;;) {
    ++n;
    const Ext mid = (lo + hi) / 2;
    const bool bracketAtResolution = mid == lo || mid == hi;
    const Ext atLo = residual(lo);
    const Ext atMid = residual(mid);
    if (atLo * atMid >= 0) {
      lo = mid;
    } else {
      hi = mid;
    }
    const Ext width = hi - lo;
    if (afterStep(n, (lo + hi) / 2)) return 0;
    if (Ext(Eps) > width) return accept(mid);
    if (bracketAtResolution) return accept(mid);
  }
}

}  // namespace kord
