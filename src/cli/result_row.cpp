#include "cli/result_row.h"

#include <array>

#include "calculation/design_file.h"
#include "cli/cli_texts.h"
#include "model/bearing_table.h"
#include "model/solvers.h"

namespace cli {

namespace {

template <std::size_t N>
std::string NameAt(const std::array<const char*, N>& names, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : "";
}

template <std::size_t N>
std::string NameAt(const char* const (&names)[N], int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : "";
}

// The inputs of the design as the outcome used them.
ResultRow InputsRow(const kord::Design& design, const kord::DesignOutcome& outcome, int rear, int front, int solver) {
  ResultRow row;
  // The texts of J and Eps are made once both are numbers.
  const bool read = !outcome.stiffnessText.empty();
  row.stiffness = read ? outcome.stiffnessText : design.stiffness;
  row.precision = read ? outcome.precisionText : design.precision;
  row.rear = NameAt(kord::kRearArrangementNames, rear);
  row.front = NameAt(kord::kFrontArrangementNames, front);
  row.bore = design.bore;
  row.method = NameAt(kord::kMethodWords, design.method);
  row.solver = NameAt(kord::kSolverWords, solver);
  return row;
}

}  // namespace

std::string ReasonOf(const kord::DesignOutcome& outcome) {
  switch (outcome.ending) {
    case kord::RunEnding::kCompleted:
      return "";
    case kord::RunEnding::kStopped:
      return cli_texts::kStopped;
    case kord::RunEnding::kFailed:
      return outcome.message;
    case kord::RunEnding::kNothingToDo:
      return outcome.J == 0 ? cli_texts::kNoStiffness : cli_texts::kNoPrecision;
  }
  return outcome.message;
}

ResultRow RowOfRun(const kord::Design& design, const kord::DesignOutcome& outcome) {
  ResultRow row = InputsRow(design, outcome, design.rear, design.front, design.solver);
  if (outcome.ending == kord::RunEnding::kCompleted) {
    row.diameter = outcome.diameter;
  } else {
    row.error = ReasonOf(outcome);
  }
  if (outcome.started) row.iterations = outcome.iterations;
  return row;
}

ResultRow RowOfPair(const kord::Design& design, const kord::DesignOutcome& outcome, const kord::ComparisonRow& pair) {
  ResultRow row = InputsRow(design, outcome, pair.pair.rear, pair.pair.front, kord::kBisection);
  if (pair.pair.solved) {
    row.diameter = pair.pair.diameter;
    row.iterations = pair.pair.iterations;
  } else {
    row.error = pair.reason;
  }
  return row;
}

}  // namespace cli
