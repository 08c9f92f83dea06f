/*
 * Turns a design analysis into line series on one pair of axes. The required stiffness and the two
 * diameter markers are straight lines made once in the constructor and then only refilled, while
 * the curve's lines are deleted and made anew for each analysis, because their number depends on
 * its pieces and gaps. Showing an analysis clears the old one, scales the stiffness axis to the
 * new points, draws the markers between that axis's final limits, and sets the pens last so that
 * the new lines get their colours too.
 */
#include "ui/pages/analysis/analysis_chart.h"

#include <QChart>
#include <QEvent>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis/design_analysis.h"
#include "model/bisection.h"
#include "ui/common/chart_frame.h"
#include "ui/common/chart_inks.h"
#include "ui/common/texts.h"

namespace {

// The curve spans the solver's bracket.
constexpr double kFirstDiameter = kord::kBisectionLowerDiameter;
constexpr double kLastDiameter = kord::kBisectionUpperDiameter;
constexpr int kStiffnessHue = 240;  // blue
constexpr int kRequiredHue = 120;   // green
constexpr int kFoundHue = 0;        // red
constexpr int kAcceptedHue = 30;    // orange

// The points of one kind along a piece, split where a point has no value.
template <typename Pick>
QList<QList<QPointF>> Runs(const kord::CurvePiece& piece, Pick pick) {
  // The last run is the open one. A missing or non-finite value closes it, and further ones in a
  // row add nothing: the values 5, none, none, 7 give two runs, {5} and {7}.
  QList<QList<QPointF>> runs(1);
  for (const kord::CurvePoint& point : piece) {
    const std::optional<kord::Extended> value = pick(point);
    const double y = value ? static_cast<double>(*value) : NAN;
    if (!std::isfinite(y)) {
      if (!runs.back().isEmpty()) runs.append(QList<QPointF>());
      continue;
    }
    runs.back().append(QPointF(static_cast<double>(point.diameter), y));
  }
  // An empty piece, or one that ends in a gap, leaves an open run without points, which would
  // become an empty line.
  if (runs.back().isEmpty()) runs.removeLast();
  return runs;
}

}  // namespace

AnalysisChart::AnalysisChart(QWidget* parent) : QChartView(parent) {
  setObjectName(QStringLiteral("AnalysisChart"));
  setAccessibleName(ui_texts::kAnalysisChartAccessibleName);
  setRenderHint(QPainter::Antialiasing);
  setFocusPolicy(Qt::NoFocus);  // nothing on it takes input

  chart_ = NewPageChart(QMargins(2, 4, 8, 2));  // too narrow for a legend: a key below the chart names the lines
  const QFont font = this->font();
  diameterAxis_ = NewDiameterAxis(kFirstDiameter, kLastDiameter, 6, font);
  stiffnessAxis_ = NewValueAxis(ui_texts::kAnalysisChartStiffnessTitle, font);
  chart_->addAxis(diameterAxis_, Qt::AlignBottom);
  chart_->addAxis(stiffnessAxis_, Qt::AlignLeft);
  required_ = AddSeries(ui_texts::kAnalysisChartRequired);
  found_ = AddSeries(ui_texts::kAnalysisChartFound);
  accepted_ = AddSeries(ui_texts::kAnalysisChartAccepted);
  // The view came with a chart of its own, which it lets go but does not delete.
  QChart* const unused = chart();
  setChart(chart_);
  delete unused;
  FollowPalette();
}

QLineSeries* AnalysisChart::AddSeries(const QString& name) {
  auto* series = new QLineSeries;
  series->setName(name);
  chart_->addSeries(series);
  series->attachAxis(diameterAxis_);
  series->attachAxis(stiffnessAxis_);
  return series;
}

void AnalysisChart::RemoveCurves() {
  // removeSeries gives the series back to the caller, so each is deleted here. The lists must be
  // emptied with them, since FollowPalette goes through the same pointers.
  for (QLineSeries* series : stiffness_ + withModulus_) {
    chart_->removeSeries(series);
    delete series;
  }
  stiffness_.clear();
  withModulus_.clear();
}

void AnalysisChart::ShowNothing() {
  RemoveCurves();
  for (QLineSeries* series : {required_, found_, accepted_}) series->clear();
}

void AnalysisChart::ShowAnalysis(const kord::DesignAnalysis& analysis) {
  ShowNothing();
  // The scale starts from the required stiffness, so that its line stays on the plot even when the
  // whole curve lies below it.
  double high = static_cast<double>(analysis.input.J);
  for (const kord::CurvePiece& piece : analysis.curve) {
    const auto add = [&](QList<QLineSeries*>& lines, const QString& name, auto pick) {
      for (const QList<QPointF>& run : Runs(piece, pick)) {
        QLineSeries* series = AddSeries(name);
        series->replace(run);
        for (const QPointF& point : run) high = std::max(high, point.y());
        lines.append(series);
      }
    };
    add(stiffness_, ui_texts::kAnalysisChartStiffness, [](const kord::CurvePoint& p) { return p.stiffness; });
    add(withModulus_, ui_texts::kAnalysisChartWithModulus,
        [](const kord::CurvePoint& p) { return p.stiffnessWithModulus; });
  }
  stiffnessAxis_->setTickCount(5);
  // Without a finite, positive maximum the axis runs to 1, so that it still has a span.
  stiffnessAxis_->setRange(0, std::isfinite(high) && high > 0 ? high : 1);
  stiffnessAxis_->applyNiceNumbers();
  // applyNiceNumbers may move the limits, so they are read back after it; markers drawn to the
  // earlier maximum could stop short of the plot's top.
  const double low = stiffnessAxis_->min(), top = stiffnessAxis_->max();

  const double J = static_cast<double>(analysis.input.J);
  required_->replace({QPointF(kFirstDiameter, J), QPointF(kLastDiameter, J)});
  const double found = static_cast<double>(analysis.input.diameter);
  found_->replace({QPointF(found, low), QPointF(found, top)});
  // ShowNothing has emptied this marker, so without an accepted value none is drawn.
  if (analysis.accepted.Has()) {
    const double accepted = static_cast<double>(*analysis.accepted.value);
    accepted_->replace({QPointF(accepted, low), QPointF(accepted, top)});
  }
  FollowPalette();
}

void AnalysisChart::FollowDecimalSeparator() { chart_->setLocale(ChartLocale()); }

// As on «График»: the page's background and text, the plot a field's; the
// lines in colours that read on the plot.
void AnalysisChart::FollowPalette() {
  const QPalette& colours = palette();
  PaintChartFrame(*chart_, colours);
  const QColor curve = InkOfHue(kStiffnessHue, colours);
  for (QLineSeries* series : stiffness_) series->setPen(QPen(curve, 2));
  for (QLineSeries* series : withModulus_) series->setPen(QPen(curve, 1.5, Qt::DashLine));
  required_->setPen(QPen(InkOfHue(kRequiredHue, colours), 1));
  found_->setPen(QPen(InkOfHue(kFoundHue, colours), 1, Qt::DashLine));
  accepted_->setPen(QPen(InkOfHue(kAcceptedHue, colours), 1, Qt::DotLine));
  setBackgroundBrush(colours.color(QPalette::Window));
}

void AnalysisChart::changeEvent(QEvent* event) {
  // The pens and brushes are set explicitly and do not follow a new palette by themselves.
  if (event->type() == QEvent::PaletteChange) FollowPalette();
  QChartView::changeEvent(event);
}
