// The "График" page: the curve of the last tabulation, the marker of a
// completed calculation, and the one-line text wherever there is no curve.

#include <QAccessible>
#include <QChart>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QValueAxis>
#include <cmath>
#include <filesystem>
#include <functional>

#include "io/tabulation_file.h"
#include "model/solvers.h"
#include "number/number_text.h"
#include "support/fixed_selections.h"
#include "support/window_fixture.h"
#include "support/window_plots.h"
#include "ui/common/texts.h"

namespace {

// The file's lines as their three fields.
std::vector<QStringList> FileLines(const std::string& table) {
  std::vector<QStringList> lines;
  for (const QString& line : QString::fromStdString(table).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    lines.push_back(line.split(QLatin1Char(' ')));
  }
  return lines;
}

// Every point of the curve is the line of the file with the same number: the
// diameter exactly, the residual to the file's 15 significant digits.
void ExpectCurveIsTheFile(const ResidualChart& chart, const std::string& table) {
  ASSERT_TRUE(chart.HasCurve());
  const std::vector<QStringList> lines = FileLines(table);
  ASSERT_EQ(lines.size(), 101u);
  ASSERT_EQ(chart.Curve()->count(), 101);
  for (int i = 0; i < 101; ++i) {
    const QStringList& fields = lines[static_cast<std::size_t>(i)];
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0].toInt(), i);
    const QPointF point = chart.Curve()->at(i);
    EXPECT_EQ(point.x(), static_cast<double>(kord::ParseNumber(fields[1].toStdString()))) << "line " << i;
    const double residual = static_cast<double>(kord::ParseNumber(fields[2].toStdString()));
    EXPECT_NEAR(point.y(), residual, 1e-14 * std::abs(residual)) << "line " << i;
  }
}

void ExpectNoCurve(const ResidualChart& chart) {
  EXPECT_FALSE(chart.HasCurve());
  EXPECT_FALSE(chart.HasMarker());
  EXPECT_EQ(chart.NoCurveText(), ui_texts::kChartNoCurve);
}

void ExpectMarkerAtResult(TMavrenForm& f) {
  ASSERT_TRUE(Chart1(f)->HasMarker());
  EXPECT_EQ(Chart1(f)->MarkerText(), f.Edit3->text());
  EXPECT_NEAR(Chart1(f)->MarkerDiameter(), static_cast<double>(kord::ParseNumber(f.Edit3->text().toStdString())),
              1e-12);
}

// The texts of a chart's axes as it draws them.
QStringList ChartLabels(const ResidualChart& chart) {
  QStringList labels;
  for (QGraphicsItem* item : chart.Chart()->scene()->items()) {
    if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item)) labels << text->toPlainText();
  }
  return labels;
}

class ResidualChartTest : public WindowTest {
 protected:
  void RunComplete(const char* stiffness) {
    SetInputs(Form(), stiffness, "0,001");
    ClickRun();
    ASSERT_FALSE(Form().Edit3->text().isEmpty());
  }

  // The axis labels as the chart draws them, with the page on screen.
  QStringList AxisLabels() {
    Form().PageControl1->setCurrentWidget(Form().TabSheet4);
    Settle();
    return ChartLabels(*Chart1(Form()));
  }
};

TEST_F(ResidualChartTest, FourthPageFollowsTheOthersAndStartsWithoutCurve) {
  TMavrenForm& f = Form();
  ASSERT_EQ(f.PageControl1->count(), 6);
  const QStringList captions = {QStringLiteral("Расчеты"),       QStringLiteral("Подшипники"),
                                QStringLiteral("Выбор методов"), QStringLiteral("График"),
                                QStringLiteral("Сравнение"),     QStringLiteral("Анализ")};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.PageControl1->tabText(i), captions[i]);
  EXPECT_EQ(f.PageControl1->widget(3), f.TabSheet4);
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
  ExpectNoCurve(*Chart1(f));
}

TEST_F(ResidualChartTest, CurveIsTheTabulationAndMarkerFollowsTheResult) {
  TMavrenForm& f = Form();
  RunComplete("100");
  ExpectCurveIsTheFile(*Chart1(f), ReadOutput());
  ExpectMarkerAtResult(f);

  // The very values the file was written from: the same selections tabulated
  // again give the curve's points bit for bit.
  const kord::Tabulation expected =
      kord::WriteTabulationFile(kord::testing::FixedSelections{}, 100, folder_.File("check.out"));
  for (int i = 0; i < 101; ++i) {
    EXPECT_EQ(Chart1(f)->Curve()->at(i).y(), static_cast<double>(expected[static_cast<std::size_t>(i)].residual))
        << "point " << i;
  }

  const QString firstResult = f.Edit3->text();
  RunComplete("60");
  ASSERT_NE(f.Edit3->text(), firstResult);
  ExpectCurveIsTheFile(*Chart1(f), ReadOutput());
  ExpectMarkerAtResult(f);
}

// A screen reader finds the one-line text, or the chart by its name.
TEST_F(ResidualChartTest, PageReadsItsTextOrTheChartsName) {
  TMavrenForm& f = Form();
  const auto shownReads = [&f] {
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(Chart1(f)->currentWidget());
    return shown ? shown->text(QAccessible::Name) : QString();
  };
  EXPECT_EQ(shownReads(), ui_texts::kChartNoCurve);
  RunComplete("100");
  EXPECT_EQ(shownReads(), ui_texts::kChartAccessibleName);
}

// A tabulation that fails leaves no curve, not the previous one.
TEST_F(ResidualChartTest, FailedTabulationShowsNoCurve) {
  struct Case {
    const char* name;
    std::function<void(TMavrenForm&, const std::string& output)> provoke;
    QString message;
  };
  const Case cases[] = {
      // x = 53 mm on line 1 equals the bore: the table stops after line 0.
      {"evaluation fails part-way",
       [](TMavrenForm& f, const std::string&) { f.ComboBox3->setEditText(QStringLiteral("53")); },
       QStringLiteral("Floating point division by zero.")},
      {"file cannot be created",
       [](TMavrenForm&, const std::string& output) {
         std::filesystem::remove(output);
         std::filesystem::create_directory(output);
       },
       QStringLiteral("File access denied.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMavrenForm& f = Form();
    f.ComboBox3->setEditText(QStringLiteral("0"));
    std::filesystem::remove_all(OutputPath());
    RunComplete("100");
    ASSERT_TRUE(Chart1(f)->HasMarker());

    c.provoke(f, OutputPath());
    const ErrorBoxSeen seen = RunExpectingErrorBox();
    EXPECT_EQ(seen.text, c.message);
    ExpectNoCurve(*Chart1(f));
  }
}

TEST_F(ResidualChartTest, UnreachedStiffnessShowsTheNewCurveWithoutMarker) {
  TMavrenForm& f = Form();
  RunComplete("100");
  f.Edit1->setText(QStringLiteral("1000"));
  RunExpectingErrorBox();
  ExpectCurveIsTheFile(*Chart1(f), ReadOutput());
  EXPECT_FALSE(Chart1(f)->HasMarker());
}

TEST_F(ResidualChartTest, StoppedRunShowsTheNewCurveWithoutMarker) {
  TMavrenForm& f = Form();
  RunComplete("100");
  StartEndlessIteration(f);
  QTimer::singleShot(50, [&] { f.RunAct->trigger(); });
  ClickRun();
  ASSERT_EQ(kord::StopRequested, 1);
  ExpectCurveIsTheFile(*Chart1(f), ReadOutput());
  EXPECT_FALSE(Chart1(f)->HasMarker());
}

// A pasted stiffness of 1E-4000 daN/µm gives residuals near -1E4000: an
// extended value that a double, and so the chart, cannot hold.
TEST_F(ResidualChartTest, ResidualBeyondTheChartsRangeIsSaidNotDrawn) {
  TMavrenForm& f = Form();
  RunComplete("100");
  f.Edit1->setText(QStringLiteral("1E-4000"));
  RunExpectingErrorBox();  // every diameter over-delivers
  EXPECT_EQ(kord::testing::CountCrLfLines(ReadOutput()), 101);
  EXPECT_FALSE(Chart1(f)->HasCurve());
  EXPECT_EQ(Chart1(f)->NoCurveText(), ui_texts::kChartOutOfRange);
}

// Residuals of about -1.797E308, just inside double's range, still get a
// finite scale, labelled in numbers, and the note that their range is too
// large for a round one.
TEST_F(ResidualChartTest, ResidualNearTheChartsLimitGetsAFiniteScale) {
  TMavrenForm& f = Form();
  SetInputs(f, "5,565E-309", "0,1");
  RunExpectingErrorBox();
  ExpectCurveIsTheFile(*Chart1(f), ReadOutput());
  f.PageControl1->setCurrentWidget(f.TabSheet4);
  Settle();
  const auto* axis = static_cast<const QValueAxis*>(Chart1(f)->Chart()->axes(Qt::Vertical).front());
  EXPECT_TRUE(std::isfinite(axis->min()) && std::isfinite(axis->max())) << axis->min() << " " << axis->max();
  EXPECT_LE(axis->min(), Chart1(f)->Curve()->at(100).y());
  const QString labels = AxisLabels().join(QLatin1Char('|'));
  EXPECT_FALSE(labels.contains(QRegularExpression(QStringLiteral("inf|nan")))) << labels.toStdString();
  EXPECT_EQ(Chart1(f)->RangeNote(), ui_texts::kChartRangeTooLarge);
}

// Residuals near the limits of a double have no room for a round scale, or
// lie further apart than a double can measure: the axis is clamped to finite
// values, every label is a number, the curve still crosses the plot, and a
// note says that the range is too large to draw. An ordinary range has no
// note.
TEST(ResidualChartScale, ExtremeResidualsGetAFiniteAxisAndTheNote) {
  const struct {
    const char* name;
    long double first, last;  // the residual at 50 and at 350 mm, a straight line between
    bool tooLarge;
  } cases[] = {
      {"from 0 to -1.797E308", 0, -1.797e308L, true},
      {"from 1.7E308 to 0", 1.7e308L, 0, true},
      {"from 1E308 to -1E308", 1e308L, -1e308L, true},
      {"from 0.03 to -0.01", 0.03L, -0.01L, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kord::Tabulation tabulation;
    for (int i = 0; i < kord::kTabulationPoints; ++i) {
      tabulation[static_cast<std::size_t>(i)] = {kord::TabulationDiameter(i),
                                                 c.first + (c.last - c.first) * i / (kord::kTabulationPoints - 1)};
    }
    ResidualChart chart;
    chart.resize(600, 400);
    chart.show();
    chart.ShowCurve(tabulation);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(chart.HasCurve());

    const auto* axis = static_cast<const QValueAxis*>(chart.Chart()->axes(Qt::Vertical).front());
    EXPECT_TRUE(std::isfinite(axis->max() - axis->min())) << axis->min() << " " << axis->max();
    EXPECT_TRUE(axis->min() <= 0 && 0 <= axis->max()) << "the zero line is off the axis";
    const QStringList labels = ChartLabels(chart);
    const QString joined = labels.join(QLatin1Char('|'));
    EXPECT_GE(labels.filter(QRegularExpression(QStringLiteral("^-?[0-9.,]+(e[+-][0-9]+)?$"))).size(), 2 + 7)
        << "fewer number labels than two residuals and the seven diameters: " << joined.toStdString();
    EXPECT_FALSE(joined.contains(QRegularExpression(QStringLiteral("inf|nan")))) << joined.toStdString();
    EXPECT_EQ(chart.RangeNote(), c.tooLarge ? ui_texts::kChartRangeTooLarge : QString());

    // The curve runs across the plot: its colour in many rows, not one.
    const QImage image = chart.grab().toImage();
    const QColor ink = chart.Curve()->pen().color();
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                std::abs(pixel.blue() - ink.blue()) <
            60) {
          ++rows;
          break;
        }
      }
    }
    EXPECT_GT(rows, image.height() / 3);
  }
}

// The suites run with LC_ALL=C: a locale change brings the point back.
TEST_F(ResidualChartTest, AxisLabelsFollowTheDecimalSeparator) {
  TMavrenForm& f = Form();
  RunComplete("100");
  const QStringList withComma = AxisLabels();
  EXPECT_TRUE(withComma.contains(QStringLiteral("-0,005"))) << withComma.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(withComma.contains(QStringLiteral("350")));

  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(&f, &change);
  ASSERT_EQ(kord::DecimalSeparator, '.');
  const QStringList withPoint = AxisLabels();
  EXPECT_TRUE(withPoint.contains(QStringLiteral("-0.005"))) << withPoint.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(withPoint.contains(QStringLiteral("-0,005")));
}

}  // namespace
