// The record of the last completed calculation, which the calculation report
// is drawn from: filled by a completed run with what the window showed, and
// left as it was by runs that stop or fail and by whatever is typed since.

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "analysis/analysis_rows.h"
#include "model/bearing_table.h"
#include "number/number_text.h"
#include "support/window_fixture.h"
#include "ui/pages/analysis/analysis_page.h"
#include "ui/pages/bearings/string_grid.h"
#include "ui/pages/comparison/comparison_page.h"
#include "ui/window/window_selections.h"

namespace {

using CalculationRecordTest = WindowTest;

std::string Utf8(const QString& text) { return text.toStdString(); }

TEST_F(CalculationRecordTest, ACompletedRunRecordsWhatTheWindowShowed) {
  TMavrenForm& f = Form();
  EXPECT_FALSE(f.LastCalculation().has_value());

  f.ComboBox1->setCurrentIndex(0);  // "1,1": two bearings of type 1
  f.ComboBox2->setCurrentIndex(2);  // "2,2": two of type 2
  f.ComboBox3->setEditText(QStringLiteral("20"));
  f.RadioGroup1Item1->click();  // Newton
  f.RadioGroup2Item1->click();  // simple iteration
  SetInputs(f, "60", "0,0010");
  const auto before = std::chrono::system_clock::now();
  ClickRun();
  ASSERT_FALSE(f.Edit3->text().isEmpty());
  ASSERT_TRUE(f.LastCalculation().has_value());
  const kord::CalculationRecord& r = *f.LastCalculation();

  EXPECT_GE(r.completedAt, before);
  EXPECT_LE(r.completedAt, std::chrono::system_clock::now());
  EXPECT_EQ(r.decimalSeparator, ',');
  EXPECT_EQ(r.stiffness, "60");
  EXPECT_EQ(r.precision, "0,001");  // as the result fields write numbers
  EXPECT_EQ(r.rear.listIndex, 0);
  EXPECT_EQ(r.rear.name, "1,1");
  EXPECT_EQ(r.rear.bearingType, 1);
  EXPECT_EQ(r.rear.bearingCount, 2);
  EXPECT_EQ(r.front.listIndex, 2);
  EXPECT_EQ(r.front.name, "2,2");
  EXPECT_EQ(r.front.bearingType, 2);
  EXPECT_EQ(r.front.bearingCount, 2);
  EXPECT_EQ(r.boreText, "20");
  EXPECT_EQ(r.method, 1);
  EXPECT_EQ(r.methodName, "Метод Ньютона");
  EXPECT_EQ(r.solverName, "Метод простой итерации");
  EXPECT_EQ(r.bendingName, "по методике");
  EXPECT_EQ(r.elasticModulus, "210000");
  EXPECT_FALSE(r.selectionsChangedDuringRun);

  const QTableWidget* grids[] = {f.StringGrid1, f.StringGrid2, f.StringGrid3};
  const QLabel* titles[] = {f.Label1, f.Label2, f.Label3};
  for (std::size_t type = 0; type < 3; ++type) {
    SCOPED_TRACE(type + 1);
    EXPECT_EQ(r.bearings[type].title, Utf8(titles[type]->text()));
    for (int column = 1; column <= 3; ++column) {
      EXPECT_EQ(r.bearings[type].diameters[column - 1], Utf8(GridCell(grids[type], column, 0)));
      EXPECT_EQ(r.bearings[type].stiffness[column - 1], Utf8(GridCell(grids[type], column, 1)));
    }
  }

  EXPECT_EQ(r.diameter, Utf8(f.Edit3->text()));
  EXPECT_EQ(kord::FormatNumber(r.diameterValue), r.diameter);
  EXPECT_EQ(r.iterations, Utf8(f.Edit4->text()));
  EXPECT_GT(std::stoi(r.iterations), 0);

  // The table the run wrote and the chart drew.
  const WindowSelections selections(f);
  const kord::Extended J = kord::ParseNumber("60");
  for (int i : {0, 37, kord::kTabulationPoints - 1}) {
    SCOPED_TRACE(i);
    const kord::TabulationPoint expected = kord::TabulationPointAt(selections, J, i);
    EXPECT_EQ(r.tabulation[static_cast<std::size_t>(i)].diameter, expected.diameter);
    EXPECT_EQ(r.tabulation[static_cast<std::size_t>(i)].residual, expected.residual);
  }

  // «Сравнение», row by row, with the run's own pair marked.
  const QTableWidget& table = *f.Comparison1->Table();
  ASSERT_EQ(static_cast<int>(r.comparison.size()), table.rowCount());
  int runPairs = 0;
  for (int row = 0; row < table.rowCount(); ++row) {
    SCOPED_TRACE(row);
    const kord::RecordedComparisonRow& recorded = r.comparison[static_cast<std::size_t>(row)];
    EXPECT_EQ(recorded.rear, Utf8(table.item(row, 0)->text()));
    EXPECT_EQ(recorded.front, Utf8(table.item(row, 1)->text()));
    if (recorded.solved) {
      EXPECT_EQ(recorded.diameter, Utf8(table.item(row, 2)->text()));
      EXPECT_EQ(recorded.iterations, Utf8(table.item(row, 3)->text()));
    } else {
      EXPECT_EQ(recorded.reason, Utf8(table.item(row, 2)->text()));
    }
    EXPECT_EQ(recorded.runPair, row == f.Comparison1->MarkedRow());
    runPairs += recorded.runPair;
  }
  EXPECT_EQ(runPairs, 1);
}

// A point as the separator: every number of the record is written with it.
// Steel's bending: the record names it with its E, and the analysis it
// keeps has the modulus' note and no verdict on the method's term.
TEST_F(CalculationRecordTest, TheBendingModelIsRecordedWithItsModulus) {
  TMavrenForm& f = Form();
  f.RadioGroup3Item1->click();
  f.Edit5->setText(QStringLiteral("2,1E5"));
  SetInputs(f, "60", "0,001");
  ClickRun();
  ASSERT_FALSE(f.Edit3->text().isEmpty());
  ASSERT_TRUE(f.LastCalculation().has_value());
  const kord::CalculationRecord& r = *f.LastCalculation();
  EXPECT_EQ(r.bendingName, "по модулю упругости E");
  EXPECT_EQ(r.elasticModulus, "2,1E5");
  ASSERT_EQ(r.analysis.size(), 5u);
  EXPECT_EQ(r.analysis[2].note.rfind("В расчете изгиб шпинделя по модулю упругости", 0), 0u) << r.analysis[2].note;
  for (const kord::RecordedAnalysisRow& row : r.analysis[2].rows) {
    EXPECT_EQ(row.quantity.find("Заданная жесткость"), std::string::npos) << row.quantity;
  }
}

TEST_F(CalculationRecordTest, NumbersFollowTheSeparatorOfTheRun) {
  TMavrenForm& f = Form();
  kord::DecimalSeparator = '.';
  SetInputs(f, "100.5", "0.01");
  ClickRun();
  ASSERT_TRUE(f.LastCalculation().has_value());
  const kord::CalculationRecord& r = *f.LastCalculation();
  EXPECT_EQ(r.decimalSeparator, '.');
  EXPECT_EQ(r.stiffness, "100.5");
  EXPECT_EQ(r.precision, "0.01");
  EXPECT_EQ(r.diameter, Utf8(f.Edit3->text()));
  EXPECT_NE(r.diameter.find('.'), std::string::npos) << r.diameter;
}

// Runs that do not complete, and inputs changed since, leave the record of
// the last completed run as it was.
TEST_F(CalculationRecordTest, OnlyACompletedRunReplacesTheRecord) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,01");
  ClickRun();
  ASSERT_TRUE(f.LastCalculation().has_value());
  const kord::CalculationRecord kept = *f.LastCalculation();
  const auto unchanged = [&] {
    ASSERT_TRUE(f.LastCalculation().has_value());
    const kord::CalculationRecord& now = *f.LastCalculation();
    EXPECT_EQ(now.completedAt, kept.completedAt);
    EXPECT_EQ(now.stiffness, kept.stiffness);
    EXPECT_EQ(now.precision, kept.precision);
    EXPECT_EQ(now.rear.name, kept.rear.name);
    EXPECT_EQ(now.front.name, kept.front.name);
    EXPECT_EQ(now.boreText, kept.boreText);
    EXPECT_EQ(now.methodName, kept.methodName);
    EXPECT_EQ(now.solverName, kept.solverName);
    EXPECT_EQ(now.diameter, kept.diameter);
    EXPECT_EQ(now.iterations, kept.iterations);
    EXPECT_EQ(now.tabulation[50].residual, kept.tabulation[50].residual);
    EXPECT_EQ(now.comparison.size(), kept.comparison.size());
  };

  {
    SCOPED_TRACE("inputs typed and selections changed since");
    SetInputs(f, "70", "0,5");
    f.ComboBox1->setCurrentIndex(0);
    f.RadioGroup1Item2->click();
    unchanged();
  }
  {
    SCOPED_TRACE("a stopped run");
    StartEndlessIteration(f);
    QTimer::singleShot(50, [&] { QTest::mouseClick(f.RunBtn, Qt::LeftButton); });
    ClickRun();
    ASSERT_TRUE(f.Edit3->text().isEmpty());
    unchanged();
  }
  {
    SCOPED_TRACE("a run whose solver fails");
    f.RadioGroup2Item0->click();
    SetInputs(f, "1000", "0,1");
    RunExpectingErrorBox();
    unchanged();
  }
  {
    SCOPED_TRACE("a run refused for J = 0");
    SetInputs(f, "0", "0,1");
    ClickRun();
    unchanged();
  }
  {
    SCOPED_TRACE("Clear");
    f.ClearAct->trigger();
    unchanged();
  }
}

// A selection changed while the run goes on changes its next steps: the
// record holds the selections of its end and says that they changed.
TEST_F(CalculationRecordTest, ASelectionChangedDuringTheRunIsNoted) {
  TMavrenForm& f = Form();
  f.RadioGroup2Item1->click();  // simple iteration, many reports
  SetInputs(f, "60", "0,000000000001");
  bool changed = false;
  const QMetaObject::Connection reports = QObject::connect(f.Edit4, &QLineEdit::textChanged, [&] {
    if (changed || f.Edit4->text().isEmpty()) return;
    changed = true;
    f.ComboBox3->setEditText(QStringLiteral("25"));
  });
  ClickRun();
  QObject::disconnect(reports);
  ASSERT_TRUE(changed) << "the run reported no progress";
  ASSERT_FALSE(f.Edit3->text().isEmpty());
  ASSERT_TRUE(f.LastCalculation().has_value());
  EXPECT_TRUE(f.LastCalculation()->selectionsChangedDuringRun);
  EXPECT_EQ(f.LastCalculation()->boreText, "25");
}

// The record keeps the tables of «Анализ» with the page's settings at the
// run's end, as texts in the run's separator: sections 1 to 5, their titles
// and rows as the core words them, the note by section 3. A refused setting
// leaves the reason, naming its field, instead.
TEST_F(CalculationRecordTest, TheAnalysisIsRecordedWithThePagesSettings) {
  TMavrenForm& f = Form();
  f.PageControl1->setCurrentWidget(f.TabSheet6);
  ASSERT_NE(f.AnalysisView(), nullptr);
  f.AnalysisView()->AcceptedField()->setText(QStringLiteral("95"));
  const struct {
    char separator;
    const char* J;
    const char* eps;
  } cases[] = {{',', "100", "0,01"}, {'.', "60.5", "0.001"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.separator);
    kord::DecimalSeparator = c.separator;
    SetInputs(f, c.J, c.eps);
    ClickRun();
    ASSERT_TRUE(f.LastCalculation().has_value());
    const kord::CalculationRecord& r = *f.LastCalculation();
    ASSERT_TRUE(f.Analysis().Analysis().has_value());
    const kord::DesignAnalysis& analysis = *f.Analysis().Analysis();
    ASSERT_EQ(*analysis.settings.acceptedDiameter, 95);

    std::vector<std::string> expected, recorded;
    std::optional<kord::AnalysisSection> section;
    for (const kord::AnalysisRow& row : kord::AnalysisRows(analysis, c.separator)) {
      if (row.section != section) {
        section = row.section;
        expected.push_back("# " + kord::SectionTitle(row.section, analysis, c.separator));
      }
      expected.push_back(row.quantity + "|" + row.value + "|" + row.unit);
    }
    for (const kord::RecordedAnalysisSection& s : r.analysis) {
      recorded.push_back("# " + s.title);
      for (const kord::RecordedAnalysisRow& row : s.rows)
        recorded.push_back(row.quantity + "|" + row.value + "|" + row.unit);
    }
    EXPECT_EQ(recorded, expected);
    ASSERT_EQ(r.analysis.size(), 5u);
    EXPECT_EQ(r.analysis[2].note, kord::BendingNote(analysis, c.separator));
    for (std::size_t i : {0u, 1u, 3u, 4u}) EXPECT_TRUE(r.analysis[i].note.empty());
    EXPECT_TRUE(r.analysisReason.empty());
  }

  f.Edit5->setText(QStringLiteral("0"));  // E, which the method's bending leaves to the analysis
  ClickRun();
  ASSERT_TRUE(f.LastCalculation().has_value());
  EXPECT_TRUE(f.LastCalculation()->analysis.empty());
  EXPECT_EQ(f.LastCalculation()->analysisReason, "Модуль упругости E должен быть от 1 до 10000000 МПа.");
}

}  // namespace
