/*
 * Checks CompareArrangements against separate bisection runs, one for each pair of rear and front
 * arrangements. Both sides read the same selections and the same global bearing table, so a change
 * made to the table for a case reaches both. The fixture resets the global stop request and
 * decimal separator before each test. Rows are compared bit by bit or by message, then checked for
 * order and counted by kind; a second test repeats the comparison with the stop request set.
 */
#include "model/arrangement_comparison.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/bearing_table.h"
#include "model/solvers.h"
#include "number/errors.h"
#include "number/number_text.h"
#include "support/fixed_selections.h"
#include "support/shipped_table_test.h"

namespace kord {
namespace {

using testing::FixedSelections;

// Counts the reports of a run and plays no part in it.
class CountingProgress : public SolverProgress {
 public:
  // One call of ShowIterationCount counts as one iteration; RunBisection takes its expected count
  // from here.
  std::int64_t reports = 0;
  void ShowIterationCount(const std::string&) override { ++reports; }
  void ShowStatusText(const std::string&) override {}
  void ProcessPendingEvents() override {}
  void StopAccepted() override {}
};

// What the window's own bisection run gives for one pair.
ArrangementOutcome RunBisection(FixedSelections selections, int rear, int front, Extended J, Extended Eps) {
  // The selections came by value, so the caller's pair stays as it was.
  selections.rear = rear;
  selections.front = front;
  ArrangementOutcome expected;
  expected.rear = rear;
  expected.front = front;
  CountingProgress progress;
  try {
    // An Error thrown here skips the lines that follow, so a failed run keeps the default diameter
    // and iteration count and carries only its message.
    expected.diameter = SolveBisection(selections, progress, J, Eps);
    expected.iterations = progress.reports;
    expected.solved = true;
  } catch (const Error& e) {
    expected.message = e.Message();
  }
  return expected;
}

// Comparing the whole object would take in padding bytes, whose content is not defined. Unlike ==,
// this also tells 0 from -0.
bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }  // the x87 format's 10 bytes

// Rows with a diameter, rows with one of the two messages about a stiffness outside the diameter
// range, and rows with any other error.
struct Kinds {
  int solved = 0, noRoot = 0, raised = 0;
};

class ArrangementComparisonTest : public testing::ShippedTableTest {
 protected:
  void SetUp() override {
    ShippedTableTest::SetUp();
    // The stop request test leaves this at 1, so it must be cleared for whatever test runs next.
    StopRequested = 0;
    DecimalSeparator = ',';
  }
};

// Each of the 12 rows is what a bisection run with that pair gives, to the
// bit and the iteration; solved rows come first by diameter, then the rest in
// list order.
TEST_F(ArrangementComparisonTest, EveryRowEqualsABisectionRunWithItsPair) {
  // Rows are sorted into kinds by these exact texts: if the solver's wording changes, its rows
  // count as raised and the totals fail.
  const std::string kTooStiff = "Заданная жесткость не достигается при диаметре до 150 мм";
  const std::string kAlreadyMet = "Заданная жесткость обеспечивается уже при диаметре 50 мм";
  struct Case {
    const char* what;
    Extended J, Eps;
    int method;
    const char* bore;
    bool zeroType2At100;  // the type-2 sample at 100 mm is 0
    // The three numbers add up to 12 in each case.
    Kinds kinds;          // how many rows of each kind
  };
  const Case cases[] = {
      {"a stiffness half the pairs reach", 100, 0.01L, kLagrange, "0", false, {6, 6, 0}},
      {"a stiffness no pair reaches", 300, 0.001L, kNewton, "0", false, {0, 12, 0}},
      {"a stiffness most pairs meet at 50 mm", 40, 0.01L, kLagrange, "0", false, {5, 7, 0}},
      {"one pair meets the stiffness at 50 mm", 60, 0.1L, kPiecewiseLinear, "0", false, {11, 1, 0}},
      {"a bore wider than one pair's diameter", 100, 0.01L, kLagrange, "85", false, {5, 6, 1}},
      {"a zero stiffness on the halving's first middle", 100, 0.01L, kPiecewiseLinear, "0", true, {2, 6, 4}},
      {"a precision wider than the bracket", 100, 200, kLagrange, "0", false, {6, 6, 0}},
      {"a precision finer than extended numbers", 100, 1e-18L, kLagrange, "0", false, {6, 6, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Loaded anew for each case, because the one with zeroType2At100 changes the shared table.
    testing::LoadShippedBearingTable();
    if (c.zeroType2At100) BearingType(2).J2 = 0;
    FixedSelections selections;
    selections.method = c.method;
    selections.bore = c.bore;
    // The window's own pair must not matter.
    selections.rear = 1;
    selections.front = 2;

    const std::vector<ArrangementOutcome> rows = CompareArrangements(selections, c.J, c.Eps);
    // With 12 rows and no pair seen twice, all 3 × 4 pairs are covered.
    ASSERT_EQ(rows.size(), 12u);

    bool seen[kRearArrangementCount][kFrontArrangementCount] = {};
    Kinds kinds;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const ArrangementOutcome& row = rows[i];
      SCOPED_TRACE("row " + std::to_string(i) + ": pair " + std::to_string(row.rear) + "x" + std::to_string(row.front));
      ASSERT_TRUE(row.rear >= 0 && row.rear < kRearArrangementCount);
      ASSERT_TRUE(row.front >= 0 && row.front < kFrontArrangementCount);
      EXPECT_FALSE(seen[row.rear][row.front]) << "pair listed twice";
      seen[row.rear][row.front] = true;

      const ArrangementOutcome expected = RunBisection(selections, row.rear, row.front, c.J, c.Eps);
      ASSERT_EQ(row.solved, expected.solved) << expected.message;
      if (row.solved) {
        EXPECT_TRUE(SameBits(row.diameter, expected.diameter))
            << FormatNumber(row.diameter) << " != " << FormatNumber(expected.diameter);
        EXPECT_EQ(row.iterations, expected.iterations);
        EXPECT_TRUE(row.message.empty());
        ++kinds.solved;
      } else {
        EXPECT_EQ(row.message, expected.message);
        // The conditional picks the counter itself, not a copy, so the increment lands in kinds.
        ++(row.message == kTooStiff || row.message == kAlreadyMet ? kinds.noRoot : kinds.raised);
      }

      if (i == 0) continue;
      const ArrangementOutcome& before = rows[i - 1];
      if (before.solved && row.solved) {
        EXPECT_LE(before.diameter, row.diameter);
        if (before.diameter == row.diameter) {
          // Equal diameters keep list order, where a pair's place is rear * 4 + front: pair 1x2 is
          // at 6, before 2x0 at 8.
          EXPECT_LT(before.rear * 4 + before.front, row.rear * 4 + row.front);
        }
      } else if (!before.solved && !row.solved) {
        EXPECT_LT(before.rear * 4 + before.front, row.rear * 4 + row.front);
      } else {
        // The two rows differ in kind, so the solved one must be the earlier.
        EXPECT_TRUE(before.solved) << "a row without a diameter before one with it";
      }
    }
    // Matching RunBisection would also hold if both sides failed alike; the fixed totals rule that
    // out.
    EXPECT_EQ(kinds.solved, c.kinds.solved);
    EXPECT_EQ(kinds.noRoot, c.kinds.noRoot);
    EXPECT_EQ(kinds.raised, c.kinds.raised);
  }
}

// The comparison neither reads nor writes the stop request: left set by a
// stopped run, it changes no row and stays set.
TEST_F(ArrangementComparisonTest, IgnoresAndKeepsTheStopRequest) {
  FixedSelections selections;
  const std::vector<ArrangementOutcome> free = CompareArrangements(selections, 100, 0.01L);
  // Solved rows come first, so this makes sure that there is at least one diameter to compare.
  ASSERT_TRUE(free.front().solved);
  StopRequested = 1;
  // The same arguments as before, so the stop request is the only difference between the two runs.
  const std::vector<ArrangementOutcome> underStop = CompareArrangements(selections, 100, 0.01L);
  EXPECT_EQ(StopRequested, 1);
  ASSERT_EQ(free.size(), underStop.size());
  for (std::size_t i = 0; i < free.size(); ++i) {
    EXPECT_EQ(free[i].rear, underStop[i].rear);
    EXPECT_EQ(free[i].front, underStop[i].front);
    EXPECT_EQ(free[i].message, underStop[i].message);
    EXPECT_TRUE(SameBits(free[i].diameter, underStop[i].diameter));
    EXPECT_EQ(free[i].iterations, underStop[i].iterations);
  }
}

}  // namespace
}  // namespace kord
