#include "calculation/stiffness_sweep.h"

#include "io/bearing_table_loader.h"
#include "model/solvers.h"
#include "number/errors.h"
#include "number/number_text.h"

namespace kord {

StiffnessSweep::StiffnessSweep(const Design& design) : design_(design) {
  try {
    LoadBearingTable(design_.bearings);
    table_ = BearingTable;
  } catch (const Error& e) {
    tableFault_ = e.Message();
  }
  try {
    Eps_ = ParseNumber(design_.precision);
  } catch (const Error& e) {
    precisionFault_ = e.Message();
  }
}

// RunDesign's steps in its order, with the faults of the texts read once
// raised where it would raise them.
void StiffnessSweep::Solve(const std::string& stiffness, DesignOutcome& outcome, std::int64_t& iterations) {
  if (tableFault_) throw Error(*tableFault_);
  BearingTable = table_;
  outcome.J = ParseNumber(stiffness);
  if (precisionFault_) throw Error(*precisionFault_);
  outcome.Eps = Eps_;
  outcome.stiffnessText = FormatNumber(outcome.J);
  outcome.precisionText = FormatNumber(outcome.Eps);
  if (outcome.J == 0 || outcome.Eps == 0) return;  // kNothingToDo

  outcome.started = true;
  outcome.selectionsAtStart = SelectionsSeen(selections_);
  Extended result = 0;  // no solver chosen: no diameter
  switch (design_.solver) {
    case kBisection:
      result = SolveBisectionUnreported(selections_, outcome.J, outcome.Eps, &iterations);
      break;
    case kSimpleIteration:
      result = SolveSimpleIterationUnreported(selections_, outcome.J, outcome.Eps, &iterations);
      break;
  }
  if (StopRequested == 1) {
    outcome.ending = RunEnding::kStopped;
    return;
  }
  outcome.diameter = result;
  outcome.diameterText = FormatNumber(result);
  outcome.ending = RunEnding::kCompleted;
}

DesignOutcome StiffnessSweep::Run(const std::string& stiffness) {
  DesignOutcome outcome;
  std::int64_t iterations = 0;
  try {
    Solve(stiffness, outcome, iterations);
  } catch (const Error& e) {
    outcome.ending = RunEnding::kFailed;
    outcome.message = e.Message();
  }
  outcome.iterations = iterations;
  if (iterations > 0) outcome.iterationsText = IntToStr(iterations);
  outcome.selectionsAtEnd = SelectionsSeen(selections_);
  return outcome;
}

}  // namespace kord
