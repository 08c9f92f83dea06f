/*
 * Turns a run, or one pair of its comparison, into the row that is written, and a row into named
 * text columns. Both row builders start from one copy of the design with the supports and the
 * solver put in, then set either the diameter or the error, so a row holds one of the two. The
 * columns come in the order of kDesignFields.
 */
#include "cli/result_row.h"

#include <variant>

#include "calculation/design_fields.h"
#include "cli/cli_texts.h"
#include "cli/number_text_with_point.h"
#include "model/solvers.h"

namespace cli {

namespace {

// The inputs of the design as the outcome used them.
ResultRow InputsRow(const kord::Design& design, const kord::DesignOutcome& outcome, int rear, int front, int solver) {
  ResultRow row;
  row.inputs = design;
  // The texts of J and Eps are made once both are numbers.
  if (!outcome.stiffnessText.empty()) {
    row.inputs.stiffness = outcome.stiffnessText;
    row.inputs.precision = outcome.precisionText;
  }
  row.inputs.rear = rear;
  row.inputs.front = front;
  row.inputs.solver = solver;
  return row;
}

}  // namespace

std::vector<std::pair<const char*, std::string>> InputColumns(const ResultRow& row) {
  std::vector<std::pair<const char*, std::string>> columns;
  for (const kord::DesignField& field : kord::kDesignFields) {
    if (!field.column) continue;
    const std::string text = kord::FieldText(row.inputs, field);
    // A field kept as a string is a number text and gets a point; the text of an index field goes
    // out unchanged.
    const bool number = std::holds_alternative<std::string kord::Design::*>(field.member);
    columns.emplace_back(field.column, number ? WithPoint(text) : text);
  }
  return columns;
}

std::string ReasonOf(const kord::DesignOutcome& outcome) {
  switch (outcome.ending) {
    case kord::RunEnding::kCompleted:
      return "";
    case kord::RunEnding::kStopped:
      return cli_texts::kStopped;
    case kord::RunEnding::kFailed:
      return outcome.message;
    case kord::RunEnding::kNothingToDo:
      // J is tested first, so a run with J at 0 reports the stiffness whatever the precision is.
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
  // Set apart from the outcome, so a run that started and was then stopped or failed keeps its
  // count beside the error.
  if (outcome.started) row.iterations = outcome.iterations;
  return row;
}

ResultRow RowOfPair(const kord::Design& design, const kord::DesignOutcome& outcome, const kord::ComparisonRow& pair) {
  // Bisection replaces the solver chosen in the design, so that the row names the one that solved
  // the pair.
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
