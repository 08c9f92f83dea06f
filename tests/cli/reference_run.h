#pragma once
// What the program's results are compared with: the same design run by the
// core in the test's own process, with the decimal separator the program
// has in the "C" locale.

#include <optional>
#include <string>

#include "calculation/design.h"
#include "calculation/run_design.h"
#include "io/bearing_file.h"
#include "support/process_wide_values_guard.h"

namespace kord::testing {

inline Design ShippedDesign(const std::string& stiffness, const std::string& precision) {
  Design design;
  design.stiffness = stiffness;
  design.precision = precision;
  design.bearings = ReadBearingFile(KORD_DATA_FILE);
  return design;
}

inline DesignOutcome ReferenceRun(const Design& design, RunComparison comparison = RunComparison::kNever,
                                  char separator = '.') {
  const ProcessWideValuesGuard guard;
  DecimalSeparator = separator;
  return RunDesign(design, RunOptions{.tabulationFile = std::nullopt, .comparison = comparison});
}

}  // namespace kord::testing
