/*
 * Reads a run's inputs and turns the solver's return into an ending. The constructor parses once
 * and keeps either values or fault messages; Read replays them for each stiffness, and SolveStep
 * then needs the J and Eps that Read stored.
 */
#include "calculation/run_steps.h"

#include "io/bearing_table_loader.h"
#include "model/bearing_table.h"
#include "model/bending_model.h"
#include "model/solvers.h"

namespace kord {

RunInputs::RunInputs(const Design& design) {
  try {
    LoadBearingTable(design.bearings);
    // Kept as a copy because BearingTable is shared: Read puts it back before each run, whatever
    // filled the table in between.
    table_ = BearingTable;
  } catch (const Error& e) {
    tableFault_ = e.Message();
  }
  try {
    Eps_ = ParseNumber(design.precision);
  } catch (const Error& e) {
    precisionFault_ = e.Message();
  }
}

bool RunInputs::Read(const std::string& stiffness, const CalcSelections& selections, DesignOutcome& outcome) const {
  if (tableFault_) throw Error(*tableFault_);
  BearingTable = table_;
  outcome.J = ParseNumber(stiffness);
  if (precisionFault_) throw Error(*precisionFault_);
  outcome.Eps = Eps_;
  outcome.stiffnessText = FormatNumber(outcome.J);
  outcome.precisionText = FormatNumber(outcome.Eps);
  // Both texts are already formatted here, so a run with nothing to do still shows its numbers,
  // while started stays false.
  if (outcome.J == 0 || outcome.Eps == 0) return false;  // kNothingToDo
  // Under the modulus' bending a refused E ends the run before it starts,
  // with the sentence that names it, rather than at its first evaluation.
  if (selections.BendingModelIndex() == kModulusBending)
    static_cast<void>(ElasticModulusOf(selections.ElasticModulusText()));

  outcome.started = true;
  outcome.selectionsAtStart = SelectionsSeen(selections);
  return true;
}

void SolveStep(int solver, const CalcSelections& selections, SolverProgress* progress, DesignOutcome& outcome) {
  // The iteration count is passed by address, so it reaches the outcome even when the solver
  // raises and no result is assigned.
  const Extended result = SolveEquation(solver, selections, progress, outcome.J, outcome.Eps, &outcome.iterations);
  if (StopRequested == 1) {
    outcome.ending = RunEnding::kStopped;
    return;
  }
  outcome.diameter = result;
  outcome.diameterText = FormatNumber(result);
  outcome.ending = RunEnding::kCompleted;
}

}  // namespace kord
