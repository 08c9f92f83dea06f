#pragma once
// One calculation of a design, from its texts to its outcome: the bearing
// table is loaded from the design's bearing texts, the required stiffness
// and precision are parsed, the residual is tabulated (to the tabulation
// file, unless the options say otherwise), the chosen solver runs with its
// progress and the stop flag, and a completed run compares every support
// arrangement. The window, the report, a batch and the command line all go
// through here.
//
// The selections are read at every evaluation from the source the caller
// gives: the window hands over its live controls, so that a list changed
// during a run takes effect at the next evaluation; a batch hands over the
// design's own (DesignSelections).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculation/design.h"
#include "io/tabulation_file.h"
#include "model/arrangement_comparison.h"
#include "model/solver_progress.h"
#include "model/tabulation.h"
#include "number/extended.h"

namespace kord {

// The solver's reports, and two moments of the run the window shows.
class RunProgress : public SolverProgress {
 public:
  // The inputs are read and there is something to calculate: the tabulation
  // file is about to be written.
  virtual void RunStarting() {}
  // The tabulation file is complete; the solver starts next.
  virtual void TabulationWritten(const Tabulation& /*tabulation*/) {}
};

// The same reports as a batch needs them: none.
class SilentProgress : public RunProgress {
 public:
  void ShowIterationCount(const std::string&) override {}
  void ShowStatusText(const std::string&) override {}
  void ProcessPendingEvents() override {}
  void StopAccepted() override {}
};

enum class RunEnding {
  kNothingToDo,  // J or Eps is 0: nothing was calculated or written
  kCompleted,    // a diameter was found
  kStopped,      // the stop flag ended the solver
  kFailed,       // a program error ended the run; `message` says which
};

// The selections as one moment of the run read them.
struct RunSelectionsSeen {
  int rear = -1;
  int front = -1;
  int method = -1;
  std::string bore;
  int bending = -1;
  std::string elasticModulus;

  bool operator==(const RunSelectionsSeen&) const = default;
};

RunSelectionsSeen SelectionsSeen(const CalcSelections& selections);

struct DesignOutcome {
  RunEnding ending = RunEnding::kNothingToDo;
  // The run got past its inputs: the tabulation was begun. A run that failed
  // before (a text that is not a number) changed nothing.
  bool started = false;

  Extended J = 0, Eps = 0;
  std::string stiffnessText, precisionText;  // J and Eps as the results format them

  // When completed: the diameter, its text as the result field shows it.
  Extended diameter = 0;
  std::string diameterText;
  // The iterations the solver reported (also when stopped), and the last
  // count text it showed.
  std::int64_t iterations = 0;
  std::string iterationsText;

  // The residual table, once it was computed (and written, when it is) whole.
  std::optional<Tabulation> tabulation;
  // When the options' comparison was made: every support arrangement, as
  // «Сравнение» lists them.
  std::vector<ArrangementOutcome> comparison;

  // The selections when the run started and when it ended; they differ when
  // the user changed them meanwhile.
  RunSelectionsSeen selectionsAtStart, selectionsAtEnd;

  std::string message;  // when failed: the error's message
};

// When a run compares every support arrangement.
enum class RunComparison {
  kWhenCompleted,    // the window's «Сравнение»: after a diameter was found
  kAfterTabulation,  // also after a solver that failed once the table was whole: other pairs may still
                     // reach the stiffness (not after a stop)
  kNever,
};

// What a run does around its solver. The defaults are the window's.
struct RunOptions {
  // Where the residual table is written. Without a file it is still computed
  // point for point before the solver, so that a design whose table faults
  // fails exactly as it does in the window; it is only written nowhere.
  std::optional<std::string> tabulationFile = kTabulationFileName;
  RunComparison comparison = RunComparison::kWhenCompleted;
};

// Runs `design` and tells how it ended. StopRequested is reset first; a
// program error (kord::Error) becomes a failed outcome, any other exception
// (out of memory) is raised.
DesignOutcome RunDesign(const Design& design, const CalcSelections& selections, RunProgress& progress,
                        const RunOptions& options);

// The window's run: writes the tabulation file at `tabulationPath`.
DesignOutcome RunDesign(const Design& design, const CalcSelections& selections, RunProgress& progress,
                        const std::string& tabulationPath = kTabulationFileName);

// The same with the design's own selections and no reports.
DesignOutcome RunDesign(const Design& design, const RunOptions& options);
DesignOutcome RunDesign(const Design& design, const std::string& tabulationPath = kTabulationFileName);

}  // namespace kord
