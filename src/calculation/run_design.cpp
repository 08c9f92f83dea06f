/*
 * Takes one design from its texts to a closed outcome. The shorter overloads supply defaults and
 * end in the one that clears the stop flag and hands the steps to OutcomeOfSteps. The steps share
 * one outcome, each using what earlier ones left there: the inputs give J and Eps, which the
 * tabulation, the solver and the comparison then take.
 */
#include "calculation/run_design.h"

#include "calculation/run_steps.h"
#include "io/tabulation_file.h"
#include "model/arrangement_comparison.h"
#include "model/solvers.h"
#include "model/tabulation.h"
#include "number/errors.h"

namespace kord {
namespace {

// The steps of a run, in the order the window has always taken them; the
// outcome is filled as far as they get.
void Run(const Design& design, const CalcSelections& selections, RunProgress& progress, const RunOptions& options,
         DesignOutcome& outcome) {
  if (!RunInputs(design).Read(design.stiffness, selections, outcome)) return;

  progress.RunStarting();
  // This stands outside the try below, so a fault while tabulating leaves the table empty and
  // fails the run without any comparison.
  outcome.tabulation = options.tabulationFile ? WriteTabulationFile(selections, outcome.J, *options.tabulationFile)
                                              : TabulateResidual(selections, outcome.J);
  progress.TabulationWritten(*outcome.tabulation);

  try {
    SolveStep(design.solver, selections, &progress, outcome);
  } catch (const Error&) {
    if (options.comparison == RunComparison::kAfterTabulation) {
      outcome.comparison = CompareArrangements(selections, outcome.J, outcome.Eps);
    }
    // Rethrown so that OutcomeOfSteps marks the run failed; the comparison just made survives,
    // because the outcome lives outside its try.
    throw;
  }
  // A stopped run returns from SolveStep normally, so the ending has to be tested here.
  if (outcome.ending == RunEnding::kCompleted && options.comparison != RunComparison::kNever) {
    outcome.comparison = CompareArrangements(selections, outcome.J, outcome.Eps);
  }
}

}  // namespace

RunSelectionsSeen SelectionsSeen(const CalcSelections& selections) {
  return {selections.RearArrangementIndex(),     selections.FrontArrangementIndex(),
          selections.InterpolationMethodIndex(), selections.BoreText(),
          selections.BendingModelIndex(),        selections.ElasticModulusText()};
}

DesignOutcome RunDesign(const Design& design, const CalcSelections& selections, RunProgress& progress,
                        const RunOptions& options) {
  // SolveStep takes a flag of 1 for a stop whatever the solver returned, so one left from an
  // earlier run would end this one as stopped.
  StopRequested = 0;
  // Also of a failed or stopped run: the iterations it showed.
  return OutcomeOfSteps(selections,
                        [&](DesignOutcome& outcome) { Run(design, selections, progress, options, outcome); });
}

DesignOutcome RunDesign(const Design& design, const CalcSelections& selections, RunProgress& progress,
                        const std::string& tabulationPath) {
  return RunDesign(design, selections, progress, RunOptions{.tabulationFile = tabulationPath});
}

DesignOutcome RunDesign(const Design& design, const RunOptions& options) {
  SilentProgress progress;
  // The temporary selections live until this whole expression is done, and so outlast the run
  // reading them.
  return RunDesign(design, DesignSelections(design), progress, options);
}

DesignOutcome RunDesign(const Design& design, const std::string& tabulationPath) {
  return RunDesign(design, RunOptions{.tabulationFile = tabulationPath});
}

}  // namespace kord
