// The method and solver choices answer with the choice each button stands
// for, whatever the order of the buttons.

#include <QRadioButton>

#include "model/calc_selections.h"
#include "model/solvers.h"
#include "support/window_fixture.h"
#include "ui/window/window_selections.h"

namespace {

// Clicks each radio button in turn and expects its group's checked id to be the matching kord
// constant, so the choice rests on ids and not on button positions. For the interpolation buttons,
// WindowSelections must report the same value.
class ChoicesTest : public WindowTest {};

TEST_F(ChoicesTest, EachButtonAnswersWithItsMethodOrSolver) {
  TMavrenForm& f = Form();
  // Built once before any click, so its answers have to follow the form's current state.
  const WindowSelections selections(f);
  const struct {
    QRadioButton* button;
    QButtonGroup* group;
    int expected;
  } cases[] = {
      {f.RadioGroup1Item0, f.RadioGroup1Buttons, kord::kLagrange},
      {f.RadioGroup1Item1, f.RadioGroup1Buttons, kord::kNewton},
      {f.RadioGroup1Item2, f.RadioGroup1Buttons, kord::kPiecewiseLinear},
      {f.RadioGroup2Item0, f.RadioGroup2Buttons, kord::kBisection},
      {f.RadioGroup2Item1, f.RadioGroup2Buttons, kord::kSimpleIteration},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button->text().toStdString());
    c.button->click();
    EXPECT_TRUE(c.button->isChecked());
    EXPECT_EQ(c.group->checkedId(), c.expected);
    // Three methods and two solvers: an extra button fails here even when the ids match.
    EXPECT_EQ(c.group->buttons().size(), c.group == f.RadioGroup1Buttons ? 3 : 2);
    if (c.group == f.RadioGroup1Buttons) {
      EXPECT_EQ(selections.InterpolationMethodIndex(), c.expected);
    }
  }
}

}  // namespace
