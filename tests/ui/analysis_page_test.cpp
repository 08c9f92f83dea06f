// The «Анализ» page: built when first shown, filled by every completed run
// with the core's rows for that run, recalculated as its two settings are
// typed, emptied by a refused setting and by a run that does not complete,
// with its chart, its Ctrl+C and «Экспорт CSV…».

#include "ui/pages/analysis/analysis_page.h"

#include <sys/stat.h>

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "analysis/analysis_rows.h"
#include "analysis/design_analysis.h"
#include "calculation/run_design.h"
#include "io/bearing_file.h"
#include "model/solvers.h"
#include "number/number_text.h"
#include "support/unprivileged_file_access.h"
#include "support/window_fixture.h"
#include "support/window_plots.h"
#include "ui/common/save_file_dialog.h"
#include "ui/pages/analysis/analysis_chart.h"

namespace {

namespace fs = std::filesystem;
using kord::AnalysisSection;
using Cells = std::vector<std::vector<std::string>>;

constexpr AnalysisSection kTableSections[] = {AnalysisSection::kAccepted, AnalysisSection::kBreakdown,
                                              AnalysisSection::kModulus, AnalysisSection::kSpan,
                                              AnalysisSection::kSensitivity};

Cells TableCells(const QTableWidget& table) {
  Cells cells;
  for (int row = 0; row < table.rowCount(); ++row) {
    cells.emplace_back();
    for (int column = 0; column < table.columnCount(); ++column) {
      const QTableWidgetItem* item = table.item(row, column);
      cells.back().push_back(item ? item->text().toStdString() : "<none>");
    }
  }
  return cells;
}

// A section's rows as the core writes them.
Cells ExpectedCells(const kord::DesignAnalysis& analysis, AnalysisSection section, char separator) {
  if (section == AnalysisSection::kCurve) return kord::CurveRows(analysis, separator);
  Cells cells;
  for (const kord::AnalysisRow& row : kord::AnalysisRows(analysis, separator)) {
    if (row.section != section) continue;
    // The page marks a row that is not met in words before its value.
    const std::string value = row.warning ? std::string(kord::kWarningMarker) + " " + row.value : row.value;
    cells.push_back({row.quantity, value, row.unit});
  }
  return cells;
}

struct WindowDesign {
  const char* what;
  const char* J;
  const char* eps;
  int rear, front, method, solver;
  const char* bore;
  int bending = kord::kMethodBending;
  const char* modulus = "210000";
};

class AnalysisPageTest : public WindowTest {
 protected:
  void TearDown() override {
    SetAnalysisFileNameAsker({});
    WindowTest::TearDown();
  }

  // Puts a design into the window's controls and runs it to completion; the
  // same design run by the core, analysed with `settings`, is the page's due.
  kord::DesignAnalysis RunAndAnalyse(const WindowDesign& d, const kord::AnalysisSettings& settings = {}) {
    TMavrenForm& f = Form();
    f.ComboBox1->setCurrentIndex(d.rear);
    f.ComboBox2->setCurrentIndex(d.front);
    f.ComboBox3->setEditText(QString::fromUtf8(d.bore));
    f.RadioGroup1Buttons->button(d.method)->click();
    f.RadioGroup2Buttons->button(d.solver)->click();
    f.RadioGroup3Buttons->button(d.bending)->click();
    f.Edit5->setText(QString::fromUtf8(d.modulus));
    SetInputs(f, d.J, d.eps);
    ClickRun();
    EXPECT_FALSE(f.Edit3->text().isEmpty());
    return Analyse(d, settings);
  }

  // The texts are written with a comma, and read in the separator of now.
  kord::DesignAnalysis Analyse(const WindowDesign& d, const kord::AnalysisSettings& settings) {
    const auto now = [](std::string text) {
      std::replace(text.begin(), text.end(), ',', kord::DecimalSeparator);
      return text;
    };
    kord::Design design;
    design.stiffness = now(d.J);
    design.precision = now(d.eps);
    design.rear = d.rear;
    design.front = d.front;
    design.method = d.method;
    design.solver = d.solver;
    design.bore = now(d.bore);
    design.bending = d.bending;
    design.elasticModulus = now(d.modulus);
    design.bearings = kord::ReadBearingFile(folder_.File("KordMavren.con"));
    const kord::DesignOutcome outcome = kord::RunDesign(design, kord::RunOptions{.tabulationFile = std::nullopt});
    EXPECT_EQ(outcome.ending, kord::RunEnding::kCompleted) << outcome.message;
    return kord::AnalyseDesign(kord::AnalysisInputOf(design, outcome), settings);
  }

  // The page, shown (and so built).
  AnalysisPage& Page() {
    Form().PageControl1->setCurrentWidget(Form().TabSheet6);
    Settle();
    EXPECT_NE(Form().AnalysisView(), nullptr);
    return *Form().AnalysisView();
  }

  void ExpectPageShows(const kord::DesignAnalysis& analysis, char separator) {
    AnalysisPage& page = Page();
    ASSERT_TRUE(page.ShowsAnalysis());
    for (const AnalysisSection section : kTableSections) {
      SCOPED_TRACE(static_cast<int>(section) + 1);
      EXPECT_EQ(page.Caption(section).toStdString(), kord::SectionTitle(section, analysis, separator));
      EXPECT_EQ(TableCells(*page.Table(section)), ExpectedCells(analysis, section, separator));
    }
    EXPECT_EQ(page.Caption(AnalysisSection::kCurve).toStdString(),
              kord::SectionTitle(AnalysisSection::kCurve, analysis, separator));
    EXPECT_EQ(TableCells(*page.Table(AnalysisSection::kCurve)),
              ExpectedCells(analysis, AnalysisSection::kCurve, separator));
    EXPECT_TRUE(Form().ExportCsvAct->isEnabled());
  }

  void ExpectEmptyPage(const QString& heading) {
    AnalysisPage& page = Page();
    EXPECT_EQ(page.HeadingText(), heading);
    EXPECT_FALSE(page.ShowsAnalysis());
    for (const AnalysisSection section : kTableSections) EXPECT_EQ(page.Table(section)->rowCount(), 0);
    EXPECT_EQ(page.Table(AnalysisSection::kCurve)->rowCount(), 0);
    EXPECT_TRUE(ChartOf(page)->StiffnessLines().isEmpty());
    EXPECT_FALSE(Form().ExportCsvAct->isEnabled());
    EXPECT_FALSE(page.ExportButton()->isEnabled());
  }

  // Ctrl+C on `widget`, with the focus on it; the clipboard's text.
  static QString CopyFrom(QWidget* widget) {
    QApplication::clipboard()->clear();
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
  }
};

const WindowDesign kStartUp = {"start-up", "100", "0,001", 2, 3, kord::kLagrange, kord::kBisection, "0"};
const WindowDesign kWithBore = {
    "Newton, simple iteration, a bore", "40", "0,000001", 0, 1, kord::kNewton, kord::kSimpleIteration, "20"};

// Start-up builds nothing of the page: the tab holds an empty container
// until it is shown, even after a run; then the page shows that run.
TEST_F(AnalysisPageTest, PageIsBuiltWhenFirstShown) {
  TMavrenForm& f = Form();
  EXPECT_EQ(f.PageControl1->indexOf(f.TabSheet6), 5);  // after «Сравнение»
  EXPECT_EQ(f.PageControl1->tabText(5), QStringLiteral("Анализ"));
  EXPECT_EQ(f.AnalysisView(), nullptr);
  EXPECT_TRUE(f.TabSheet6->findChildren<QWidget*>().isEmpty());
  EXPECT_TRUE(f.findChildren<AnalysisPage*>().isEmpty());

  const kord::DesignAnalysis analysis = RunAndAnalyse(kStartUp);
  EXPECT_EQ(f.AnalysisView(), nullptr) << "a run builds no page";
  EXPECT_TRUE(f.ExportCsvAct->isEnabled());

  f.PageControl1->setCurrentWidget(f.TabSheet6);
  ASSERT_NE(f.AnalysisView(), nullptr);
  EXPECT_EQ(f.AnalysisView()->parentWidget(), f.TabSheet6);
  EXPECT_TRUE(f.AnalysisView()->isVisible());
  ExpectPageShows(analysis, ',');
  AnalysisPage* built = f.AnalysisView();
  f.PageControl1->setCurrentWidget(f.TabSheet1);
  f.PageControl1->setCurrentWidget(f.TabSheet6);
  EXPECT_EQ(f.AnalysisView(), built) << "built once";
}

TEST_F(AnalysisPageTest, BeforeTheFirstRunThePageSaysWhy) {
  AnalysisPage& page = Page();
  ExpectEmptyPage(QStringLiteral("Анализ появится после завершенного расчета."));
  EXPECT_EQ(Form().Edit5->text(), QStringLiteral("210000"));
  EXPECT_TRUE(page.AcceptedField()->text().isEmpty());
  EXPECT_TRUE(page.AcceptedField()->placeholderText().isEmpty());
  EXPECT_EQ(page.ExportButton()->text(), QStringLiteral("Экспорт CSV…"));
}

// The page's rows are the core's for the same design, whatever the solver,
// method, arrangement and bore; the heading names the run as «Сравнение»
// does, and an empty accepted diameter shows the bore series' size.
TEST_F(AnalysisPageTest, CompletedRunShowsTheCoresRowsForItsDesign) {
  const WindowDesign cases[] = {
      kStartUp,
      kWithBore,
      {"piecewise linear", "60", "0,5", 1, 2, kord::kPiecewiseLinear, kord::kBisection, "12,5"},
  };
  TMavrenForm& f = Form();
  for (const WindowDesign& c : cases) {
    SCOPED_TRACE(c.what);
    const kord::DesignAnalysis analysis = RunAndAnalyse(c);
    ExpectPageShows(analysis, ',');
    AnalysisPage& page = Page();
    EXPECT_EQ(page.HeadingText(), QStringLiteral("Анализ последнего завершенного расчета: J = %1 даН/мкм, Eps = %2.")
                                      .arg(QString::fromStdString(kord::FormatNumber(kord::ParseNumber(c.J))),
                                           QString::fromStdString(kord::FormatNumber(kord::ParseNumber(c.eps)))));
    ASSERT_TRUE(analysis.seriesDiameter.Has());
    EXPECT_EQ(page.AcceptedField()->placeholderText().toStdString(),
              kord::FormatNumber(*analysis.seriesDiameter.value));
    EXPECT_EQ(page.ModulusNote().toStdString(), kord::BendingNote(analysis, ','));
    EXPECT_EQ(page.Table(AnalysisSection::kAccepted)->horizontalHeaderItem(1)->text(), QStringLiteral("Значение"));
  }
  // Clear leaves the analysis of the last completed run, as it leaves the report.
  f.ClearAct->trigger();
  ExpectPageShows(Analyse(cases[2], {}), ',');
}

// Each piece of the curve is a line of its own, so that the jumps at 80 and
// 140 mm are drawn as jumps; the E curve is dashed; the required stiffness
// is a level line, and the found and accepted diameters are markers.
TEST_F(AnalysisPageTest, ChartDrawsTheCurvePiecesAndTheMarkers) {
  const kord::DesignAnalysis analysis = RunAndAnalyse(kStartUp);
  const AnalysisChart& chart = *ChartOf(Page());
  ASSERT_EQ(analysis.curve.size(), 3u);
  for (const auto& [lines, pick] : {std::pair{&chart.StiffnessLines(), &kord::CurvePoint::stiffness},
                                    std::pair{&chart.ModulusLines(), &kord::CurvePoint::stiffnessWithModulus}}) {
    // The shipped data leaves no gaps: one line per piece, point for point.
    ASSERT_EQ(lines->size(), 3);
    for (std::size_t p = 0; p < 3; ++p) {
      const kord::CurvePiece& piece = analysis.curve[p];
      const QLineSeries& line = *(*lines)[static_cast<int>(p)];
      ASSERT_EQ(line.count(), static_cast<int>(piece.size()));
      for (std::size_t i = 0; i < piece.size(); ++i) {
        ASSERT_TRUE((piece[i].*pick).has_value());
        EXPECT_EQ(line.at(static_cast<int>(i)),
                  QPointF(static_cast<double>(piece[i].diameter), static_cast<double>(*(piece[i].*pick))));
      }
    }
    // At each jump one line ends and the next begins at the same diameter.
    EXPECT_EQ((*lines)[0]->points().constLast().x(), 80);
    EXPECT_EQ((*lines)[1]->points().constFirst().x(), 80);
    EXPECT_EQ((*lines)[1]->points().constLast().x(), 140);
    EXPECT_EQ((*lines)[2]->points().constFirst().x(), 140);
  }
  EXPECT_EQ(chart.StiffnessLines()[0]->pen().style(), Qt::SolidLine);
  EXPECT_EQ(chart.ModulusLines()[0]->pen().style(), Qt::DashLine);
  const double J = static_cast<double>(analysis.input.J);
  EXPECT_EQ(chart.RequiredLine()->points(), (QList<QPointF>{{50, J}, {150, J}}));
  const auto markerAt = [](const QLineSeries& marker) {
    return marker.count() == 2 && marker.at(0).x() == marker.at(1).x() ? marker.at(0).x() : NAN;
  };
  EXPECT_EQ(markerAt(*chart.FoundMarker()), static_cast<double>(analysis.input.diameter));
  EXPECT_EQ(markerAt(*chart.AcceptedMarker()), static_cast<double>(*analysis.accepted.value));
  EXPECT_LE(chart.StiffnessAxis()->min(), 0);
  EXPECT_GE(chart.StiffnessAxis()->max(), J);
}

// A point without a stiffness (a bore as wide as the shaft there) is left
// out of the lines, not drawn at some value.
TEST_F(AnalysisPageTest, ChartLeavesAGapWhereThereIsNoStiffness) {
  TMavrenForm& f = Form();
  const WindowDesign wideBore = {"a bore of 60 mm", "100", "0,01", 2, 3, kord::kLagrange, kord::kBisection, "60"};
  const kord::DesignAnalysis analysis = RunAndAnalyse(wideBore);
  ASSERT_FALSE(f.Edit3->text().isEmpty());
  int gapsInFirstPiece = 0;
  for (const kord::CurvePoint& point : analysis.curve[0]) gapsInFirstPiece += !point.stiffness.has_value();
  ASSERT_GT(gapsInFirstPiece, 0) << "the case must have points without a stiffness";
  const AnalysisChart& chart = *ChartOf(Page());
  for (const QLineSeries* line : chart.StiffnessLines()) {
    for (const QPointF& point : line->points()) EXPECT_GT(point.x(), 60) << "a point within the bore is drawn";
  }
  ExpectPageShows(analysis, ',');
}

// Typing the accepted diameter analyses again at once; the figures follow
// it, the accepted diameter's marker too. E is the design's, set on
// «Выбор методов»: the next run analyses with it.
TEST_F(AnalysisPageTest, TypedSettingsChangeTheFigures) {
  const kord::DesignAnalysis standard = RunAndAnalyse(kStartUp);
  AnalysisPage& page = Page();

  const struct {
    const char* what;
    const char* accepted;
    kord::AnalysisSettings settings;
    AnalysisSection changed;  // a section whose figures now differ from the standard's
  } cases[] = {
      {"an accepted diameter", "100", {kord::Extended{100}}, AnalysisSection::kAccepted},
      {"a decimal one", "97,5", {kord::Extended{97.5L}}, AnalysisSection::kBreakdown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    page.AcceptedField()->clear();
    QTest::keyClicks(page.AcceptedField(), QString::fromUtf8(c.accepted));
    const kord::DesignAnalysis expected = Analyse(kStartUp, c.settings);
    ExpectPageShows(expected, ',');
    EXPECT_NE(TableCells(*page.Table(c.changed)), ExpectedCells(standard, c.changed, ','));
    EXPECT_EQ(ChartOf(page)->AcceptedMarker()->at(0).x(), static_cast<double>(*expected.accepted.value));
    EXPECT_TRUE(Form().Edit3->toolTip().isEmpty()) << "stale: but the run never reads the accepted diameter";
  }

  // The accepted diameter stays for the next run, whose E is its own.
  WindowDesign softer = kWithBore;
  softer.modulus = "70000";
  const kord::DesignAnalysis withSofter = RunAndAnalyse(softer, {kord::Extended{97.5L}});
  EXPECT_EQ(withSofter.input.elasticModulus, 70000);
  ExpectPageShows(withSofter, ',');
}

// A refused setting shows why as plain text beside its field, in a sentence
// that names the field, and empties the tables: no figure of an old value
// stays, nor of a value outside the setting's range. Taken again, the
// figures come back.
TEST_F(AnalysisPageTest, RefusedSettingShowsItsMessageAndEmptiesTheTables) {
  const kord::DesignAnalysis analysis = RunAndAnalyse(kWithBore);  // bore 20 mm
  AnalysisPage& page = Page();
  const QString outsideDiameter =
      QStringLiteral("Принятый диаметр должен быть больше диаметра отверстия (20 мм) и не больше 1000 мм.");
  const QString outsideModulus = QStringLiteral("Модуль упругости E должен быть от 1 до 10000000 МПа.");
  const struct {
    const char* what;
    bool accepted;  // which field
    const char* text;
    QString message;
  } cases[] = {
      {"not a number", true, "105 мм", QStringLiteral("Принятый диаметр «105 мм» — не число. Пример записи: 97,5.")},
      {"markup", true, "<b>5</b>", QStringLiteral("Принятый диаметр «<b>5</b>» — не число. Пример записи: 97,5.")},
      {"zero", true, "0", outsideDiameter},
      {"negative", true, "-5", outsideDiameter},
      {"within the bore", true, "15", outsideDiameter},
      {"the bore itself", true, "20", outsideDiameter},
      {"wider than the widest", true, "1000,5", outsideDiameter},
      {"absurd", true, "1E300", outsideDiameter},
      {"beyond the program's numbers", true, "1E5000", outsideDiameter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QLineEdit* field = page.AcceptedField();
    const QString old = field->text();
    field->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(page.AcceptedRefusal(), c.message);
    const auto* label = page.findChild<QLabel*>(QStringLiteral("AcceptedDiameterRefusal"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->isVisible());
    ExpectEmptyPage(page.HeadingText());
    EXPECT_FALSE(Form().Analysis().Analysis().has_value());

    field->setText(old);
    EXPECT_TRUE(page.AcceptedRefusal().isEmpty());
    ExpectPageShows(analysis, ',');
  }
}

// E is refused beside its field on «Выбор методов», as it is typed. Under
// the method's bending the run does not read it, but its analysis does: the
// page says why there are no figures. Under the modulus' the run is refused
// with the same sentence, and nothing of it shows.
TEST_F(AnalysisPageTest, RefusedModulusShowsItsMessageAndNoFigure) {
  TMavrenForm& f = Form();
  const QString outsideModulus = QStringLiteral("Модуль упругости E должен быть от 1 до 10000000 МПа.");
  const struct {
    const char* what;
    const char* text;
    QString message;
  } cases[] = {
      {"no number", "2.1E5", QStringLiteral("Модуль упругости E «2.1E5» — не число. Пример записи: 210000.")},
      {"empty", "", QStringLiteral("Модуль упругости E «» — не число. Пример записи: 210000.")},
      {"markup", "<i>7</i>", QStringLiteral("Модуль упругости E «<i>7</i>» — не число. Пример записи: 210000.")},
      {"zero", "0", outsideModulus},
      {"negative", "-1", outsideModulus},
      {"below 1 MPa", "0,5", outsideModulus},
      {"just above 1E-4932", "1,1E-4932", outsideModulus},
      {"above 10^7 MPa", "1,5E7", outsideModulus},
      {"beyond the program's numbers", "1E5000", outsideModulus},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunAndAnalyse(kStartUp);
    f.Edit5->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(f.ModulusRefusal->text(), c.message);
    EXPECT_EQ(f.ModulusRefusal->textFormat(), Qt::PlainText);
    EXPECT_FALSE(f.ModulusRefusal->isHidden());

    f.RadioGroup3Buttons->button(kord::kMethodBending)->click();
    ClickRun();
    EXPECT_FALSE(f.Edit3->text().isEmpty()) << "the method's bending does not read E";
    ExpectEmptyPage(c.message);

    f.RadioGroup3Buttons->button(kord::kModulusBending)->click();
    const ErrorBoxSeen seen = RunExpectingErrorBox();
    EXPECT_EQ(seen.text, c.message);
    // As with any text refused before the run: nothing changes, and the
    // result shown is marked as one of other inputs.
    EXPECT_FALSE(f.Edit3->toolTip().isEmpty());

    f.RadioGroup3Buttons->button(kord::kMethodBending)->click();
    f.Edit5->setText(QStringLiteral("210000"));
    EXPECT_TRUE(f.ModulusRefusal->isHidden());
  }
}

// What is not met is marked in words, in the palette's red and for a screen
// reader: the verdict on steel's bending at the series' size, and a margin
// made negative by a typed diameter; the rows that are met are not.
TEST_F(AnalysisPageTest, WhatIsNotMetIsMarkedInWordsAndColour) {
  RunAndAnalyse(kStartUp);
  AnalysisPage& page = Page();
  const auto rowOf = [](const QTableWidget& table, const QString& quantity) {
    for (int row = 0; row < table.rowCount(); ++row) {
      if (table.item(row, 0)->text() == quantity) return row;
    }
    ADD_FAILURE() << quantity.toStdString();
    return 0;
  };
  const auto marked = [](const QTableWidget& table, int row) {
    const QTableWidgetItem* value = table.item(row, 1);
    const bool words = value->text().startsWith(QStringLiteral("⚠ "));
    const bool described =
        value->data(Qt::AccessibleDescriptionRole).toString() == QStringLiteral("Предупреждение: не выполнено");
    const bool coloured = value->foreground().color() != table.palette().color(QPalette::Text) &&
                          value->foreground().style() != Qt::NoBrush;
    EXPECT_EQ(words, described);
    EXPECT_EQ(words, coloured);
    return words;
  };
  const QTableWidget& bending = *page.Table(AnalysisSection::kModulus);
  const int verdict = rowOf(bending, QStringLiteral("Заданная жесткость с изгибом по E при принятом диаметре"));
  EXPECT_EQ(bending.item(verdict, 1)->text(), QStringLiteral("⚠ не достигается"));
  EXPECT_TRUE(marked(bending, verdict));
  const QTableWidget& accepted = *page.Table(AnalysisSection::kAccepted);
  const int margin = rowOf(accepted, QStringLiteral("Запас по жесткости"));
  EXPECT_FALSE(marked(accepted, margin));

  page.AcceptedField()->setText(QStringLiteral("80"));  // below the 86,75 mm found
  EXPECT_TRUE(accepted.item(margin, 1)->text().startsWith(QStringLiteral("⚠ -")));
  EXPECT_TRUE(marked(accepted, margin));
  page.AcceptedField()->setText(QStringLiteral("200"));  // wide enough for steel too
  EXPECT_EQ(bending.item(verdict, 1)->text(), QStringLiteral("достигается"));
  EXPECT_FALSE(marked(bending, verdict));
  EXPECT_FALSE(marked(accepted, margin));
}

// A run that starts empties the page; one that is stopped or fails leaves it
// empty with the line that says why; the next completed run fills it.
TEST_F(AnalysisPageTest, StoppedAndFailedRunsLeaveNoAnalysis) {
  TMavrenForm& f = Form();
  RunAndAnalyse(kStartUp);
  AnalysisPage& page = Page();
  ASSERT_TRUE(page.ShowsAnalysis());

  QString duringTheRun;
  bool exportDuringTheRun = true;
  StartEndlessIteration(f);
  QTimer::singleShot(50, [&] {
    duringTheRun = page.HeadingText();
    exportDuringTheRun = f.ExportCsvAct->isEnabled();
    QTest::mouseClick(f.RunBtn, Qt::LeftButton);
  });
  ClickRun();  // returns once the stop took effect
  ASSERT_TRUE(f.Edit3->text().isEmpty());
  EXPECT_EQ(duringTheRun, QStringLiteral("Идет расчет: анализ появится после его завершения."));
  EXPECT_FALSE(exportDuringTheRun);
  ExpectEmptyPage(QStringLiteral("Расчет не завершен: анализа нет."));

  const kord::DesignAnalysis again = RunAndAnalyse(kStartUp);
  ExpectPageShows(again, ',');

  SetInputs(f, "1000", "0,01");  // no diameter up to 150 mm reaches it
  const ErrorBoxSeen seen = RunExpectingErrorBox();
  EXPECT_EQ(seen.text, QStringLiteral("Заданная жесткость не достигается при диаметре до 150 мм."));
  ExpectEmptyPage(QStringLiteral("Расчет не завершен: анализа нет."));
}

// The suites run with LC_ALL=C: a locale change brings the point back, and
// the page writes its numbers and reads its settings with it.
TEST_F(AnalysisPageTest, NumbersFollowTheDecimalSeparator) {
  RunAndAnalyse(kStartUp);
  AnalysisPage& page = Page();
  page.AcceptedField()->setText(QStringLiteral("97,5"));
  ASSERT_TRUE(page.AcceptedRefusal().isEmpty());

  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(&Form(), &change);
  ASSERT_EQ(kord::DecimalSeparator, '.');
  EXPECT_FALSE(page.AcceptedRefusal().isEmpty()) << "97,5 is no number with a point";
  page.AcceptedField()->setText(QStringLiteral("97.5"));
  ExpectPageShows(Analyse(kStartUp, {kord::Extended{97.5L}}), '.');
  EXPECT_TRUE(page.HeadingText().endsWith(QStringLiteral("Eps = 0.001.")));
  EXPECT_EQ(ChartOf(page)->chart()->locale().decimalPoint(), QStringLiteral("."));
}

// Ctrl+C on a table of the page, on «Сравнение» and on the chart of
// «График»: tab-separated text as the table shows it, the selected cells or
// the whole table under its header.
TEST_F(AnalysisPageTest, CtrlCCopiesTabSeparatedText) {
  TMavrenForm& f = Form();
  const kord::DesignAnalysis analysis = RunAndAnalyse(kStartUp);
  const auto tsv = [](const Cells& rows) {
    std::string text;
    for (const auto& row : rows) {
      for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i];
      text += "\n";
    }
    return text;
  };

  {
    SCOPED_TRACE("a table of the page");
    QTableWidget* table = Page().Table(AnalysisSection::kAccepted);
    Cells whole = {{"Величина", "Значение", "Единица"}};
    const Cells rows = ExpectedCells(analysis, AnalysisSection::kAccepted, ',');
    whole.insert(whole.end(), rows.begin(), rows.end());
    table->clearSelection();
    EXPECT_EQ(CopyFrom(table).toStdString(), tsv(whole));
    // Two cells of one row and one of another, in their order.
    table->setRangeSelected(QTableWidgetSelectionRange(4, 1, 4, 2), true);
    table->setRangeSelected(QTableWidgetSelectionRange(1, 1, 1, 1), true);
    EXPECT_EQ(CopyFrom(table).toStdString(), tsv({{rows[1][1]}, {rows[4][1], rows[4][2]}}));
  }
  {
    SCOPED_TRACE("the curve's table");
    QTableWidget* table = Page().Table(AnalysisSection::kCurve);
    table->clearSelection();
    Cells whole = {{kord::kCurveHeader[0], kord::kCurveHeader[1], kord::kCurveHeader[2]}};
    const Cells rows = kord::CurveRows(analysis, ',');
    whole.insert(whole.end(), rows.begin(), rows.end());
    EXPECT_EQ(CopyFrom(table).toStdString(), tsv(whole));
  }
  {
    SCOPED_TRACE("«Сравнение»");
    f.PageControl1->setCurrentWidget(f.TabSheet5);
    Settle();
    QTableWidget* table = f.Comparison1->Table();
    Cells whole = {{"Задняя", "Передняя", "D, мм", "Итераций"}};
    for (int row = 0; row < table->rowCount(); ++row) {
      whole.emplace_back();
      for (int column = 0; column < 4; ++column) whole.back().push_back(table->item(row, column)->text().toStdString());
    }
    ASSERT_EQ(whole.size(), 13u);
    table->clearSelection();
    EXPECT_EQ(CopyFrom(table).toStdString(), tsv(whole));
    EXPECT_NE(tsv(whole).find(f.Edit3->text().toStdString()), std::string::npos) << "numbers with a comma";
    table->selectRow(2);
    EXPECT_EQ(CopyFrom(table).toStdString(), tsv({whole[3]}));
  }
  {
    SCOPED_TRACE("the chart of «График»");
    f.PageControl1->setCurrentWidget(f.TabSheet4);
    Settle();
    auto* view = Chart1(f)->findChild<QChartView*>(QStringLiteral("ChartView"));
    ASSERT_NE(view, nullptr);
    Cells whole = {{"D, мм", "F, мкм/даН"}};
    const kord::Tabulation& points = f.LastCalculation()->tabulation;
    for (const kord::TabulationPoint& point : points) {
      whole.push_back({kord::FormatNumber(point.diameter, ','), kord::FormatNumber(point.residual, ',')});
    }
    ASSERT_EQ(whole.size(), 102u);
    EXPECT_EQ(CopyFrom(view).toStdString(), tsv(whole));
    EXPECT_NE(whole[2][1].find(','), std::string::npos) << whole[2][1];
  }
}

// «Экспорт CSV…» from the menu and from the page's button writes exactly
// the core's CSV text of the analysis on show through the safe replace.
TEST_F(AnalysisPageTest, ExportWritesTheCoresCsvText) {
  TMavrenForm& f = Form();
  const QList<QAction*> file = f.miFile->actions();
  ASSERT_TRUE(file.contains(f.ExportCsvAct));
  EXPECT_EQ(file.indexOf(f.ExportCsvAct), file.indexOf(f.ReportAct) + 1);
  EXPECT_EQ(f.ExportCsvAct->text(), QStringLiteral("Экспорт CSV…"));
  EXPECT_FALSE(f.ExportCsvAct->isEnabled());

  QStringList suggestions;
  QString answer;
  SetAnalysisFileNameAsker([&](const QString& suggested) {
    suggestions << suggested;
    return answer;
  });
  RunAndAnalyse(kStartUp);
  const std::string path = folder_.File("анализ.csv");
  answer = QString::fromStdString(path);
  f.ExportCsvAct->trigger();
  Settle();
  EXPECT_EQ(suggestions, QStringList{QString::fromStdString(folder_.File("KordMavren-analysis.csv"))});
  EXPECT_EQ(kord::testing::ReadBytes(path), kord::AnalysisCsvText(Analyse(kStartUp, {})));

  // With settings typed on the page, by its button, over the old file.
  AnalysisPage& page = Page();
  page.AcceptedField()->setText(QStringLiteral("110"));
  QTest::mouseClick(page.ExportButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(kord::testing::ReadBytes(path), kord::AnalysisCsvText(Analyse(kStartUp, {kord::Extended{110}})));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), {}), 3) << "a temporary file was left";

  // Cancelled, nothing is written.
  answer.clear();
  const std::string before = kord::testing::ReadBytes(path);
  f.ExportCsvAct->trigger();
  Settle();
  EXPECT_EQ(kord::testing::ReadBytes(path), before);
}

// A file that cannot be written: the error box names it and the reason, and
// an old file under the name stays whole.
TEST_F(AnalysisPageTest, FailedExportShowsTheBoxAndKeepsTheOldFile) {
  TMavrenForm& f = Form();
  RunAndAnalyse(kStartUp);
  const fs::path folder = folder_.Path() / "closed";
  const fs::path old = folder / "KordMavren-analysis.csv";
  fs::create_directory(folder);
  kord::testing::WriteBytes(old.string(), "an old table");
  std::unique_ptr<kord::testing::UnprivilegedFileAccess> asNobody;
  const struct {
    const char* what;
    fs::path target;
    std::function<void()> prepare;
    const char* reason;
  } cases[] = {
      {"a read-only folder", old,
       [&] {
         ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
         asNobody = std::make_unique<kord::testing::UnprivilegedFileAccess>();
       },
       "нет доступа к файлу."},
      {"a folder that is not there", folder_.Path() / "none" / "a.csv", [] {}, "файл не найден."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    SetAnalysisFileNameAsker([&](const QString&) { return QString::fromStdString(c.target.string()); });
    ErrorBoxSeen seen;
    watcher_->Expect(ReadErrorBox(&seen));
    f.ExportCsvAct->trigger();
    Settle();
    asNobody.reset();
    EXPECT_EQ(seen.text, QStringLiteral("Таблицы анализа не сохранены в файл «%1»: %2")
                             .arg(QString::fromStdString(c.target.string()), QString::fromUtf8(c.reason)));
    EXPECT_EQ(kord::testing::ReadBytes(old.string()), "an old table");
    fs::permissions(folder, fs::perms(0755));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "a temporary file was left";
  }
}

}  // namespace
