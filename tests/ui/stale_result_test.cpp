// The result fields keep what the last completed run put there; while any
// input differs from that run's, they are dimmed and say so in their tooltip
// and the status line. Setting the input back, or running again, makes them
// look as before.

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>

#include "support/window_fixture.h"
#include "ui/common/texts.h"
#include "ui/pages/bearings/string_grid.h"
#include "ui/pages/comparison/comparison_page.h"

namespace {

class StaleResultTest : public WindowTest {
 protected:
  // What the fields show, beyond their texts.
  void ExpectMarked(bool stale) {
    TMavrenForm& f = Form();
    EXPECT_EQ(f.ResultIsStale(), stale);
    for (const QLineEdit* field : {f.Edit3, f.Edit4}) {
      EXPECT_EQ(field->toolTip(), stale ? ui_texts::kStaleResult : QString());
      const QPalette palette = field->palette();
      EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text) == palette.color(QPalette::PlaceholderText), stale);
    }
    EXPECT_EQ(f.StatusText(), stale ? ui_texts::kStaleResult : QString());
  }
};

TEST_F(StaleResultTest, AnyChangedInputMarksTheResultUntilItIsSetBack) {
  TMavrenForm& f = Form();
  struct Change {
    const char* what;
    std::function<void()> change;
    std::function<void()> back;
  };
  const QString firstBearing = GridCell(f.StringGrid1, 1, 1);
  const Change changes[] = {
      {"the stiffness", [&] { f.Edit1->setText(QStringLiteral("120")); }, [&] { f.Edit1->setText("100"); }},
      {"the precision", [&] { f.Edit2->setText(QStringLiteral("0,01")); }, [&] { f.Edit2->setText("0,1"); }},
      {"the rear support", [&] { f.ComboBox1->setCurrentIndex(0); }, [&] { f.ComboBox1->setCurrentIndex(2); }},
      {"the front support", [&] { f.ComboBox2->setCurrentIndex(1); }, [&] { f.ComboBox2->setCurrentIndex(3); }},
      {"the bore", [&] { f.ComboBox3->setEditText(QStringLiteral("20")); },
       [&] { f.ComboBox3->setEditText(QStringLiteral("0")); }},
      {"the method", [&] { f.RadioGroup1Buttons->button(kord::kNewton)->click(); },
       [&] { f.RadioGroup1Buttons->button(kord::kLagrange)->click(); }},
      {"the solver", [&] { f.RadioGroup2Buttons->button(kord::kSimpleIteration)->click(); },
       [&] { f.RadioGroup2Buttons->button(kord::kBisection)->click(); }},
      {"a bearing value", [&] { SetGridCell(f.StringGrid1, 1, 1, QStringLiteral("26")); },
       [&] { SetGridCell(f.StringGrid1, 1, 1, firstBearing); }},
      {"a pair chosen on «Сравнение»", [&] { emit f.Comparison1->PairChosen(0, 0); },
       [&] { emit f.Comparison1->PairChosen(2, 3); }},
  };

  SetInputs(f, QStringLiteral("100"), QStringLiteral("0,1"));
  ClickRun();
  const QString diameter = f.Edit3->text();
  const QString iterations = f.Edit4->text();
  ASSERT_FALSE(diameter.isEmpty());
  ExpectMarked(false);

  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.change();
    ExpectMarked(true);
    EXPECT_EQ(f.Edit3->text(), diameter);  // held, not cleared
    EXPECT_EQ(f.Edit4->text(), iterations);
    c.back();
    ExpectMarked(false);
  }

  // A new run belongs to the inputs it ran with.
  f.Edit1->setText(QStringLiteral("120"));
  ExpectMarked(true);
  ClickRun();
  ExpectMarked(false);
  EXPECT_NE(f.Edit3->text(), diameter);
}

TEST_F(StaleResultTest, NothingIsMarkedWithoutACompletedResult) {
  TMavrenForm& f = Form();
  f.Edit1->setText(QStringLiteral("100"));
  ExpectMarked(false);

  SetInputs(f, QStringLiteral("100"), QStringLiteral("0,1"));
  ClickRun();
  f.Edit1->setText(QStringLiteral("110"));
  ExpectMarked(true);
  // Clear empties the fields: nothing is left to belong anywhere.
  f.ClearActExecute();
  ExpectMarked(false);
  f.Edit1->setText(QStringLiteral("100"));
  ExpectMarked(false);
}

}  // namespace
