// The guard the suites rely on to put the shared values back: if it missed
// one, tests would pass or fail by the order they run in.

#include "support/process_wide_values_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kord {
namespace {

TEST(ProcessWideValuesGuard, PutsBackAllThreeValuesWhenATestEndsByAnException) {
  const testing::ProcessWideValuesGuard outer;  // this test's own changes go too
  DecimalSeparator = '.';
  StopRequested = 0;
  BearingTable = {};
  BearingType(2).J2 = 110;
  const auto before = BearingTable;

  try {
    const testing::ProcessWideValuesGuard guard;
    DecimalSeparator = ',';
    StopRequested = 1;
    BearingType(2).J2 = 0;
    BearingType(3).D1 = 50;
    throw std::runtime_error("the test failed");
  } catch (const std::runtime_error&) {
  }

  EXPECT_EQ(DecimalSeparator, '.');
  EXPECT_EQ(StopRequested, 0);
  for (int type = 1; type <= 3; ++type) {
    SCOPED_TRACE(type);
    const TBearingPoints& now = BearingType(type);
    const TBearingPoints& was = before[static_cast<std::size_t>(type - 1)];
    EXPECT_EQ(now.D1, was.D1);
    EXPECT_EQ(now.D2, was.D2);
    EXPECT_EQ(now.D3, was.D3);
    EXPECT_EQ(now.J1, was.J1);
    EXPECT_EQ(now.J2, was.J2);
    EXPECT_EQ(now.J3, was.J3);
  }
}

}  // namespace
}  // namespace kord
