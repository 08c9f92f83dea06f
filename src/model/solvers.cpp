#include "model/solvers.h"

#include <cmath>
#include <cstdint>

#include "model/spindle_equation.h"
#include "number/number_text.h"

namespace kord {

volatile std::sig_atomic_t StopRequested = 0;

namespace {

// Shows iteration n and the current estimate x, lets events run; true when
// the user asked to stop meanwhile.
bool ReportAndCheckStop(SolverProgress& progress, std::int64_t n, Ext x) {
  const std::string count = IntToStr(n);
  progress.ShowIterationCount(count);
  progress.ShowStatusText("Расчет... Итерация " + count + "... x=" + FormatNumber(x.value()));
  progress.ProcessPendingEvents();
  if (StopRequested == 1) {
    progress.StopAccepted();
    return true;
  }
  return false;
}

// The bracket must hold a sign change; otherwise the halving would creep to
// 150 and present it as the answer. The halving never evaluates at 150, so an
// end whose evaluation faults (a bore of 150, a zero stiffness there) must not
// stop a run the halving can finish: the check is left out, and a fault at 50
// is raised by the first iteration as before.
void RequireRootInBracket(const CalcSelections& selections, Ext lo, Ext hi, Ext J) {
  Ext atLo, atHi;
  try {
    atLo = StiffnessResidual(selections, lo, J);
    atHi = StiffnessResidual(selections, hi, J);
  } catch (const EMathError&) {
    return;
  }
  if (atLo > 0 && atHi > 0) {
    throw ENoRootInBracket("Заданная жесткость не достигается при диаметре до 150 мм");
  }
  if (atLo < 0 && atHi < 0) {
    throw ENoRootInBracket("Заданная жесткость обеспечивается уже при диаметре 50 мм");
  }
}

// A spindle no thicker than its bore is no spindle, whatever the equation
// says (it takes such a bore without complaint): refuse it as the answer.
Extended RequireWiderThanBore(const CalcSelections& selections, Ext D) {
  const Extended bore = BoreDiameter(selections);
  if (bore != 0 && D.value() <= std::fabs(bore)) throw EDiameterWithinBore();
  return D.value();
}

// The halving itself. After each step afterStep(n, x) is told the step's
// number and the new middle, and ends the run with 0 by returning true.
//
// Once the bracket's ends are neighbouring extended values, the middle
// rounds to one of them and the bracket can never narrow again: a precision
// finer than that would halve for ever. The halving then ends with that
// middle, the nearest value to the root there is. It is checked after the
// precision, so every halving that ended before ends exactly as it did.
template <typename AfterStep>
Extended Bisect(const CalcSelections& selections, Extended J, Extended Eps, AfterStep afterStep) {
  Ext lo = kBisectionLowerDiameter, hi = kBisectionUpperDiameter;
  RequireRootInBracket(selections, lo, hi, J);
  std::int64_t n = 0;
  for (;;) {
    ++n;
    const Ext mid = (lo + hi) / 2;
    const bool bracketAtResolution = mid == lo || mid == hi;
    const Ext atLo = StiffnessResidual(selections, lo, J);
    const Ext atMid = StiffnessResidual(selections, mid, J);
    if (atLo * atMid >= 0) {
      lo = mid;
    } else {
      hi = mid;
    }
    const Ext width = hi - lo;
    if (afterStep(n, (lo + hi) / 2)) return 0;
    if (Ext(Eps) > width) return RequireWiderThanBore(selections, mid);
    if (bracketAtResolution) return RequireWiderThanBore(selections, mid);
  }
}

// The simple iteration itself, told after each step as the halving is.
template <typename AfterStep>
Extended Iterate(const CalcSelections& selections, Extended J, Extended Eps, AfterStep afterStep) {
  Ext x = 60;
  std::int64_t n = 0;
  for (;;) {
    ++n;
    const Ext next = StiffnessResidual(selections, x, J) * 10 + x;
    const Ext diff = Abs(next - x);
    x = next;
    if (afterStep(n, next)) return 0;
    if (Ext(Eps) > diff) return RequireWiderThanBore(selections, next);
  }
}

// Counts the steps and ends the solver on a stop request, with no report.
auto CountAndCheckStop(std::int64_t* iterations) {
  *iterations = 0;
  return [iterations](std::int64_t n, Ext) {
    *iterations = n;
    return StopRequested == 1;
  };
}

}  // namespace

Extended SolveBisection(const CalcSelections& selections, SolverProgress& progress, Extended J, Extended Eps) {
  return Bisect(selections, J, Eps, [&progress](std::int64_t n, Ext x) { return ReportAndCheckStop(progress, n, x); });
}

Extended SolveBisectionQuietly(const CalcSelections& selections, Extended J, Extended Eps, std::int64_t* iterations) {
  *iterations = 0;
  return Bisect(selections, J, Eps, [iterations](std::int64_t n, Ext) {
    *iterations = n;
    return false;
  });
}

Extended SolveSimpleIteration(const CalcSelections& selections, SolverProgress& progress, Extended J, Extended Eps) {
  return Iterate(selections, J, Eps, [&progress](std::int64_t n, Ext x) { return ReportAndCheckStop(progress, n, x); });
}

Extended SolveBisectionUnreported(const CalcSelections& selections, Extended J, Extended Eps,
                                  std::int64_t* iterations) {
  return Bisect(selections, J, Eps, CountAndCheckStop(iterations));
}

Extended SolveSimpleIterationUnreported(const CalcSelections& selections, Extended J, Extended Eps,
                                        std::int64_t* iterations) {
  return Iterate(selections, J, Eps, CountAndCheckStop(iterations));
}

}  // namespace kord
