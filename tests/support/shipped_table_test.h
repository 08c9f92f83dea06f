#pragma once
// Suites that calculate over the shipped bearing table. The table, the
// decimal separator and the stop flag are put back after each test, so that
// no test lives on another's left-overs.

#include <gtest/gtest.h>

#include "support/process_wide_values_guard.h"
#include "support/shipped_bearing_table.h"

namespace kord::testing {

class ShippedTableTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadShippedBearingTable(); }

 private:
  ProcessWideValuesGuard restore_;
};

}  // namespace kord::testing
