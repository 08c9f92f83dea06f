#include "model/solvers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/bearing_table.h"
#include "model/spindle_equation.h"
#include "number/number_text.h"
#include "support/fixed_selections.h"
#include "support/shipped_table_test.h"

namespace kord {
namespace {

using testing::FixedSelections;

// Records every call in order. Its event pump can play the user's Stop: on
// pump number stopAt it sets StopRequested to stopValue. A solver that never
// ends is cut off with an exception instead of hanging the test.
class RecordingProgress : public SolverProgress {
 public:
  int stopAt = -1;
  int stopValue = 1;

  std::vector<std::string> events;  // "count N", "status TEXT", "pump", "stop"
  std::vector<std::string> counts, texts;
  int stopsAccepted = 0;

  void ShowIterationCount(const std::string& text) override {
    counts.push_back(text);
    events.push_back("count " + text);
  }
  void ShowStatusText(const std::string& text) override {
    texts.push_back(text);
    events.push_back("status " + text);
  }
  void ProcessPendingEvents() override {
    events.push_back("pump");
    if (++pumps_ == stopAt) StopRequested = stopValue;
    if (pumps_ > 100000) throw std::runtime_error("the solver does not end");
  }
  void StopAccepted() override {
    ++stopsAccepted;
    events.push_back("stop");
  }

 private:
  int pumps_ = 0;
};

std::string ProgressText(int n, Extended x) {
  return "Расчет... Итерация " + std::to_string(n) + "... x=" + FormatNumber(x);
}

class SolverTest : public testing::ShippedTableTest {
 protected:
  void SetUp() override {
    ShippedTableTest::SetUp();
    StopRequested = 0;
    DecimalSeparator = ',';
  }

  Extended F(Extended D, Extended J) const { return StiffnessResidual(selections_, D, J).value(); }

  // The solver a table row names, on the fixture's selections.
  Extended Solve(Solver solver, SolverProgress& progress, Extended J, Extended eps) {
    return solver == kBisection ? SolveBisection(selections_, progress, J, eps)
                                : SolveSimpleIteration(selections_, progress, J, eps);
  }

  FixedSelections selections_;  // start-up selections
  RecordingProgress progress_;
};

// With the start-up selections and J = 100 the residual is positive at 50 mm
// and falls through zero near 86.75 mm to a negative value at 150 mm.
constexpr Extended kReachableJ = 100;

// With Eps above 25 the halving is easy to follow by hand: F(100) < 0 makes
// the bracket [50, 100] (reported midpoint 75), then F(75) > 0 makes it
// [75, 100] (reported 87.5). Each run returns its last midpoint.
TEST_F(SolverTest, BisectionWithWideEpsStopsAfterTheFirstHalvings) {
  EXPECT_EQ(SolveBisection(selections_, progress_, kReachableJ, 60), 100);
  EXPECT_EQ(progress_.texts, (std::vector<std::string>{"Расчет... Итерация 1... x=75"}));

  RecordingProgress second;
  EXPECT_EQ(SolveBisection(selections_, second, kReachableJ, 50), 75);  // width 50 is not below 50
  EXPECT_EQ(second.counts, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(second.texts, (std::vector<std::string>{"Расчет... Итерация 1... x=75", "Расчет... Итерация 2... x=87,5"}));
}

// The bisection takes the first n with 100 / 2^n < Eps. Its brackets are
// followed here by the sign of F at each midpoint (F falls through the whole
// bracket): every report shows the middle of the new bracket, and the result
// is the last midpoint, one end of the final bracket.
TEST_F(SolverTest, BisectionCountsReportsAndResult) {
  struct Case {
    Extended eps;
    int iterations;
  };
  const Case cases[] = {{1, 7}, {0.1L, 10}, {0.01L, 14}, {0.78125L, 8}, {1e-9L, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.eps));
    RecordingProgress progress;
    const Extended result = SolveBisection(selections_, progress, kReachableJ, c.eps);

    Extended lo = 50, hi = 150, mid = 0;
    std::vector<std::string> counts, texts;
    for (int n = 1; n <= c.iterations; ++n) {
      mid = (lo + hi) / 2;
      (F(mid, kReachableJ) >= 0 ? lo : hi) = mid;
      counts.push_back(std::to_string(n));
      texts.push_back(ProgressText(n, (lo + hi) / 2));
    }
    EXPECT_EQ(progress.counts, counts);
    EXPECT_EQ(progress.texts, texts);
    EXPECT_EQ(result, mid);
    EXPECT_TRUE(result == lo || result == hi);
    EXPECT_GT(F(lo, kReachableJ), 0);
    EXPECT_LT(F(hi, kReachableJ), 0);
  }
}

TEST_F(SolverTest, BisectionRefusesABracketWithoutSignChange) {
  struct Case {
    Extended J;
    const char* message;
  };
  const Case cases[] = {
      {1000, "Заданная жесткость не достигается при диаметре до 150 мм"},  // F > 0 at 50 and 150
      {50, "Заданная жесткость обеспечивается уже при диаметре 50 мм"},    // F < 0 at 50 and 150
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ASSERT_EQ(F(50, c.J) > 0, F(150, c.J) > 0);
    RecordingProgress progress;
    try {
      SolveBisection(selections_, progress, c.J, 1);
      ADD_FAILURE() << "no error";
    } catch (const ENoRootInBracket& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_TRUE(progress.events.empty());
  }
}

// The halving itself never evaluates at 150. A zero stiffness at 150 mm makes
// the residual divide by zero there under every interpolation method; the
// check of the bracket must not raise that, and the run halves as it would
// without the check.
TEST_F(SolverTest, BisectionIsNotStoppedByAFaultAt150) {
  BearingType(3).J3 = 0;  // both supports are one type-3 bearing
  for (int method : {kLagrange, kNewton, kPiecewiseLinear}) {
    SCOPED_TRACE(method);
    selections_.method = method;
    ASSERT_THROW(F(150, kReachableJ), EZeroDivide);
    ASSERT_GT(F(50, kReachableJ), 0);
    RecordingProgress progress;
    const Extended result = SolveBisection(selections_, progress, kReachableJ, 0.01L);

    Extended lo = 50, hi = 150, mid = 0;
    for (int n = 1; n <= 14; ++n) {
      mid = (lo + hi) / 2;
      (F(mid, kReachableJ) >= 0 ? lo : hi) = mid;
    }
    EXPECT_EQ(progress.counts.size(), 14u);
    EXPECT_EQ(result, mid);
    EXPECT_LT(F(hi, kReachableJ), 0);  // a root, not a creep towards 150
  }
}

// A required stiffness for which the simple iteration's first step lands
// exactly on `target` (60 + 10 F(60) = target), found by stepping J by one
// unit in the last place from its estimate; 0 when none does.
Extended JWhoseFirstStepLandsOn(const CalcSelections& selections, Extended target) {
  const Extended compliance = StiffnessResidual(selections, 60, LDBL_MAX).value();
  const Extended estimate = 1 / (compliance - (target - 60) / 10);
  for (Extended down = estimate, up = estimate, steps = 0; steps < 100; ++steps) {
    for (const Extended J : {down, up}) {
      if ((StiffnessResidual(selections, 60, J) * 10 + 60).value() == target) return J;
    }
    down = std::nextafter(down, 0.0L);
    up = std::nextafter(up, LDBL_MAX);
  }
  return 0;
}

// A diameter not larger than the bore is refused by both solvers once they
// have ended as usual; the bore counts by its size. A stopped run returns 0.
TEST_F(SolverTest, DiameterNotLargerThanTheBoreIsRefused) {
  // What the run ended with, named for readable failures.
  using Outcome = std::string;
  const Outcome kDiameter = "a diameter", kRefused = "refused", kStopped = "stopped";
  struct Case {
    const char* what;
    Solver solver;
    const char* bore;
    Extended J, eps;
    int stopAt;
    Outcome outcome;
    std::size_t reports;  // 0: not fixed here
  };
  FixedSelections boreOf50 = selections_;
  boreOf50.bore = "50";
  const Extended landsOnTheBore = JWhoseFirstStepLandsOn(boreOf50, 50);
  ASSERT_NE(landsOnTheBore, 0);
  const Case cases[] = {
      {"bisection inside a bore of 120", kBisection, "120", kReachableJ, 0.01L, -1, kRefused, 14},
      {"bisection inside a bore of -120", kBisection, "-120", kReachableJ, 0.01L, -1, kRefused, 14},
      {"bisection inside a bore of 150, which the bracket check cannot evaluate", kBisection, "150", kReachableJ, 0.01L,
       -1, kRefused, 14},
      {"bisection around a bore of 20", kBisection, "20", kReachableJ, 0.01L, -1, kDiameter, 14},
      {"bisection stopped inside a bore of 120", kBisection, "120", kReachableJ, 0.01L, 3, kStopped, 3},
      {"simple iteration inside a bore of 80", kSimpleIteration, "80", kReachableJ, 0.01L, -1, kRefused, 0},
      {"simple iteration ending exactly on a bore of 50", kSimpleIteration, "50", landsOnTheBore, 1000, -1, kRefused,
       1},
      {"simple iteration around a bore of 20", kSimpleIteration, "20", kReachableJ, 0.01L, -1, kDiameter, 0},
      {"simple iteration stopped inside a bore of 120", kSimpleIteration, "120", kReachableJ, 0.01L, 5, kStopped, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StopRequested = 0;
    selections_.bore = c.bore;
    RecordingProgress progress;
    progress.stopAt = c.stopAt;
    Outcome outcome = kDiameter;
    Extended result = 0;
    try {
      result = Solve(c.solver, progress, c.J, c.eps);
      if (progress.stopsAccepted > 0) outcome = kStopped;
    } catch (const EDiameterWithinBore& e) {
      EXPECT_EQ(e.Message(), "Найденный диаметр шпинделя не больше диаметра отверстия");
      outcome = kRefused;
    }
    EXPECT_EQ(outcome, c.outcome) << "result " << FormatNumber(result);
    if (c.reports != 0) {
      EXPECT_EQ(progress.counts.size(), c.reports);
    }
    if (outcome == kDiameter) {
      EXPECT_GT(result, std::fabs(ParseNumber(c.bore)));
    } else if (outcome == kStopped) {
      EXPECT_EQ(result, 0);
    }
  }
}

// Simple iteration: x = x + 10 F(x) from 60 until a step is smaller than Eps,
// reporting every new x.
TEST_F(SolverTest, SimpleIterationReportsEachStepAndEndsAtTheFirstSmallOne) {
  const Extended step1 = (Ext(F(60, kReachableJ)) * 10 + 60).value();
  ASSERT_LT(std::fabs(step1 - 60), 1);
  EXPECT_EQ(SolveSimpleIteration(selections_, progress_, kReachableJ, 1), step1);
  EXPECT_EQ(progress_.texts, (std::vector<std::string>{ProgressText(1, step1)}));

  // A slow contraction: thousands of steps to get below 1E-3.
  RecordingProgress progress;
  const Extended eps = 1e-3L;
  const Extended result = SolveSimpleIteration(selections_, progress, kReachableJ, eps);
  Ext x = 60;
  Ext diff = 0;
  int n = 0;
  do {
    const Ext next = Ext(F(x.value(), kReachableJ)) * 10 + x;
    diff = Abs(next - x);
    x = next;
    ++n;
    ASSERT_LT(static_cast<std::size_t>(n - 1), progress.texts.size());
    ASSERT_EQ(progress.texts[static_cast<std::size_t>(n - 1)], ProgressText(n, x.value()));
  } while (!(Ext(eps) > diff));
  EXPECT_GT(n, 1000);
  EXPECT_EQ(progress.texts.size(), static_cast<std::size_t>(n));
  EXPECT_EQ(result, x.value());
}

// A required stiffness so small that 1/J dominates: the first step throws x
// out to about -1E2001, where D^4 is beyond the extended range.
TEST_F(SolverTest, SimpleIterationDivergingToOverflow) {
  EXPECT_THROW(SolveSimpleIteration(selections_, progress_, 1e-2000L, 1), EOverflow);
  EXPECT_EQ(progress_.counts, (std::vector<std::string>{"1"}));
}

// Stop: the pump of iteration k runs the Stop command, which sets the flag;
// the solver accepts it once and returns 0 after exactly k reports. Any other
// flag value means go on.
TEST_F(SolverTest, StopDuringTheEventPumpEndsTheSolverWithZero) {
  struct Case {
    const char* what;
    Solver solver;
    int method;  // 3: one per bearing, so the simple iteration climbs forever
    Extended eps;
    int stopAt, stopValue;
    int reports;  // expected
    bool stopped;
  };
  const Case cases[] = {
      {"bisection, stop at 1", kBisection, kLagrange, 1e-30L, 1, 1, 1, true},
      {"bisection, stop at 3", kBisection, kLagrange, 1e-30L, 3, 1, 3, true},
      {"bisection, flag 2 is no stop", kBisection, kLagrange, 1, 3, 2, 7, false},
      {"simple iteration, stop at 5", kSimpleIteration, 3, 1e-6L, 5, 1, 5, true},
      {"simple iteration, flag -1 is no stop", kSimpleIteration, kLagrange, 1, 1, -1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StopRequested = 0;
    selections_.method = c.method;
    RecordingProgress progress;
    progress.stopAt = c.stopAt;
    progress.stopValue = c.stopValue;
    const Extended result = Solve(c.solver, progress, kReachableJ, c.eps);
    std::vector<std::string> events;
    for (int n = 1; n <= c.reports; ++n) {
      events.push_back("count " + std::to_string(n));
      events.push_back("status " + progress.texts.at(static_cast<std::size_t>(n - 1)));
      events.push_back("pump");
    }
    if (c.stopped) events.push_back("stop");
    EXPECT_EQ(progress.events, events);
    if (c.stopped) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(StopRequested, 1);  // left for the next run to reset
    } else {
      EXPECT_NE(result, 0);
    }
  }
}

// A precision finer than the spacing of extended values near the root can
// never be met by the bracket's width: the halving ends once the bracket's
// ends are neighbours, on the side of the sign change, the run and the quiet
// halving alike.
TEST_F(SolverTest, BisectionFinerThanExtendedValuesEndsAtTheirSpacing) {
  const Extended precisions[] = {1e-18L, 1e-30L, LDBL_MIN};
  for (const Extended J : {Extended(60), Extended(100)}) {
    for (const Extended eps : precisions) {
      SCOPED_TRACE("J = " + FormatNumber(J) + ", Eps = " + FormatNumber(eps));
      RecordingProgress progress;
      const Extended D = SolveBisection(selections_, progress, J, eps);
      ASSERT_GT(D, 50);
      ASSERT_LT(D, 150);
      // 100 mm halved down to one unit in the last place of values from 32
      // to 64 mm (2^-58) takes 65 halvings; one more finds that the middle
      // rounds to an end.
      EXPECT_LE(progress.counts.size(), 66u);
      const Extended below = std::nextafter(D, Extended(0));
      const Extended above = std::nextafter(D, Extended(200));
      EXPECT_TRUE(F(below, J) * F(D, J) <= 0 || F(D, J) * F(above, J) <= 0)
          << "no sign change next to " << FormatNumber(D);

      std::int64_t iterations = 0;
      const Extended quiet = SolveBisectionQuietly(selections_, J, eps, &iterations);
      EXPECT_EQ(quiet, D);
      EXPECT_EQ(iterations, static_cast<std::int64_t>(progress.counts.size()));
    }
  }
}

// The solvers only read the flag: one left set from before stops the run at
// its first report.
TEST_F(SolverTest, StopFlagAlreadySetStopsAtTheFirstReport) {
  StopRequested = 1;
  EXPECT_EQ(SolveBisection(selections_, progress_, kReachableJ, 1), 0);
  EXPECT_EQ(progress_.counts, (std::vector<std::string>{"1"}));
  EXPECT_EQ(progress_.stopsAccepted, 1);

  RecordingProgress second;
  EXPECT_EQ(SolveSimpleIteration(selections_, second, kReachableJ, 1e-6L), 0);
  EXPECT_EQ(second.counts, (std::vector<std::string>{"1"}));
  EXPECT_EQ(second.stopsAccepted, 1);
}

}  // namespace
}  // namespace kord
