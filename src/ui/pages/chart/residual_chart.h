#pragma once
// The "График" page: the residual of the last tabulation against the
// diameter, a line at zero and, after a completed calculation, a marker at
// the diameter found. Until there is a curve to draw it shows one line of
// text instead, never an old curve. Ctrl+C on the chart copies its points.

#include <QStackedWidget>

#include "model/tabulation.h"
#include "number/extended.h"
#include "ui/common/plots.h"

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QGraphicsSimpleTextItem;
class QValueAxis;

class ResidualChart : public QStackedWidget, public ResidualPlot {
  Q_OBJECT

 public:
  explicit ResidualChart(QWidget* parent = nullptr);
  QWidget* Widget() override { return this; }

  // No curve: before the first tabulation and after one that failed.
  void ShowNoCurve() override;
  // The curve of a complete tabulation, without a marker.
  void ShowCurve(const kord::Tabulation& tabulation) override;
  // The marker of a completed calculation, labelled with the result's text.
  void ShowResult(kord::Extended diameter, const QString& text) override;
  // Relabels the axes after the decimal separator changed.
  void FollowDecimalSeparator() override;

  // What the page shows, for the window's users and its tests.
  bool HasCurve() const;
  QString NoCurveText() const;
  const QLineSeries* Curve() const { return curve_; }
  bool HasMarker() const;
  double MarkerDiameter() const;
  QString MarkerText() const;
  // The points of the curve as Ctrl+C on the chart copies them: a
  // tab-separated table of D and F under its header row, in the window's
  // decimal separator.
  QString PointsText() const;
  // The note over a curve whose range is too large for a round scale.
  QString RangeNote() const;
  const QChart* Chart() const { return chart_; }
  const QLineSeries* ZeroLine() const { return zeroLine_; }
  const QLineSeries* MarkerLine() const { return markerLine_; }
  const QGraphicsSimpleTextItem* MarkerLabel() const { return markerLabel_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void BuildChart();
  void FollowPalette();
  void ShowNoCurveText(const QString& text);
  void PlaceMarker();
  void ShowRangeNote(bool shown);
  void PlaceRangeNote();

  QLabel* noCurve_ = nullptr;
  // Built on the first curve, so that start-up does not pay for the chart.
  QChartView* view_ = nullptr;
  QChart* chart_ = nullptr;
  QValueAxis* diameterAxis_ = nullptr;
  QValueAxis* residualAxis_ = nullptr;
  QLineSeries* curve_ = nullptr;
  QLineSeries* zeroLine_ = nullptr;
  QLineSeries* markerLine_ = nullptr;
  QGraphicsSimpleTextItem* markerLabel_ = nullptr;  // shown while there is a marker
  QGraphicsSimpleTextItem* rangeNote_ = nullptr;    // shown while the axis is clamped
  double markerDiameter_ = 0;
  kord::Tabulation tabulation_{};  // of the curve drawn
};
