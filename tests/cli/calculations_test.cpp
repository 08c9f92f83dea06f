// What the program calculates is the window's run of the same design: one
// run with its messages, the comparison after it, a sweep whose values are
// single runs, and the tabulation file only when asked for.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "calc_process.h"
#include "calculation/design_file.h"
#include "io/tabulation_file.h"
#include "model/bearing_table.h"
#include "number/errors.h"
#include "number/number_text.h"
#include "reference_run.h"
#include "support/folder_contents.h"

namespace kord::testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ShownResult(const DesignOutcome& outcome) {
  return "Расчитанный диаметр (мм): " + outcome.diameterText + "\nКоличество итераций: " + outcome.iterationsText +
         "\n";
}

// A design file the window saved, with bearing data of its own; options
// override its values, and --data its bearings.
TEST(CalcRuns, OneRunIsTheWindowsRunOfTheDesign) {
  const TempFolder folder;  // no KordMavren.con: the design brings its bearings
  Design saved = ShippedDesign("70", "1E-6");
  saved.rear = 0;
  saved.front = 2;
  saved.method = kNewton;
  saved.bore = "25";
  saved.solver = kSimpleIteration;
  saved.bearings[4] = "130";
  DesignDocument document;
  document.design = saved;
  WriteDesignFile(folder.File("spindle.kordmavren"), document);
  WriteBytes(folder.File("other.con"), "30\r\n50\r\n70\r\n60\r\n110\r\n150\r\n100\r\n220\r\n330\r\n");

  Design overridden = saved;
  overridden.front = 3;
  overridden.stiffness = "75.5";
  overridden.solver = kBisection;
  Design otherData = saved;
  otherData.bearings = ReadBearingFile(folder.File("other.con"));
  Design outOfReach = saved;
  outOfReach.stiffness = "300";
  outOfReach.solver = kBisection;
  Design tableFault = saved;
  tableFault.bore = "86";

  const struct {
    std::vector<std::string> arguments;
    Design design;
  } cases[] = {
      {{"spindle.kordmavren"}, saved},
      {{"--front", "3", "spindle.kordmavren", "--stiffness=75.5", "--solver", "bisection"}, overridden},
      {{"spindle.kordmavren", "--data", "other.con"}, otherData},
      {{"spindle.kordmavren", "--stiffness", "300", "--solver", "bisection"}, outOfReach},
      {{"spindle.kordmavren", "--bore", "86"}, tableFault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const DesignOutcome reference = ReferenceRun(c.design);
    const CalcOutcome outcome = RunCalcIn(folder.Path(), c.arguments);
    if (reference.ending == RunEnding::kCompleted) {
      EXPECT_EQ(outcome.status, 0);
      EXPECT_EQ(outcome.out, ShownResult(reference));
      EXPECT_EQ(outcome.err, "");
    } else {
      // The error box's text.
      EXPECT_EQ(outcome.status, 1);
      EXPECT_EQ(outcome.out, "");
      EXPECT_EQ(outcome.err, "kordmavren-calc: " + WithFullStop(reference.message) + "\n");
      EXPECT_FALSE(reference.message.empty());
    }
  }
  EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"other.con", "spindle.kordmavren"}));
}

// The twelve pairs of «Сравнение» in the page's order, also when the
// design's own pair cannot reach the stiffness (which is then said).
TEST(CalcRuns, TheComparisonListsTheTwelvePairs) {
  const DataFolder folder;
  for (const std::string front : {"3", "1,1"}) {
    SCOPED_TRACE(front);
    Design design = ShippedDesign("100", "0.01");
    design.front = front == "3" ? 3 : 0;
    const DesignOutcome reference = ReferenceRun(design, RunComparison::kAfterTabulation);
    const CalcOutcome outcome =
        RunCalcIn(folder.Path(), {"--compare", "--stiffness", "100", "--precision", "0.01", "--front", front});
    EXPECT_EQ(outcome.status, 1);  // a pair has no diameter
    EXPECT_EQ(outcome.err,
              reference.ending == RunEnding::kCompleted ? "" : "kordmavren-calc: " + reference.message + ".\n");
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), 14u);
    for (std::size_t i = 0; i < 12; ++i) {
      const ArrangementOutcome& pair = reference.comparison[i];
      std::istringstream words(lines[i + 2]);
      std::string rear, pairFront, rest;
      words >> rear >> pairFront;
      std::getline(words >> std::ws, rest);
      EXPECT_EQ(rear, kRearArrangementNames[static_cast<std::size_t>(pair.rear)]);
      EXPECT_EQ(pairFront, kFrontArrangementNames[static_cast<std::size_t>(pair.front)]);
      if (pair.solved) {
        EXPECT_TRUE(rest.starts_with(FormatNumber(pair.diameter, '.') + " ")) << rest;
        EXPECT_TRUE(rest.ends_with(" " + IntToStr(pair.iterations))) << rest;
      } else {
        EXPECT_EQ(rest, pair.message);
      }
    }
  }
}

// Each value of a sweep is the single run with that stiffness; the last is
// TO when FROM + i*STEP reaches it within rounding. Values that would be
// written alike are refused (usage_errors_test.cpp).
TEST(CalcRuns, TheSweepsValuesAreSingleRuns) {
  const DataFolder folder;
  const CalcOutcome swept =
      RunCalcIn(folder.Path(), {"--sweep-stiffness", "60:150:10", "--precision", "1E-5", "--bore", "30"});
  EXPECT_EQ(swept.status, 0) << swept.err;
  const std::vector<std::string> lines = Lines(swept.out);
  ASSERT_EQ(lines.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const std::string J = std::to_string(60 + 10 * i);
    SCOPED_TRACE(J);
    const CalcOutcome single = RunCalcIn(folder.Path(), {"--stiffness", J, "--precision", "1E-5", "--bore", "30"});
    const std::vector<std::string> result = Lines(single.out);
    ASSERT_EQ(result.size(), 2u);
    const std::string D = result[0].substr(result[0].find(": ") + 2);
    const std::string n = result[1].substr(result[1].find(": ") + 2);
    EXPECT_EQ(lines[static_cast<std::size_t>(i)], "J = " + J + " даН/мкм: D = " + D + " мм, итераций " + n);
  }

  const struct {
    std::string range;
    std::vector<std::string> values;
  } ranges[] = {
      {"0.3:0.9:0.3", {"0.3", "0.6", "0.9"}},
      {"1:2:0.25", {"1", "1.25", "1.5", "1.75", "2"}},
      {"1:1.99:0.25", {"1", "1.25", "1.5", "1.75"}},
      {"5:5:1", {"5"}},
      // A step of one unit in the 15th significant digit: each value its own.
      {"1E15:1.00000000000003E15:10", {"1E15", "1.00000000000001E15", "1.00000000000002E15", "1.00000000000003E15"}},
  };
  for (const auto& r : ranges) {
    SCOPED_TRACE(r.range);
    const CalcOutcome outcome =
        RunCalcIn(folder.Path(), {"--sweep-stiffness", r.range, "--precision", "0.1", "--format", "csv"});
    const std::vector<std::string> rows = Lines(outcome.out);
    ASSERT_EQ(rows.size(), r.values.size() + 1);
    for (std::size_t i = 0; i < r.values.size(); ++i) EXPECT_TRUE(rows[i + 1].starts_with(r.values[i] + ",0.1,"));
  }
}

// --tabulation writes the file the window's run writes for the design,
// byte for byte, also when the solver then fails; a table that faults
// writes none. Without it the program writes nothing.
TEST(CalcRuns, TheTabulationFileOnlyWhenAskedFor) {
  const struct {
    const char* what;
    const char* J;
    const char* bore;
    bool tabulated;
  } cases[] = {
      {"completed", "100", "20", true},
      {"out of reach", "300", "0", true},
      {"a table that faults", "100", "86", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Design design = ShippedDesign(c.J, "0.01");
    design.bore = c.bore;
    const TempFolder references;
    const ProcessWideValuesGuard guard;
    DecimalSeparator = '.';
    RunDesign(design, references.File("KordMavren.out"));

    const DataFolder folder;
    const std::vector<std::string> inputs = {"--stiffness", c.J, "--precision", "0.01", "--bore", c.bore};
    RunCalcIn(folder.Path(), inputs);
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"KordMavren.con"});

    // An old file is replaced.
    WriteBytes(folder.File("table.out"), "old");
    std::vector<std::string> writing = inputs;
    writing.insert(writing.end(), {"--tabulation", "table.out"});
    RunCalcIn(folder.Path(), writing);
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"KordMavren.con", "table.out"}));
    EXPECT_EQ(ReadBytes(folder.File("table.out")),
              c.tabulated ? ReadBytes(references.File("KordMavren.out")) : std::string("old"));
  }
}

}  // namespace
}  // namespace kord::testing
