#pragma once
// The steps that every run of a design takes, whether RunDesign runs it
// whole or StiffnessSweep runs it for one stiffness after another: the
// inputs read, the solver and its ending, and the outcome closed however
// the steps ended. Between the first two RunDesign tabulates the residual;
// after the solver it compares the arrangements.

#include <array>
#include <optional>
#include <string>

#include "calculation/design.h"
#include "calculation/run_design.h"
#include "model/bearing_points.h"
#include "model/calc_selections.h"
#include "model/solver_progress.h"
#include "number/errors.h"
#include "number/extended.h"
#include "number/number_text.h"

namespace kord {

// A design's bearing texts and precision, read with the decimal separator
// of the moment. A text that is no number is kept as its fault, raised when
// a run comes to read it: a sweep reads them once, and each of its
// stiffnesses still fails where a run of its own would.
class RunInputs {
 public:
  // Fills BearingTable, as a run does (only partly when a text faults).
  explicit RunInputs(const Design& design);

  // The first step of a run with `stiffness` as its stiffness text: the
  // bearing table, the stiffness and the precision, in that order, raising
  // the first fault; the numbers and their texts go to `outcome`. False
  // when either number is 0: nothing to do. Otherwise the run has started
  // with the selections as `selections` now has them.
  bool Read(const std::string& stiffness, const CalcSelections& selections, DesignOutcome& outcome) const;

 private:
  std::array<TBearingPoints, 3> table_{};
  std::optional<std::string> tableFault_;  // the message of the first bearing text that is no number
  Extended Eps_ = 0;
  std::optional<std::string> precisionFault_;
};

// The solver the design chose, reporting to `progress` when one is given,
// and how it ended: stopped, or completed with the diameter. The iterations
// go to the outcome also when the solver raises.
void SolveStep(int solver, const CalcSelections& selections, SolverProgress* progress, DesignOutcome& outcome);

// The outcome of a run's steps, steps(outcome), whether they ended or
// raised: a program error makes it failed with the error's message (any
// other exception is raised); the iterations get their text, and the
// selections are seen once more at the end.
template <typename Steps>
DesignOutcome OutcomeOfSteps(const CalcSelections& selections, Steps&& steps) {
  DesignOutcome outcome;
  try {
    steps(outcome);
  } catch (const Error& e) {
    outcome.ending = RunEnding::kFailed;
    outcome.message = e.Message();
  }
  if (outcome.iterations > 0) outcome.iterationsText = IntToStr(outcome.iterations);
  outcome.selectionsAtEnd = SelectionsSeen(selections);
  return outcome;
}

}  // namespace kord
