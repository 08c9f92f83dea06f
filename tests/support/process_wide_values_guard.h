#pragma once
// The three values the whole process shares with the calculation: the
// decimal separator, the stop flag and the bearing table. A test that changes
// them holds one of these; it puts back the values it found however the test
// ends (passing, failing an ASSERT, or by an exception), so that the next
// test does not start from another's left-overs.

#include "model/bearing_table.h"
#include "model/solvers.h"
#include "number/number_text.h"

namespace kord::testing {

class ProcessWideValuesGuard {
 public:
  ProcessWideValuesGuard() = default;
  ~ProcessWideValuesGuard() {
    DecimalSeparator = decimalSeparator_;
    StopRequested = stopRequested_;
    BearingTable = bearingTable_;
  }
  ProcessWideValuesGuard(const ProcessWideValuesGuard&) = delete;
  ProcessWideValuesGuard& operator=(const ProcessWideValuesGuard&) = delete;

 private:
  decltype(DecimalSeparator) decimalSeparator_ = DecimalSeparator;
  decltype(StopRequested) stopRequested_ = StopRequested;
  decltype(BearingTable) bearingTable_ = BearingTable;
};

}  // namespace kord::testing
