#pragma once
// The record of a completed calculation (what the report prints) made from
// the design and its outcome alone. The window adds only the captions of its
// lists, which name what the indices mean.

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "calculation/calculation_record.h"
#include "calculation/design.h"
#include "calculation/run_design.h"

namespace kord {

// The names the window's lists and grids give their entries.
struct RecordCaptions {
  std::array<std::string, 3> bearingTitles;  // types 1 to 3
  std::vector<std::string> rearNames, frontNames;
  std::vector<std::string> methodNames, solverNames, bendingNames;
};

// `outcome` must have completed. Numbers are the outcome's texts, formatted
// in the decimal separator of the moment, as the window shows them.
CalculationRecord RecordOfRun(const Design& design, const DesignOutcome& outcome, const RecordCaptions& captions,
                              std::chrono::system_clock::time_point completedAt);

// A list entry's name; one counted from 1 for an index the list lacks.
std::string CaptionOf(const std::vector<std::string>& names, int index);

}  // namespace kord
