#pragma once
// One result as every output format writes it: the inputs it was
// calculated with, and the diameter or why there is none.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculation/comparison_rows.h"
#include "calculation/design.h"
#include "calculation/run_design.h"
#include "number/extended.h"

namespace cli {

struct ResultRow {
  // The design as the run used it: the stiffness and the precision as it
  // read them, in the locale's decimal separator (the design's own texts
  // when they are no numbers), the pair of supports and the solver that
  // found the diameter.
  kord::Design inputs;
  std::optional<kord::Extended> diameter;  // when found
  std::optional<std::int64_t> iterations;  // when the solver ran
  std::optional<std::string> error;        // why there is no diameter
};

// The columns of the CSV and the JSON results: each input's text, a number
// text with a point; then the diameter, the count and the error.
std::vector<std::pair<const char*, std::string>> InputColumns(const ResultRow& row);

// Why a run has no diameter: the error's message, or that it was stopped or
// had nothing to calculate. Empty when it completed.
std::string ReasonOf(const kord::DesignOutcome& outcome);

// The design's own run.
ResultRow RowOfRun(const kord::Design& design, const kord::DesignOutcome& outcome);

// A pair of the run's comparison, solved by bisection; its reason as the
// «Сравнение» page words it.
ResultRow RowOfPair(const kord::Design& design, const kord::DesignOutcome& outcome, const kord::ComparisonRow& pair);

}  // namespace cli
