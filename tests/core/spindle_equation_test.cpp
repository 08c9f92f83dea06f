#include "model/spindle_equation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>

#include "model/bearing_table.h"
#include "number/number_text.h"
#include "support/extended_near.h"
#include "support/fixed_selections.h"
#include "support/raised_fault.h"
#include "support/shipped_bearing_table.h"
#include "support/shipped_table_test.h"

namespace kord {
namespace {

using testing::FixedSelections;
using testing::NearUlps;

constexpr Extended kPi = std::numbers::pi_v<Extended>;

class SpindleEquationTest : public testing::ShippedTableTest {};

TEST_F(SpindleEquationTest, InertiaUsesTheBoreTextAndTreatsBadTextAsNoBore) {
  struct Case {
    const char* bore;
    Extended D, d0;
  };
  const Case cases[] = {
      {"0", 100, 0},   {"", 100, 0},     {"abc", 100, 0},  {" ", 100, 0},
      {"20", 100, 20}, {"-20", 100, 20}, {" 25 ", 70, 25}, {"30", 20, 30},  // a bore wider than the spindle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("bore '") + c.bore + "', D " + ::testing::PrintToString(c.D));
    FixedSelections s;
    s.bore = c.bore;
    const Extended expected = kPi * (std::pow(c.D, 4) - std::pow(c.d0, 4)) / 64;
    EXPECT_TRUE(NearUlps(SpindleInertia(s, c.D).value(), expected, 4));
  }
}

// Type-3 stiffness of the shipped table by Lagrange: the quadratic through
// (50, 100), (100, 220), (150, 330).
Extended Type3Quadratic(Extended D) { return -0.002L * D * D + 2.7L * D - 30; }

// The residual at diameter D with overhang a and support stiffnesses jA
// (front) and jB (rear): since the span is 3a the support terms reduce to
// 16/(9 jA) and 1/(9 jB), and the bending term to 4 a^3 / (60000 I).
struct ResidualCase {
  const char* what;
  int rear, front, method;
  Extended D, a, jA, jB;
};

TEST_F(SpindleEquationTest, ResidualFollowsTheOverhangRule) {
  const ResidualCase cases[] = {
      // Start-up selections: one type-3 bearing in each support, Lagrange.
      {"70: a = 1.1 D", 2, 3, kLagrange, 70, 77, Type3Quadratic(70), Type3Quadratic(70)},
      {"80: a = D", 2, 3, kLagrange, 80, 80, Type3Quadratic(80), Type3Quadratic(80)},
      {"100", 2, 3, kLagrange, 100, 100, 220, 220},
      {"140: a = D", 2, 3, kLagrange, 140, 140, Type3Quadratic(140), Type3Quadratic(140)},
      {"150: a = 0.8 D", 2, 3, kLagrange, 150, 120, 330, 330},
      {"200, extrapolated", 2, 3, kLagrange, 200, 160, Type3Quadratic(200), Type3Quadratic(200)},
      // Different supports, piecewise linear: rear "1,1", front "3".
      {"75, rear 1,1", 0, 3, kPiecewiseLinear, 75, 82.5L, 160, 2 * 35},
      {"120, rear 1,1", 0, 3, kPiecewiseLinear, 120, 120, 264, 2 * 51},
      // Rear "2", front "1,1,1".
      {"125, rear 2", 1, 1, kPiecewiseLinear, 125, 125, 3 * 52.5L, 130},
  };
  const Extended J = 50;
  for (const ResidualCase& c : cases) {
    SCOPED_TRACE(c.what);
    FixedSelections s;
    s.rear = c.rear;
    s.front = c.front;
    s.method = c.method;
    const Extended I = kPi * std::pow(c.D, 4) / 64;
    const Extended front = 16 / (9 * c.jA);
    const Extended rear = 1 / (9 * c.jB);
    const Extended bending = 4 * c.a * c.a * c.a / (60000 * I);
    const Extended expected = front + rear + bending - 1 / J;
    const Extended scale = front + rear + bending + 1 / J;
    EXPECT_TRUE(NearUlps(StiffnessResidual(s, c.D, J).value(), expected, 16, scale));
  }
}

// The overhang jumps at both thresholds, and the residual with it: 10 % more
// overhang just below 80 mm, 20 % less just above 140 mm.
TEST_F(SpindleEquationTest, ResidualJumpsAtTheThresholds) {
  const FixedSelections s;
  const Extended J = 50;
  const Extended below80 = std::nextafter(80.0L, 0.0L);
  const Extended above140 = std::nextafter(140.0L, 200.0L);
  const Extended bending80 = 4 * 80.0L * 80 * 80 / (60000 * kPi * std::pow(80.0L, 4) / 64);
  const Extended bending140 = 4 * 140.0L * 140 * 140 / (60000 * kPi * std::pow(140.0L, 4) / 64);
  const Extended jump80 = StiffnessResidual(s, below80, J).value() - StiffnessResidual(s, 80, J).value();
  const Extended jump140 = StiffnessResidual(s, 140, J).value() - StiffnessResidual(s, above140, J).value();
  EXPECT_NEAR(static_cast<double>(jump80 / bending80), 1.1 * 1.1 * 1.1 - 1, 1e-9);
  EXPECT_NEAR(static_cast<double>(jump140 / bending140), 1 - 0.8 * 0.8 * 0.8, 1e-9);
}

TEST_F(SpindleEquationTest, ResidualRaisesTheFloatingPointErrors) {
  using testing::Fault;
  struct Case {
    const char* what;
    const char* bore;
    bool zeroType3;  // all type-3 stiffness 0, so both supports are 0
    Extended D, J;
    Fault expected;
  };
  const Case cases[] = {
      {"bore equal to D", "50", false, 50, 50, Fault::ZeroDivide},
      {"zero support stiffness", "0", true, 75, 50, Fault::ZeroDivide},
      {"J = 0", "0", false, 75, 0, Fault::ZeroDivide},
      {"D = 0", "0", false, 0, 50, Fault::InvalidOp},
      {"D^4 beyond range", "0", false, 1e2000L, 50, Fault::Overflow},
      {"negative D^4 beyond range", "0", false, -1e2000L, 50, Fault::Overflow},
      {"(a + l)^2 beyond range", "0", false, 1e4000L, 50, Fault::Overflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixedSelections s;
    s.bore = c.bore;
    if (c.zeroType3) BearingType(3) = {50, 100, 150, 0, 0, 0};
    EXPECT_EQ(testing::FaultRaisedBy([&] { StiffnessResidual(s, c.D, c.J); }).fault, c.expected);
    testing::LoadShippedBearingTable();
  }
}

// The same bore text reads differently once the decimal separator changed.
TEST_F(SpindleEquationTest, BoreFollowsTheDecimalSeparatorBetweenEvaluations) {
  FixedSelections s;
  s.bore = "20,5";
  DecimalSeparator = ',';
  const Extended withBore = SpindleInertia(s, 100).value();
  DecimalSeparator = '.';
  const Extended withoutBore = SpindleInertia(s, 100).value();  // "20,5" is no number now
  EXPECT_LT(withBore, withoutBore);
  EXPECT_EQ(withoutBore, SpindleInertia(FixedSelections{}, 100).value());
}

// Faults left over from unrelated long double work must neither raise an
// error here nor hide one: every evaluation starts from clean flags.
TEST_F(SpindleEquationTest, FaultsOfEarlierWorkDoNotLeakIntoAnEvaluation) {
  const FixedSelections s;
  const Extended clean = StiffnessResidual(s, 100, 50).value();
  volatile Extended huge = LDBL_MAX;
  volatile Extended zero = 0;
  volatile Extended overflowed = huge * 2;  // sets the overflow flag
  volatile Extended invalid = zero / zero;  // sets the invalid flag
  (void)overflowed;
  (void)invalid;
  EXPECT_EQ(StiffnessResidual(s, 100, 50).value(), clean);
  EXPECT_THROW(StiffnessResidual(s, 1e2000L, 50), EOverflow);
  EXPECT_EQ(StiffnessResidual(s, 100, 50).value(), clean);
}

}  // namespace
}  // namespace kord
