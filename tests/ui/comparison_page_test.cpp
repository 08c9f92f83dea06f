// The "Сравнение" page: every arrangement pair for the last completed run,
// one row applied to the window by Enter or a double click, and runs that do
// not complete leaving it as it was.

#include "ui/pages/comparison/comparison_page.h"

#include <QLabel>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "calculation/comparison_rows.h"
#include "model/arrangement_comparison.h"
#include "number/number_text.h"
#include "support/window_fixture.h"
#include "ui/window/window_selections.h"

namespace {

class ComparisonPageTest : public WindowTest {
 protected:
  // Every cell's text, row by row.
  static QStringList Cells(const QTableWidget& table) {
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row) {
      for (int column = 0; column < table.columnCount(); ++column) {
        const QTableWidgetItem* item = table.item(row, column);
        cells << (item ? item->text() : QStringLiteral("<none>"));
      }
    }
    return cells;
  }

  // The row of a pair on the page, -1 when it has none.
  int RowOf(int rear, int front) {
    const QTableWidget& table = *Form().Comparison1->Table();
    for (int row = 0; row < table.rowCount(); ++row) {
      if (table.item(row, 0)->text() == Form().ComboBox1->itemText(rear) &&
          table.item(row, 1)->text() == Form().ComboBox2->itemText(front)) {
        return row;
      }
    }
    return -1;
  }
};

TEST_F(ComparisonPageTest, SaysThereIsNothingToCompareBeforeTheFirstRun) {
  TMavrenForm& f = Form();
  EXPECT_EQ(f.PageControl1->indexOf(f.TabSheet5), 4);  // after "График"
  // All six tabs are in view: the tab bar needs no scroll arrows.
  for (const QToolButton* arrow : f.PageControl1->tabBar()->findChildren<QToolButton*>()) {
    EXPECT_FALSE(arrow->isVisible());
  }
  EXPECT_EQ(f.Comparison1->HeaderText(), QStringLiteral("Сравнивать пока нечего: выполните расчет."));
  EXPECT_FALSE(f.Comparison1->HasTable());
}

// The note and the columns' titles are the core's words, as the report and
// the command line say them.
TEST_F(ComparisonPageTest, TheNoteAndTheColumnsAreTheCoresWords) {
  TMavrenForm& f = Form();
  const QTableWidget& table = *f.Comparison1->Table();
  QStringList titles;
  for (int column = 0; column < table.columnCount(); ++column) titles << table.horizontalHeaderItem(column)->text();
  QStringList expected;
  for (const std::string& title : kord::ComparisonColumnTitles()) expected << QString::fromStdString(title);
  EXPECT_EQ(titles, expected);
  EXPECT_EQ(titles, (QStringList{QStringLiteral("Задняя"), QStringLiteral("Передняя"), QStringLiteral("D, мм"),
                                 QStringLiteral("Итераций")}));
  const QLabel* note = f.Comparison1->findChild<QLabel*>(QStringLiteral("ComparisonNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), QString::fromStdString(kord::ComparisonNote()));
  EXPECT_FALSE(note->isVisibleTo(f.Comparison1));
  SetInputs(f, "100", "0,01");
  ClickRun();
  EXPECT_TRUE(note->isVisibleTo(f.Comparison1));
}

// After a completed run the page holds all twelve pairs as the core's
// comparison gives them for that run, by bisection whatever the run's solver,
// and marks the pair the window is set to.
TEST_F(ComparisonPageTest, CompletedRunFillsThePageWithEveryPair) {
  TMavrenForm& f = Form();
  const struct {
    const char* what;
    QAbstractButton* solver;
    QAbstractButton* method;
    const char* J;
    const char* eps;
  } cases[] = {
      {"bisection, Lagrange", f.RadioGroup2Item0, f.RadioGroup1Item0, "100", "0,001"},
      {"simple iteration, piecewise linear", f.RadioGroup2Item1, f.RadioGroup1Item2, "60", "0,1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.solver->click();
    c.method->click();
    SetInputs(f, c.J, c.eps);
    ClickRun();
    ASSERT_FALSE(f.Edit3->text().isEmpty());

    const kord::Extended J = kord::ParseNumber(c.J), eps = kord::ParseNumber(c.eps);
    EXPECT_EQ(f.Comparison1->HeaderText(),
              QStringLiteral("Последний завершенный расчет: J = %1 даН/мкм, Eps = %2.")
                  .arg(QString::fromStdString(kord::FormatNumber(J)), QString::fromStdString(kord::FormatNumber(eps))));
    // The rows in the core's words, with the names of the window's lists.
    std::vector<std::string> rearNames, frontNames;
    for (int i = 0; i < f.ComboBox1->count(); ++i) rearNames.push_back(f.ComboBox1->itemText(i).toStdString());
    for (int i = 0; i < f.ComboBox2->count(); ++i) frontNames.push_back(f.ComboBox2->itemText(i).toStdString());
    const std::vector<kord::ComparisonRow> expected =
        kord::ComparisonRows(kord::CompareArrangements(WindowSelections(f), J, eps), rearNames, frontNames);
    QStringList expectedCells;
    for (const kord::ComparisonRow& row : expected) {
      expectedCells << QString::fromStdString(row.rear) << QString::fromStdString(row.front);
      if (row.pair.solved) {
        expectedCells << QString::fromStdString(row.diameter) << QString::fromStdString(row.iterations);
      } else {
        expectedCells << QString::fromStdString(row.reason) << QString();
      }
    }
    ASSERT_TRUE(f.Comparison1->HasTable());
    EXPECT_EQ(Cells(*f.Comparison1->Table()), expectedCells);

    // The window's own pair is marked, and it is the run's own answer.
    const int own = RowOf(f.ComboBox1->currentIndex(), f.ComboBox2->currentIndex());
    ASSERT_GE(own, 0);
    EXPECT_EQ(f.Comparison1->MarkedRow(), own);
    EXPECT_TRUE(f.Comparison1->Table()->item(own, 0)->font().bold());
    EXPECT_EQ(f.Comparison1->Table()->item(own, 0)->data(Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("выбрана в окне"));
    if (c.solver == f.RadioGroup2Item0) {
      EXPECT_EQ(f.Comparison1->Table()->item(own, 2)->text(), f.Edit3->text());
      EXPECT_EQ(f.Comparison1->Table()->item(own, 3)->text(), f.Edit4->text());
    }
  }
}

// Enter on a row, or a double click, sets both support lists to its pair and
// shows the calculation page; the mark follows the lists.
TEST_F(ComparisonPageTest, EnterOrDoubleClickAppliesARow) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,01");
  ClickRun();
  ASSERT_TRUE(f.Comparison1->HasTable());
  QTableWidget* table = f.Comparison1->Table();

  const struct {
    const char* how;
    int rear, front;
    std::function<void(int row)> activate;
  } cases[] = {
      {"arrows and Enter", 0, 2,
       [&](int row) {
         table->setFocus();
         table->setCurrentIndex(QModelIndex());  // the arrows start from the first row
         for (int i = 0; i <= row; ++i) QTest::keyClick(table, Qt::Key_Down);
         ASSERT_EQ(table->currentRow(), row);
         QTest::keyClick(table, Qt::Key_Return);
       }},
      {"double click", 1, 3,
       [&](int row) {
         const QRect cell = table->visualItemRect(table->item(row, 0));
         // Qt Test's double click is the second click only: the first comes before.
         QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
         QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    f.PageControl1->setCurrentWidget(f.TabSheet5);
    Settle();
    const int row = RowOf(c.rear, c.front);
    ASSERT_GE(row, 0);
    ASSERT_NE(f.Comparison1->MarkedRow(), row);
    table->scrollToItem(table->item(row, 0));
    c.activate(row);
    Settle();
    EXPECT_EQ(f.ComboBox1->currentIndex(), c.rear);
    EXPECT_EQ(f.ComboBox2->currentIndex(), c.front);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
    EXPECT_EQ(f.Comparison1->MarkedRow(), row);
    EXPECT_TRUE(table->item(row, 3)->font().bold());
  }
  // Applying a row only sets the lists: the next run calculates with them.
  ClickRun();
  EXPECT_EQ(f.Comparison1->Table()->item(f.Comparison1->MarkedRow(), 2)->text(), f.Edit3->text());
}

// A stopped run, a failed one and Clear leave the page of the last completed
// run as it was.
TEST_F(ComparisonPageTest, RunsThatDoNotCompleteAndClearLeaveThePage) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,01");
  ClickRun();
  ASSERT_TRUE(f.Comparison1->HasTable());
  const QString header = f.Comparison1->HeaderText();
  const QStringList cells = Cells(*f.Comparison1->Table());

  StartEndlessIteration(f);
  QTimer::singleShot(50, [&] { QTest::mouseClick(f.RunBtn, Qt::LeftButton); });
  ClickRun();  // returns once the stop took effect
  ASSERT_TRUE(f.Edit3->text().isEmpty());
  EXPECT_EQ(f.Comparison1->HeaderText(), header) << "after Stop";
  EXPECT_EQ(Cells(*f.Comparison1->Table()), cells) << "after Stop";

  f.RadioGroup2Item0->click();
  SetInputs(f, "1000", "0,01");  // no diameter up to 150 mm reaches it
  const ErrorBoxSeen seen = RunExpectingErrorBox();
  EXPECT_EQ(seen.text, QStringLiteral("Заданная жесткость не достигается при диаметре до 150 мм."));
  EXPECT_EQ(f.Comparison1->HeaderText(), header) << "after a failed run";
  EXPECT_EQ(Cells(*f.Comparison1->Table()), cells) << "after a failed run";

  f.ClearAct->trigger();
  EXPECT_EQ(f.Comparison1->HeaderText(), header) << "after Clear";
  EXPECT_EQ(Cells(*f.Comparison1->Table()), cells) << "after Clear";
}

}  // namespace
