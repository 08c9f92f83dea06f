// The window runs the very calculation a batch runs: for each design, the
// texts the window shows and the tabulation file it writes are those of
// RunDesign with no window at all.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <string>

#include "calculation/run_design.h"
#include "support/window_fixture.h"

namespace {

// Sets the window's controls to the design.
void ShowDesign(TMavrenForm& f, const kord::Design& design) {
  SetInputs(f, QString::fromStdString(design.stiffness), QString::fromStdString(design.precision));
  f.ComboBox1->setCurrentIndex(design.rear);
  f.ComboBox2->setCurrentIndex(design.front);
  f.ComboBox3->setEditText(QString::fromStdString(design.bore));
  // The buttons are found by their group id, so the ids must equal the design's method and solver
  // numbers. A click goes through the same signals as a user's choice, which setting the checked
  // state would not.
  f.RadioGroup1Buttons->button(design.method)->click();
  f.RadioGroup2Buttons->button(design.solver)->click();
}

class DesignParityTest : public WindowTest {};

TEST_F(DesignParityTest, TheWindowShowsWhatTheBatchRunGives) {
  struct Case {
    const char* what;
    const char* J;
    const char* eps;
    int rear, front, method, solver;
    const char* bore;
  };
  const Case cases[] = {
      {"start-up", "100", "0,001", 2, 3, kord::kLagrange, kord::kBisection, "0"},
      {"Newton with a bore", "40", "1E-6", 0, 1, kord::kNewton, kord::kSimpleIteration, "20"},
      {"piecewise linear", "60", "0,5", 1, 2, kord::kPiecewiseLinear, kord::kBisection, "12,5"},
      {"simple iteration", "80", "1E-9", 1, 3, kord::kLagrange, kord::kSimpleIteration, "0"},
      {"out of reach", "300", "0,1", 2, 3, kord::kNewton, kord::kBisection, "0"},
      {"a bore wider than the diameter", "100", "0,1", 2, 3, kord::kLagrange, kord::kBisection, "90"},
      {"a stiffness that is no number", "1,2,3", "0,1", 2, 3, kord::kLagrange, kord::kBisection, "0"},
  };
  // One window serves all the cases and keeps what the last one left, so ShowDesign sets all seven
  // inputs each time.
  TMavrenForm& f = Form();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kord::Design design;
    design.stiffness = c.J;
    design.precision = c.eps;
    design.rear = c.rear;
    design.front = c.front;
    design.method = c.method;
    design.solver = c.solver;
    design.bore = c.bore;
    design.bearings = kord::ReadBearingFile(folder_.File("KordMavren.con"));
    ShowDesign(f, design);

    // The batch runs first because its ending decides whether the window's run must bring up an
    // error box. It writes to a file of its own, apart from the window's output.
    const kord::DesignOutcome batch = kord::RunDesign(design, folder_.File("batch.out"));
    if (batch.ending == kord::RunEnding::kFailed) {
      const ErrorBoxSeen seen = RunExpectingErrorBox();
      // The batch message carries no full stop; the box adds it, so "Disk full" would be compared
      // as "Disk full.".
      EXPECT_EQ(seen.text.toStdString(), batch.message + ".");
    } else {
      ASSERT_EQ(batch.ending, kord::RunEnding::kCompleted);
      ClickRun();
      EXPECT_EQ(f.Edit3->text().toStdString(), batch.diameterText);
    }
    // Outside the branch above, so a run that failed after counting iterations is compared too.
    if (batch.iterations > 0) {
      EXPECT_EQ(f.Edit4->text().toStdString(), batch.iterationsText);
    }
    // batch.out is one name for all cases. Unless this run started, the file there could still be
    // an earlier case's.
    if (batch.started) {
      EXPECT_EQ(ReadOutput(), kord::testing::ReadBytes(folder_.File("batch.out")));
    }
  }
}

}  // namespace
