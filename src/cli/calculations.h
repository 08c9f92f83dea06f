#pragma once
// The three things the program calculates, each returning the exit status:
// one run of the design (with its analysis when asked), the comparison of the support arrangements after
// it, or a sweep over required stiffnesses. The results go to the writer;
// why a run found nothing goes to standard error as the window says it.

#include <optional>

#include "calculation/design.h"
#include "cli/options.h"
#include "cli/result_writer.h"
#include "model/tabulation.h"

namespace cli {

inline constexpr int kAllFoundStatus = 0;
inline constexpr int kNotFoundStatus = 1;

// What a run leaves besides its results: the exit status, and its residual
// table when --tabulation asks for it (and the run made one), for the caller
// to write once the results are out.
struct Calculated {
  int status = kAllFoundStatus;
  std::optional<kord::Tabulation> tabulation;
};

Calculated CalculateOne(const kord::Design& design, const Options& options, ResultWriter& writer);
Calculated CalculateComparison(const kord::Design& design, const Options& options, ResultWriter& writer);
int CalculateSweep(const kord::Design& design, const StiffnessRange& range, ResultWriter& writer);

}  // namespace cli
