// A design run with no window at all: from its texts to the outcome the
// window shows, and the tabulation file it writes.

#include "calculation/run_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "io/bearing_file.h"
#include "model/spindle_equation.h"
#include "number/number_text.h"
#include "support/fixed_selections.h"
#include "support/process_wide_values_guard.h"
#include "support/temp_folder.h"

namespace kord {
namespace {

using testing::ReadBytes;

Design ShippedDesign() {
  Design design;
  design.bearings = ReadBearingFile(KORD_DATA_FILE);
  return design;
}

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Sets StopRequested at the given pump, and changes the rear support at
// another one, as a user's commands between two iterations would.
class UserAtPump : public RunProgress {
 public:
  testing::FixedSelections* selections = nullptr;
  int stopAt = -1;
  int changeRearAt = -1;
  int starts = 0, tabulations = 0, pumps = 0, stopsAccepted = 0;

  void RunStarting() override { ++starts; }
  void TabulationWritten(const Tabulation&) override { ++tabulations; }
  void ShowIterationCount(const std::string&) override {}
  void ShowStatusText(const std::string&) override {}
  void ProcessPendingEvents() override {
    ++pumps;
    if (pumps == stopAt) StopRequested = 1;
    if (pumps == changeRearAt) selections->rear = 0;
  }
  void StopAccepted() override { ++stopsAccepted; }
};

class RunDesignTest : public ::testing::Test {
 protected:
  void SetUp() override { DecimalSeparator = ','; }
  std::string Out() const { return folder_.File("KordMavren.out"); }

  testing::ProcessWideValuesGuard guard_;
  testing::TempFolder folder_;
};

// Designs over methods, solvers, bores and arrangements: each completes with
// a diameter at the root to the design's precision.
TEST_F(RunDesignTest, CompletedDesignsGiveTheRoot) {
  struct Case {
    int rear, front, method;
    const char* bore;
    const char* J;
    int solver;
    const char* eps;
  };
  const Case cases[] = {
      {2, 3, kLagrange, "0", "100", kBisection, "0,001"},   {2, 3, kLagrange, "0", "100", kSimpleIteration, "1E-9"},
      {0, 1, kNewton, "20", "40", kBisection, "0,01"},      {0, 1, kNewton, "20", "40", kSimpleIteration, "1E-6"},
      {1, 2, kPiecewiseLinear, "0", "60", kBisection, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rear) + "x" + std::to_string(c.front) + " J=" + c.J + " solver " +
                 std::to_string(c.solver));
    Design design = ShippedDesign();
    design.rear = c.rear;
    design.front = c.front;
    design.method = c.method;
    design.bore = c.bore;
    design.stiffness = c.J;
    design.precision = c.eps;
    design.solver = c.solver;

    const DesignOutcome outcome = RunDesign(design, Out());
    ASSERT_EQ(outcome.ending, RunEnding::kCompleted) << outcome.message;
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.stiffnessText, c.J);
    EXPECT_EQ(outcome.precisionText, c.eps);
    EXPECT_EQ(outcome.diameterText, FormatNumber(outcome.diameter));
    EXPECT_EQ(outcome.iterationsText, IntToStr(outcome.iterations));

    // The residual changes sign within the precision around the diameter.
    const DesignSelections selections(design);
    const Extended J = ParseNumber(c.J), eps = ParseNumber(c.eps);
    const auto F = [&](Extended D) { return StiffnessResidual(selections, D, J).value(); };
    const Extended D = outcome.diameter;
    const Extended reach = c.solver == kBisection ? eps : 1000 * eps;
    EXPECT_TRUE(F(D - reach) * F(D + reach) <= 0) << outcome.diameterText;
    if (c.solver == kBisection) {
      // The smallest n with 100 / 2^n < Eps.
      EXPECT_EQ(outcome.iterations, static_cast<std::int64_t>(std::floor(std::log2(100 / eps))) + 1);
    }

    // «Сравнение»: all twelve pairs, the design's own among them.
    ASSERT_EQ(outcome.comparison.size(), 12u);
    bool ownPairSeen = false;
    for (const ArrangementOutcome& row : outcome.comparison) {
      if (row.rear != c.rear || row.front != c.front) continue;
      ownPairSeen = true;
      if (c.solver == kBisection) {
        EXPECT_TRUE(row.solved);
        EXPECT_TRUE(SameBits(row.diameter, outcome.diameter));
        EXPECT_EQ(row.iterations, outcome.iterations);
      }
    }
    EXPECT_TRUE(ownPairSeen);
    EXPECT_EQ(outcome.selectionsAtStart, outcome.selectionsAtEnd);
  }
}

// The tabulation file a run writes is byte for byte the reference made by
// the exact-arithmetic model, whatever the solver then finds.
TEST_F(RunDesignTest, TheTabulationFileIsTheReference) {
  struct Case {
    const char* table;  // tabulation_expected_<table>.out
    int rear, front, method;
    const char* bore;
    const char* J;
  };
  const Case cases[] = {
      {"startup", 2, 3, kLagrange, "0", "50"},
      {"newton_bore20", 0, 1, kNewton, "20", "89"},
      {"piecewise", 1, 2, kPiecewiseLinear, "0", "20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    Design design = ShippedDesign();
    design.rear = c.rear;
    design.front = c.front;
    design.method = c.method;
    design.bore = c.bore;
    design.stiffness = c.J;
    design.precision = "0,1";
    const DesignOutcome outcome = RunDesign(design, Out());
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(ReadBytes(Out()),
              ReadBytes(std::string(KORD_TEST_DATA_DIR) + "/tabulation_expected_" + c.table + ".out"));
  }
}

// What ends a run early, and how far it got: a text that is not a number
// changes nothing; J or Eps of 0 is nothing to do; a failure after the
// table keeps the table and the message.
TEST_F(RunDesignTest, FailuresAndNothingToDoSayHowFarTheRunGot) {
  struct Case {
    const char* what;
    const char* J;
    const char* eps;
    const char* bore;
    const char* firstBearing;
    RunEnding ending;
    bool started;
    bool tabulated;  // the table was written whole
    const char* message;
  };
  const Case cases[] = {
      {"a stiffness that is not a number", "abc", "0,1", "0", "25", RunEnding::kFailed, false, false,
       "'abc' is not a valid floating point value"},
      {"a bearing text that is not a number", "100", "0,1", "0", "2x5", RunEnding::kFailed, false, false,
       "'2x5' is not a valid floating point value"},
      {"no stiffness", "0", "0,1", "0", "25", RunEnding::kNothingToDo, false, false, ""},
      {"no precision", "100", "0", "0", "25", RunEnding::kNothingToDo, false, false, ""},
      {"a stiffness out of reach", "300", "0,1", "0", "25", RunEnding::kFailed, true, true,
       "Заданная жесткость не достигается при диаметре до 150 мм"},
      {"a bore wider than the diameter found", "100", "0,1", "90", "25", RunEnding::kFailed, true, true,
       "Найденный диаметр шпинделя не больше диаметра отверстия"},
      {"a bore on a tabulated diameter", "100", "0,1", "86", "25", RunEnding::kFailed, true, false,
       "Floating point division by zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(Out());
    Design design = ShippedDesign();
    design.stiffness = c.J;
    design.precision = c.eps;
    design.bore = c.bore;
    design.bearings[0] = c.firstBearing;

    const DesignOutcome outcome = RunDesign(design, Out());
    EXPECT_EQ(outcome.ending, c.ending);
    EXPECT_EQ(outcome.started, c.started);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(std::filesystem::exists(Out()), c.started);
    EXPECT_EQ(outcome.tabulation.has_value(), c.tabulated);
    EXPECT_TRUE(outcome.comparison.empty());
    EXPECT_TRUE(outcome.diameterText.empty());
  }
}

// The selections are read live: a change between two iterations takes
// effect at the next one, and the outcome says they changed. A stop ends the
// run with the iterations done so far.
TEST_F(RunDesignTest, LiveSelectionsAndAStop) {
  Design design = ShippedDesign();
  design.stiffness = "100";
  design.precision = "1E-6";
  testing::FixedSelections live;  // the design's own: start-up lists, Lagrange, no bore

  UserAtPump changed;
  changed.selections = &live;
  changed.changeRearAt = 3;
  const DesignOutcome withChange = RunDesign(design, live, changed, Out());
  ASSERT_EQ(withChange.ending, RunEnding::kCompleted) << withChange.message;
  EXPECT_EQ(withChange.selectionsAtStart.rear, 2);
  EXPECT_EQ(withChange.selectionsAtEnd.rear, 0);
  EXPECT_EQ(changed.starts, 1);
  EXPECT_EQ(changed.tabulations, 1);
  // The answer is the other pair's, not the design's.
  Design other = design;
  other.rear = 0;
  EXPECT_NE(RunDesign(other, folder_.File("other.out")).diameterText, RunDesign(design, Out()).diameterText);

  live.rear = 2;
  UserAtPump stopping;
  stopping.selections = &live;
  stopping.stopAt = 4;
  const DesignOutcome stopped = RunDesign(design, live, stopping, Out());
  EXPECT_EQ(stopped.ending, RunEnding::kStopped);
  EXPECT_EQ(stopped.iterations, 4);
  EXPECT_EQ(stopped.iterationsText, "4");
  EXPECT_EQ(stopping.stopsAccepted, 1);
  EXPECT_TRUE(stopped.diameterText.empty());
  EXPECT_TRUE(stopped.comparison.empty());
  EXPECT_TRUE(stopped.tabulation.has_value());

  // The next run starts afresh: the flag left at 1 is reset.
  EXPECT_EQ(StopRequested, 1);
  EXPECT_EQ(RunDesign(design, Out()).ending, RunEnding::kCompleted);
}

}  // namespace
}  // namespace kord
