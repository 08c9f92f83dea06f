#pragma once
// The stiffness-diameter curve of «Анализ»: J(D) from 50 to 150 mm with the
// equation's bending and, dashed, with the bending from E; each piece of the
// overhang rule a line of its own, so that the jumps at 80 and 140 mm show as
// jumps, and a point without a stiffness a gap. The required stiffness is a
// horizontal line, the found and the accepted diameters vertical markers.

#include <QChartView>
#include <QList>

#include "analysis/design_analysis.h"
#include "ui/common/plots.h"

class QLineSeries;
class QValueAxis;

class AnalysisChart : public QChartView, public AnalysisPlot {
  Q_OBJECT

 public:
  explicit AnalysisChart(QWidget* parent = nullptr);
  QWidget* Widget() override { return this; }

  void ShowAnalysis(const kord::DesignAnalysis& analysis) override;
  void ShowNothing() override;
  // Relabels the axes after the decimal separator changed.
  void FollowDecimalSeparator() override;

  // What the chart draws, for its tests.
  const QList<QLineSeries*>& StiffnessLines() const { return stiffness_; }
  const QList<QLineSeries*>& ModulusLines() const { return withModulus_; }
  const QLineSeries* RequiredLine() const { return required_; }
  const QLineSeries* FoundMarker() const { return found_; }
  const QLineSeries* AcceptedMarker() const { return accepted_; }
  const QValueAxis* DiameterAxis() const { return diameterAxis_; }
  const QValueAxis* StiffnessAxis() const { return stiffnessAxis_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RemoveCurves();
  QLineSeries* AddSeries(const QString& name);
  void FollowPalette();

  QChart* chart_ = nullptr;
  QValueAxis* diameterAxis_ = nullptr;
  QValueAxis* stiffnessAxis_ = nullptr;
  QList<QLineSeries*> stiffness_, withModulus_;
  QLineSeries* required_ = nullptr;
  QLineSeries* found_ = nullptr;
  QLineSeries* accepted_ = nullptr;
};
