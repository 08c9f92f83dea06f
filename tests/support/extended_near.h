#pragma once
// Comparing extended values that may differ by rounding.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <iomanip>

#include "number/extended.h"

namespace kord::testing {

// |actual - expected| <= ulps * LDBL_EPSILON * scale; scale defaults to
// |expected|, i.e. a relative tolerance of that many units in the last place.
inline ::testing::AssertionResult NearUlps(Extended actual, Extended expected, Extended ulps, Extended scale = -1) {
  if (scale < 0) scale = std::fabs(expected);
  const Extended difference = std::fabs(actual - expected);
  if (difference <= ulps * LDBL_EPSILON * scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::setprecision(21) << actual << " differs from " << expected << " by "
                                       << difference / (LDBL_EPSILON * scale) << " ulps, allowed " << ulps;
}

}  // namespace kord::testing
