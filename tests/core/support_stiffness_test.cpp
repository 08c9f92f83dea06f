#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/bearing_table.h"
#include "support/extended_near.h"
#include "support/fixed_selections.h"
#include "support/raised_fault.h"
#include "support/shipped_table_test.h"

namespace kord {
namespace {

using testing::FixedSelections;
using testing::NearUlps;

class SupportStiffnessTest : public testing::ShippedTableTest {};

TEST(SupportArrangement, MapsListIndexToBearingTypeAndCount) {
  struct Case {
    Support support;
    int index, type, count;
  };
  const Case cases[] = {
      {Support::Rear, 0, 1, 2},   // "1,1"
      {Support::Rear, 1, 2, 1},   // "2"
      {Support::Rear, 2, 3, 1},   // "3"
      {Support::Rear, 3, 1, 0},   // past the list
      {Support::Rear, -1, 1, 0},  // no selection
      {Support::Front, 0, 1, 2},  // "1,1"
      {Support::Front, 1, 1, 3},  // "1,1,1"
      {Support::Front, 2, 2, 2},  // "2,2"
      {Support::Front, 3, 3, 1},  // "3"
      {Support::Front, 4, 1, 0}, {Support::Front, -1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.support)) + " index " + std::to_string(c.index));
    const Arrangement a = SupportArrangement(c.support, c.index);
    EXPECT_EQ(a.bearingType, c.type);
    EXPECT_EQ(a.count, c.count);
  }
}

// At D1 the piecewise linear value is exactly J1 of the type, so each support
// shows count * J1 of its own list's arrangement. The other support is set to
// a different arrangement, so reading the wrong list shows.
TEST_F(SupportStiffnessTest, EachSupportUsesItsOwnList) {
  struct Case {
    Support support;
    int index;
    Extended expected;  // count * J1 at D = 50
  };
  const Case cases[] = {
      {Support::Rear, 0, 2 * 25},  {Support::Rear, 1, 60},      {Support::Rear, 2, 100},
      {Support::Rear, 3, 0},       {Support::Front, 0, 2 * 25}, {Support::Front, 1, 3 * 25},
      {Support::Front, 2, 2 * 60}, {Support::Front, 3, 100},    {Support::Front, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.support)) + " index " + std::to_string(c.index));
    FixedSelections s;
    s.method = kPiecewiseLinear;
    s.rear = c.support == Support::Rear ? c.index : 1;
    s.front = c.support == Support::Front ? c.index : 1;
    EXPECT_EQ(SupportStiffness(s, c.support, 50).value(), c.expected);
  }
}

TEST_F(SupportStiffnessTest, EveryMethodPassesThroughTheTablePoints) {
  for (int type = 1; type <= 3; ++type) {
    const TBearingPoints& p = BearingType(type);
    const Extended D[] = {p.D1, p.D2, p.D3};
    const Extended J[] = {p.J1, p.J2, p.J3};
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE("type " + std::to_string(type) + " point " + std::to_string(k + 1));
      EXPECT_TRUE(NearUlps(InterpolateStiffness(p, kLagrange, D[k]).value(), J[k], 2));
      EXPECT_TRUE(NearUlps(InterpolateStiffness(p, kNewton, D[k]).value(), J[k], 2));
      EXPECT_TRUE(NearUlps(InterpolateStiffness(p, kPiecewiseLinear, D[k]).value(), J[k], 1));
    }
    EXPECT_EQ(InterpolateStiffness(p, kPiecewiseLinear, p.D1).value(), p.J1);
    EXPECT_EQ(InterpolateStiffness(p, kPiecewiseLinear, p.D2).value(), p.J2);
  }
}

TEST_F(SupportStiffnessTest, PiecewiseLinearInsideTheTableAndOneOutside) {
  struct Case {
    int type;
    Extended D, expected;
  };
  const Case cases[] = {
      // Inside: straight lines between the samples.
      {1, 75, 35},
      {1, 125, 52.5L},
      {2, 60, 70},
      {2, 140, 142},
      {3, 90, 196},
      {3, 130, 286},
      // Outside [D1, D3] the per-bearing value is 1, whatever the table holds.
      {1, 40, 1},
      {1, 160, 1},
      {3, std::nextafter(50.0L, 0.0L), 1},
      {3, std::nextafter(150.0L, 200.0L), 1},
      {2, -5, 1},
      {2, 1e6L, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " D " + ::testing::PrintToString(c.D));
    EXPECT_EQ(InterpolateStiffness(BearingType(c.type), kPiecewiseLinear, c.D).value(), c.expected);
  }

  FixedSelections rearPair;  // "1,1": two bearings of one each
  rearPair.rear = 0;
  rearPair.method = kPiecewiseLinear;
  EXPECT_EQ(SupportStiffness(rearPair, Support::Rear, 40).value(), 2.0L);
  EXPECT_EQ(SupportStiffness(rearPair, Support::Rear, 160).value(), 2.0L);
}

// The same stiffness at all three diameters: Newton's differences and the
// linear segments vanish exactly; Lagrange rounds its three terms apart.
TEST_F(SupportStiffnessTest, ConstantTableGivesCountTimesTheConstant) {
  const Extended c = 7.3L;
  BearingType(1) = {50, 100, 150, c, c, c};
  FixedSelections threeOnes;  // front "1,1,1"
  threeOnes.front = 1;
  const Extended expected = 3 * c;
  for (Extended D = 50; D <= 150; D += 0.625L) {
    SCOPED_TRACE(::testing::PrintToString(D));
    threeOnes.method = kNewton;
    EXPECT_EQ(SupportStiffness(threeOnes, Support::Front, D).value(), expected);
    threeOnes.method = kPiecewiseLinear;
    EXPECT_EQ(SupportStiffness(threeOnes, Support::Front, D).value(), expected);
    threeOnes.method = kLagrange;
    EXPECT_TRUE(NearUlps(SupportStiffness(threeOnes, Support::Front, D).value(), expected, 4));
  }
}

// Lagrange and Newton are the same quadratic through the three points. Far
// outside the table the Lagrange terms are large and cancel, so the allowed
// difference grows with the sum of their magnitudes.
TEST_F(SupportStiffnessTest, LagrangeAndNewtonAgreeUpToRounding) {
  for (int type = 1; type <= 3; ++type) {
    const TBearingPoints& p = BearingType(type);
    for (Extended D = 20; D <= 400; D += 0.37L) {
      SCOPED_TRACE("type " + std::to_string(type) + " D " + ::testing::PrintToString(D));
      const Extended termSize = std::fabs((D - p.D2) * (D - p.D3) * p.J1 / ((p.D1 - p.D2) * (p.D1 - p.D3))) +
                                std::fabs((D - p.D1) * (D - p.D3) * p.J2 / ((p.D2 - p.D1) * (p.D2 - p.D3))) +
                                std::fabs((D - p.D1) * (D - p.D2) * p.J3 / ((p.D3 - p.D1) * (p.D3 - p.D2)));
      EXPECT_TRUE(NearUlps(InterpolateStiffness(p, kLagrange, D).value(), InterpolateStiffness(p, kNewton, D).value(),
                           4, termSize));
    }
  }
}

TEST_F(SupportStiffnessTest, OtherMethodIndexGivesOnePerBearing) {
  BearingTable = {};  // no division happens, so even an empty table is fine
  FixedSelections s;
  s.rear = 0;   // "1,1"
  s.front = 1;  // "1,1,1"
  for (int method : {3, -1, 100}) {
    SCOPED_TRACE(method);
    s.method = method;
    EXPECT_EQ(SupportStiffness(s, Support::Rear, 75).value(), 2.0L);
    EXPECT_EQ(SupportStiffness(s, Support::Front, 75).value(), 3.0L);
  }
  // Piecewise linear never divides outside [D1, D3] = [0, 0] either.
  s.method = kPiecewiseLinear;
  EXPECT_EQ(SupportStiffness(s, Support::Rear, 50).value(), 2.0L);
}

// A broken table raises the floating-point error of its first bad division.
TEST_F(SupportStiffnessTest, DegenerateTablesRaiseDivisionErrors) {
  using testing::Fault;
  struct Case {
    const char* what;
    TBearingPoints points;
    int method;
    Extended D;
    Fault expected;
  };
  const TBearingPoints equalFirstTwo = {50, 50, 150, 25, 45, 60};
  const TBearingPoints equalFirstTwoSameJ = {50, 50, 150, 45, 45, 60};
  const TBearingPoints empty = {};
  const Case cases[] = {
      {"Lagrange, D1 = D2", equalFirstTwo, kLagrange, 75, Fault::ZeroDivide},
      {"Lagrange, D1 = D2 = D", equalFirstTwo, kLagrange, 50, Fault::InvalidOp},
      {"Newton, D1 = D2", equalFirstTwo, kNewton, 75, Fault::ZeroDivide},
      {"Newton, D1 = D2 and J1 = J2", equalFirstTwoSameJ, kNewton, 75, Fault::InvalidOp},
      {"piecewise, D1 = D2 = D", equalFirstTwo, kPiecewiseLinear, 50, Fault::InvalidOp},
      {"piecewise, D in the good segment", equalFirstTwo, kPiecewiseLinear, 100, Fault::None},
      {"Lagrange, empty table", empty, kLagrange, 75, Fault::InvalidOp},
      {"Newton, empty table", empty, kNewton, 75, Fault::InvalidOp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::RaisedFault raised = testing::FaultRaisedBy([&] { InterpolateStiffness(c.points, c.method, c.D); });
    EXPECT_EQ(raised.fault, c.expected);
    if (raised.fault == Fault::ZeroDivide) {
      EXPECT_EQ(raised.message, "Floating point division by zero");
    } else if (raised.fault == Fault::InvalidOp) {
      EXPECT_EQ(raised.message, "Invalid floating point operation");
    }
  }
}

}  // namespace
}  // namespace kord
