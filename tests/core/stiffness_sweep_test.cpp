// A sweep over required stiffnesses gives for each one exactly what the run
// of the design with that stiffness gives, without the residual table and
// the comparison; and the run itself can keep its table to itself.

#include "calculation/stiffness_sweep.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "calculation/run_design.h"
#include "io/bearing_file.h"
#include "io/tabulation_file.h"
#include "model/arrangement_comparison.h"
#include "model/bearing_table.h"
#include "model/solvers.h"
#include "number/number_text.h"
#include "support/folder_contents.h"
#include "support/process_wide_values_guard.h"
#include "support/temp_folder.h"

namespace kord {
namespace {

Design ShippedDesign() {
  Design design;
  design.bearings = ReadBearingFile(KORD_DATA_FILE);
  return design;
}

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }  // the x87 format's 10 bytes

// Everything of an outcome the sweep gives, compared field by field.
void ExpectSameOutcome(const DesignOutcome& swept, const DesignOutcome& run) {
  EXPECT_EQ(swept.ending, run.ending);
  EXPECT_EQ(swept.started, run.started);
  EXPECT_EQ(swept.message, run.message);
  EXPECT_TRUE(SameBits(swept.J, run.J));
  EXPECT_TRUE(SameBits(swept.Eps, run.Eps));
  EXPECT_EQ(swept.stiffnessText, run.stiffnessText);
  EXPECT_EQ(swept.precisionText, run.precisionText);
  EXPECT_TRUE(SameBits(swept.diameter, run.diameter));
  EXPECT_EQ(swept.diameterText, run.diameterText);
  EXPECT_EQ(swept.iterations, run.iterations);
  EXPECT_EQ(swept.iterationsText, run.iterationsText);
  EXPECT_EQ(swept.selectionsAtStart, run.selectionsAtStart);
  EXPECT_EQ(swept.selectionsAtEnd, run.selectionsAtEnd);
  EXPECT_FALSE(swept.tabulation.has_value());
  EXPECT_TRUE(swept.comparison.empty());
}

class StiffnessSweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DecimalSeparator = ',';
    StopRequested = 0;
  }
  testing::ProcessWideValuesGuard guard_;
  testing::TempFolder folder_;
};

// Designs over methods, solvers, bores and arrangements, each swept over
// stiffnesses that complete, fail in the solver or are nothing to do; and
// designs whose own texts fail every run. A run of another design between
// two values leaves its bearing table behind, which the sweep must not use.
TEST_F(StiffnessSweepTest, EveryValueIsTheRunOfTheDesignWithThatStiffness) {
  struct Case {
    const char* what;
    int rear, front, method, solver;
    const char* bore;
    const char* eps;
    const char* firstBearing;
  };
  const Case cases[] = {
      {"start-up lists, bisection", 2, 3, kLagrange, kBisection, "0", "0,001", "25"},
      {"start-up lists, simple iteration", 2, 3, kLagrange, kSimpleIteration, "0", "1E-9", "25"},
      {"Newton with a bore", 0, 1, kNewton, kBisection, "20", "1E-6", "25"},
      {"Newton with a bore, simple iteration", 0, 1, kNewton, kSimpleIteration, "20", "1E-6", "25"},
      {"piecewise linear", 1, 2, kPiecewiseLinear, kBisection, "0", "1", "25"},
      {"a bore wider than most diameters", 2, 3, kLagrange, kBisection, "90", "0,1", "25"},
      {"a precision finer than the extended values", 2, 3, kLagrange, kBisection, "0", "1E-30", "25"},
      {"no precision", 2, 3, kLagrange, kBisection, "0", "0", "25"},
      {"a precision that is no number", 2, 3, kLagrange, kBisection, "0", "0.001", "25"},
      {"a bearing text that is no number", 2, 3, kLagrange, kBisection, "0", "0,001", "2x5"},
  };
  // Some the simple iteration never settles on; the bisection refuses them.
  const std::vector<std::string> settling = {"40", "100", "60,5", "5", "0", "abc", "1E-4940"};
  std::vector<std::string> outOfReach = settling;
  outOfReach.push_back("300");

  Design other = ShippedDesign();
  other.bearings.fill("7");
  other.stiffness = "1";
  other.precision = "1";
  for (const Case& c : cases) {
    Design design = ShippedDesign();
    design.rear = c.rear;
    design.front = c.front;
    design.method = c.method;
    design.solver = c.solver;
    design.bore = c.bore;
    design.precision = c.eps;
    design.bearings[0] = c.firstBearing;
    StiffnessSweep sweep(design);
    for (const std::string& stiffness : c.solver == kBisection ? outOfReach : settling) {
      SCOPED_TRACE(std::string(c.what) + ", J = " + stiffness);
      design.stiffness = stiffness;
      const DesignOutcome run = RunDesign(design, folder_.File("KordMavren.out"));
      RunDesign(other, folder_.File("other.out"));
      ExpectSameOutcome(sweep.Run(stiffness), run);
    }
  }
}

// A stop request is obeyed after the first step and kept for the values
// after it, as a run stopped at its first report ends.
TEST_F(StiffnessSweepTest, AStopRequestEndsEveryValueAtItsFirstStep) {
  for (const int solver : {kBisection, kSimpleIteration}) {
    SCOPED_TRACE(solver);
    Design design = ShippedDesign();
    design.solver = solver;
    design.precision = "1E-9";
    StiffnessSweep sweep(design);
    StopRequested = 1;
    for (const char* stiffness : {"100", "120"}) {
      const DesignOutcome swept = sweep.Run(stiffness);
      EXPECT_EQ(swept.ending, RunEnding::kStopped);
      EXPECT_EQ(swept.iterations, 1);
      EXPECT_EQ(swept.iterationsText, "1");
      EXPECT_TRUE(swept.diameterText.empty());
      EXPECT_EQ(StopRequested, 1);
    }
    StopRequested = 0;
  }
}

// Without a tabulation file the run computes the same table and ends the
// same way, a table that faults included, and writes nothing at all; the
// table's text is the file's byte for byte.
TEST_F(StiffnessSweepTest, ARunWithoutTheFileEndsAsTheRunWithIt) {
  struct Case {
    const char* what;
    const char* J;
    const char* bore;
    const char* eps;
  };
  const Case cases[] = {
      {"completed", "100", "0", "0,001"},
      {"a bore on a tabulated diameter", "100", "86", "0,1"},
      {"a stiffness out of reach", "300", "0", "0,1"},
      {"a stiffness that is no number", "1OO", "0", "0,1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Design design = ShippedDesign();
    design.stiffness = c.J;
    design.bore = c.bore;
    design.precision = c.eps;
    const testing::TempFolder written;
    const DesignOutcome withFile = RunDesign(design, written.File("KordMavren.out"));
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
    const DesignOutcome withoutFile = RunDesign(design, RunOptions{.tabulationFile = std::nullopt});
    std::filesystem::current_path(before);

    EXPECT_TRUE(testing::NamesIn(folder_.Path()).empty());
    EXPECT_EQ(withoutFile.ending, withFile.ending);
    EXPECT_EQ(withoutFile.message, withFile.message);
    EXPECT_EQ(withoutFile.diameterText, withFile.diameterText);
    EXPECT_EQ(withoutFile.iterations, withFile.iterations);
    EXPECT_EQ(withoutFile.comparison.size(), withFile.comparison.size());
    ASSERT_EQ(withoutFile.tabulation.has_value(), withFile.tabulation.has_value());
    if (withFile.tabulation) {
      EXPECT_EQ(TabulationFileText(*withoutFile.tabulation), testing::ReadBytes(written.File("KordMavren.out")));
    }
  }
}

// The comparison the options ask for: the window's after a diameter only;
// also after a solver that failed once the table was whole; or none.
TEST_F(StiffnessSweepTest, TheComparisonComesWhenTheOptionsSay) {
  struct Case {
    const char* what;
    const char* J;
    const char* bore;
    RunComparison comparison;
    bool compared;
  };
  const Case cases[] = {
      {"completed, the window's", "100", "0", RunComparison::kWhenCompleted, true},
      {"completed, after the table", "100", "0", RunComparison::kAfterTabulation, true},
      {"completed, never", "100", "0", RunComparison::kNever, false},
      {"out of reach, the window's", "300", "0", RunComparison::kWhenCompleted, false},
      {"out of reach, after the table", "300", "0", RunComparison::kAfterTabulation, true},
      {"a table that faults", "100", "86", RunComparison::kAfterTabulation, false},
      {"nothing to do", "0", "0", RunComparison::kAfterTabulation, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Design design = ShippedDesign();
    design.stiffness = c.J;
    design.bore = c.bore;
    design.precision = "0,01";
    const DesignOutcome outcome =
        RunDesign(design, RunOptions{.tabulationFile = std::nullopt, .comparison = c.comparison});
    if (!c.compared) {
      EXPECT_TRUE(outcome.comparison.empty());
      continue;
    }
    // What the «Сравнение» page lists for the same inputs.
    const DesignSelections selections(design);
    const std::vector<ArrangementOutcome> expected =
        CompareArrangements(selections, ParseNumber(c.J), ParseNumber("0,01"));
    ASSERT_EQ(outcome.comparison.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
      EXPECT_EQ(outcome.comparison[row].rear, expected[row].rear);
      EXPECT_EQ(outcome.comparison[row].front, expected[row].front);
      EXPECT_TRUE(SameBits(outcome.comparison[row].diameter, expected[row].diameter));
      EXPECT_EQ(outcome.comparison[row].message, expected[row].message);
    }
  }
}

}  // namespace
}  // namespace kord
