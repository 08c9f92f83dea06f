#include "ui/pages/chart/residual_chart.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/tabulation.h"
#include "number/number_text.h"
#include "ui/common/chart_frame.h"
#include "ui/common/chart_inks.h"
#include "ui/common/table_copy.h"
#include "ui/common/texts.h"
#include "ui/pages/chart/residual_scale.h"

namespace {

// The tabulated diameters, as the chart draws them.
constexpr double kFirstDiameter = kord::kTabulationFirstDiameter;
constexpr double kLastDiameter = kord::kTabulationLastDiameter;
constexpr int kTopMargin = 14;  // room for the marker's label over the plot
constexpr int kResidualTicks = 5;

constexpr int kCurveHue = 240;  // blue
constexpr int kMarkerHue = 0;   // red

}  // namespace

ResidualChart::ResidualChart(QWidget* parent) : QStackedWidget(parent) {
  noCurve_ = new QLabel(ui_texts::kChartNoCurve, this);
  noCurve_->setObjectName(QStringLiteral("NoCurveLabel"));
  noCurve_->setAlignment(Qt::AlignCenter);
  noCurve_->setWordWrap(true);
  addWidget(noCurve_);
}

void ResidualChart::BuildChart() {
  chart_ = NewPageChart(QMargins(2, kTopMargin, 8, 2));
  const QFont font = this->font();  // the window's small face, not the chart theme's
  diameterAxis_ = NewDiameterAxis(kFirstDiameter, kLastDiameter, 7, font);
  residualAxis_ = NewValueAxis(ui_texts::kChartResidualTitle, font);
  chart_->addAxis(diameterAxis_, Qt::AlignBottom);
  chart_->addAxis(residualAxis_, Qt::AlignLeft);

  zeroLine_ = new QLineSeries;
  curve_ = new QLineSeries;
  markerLine_ = new QLineSeries;
  // The label is a plain text item, so it shows the result's text exactly.
  markerLabel_ = new QGraphicsSimpleTextItem(chart_);
  markerLabel_->setFont(font);
  markerLabel_->setZValue(10);
  markerLabel_->hide();
  rangeNote_ = new QGraphicsSimpleTextItem(ui_texts::kChartRangeTooLarge, chart_);
  rangeNote_->setFont(font);
  rangeNote_->hide();
  connect(chart_, &QChart::plotAreaChanged, this, [this] {
    PlaceMarker();
    PlaceRangeNote();
  });
  for (QXYSeries* series : {zeroLine_, curve_, markerLine_}) {
    chart_->addSeries(series);
    series->attachAxis(diameterAxis_);
    series->attachAxis(residualAxis_);
  }

  view_ = new QChartView(chart_, this);
  view_->setObjectName(QStringLiteral("ChartView"));
  view_->setRenderHint(QPainter::Antialiasing);
  // It takes the focus for Ctrl+C alone, which copies the points drawn.
  view_->setFocusPolicy(Qt::StrongFocus);
  CopyOnCtrlC(view_, [this] { return PointsText(); });
  view_->setAccessibleName(ui_texts::kChartAccessibleName);
  addWidget(view_);
  FollowPalette();
}

// The frame as PaintChartFrame paints it; the zero line a half mix of text
// and plot. The curve stays blue and the marker red, in the lightness that
// reads on the plot.
void ResidualChart::FollowPalette() {
  if (!chart_) return;
  const QPalette& colours = palette();
  PaintChartFrame(*chart_, colours);
  const QColor text = colours.color(QPalette::WindowText);
  const QColor plotText = colours.color(QPalette::Text);
  const QColor plot = colours.color(QPalette::Base);
  zeroLine_->setPen(QPen(Mix(plotText, plot, 0.5), 1));
  curve_->setPen(QPen(InkOfHue(kCurveHue, colours), 2));
  const QColor marker = InkOfHue(kMarkerHue, colours);
  markerLine_->setPen(QPen(marker, 1, Qt::DashLine));
  markerLabel_->setBrush(marker);
  rangeNote_->setBrush(text);
  view_->setBackgroundBrush(colours.color(QPalette::Window));
}

void ResidualChart::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) FollowPalette();
  QStackedWidget::changeEvent(event);
}

void ResidualChart::ShowNoCurve() { ShowNoCurveText(ui_texts::kChartNoCurve); }

void ResidualChart::ShowNoCurveText(const QString& text) {
  noCurve_->setText(text);
  setCurrentWidget(noCurve_);
}

void ResidualChart::ShowCurve(const kord::Tabulation& tabulation) {
  double low = 0;  // the range always holds the zero line
  double high = 0;
  for (const kord::TabulationPoint& point : tabulation) {
    const double residual = static_cast<double>(point.residual);
    // An extended residual beyond double's range cannot be plotted.
    if (!std::isfinite(residual)) {
      ShowNoCurveText(ui_texts::kChartOutOfRange);
      return;
    }
    low = std::min(low, residual);
    high = std::max(high, residual);
  }
  const ResidualScale scale = ScaleResiduals(low, high);
  QList<QPointF> points;
  points.reserve(kord::kTabulationPoints);
  for (const kord::TabulationPoint& point : tabulation) {
    points.append(QPointF(static_cast<double>(point.diameter), scale.Drawn(static_cast<double>(point.residual))));
  }

  if (!chart_) BuildChart();
  tabulation_ = tabulation;
  curve_->replace(points);
  if (!scale.clamped) {
    residualAxis_->setTickCount(kResidualTicks);           // the same curve gets the same scale, whatever came before
    residualAxis_->setRange(low, low == high ? 1 : high);  // a flat zero curve still gets a scale
    residualAxis_->applyNiceNumbers();
  }
  // Qt labels the ticks as min + i * (max - min) / (count - 1), which near
  // 1E308 overflows to "inf": there the axis takes the scale's ends, with as
  // many ticks as keep the labels finite.
  const double span = residualAxis_->max() - residualAxis_->min();
  if (scale.clamped || !std::isfinite(span * (residualAxis_->tickCount() - 1))) {
    residualAxis_->setRange(scale.low, scale.high);
    const double ticks = std::floor(DBL_MAX / (scale.high - scale.low)) + 1;
    residualAxis_->setTickCount(static_cast<int>(std::clamp(ticks, 2.0, double{kResidualTicks})));
  }
  ShowRangeNote(scale.clamped);
  zeroLine_->replace({QPointF(kFirstDiameter, 0), QPointF(kLastDiameter, 0)});
  markerLine_->clear();
  markerLabel_->hide();
  setCurrentWidget(view_);
}

void ResidualChart::ShowResult(kord::Extended diameter, const QString& text) {
  if (!HasCurve()) return;
  markerDiameter_ = static_cast<double>(diameter);
  markerLabel_->setText(text);
  markerLabel_->show();
  const double top = residualAxis_->max();
  markerLine_->replace({QPointF(markerDiameter_, residualAxis_->min()), QPointF(markerDiameter_, top)});
  PlaceMarker();
}

// The label stands above the marker's top end, centred on it but kept over
// the plot area, and moves with it.
void ResidualChart::PlaceMarker() {
  if (!markerLabel_->isVisible()) return;
  const QPointF top = chart_->mapToPosition(QPointF(markerDiameter_, residualAxis_->max()));
  const QRectF plot = chart_->plotArea();
  const QRectF box = markerLabel_->boundingRect();
  const double rightmost = std::max(plot.left(), plot.right() - box.width());
  const double left = std::clamp(top.x() - box.width() / 2, plot.left(), rightmost);
  markerLabel_->setPos(left, top.y() - box.height() - 1);
}

// The note stands at the top over the plot's left end; the room for the
// marker's label stays below it.
void ResidualChart::ShowRangeNote(bool shown) {
  if (rangeNote_->isVisible() == shown) return;
  rangeNote_->setVisible(shown);
  const int noteHeight = shown ? static_cast<int>(std::ceil(rangeNote_->boundingRect().height())) : 0;
  chart_->setMargins(QMargins(2, kTopMargin + noteHeight, 8, 2));
  view_->setAccessibleDescription(shown ? rangeNote_->text() : QString());
  PlaceRangeNote();
}

void ResidualChart::PlaceRangeNote() {
  if (rangeNote_->isVisible()) rangeNote_->setPos(chart_->plotArea().left(), 0);
}

void ResidualChart::FollowDecimalSeparator() {
  if (chart_) chart_->setLocale(ChartLocale());
}

bool ResidualChart::HasCurve() const { return view_ && currentWidget() == view_; }

QString ResidualChart::NoCurveText() const { return HasCurve() ? QString() : noCurve_->text(); }

bool ResidualChart::HasMarker() const { return HasCurve() && markerLabel_->isVisible(); }

double ResidualChart::MarkerDiameter() const { return HasMarker() ? markerDiameter_ : 0; }

QString ResidualChart::MarkerText() const { return HasMarker() ? markerLabel_->text() : QString(); }

QString ResidualChart::RangeNote() const {
  return HasCurve() && rangeNote_->isVisible() ? rangeNote_->text() : QString();
}

QString ResidualChart::PointsText() const {
  QList<QStringList> rows = {{ui_texts::kChartDiameterTitle, ui_texts::kChartResidualTitle}};
  for (const kord::TabulationPoint& point : tabulation_) {
    rows << QStringList{QString::fromStdString(kord::FormatNumber(point.diameter)),
                        QString::fromStdString(kord::FormatNumber(point.residual))};
  }
  return TabSeparatedText(rows);
}
