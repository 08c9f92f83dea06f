#pragma once
// Suites that calculate over the shipped bearing table. The table is emptied
// again after each test, so that no test lives on another's left-overs.

#include <gtest/gtest.h>

#include "model/bearing_table.h"
#include "support/shipped_bearing_table.h"

namespace kord::testing {

class ShippedTableTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadShippedBearingTable(); }
  void TearDown() override { BearingTable = {}; }
};

}  // namespace kord::testing
