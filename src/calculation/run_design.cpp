#include "calculation/run_design.h"

#include "io/bearing_table_loader.h"
#include "io/tabulation_file.h"
#include "model/arrangement_comparison.h"
#include "model/solvers.h"
#include "model/tabulation.h"
#include "number/errors.h"
#include "number/number_text.h"

namespace kord {
namespace {

// Passes every report on and keeps the count of iterations and its last text.
class CountingProgress : public SolverProgress {
 public:
  explicit CountingProgress(SolverProgress& shown) : shown_(shown) {}
  void ShowIterationCount(const std::string& text) override {
    ++count;
    lastText = text;
    shown_.ShowIterationCount(text);
  }
  void ShowStatusText(const std::string& text) override { shown_.ShowStatusText(text); }
  void ProcessPendingEvents() override { shown_.ProcessPendingEvents(); }
  void StopAccepted() override { shown_.StopAccepted(); }

  std::int64_t count = 0;
  std::string lastText;

 private:
  SolverProgress& shown_;
};

Extended Solve(int solver, const CalcSelections& selections, SolverProgress& progress, Extended J, Extended Eps) {
  switch (solver) {
    case kBisection:
      return SolveBisection(selections, progress, J, Eps);
    case kSimpleIteration:
      return SolveSimpleIteration(selections, progress, J, Eps);
    default:
      return 0;  // no solver chosen: no diameter
  }
}

// The steps of a run, in the order the window has always taken them; the
// outcome is filled as far as they get.
void Run(const Design& design, const CalcSelections& selections, RunProgress& progress, CountingProgress& counting,
         const RunOptions& options, DesignOutcome& outcome) {
  LoadBearingTable(design.bearings);
  outcome.J = ParseNumber(design.stiffness);
  outcome.Eps = ParseNumber(design.precision);
  outcome.stiffnessText = FormatNumber(outcome.J);
  outcome.precisionText = FormatNumber(outcome.Eps);
  if (outcome.J == 0 || outcome.Eps == 0) return;  // kNothingToDo

  outcome.started = true;
  outcome.selectionsAtStart = SelectionsSeen(selections);
  progress.RunStarting();
  outcome.tabulation = options.tabulationFile ? WriteTabulationFile(selections, outcome.J, *options.tabulationFile)
                                              : TabulateResidual(selections, outcome.J);
  progress.TabulationWritten(*outcome.tabulation);

  Extended result = 0;
  try {
    result = Solve(design.solver, selections, counting, outcome.J, outcome.Eps);
  } catch (const Error&) {
    if (options.comparison == RunComparison::kAfterTabulation) {
      outcome.comparison = CompareArrangements(selections, outcome.J, outcome.Eps);
    }
    throw;
  }
  if (StopRequested == 1) {
    outcome.ending = RunEnding::kStopped;
    return;
  }
  outcome.diameter = result;
  outcome.diameterText = FormatNumber(result);
  if (options.comparison != RunComparison::kNever) {
    outcome.comparison = CompareArrangements(selections, outcome.J, outcome.Eps);
  }
  outcome.ending = RunEnding::kCompleted;
}

}  // namespace

RunSelectionsSeen SelectionsSeen(const CalcSelections& selections) {
  return {selections.RearArrangementIndex(), selections.FrontArrangementIndex(), selections.InterpolationMethodIndex(),
          selections.BoreText()};
}

DesignOutcome RunDesign(const Design& design, const CalcSelections& selections, RunProgress& progress,
                        const RunOptions& options) {
  StopRequested = 0;
  DesignOutcome outcome;
  CountingProgress counting(progress);
  try {
    Run(design, selections, progress, counting, options, outcome);
  } catch (const Error& e) {
    outcome.ending = RunEnding::kFailed;
    outcome.message = e.Message();
  }
  // Also of a failed or stopped run: the iterations it showed.
  outcome.iterations = counting.count;
  outcome.iterationsText = counting.lastText;
  outcome.selectionsAtEnd = SelectionsSeen(selections);
  return outcome;
}

DesignOutcome RunDesign(const Design& design, const CalcSelections& selections, RunProgress& progress,
                        const std::string& tabulationPath) {
  return RunDesign(design, selections, progress, RunOptions{.tabulationFile = tabulationPath});
}

DesignOutcome RunDesign(const Design& design, const RunOptions& options) {
  SilentProgress progress;
  return RunDesign(design, DesignSelections(design), progress, options);
}

DesignOutcome RunDesign(const Design& design, const std::string& tabulationPath) {
  return RunDesign(design, RunOptions{.tabulationFile = tabulationPath});
}

}  // namespace kord
