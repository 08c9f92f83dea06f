#pragma once
// One result as every output format writes it: the inputs it was
// calculated with, and the diameter or why there is none.

#include <cstdint>
#include <optional>
#include <string>

#include "calculation/comparison_rows.h"
#include "calculation/design.h"
#include "calculation/run_design.h"
#include "number/extended.h"

namespace cli {

struct ResultRow {
  // As used, in the locale's decimal separator; the design's own text when
  // it is no number.
  std::string stiffness, precision;
  std::string rear, front;  // the support lists' texts
  std::string bore;         // as the run read it
  std::string method, solver;
  std::optional<kord::Extended> diameter;  // when found
  std::optional<std::int64_t> iterations;  // when the solver ran
  std::optional<std::string> error;        // why there is no diameter
};

// Why a run has no diameter: the error's message, or that it was stopped or
// had nothing to calculate. Empty when it completed.
std::string ReasonOf(const kord::DesignOutcome& outcome);

// The design's own run.
ResultRow RowOfRun(const kord::Design& design, const kord::DesignOutcome& outcome);

// A pair of the run's comparison, solved by bisection; its reason as the
// «Сравнение» page words it.
ResultRow RowOfPair(const kord::Design& design, const kord::DesignOutcome& outcome, const kord::ComparisonRow& pair);

}  // namespace cli
