#include "model/solvers.h"

#include <cstdint>

#include "model/bisection.h"
#include "model/solver_errors.h"
#include "model/spindle_equation.h"
#include "model/translatable_text.h"
#include "number/number_text.h"

namespace kord {

volatile std::sig_atomic_t StopRequested = 0;

namespace {

// Shows iteration n and the current estimate x, lets events run; true when
// the user asked to stop meanwhile.
bool ReportAndCheckStop(SolverProgress& progress, std::int64_t n, Ext x) {
  const std::string count = IntToStr(n);
  progress.ShowIterationCount(count);
  progress.ShowStatusText(TranslatedText(kSolverContext, KORD_TEXT("kord::solver", "Расчет... Итерация %1... x=%2"),
                                         count, FormatNumber(x.value())));
  progress.ProcessPendingEvents();
  if (StopRequested == 1) {
    progress.StopAccepted();
    return true;
  }
  return false;
}

// A spindle no thicker than its bore is no spindle, whatever the equation
// says (it takes such a bore without complaint): refuse it as the answer.
Extended RequireWiderThanBore(const CalcSelections& selections, Ext D) {
  if (!WiderThanBore(D.value(), BoreDiameter(selections))) throw EDiameterWithinBore();
  return D.value();
}

// The halving of the spindle equation, told after each step as the
// halving in bisection.h describes.
template <typename AfterStep>
Extended BisectEquation(const CalcSelections& selections, Extended J, Extended Eps, AfterStep afterStep) {
  return Bisect([&selections, J](Ext D) { return StiffnessResidual(selections, D, J); }, Eps, afterStep,
                [&selections](Ext D) { return RequireWiderThanBore(selections, D); });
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

// The chosen solver, told after each step as the halving is.
template <typename AfterStep>
Extended SolveWith(int solver, const CalcSelections& selections, Extended J, Extended Eps, AfterStep afterStep) {
  switch (solver) {
    case kBisection:
      return BisectEquation(selections, J, Eps, afterStep);
    case kSimpleIteration:
      return Iterate(selections, J, Eps, afterStep);
    default:
      return 0;  // no solver chosen: no diameter
  }
}

}  // namespace

Extended SolveBisection(const CalcSelections& selections, SolverProgress& progress, Extended J, Extended Eps) {
  return BisectEquation(selections, J, Eps,
                        [&progress](std::int64_t n, Ext x) { return ReportAndCheckStop(progress, n, x); });
}

Extended SolveBisectionQuietly(const CalcSelections& selections, Extended J, Extended Eps, std::int64_t* iterations) {
  *iterations = 0;
  return BisectEquation(selections, J, Eps, [iterations](std::int64_t n, Ext) {
    *iterations = n;
    return false;
  });
}

Extended SolveSimpleIteration(const CalcSelections& selections, SolverProgress& progress, Extended J, Extended Eps) {
  return Iterate(selections, J, Eps, [&progress](std::int64_t n, Ext x) { return ReportAndCheckStop(progress, n, x); });
}

Extended SolveEquation(int solver, const CalcSelections& selections, SolverProgress* progress, Extended J, Extended Eps,
                       std::int64_t* iterations) {
  *iterations = 0;
  // Two instantiations, so that the unreported steps test nothing but the
  // stop flag.
  if (progress) {
    return SolveWith(solver, selections, J, Eps, [progress, iterations](std::int64_t n, Ext x) {
      *iterations = n;
      return ReportAndCheckStop(*progress, n, x);
    });
  }
  return SolveWith(solver, selections, J, Eps, [iterations](std::int64_t n, Ext) {
    *iterations = n;
    return StopRequested == 1;
  });
}

}  // namespace kord
