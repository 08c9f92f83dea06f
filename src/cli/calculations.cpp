#include "cli/calculations.h"

#include "analysis/design_analysis.h"
#include "calculation/comparison_rows.h"
#include "calculation/run_design.h"
#include "calculation/stiffness_sweep.h"
#include "cli/analysis_options.h"
#include "cli/cli_texts.h"
#include "cli/stop_signals.h"
#include "model/bearing_table.h"
#include "model/solvers.h"
#include "number/errors.h"
#include "number/number_text.h"

namespace cli {

namespace {

// A run resets the stop flag when it starts: a signal that came before is
// brought back at the solver's first step, as the window's events bring a
// Stop click.
class StopOnSignalProgress : public kord::SilentProgress {
 public:
  void ProcessPendingEvents() override {
    if (StopSignalled()) kord::StopRequested = 1;
  }
};

// The design's run; a run without a diameter tells why on standard error.
// Its table stays with the outcome: it is written after the results.
kord::DesignOutcome RunAndTell(const kord::Design& design, kord::RunComparison comparison) {
  StopOnSignalProgress progress;
  const kord::DesignOutcome outcome =
      kord::RunDesign(design, kord::DesignSelections(design), progress,
                      kord::RunOptions{.tabulationFile = std::nullopt, .comparison = comparison});
  // A failure as the error box shows it.
  if (outcome.ending == kord::RunEnding::kFailed) PrintMessage(kord::WithFullStop(outcome.message));
  if (outcome.ending == kord::RunEnding::kStopped || outcome.ending == kord::RunEnding::kNothingToDo) {
    PrintMessage(ReasonOf(outcome));
  }
  return outcome;
}

std::optional<kord::Tabulation> AskedTabulation(const Options& options, const kord::DesignOutcome& outcome) {
  return options.tabulationFile ? outcome.tabulation : std::nullopt;
}

}  // namespace

Calculated CalculateOne(const kord::Design& design, const Options& options, ResultWriter& writer) {
  // Refused before the run, as every usage error is.
  const std::optional<kord::AnalysisSettings> settings =
      options.analysis ? std::optional(AnalysisSettingsOf(options, design)) : std::nullopt;
  const kord::DesignOutcome outcome = RunAndTell(design, kord::RunComparison::kNever);
  const ResultRow row = RowOfRun(design, outcome);
  // A run without a diameter has nothing to analyse: its output is as
  // without the analysis.
  if (settings && outcome.ending == kord::RunEnding::kCompleted) {
    writer.WriteWithAnalysis(row, kord::AnalyseDesign(kord::AnalysisInputOf(design, outcome), *settings));
  } else {
    writer.Write(row);
  }
  writer.Finish();
  return {outcome.ending == kord::RunEnding::kCompleted ? kAllFoundStatus : kNotFoundStatus,
          AskedTabulation(options, outcome)};
}

Calculated CalculateComparison(const kord::Design& design, const Options& options, ResultWriter& writer) {
  const kord::DesignOutcome outcome = RunAndTell(design, kord::RunComparison::kAfterTabulation);
  bool allFound = outcome.ending == kord::RunEnding::kCompleted;
  const std::vector<std::string> rearNames(kord::kRearArrangementNames.begin(), kord::kRearArrangementNames.end());
  const std::vector<std::string> frontNames(kord::kFrontArrangementNames.begin(), kord::kFrontArrangementNames.end());
  for (const kord::ComparisonRow& pair : kord::ComparisonRows(outcome.comparison, rearNames, frontNames)) {
    writer.WritePair(RowOfPair(design, outcome, pair), pair);
    allFound = allFound && pair.pair.solved;
  }
  writer.Finish();
  return {allFound ? kAllFoundStatus : kNotFoundStatus, AskedTabulation(options, outcome)};
}

int CalculateSweep(const kord::Design& design, const StiffnessRange& range, ResultWriter& writer) {
  kord::StiffnessSweep sweep(design);
  kord::Design valued = design;
  bool allFound = true;
  bool stopped = false;
  for (std::int64_t i = 0; i < range.count; ++i) {
    // Looked at between the values too: a value that fails before its
    // solver never looks.
    if (StopSignalled()) {
      stopped = true;
      break;
    }
    valued.stiffness = kord::FormatNumber(range.Value(i));
    const kord::DesignOutcome outcome = sweep.Run(valued.stiffness);
    if (outcome.ending == kord::RunEnding::kStopped) {
      stopped = true;
      break;
    }
    writer.Write(RowOfRun(valued, outcome));
    allFound = allFound && outcome.ending == kord::RunEnding::kCompleted;
  }
  writer.Finish();
  if (stopped) PrintMessage(cli_texts::kStopped);
  return allFound && !stopped ? kAllFoundStatus : kNotFoundStatus;
}

}  // namespace cli
