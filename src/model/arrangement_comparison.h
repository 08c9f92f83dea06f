#pragma once
// Every pair of rear and front support arrangements solved for the same
// required stiffness, precision, bore and interpolation method, so that one
// look shows which pair gives the thinnest spindle. Always by bisection: the
// simple iteration need not end. A pure calculation: it writes no file,
// reports no progress, lets no events run and leaves StopRequested alone.

#include <cstdint>
#include <string>
#include <vector>

#include "model/calc_selections.h"
#include "number/extended.h"

namespace kord {

// The window's rear and front support lists.
inline constexpr int kRearArrangementCount = 3;
inline constexpr int kFrontArrangementCount = 4;

struct ArrangementOutcome {
  int rear = 0;   // index in the rear support list
  int front = 0;  // index in the front support list
  bool solved = false;
  Extended diameter = 0;        // when solved
  std::int64_t iterations = 0;  // when solved
  std::string message;          // when not: what the bisection or the evaluation raised
};

// All kRearArrangementCount x kFrontArrangementCount pairs, with the bore and
// the interpolation method of `selections` (its arrangements are ignored).
// Solved pairs come first, by diameter, smallest first; then the pairs
// without a diameter. Within each, list order: rear first, then front.
std::vector<ArrangementOutcome> CompareArrangements(const CalcSelections& selections, Extended J, Extended Eps);

}  // namespace kord
