/*
 * Stores the curve and marker itself and also forwards each change to the plot once there is one.
 * Build replays the stored state, so calls made before and after it end in the same picture.
 */
#include "ui/pages/chart/chart_page.h"

#include <QLabel>
#include <QLayout>
#include <QWidget>

#include "number/errors.h"
#include "ui/common/plots_library.h"

void ChartPage::ShowNoCurve() {
  curve_.reset();
  marker_.reset();
  if (plot_) plot_->ShowNoCurve();
}

void ChartPage::ShowCurve(const kord::Tabulation& tabulation) {
  curve_ = tabulation;
  marker_.reset();
  if (plot_) plot_->ShowCurve(tabulation);
}

void ChartPage::ShowResult(kord::Extended diameter, const QString& text) {
  marker_.emplace(diameter, text);
  if (plot_) plot_->ShowResult(diameter, text);
}

void ChartPage::FollowDecimalSeparator() {
  if (plot_) plot_->FollowDecimalSeparator();
}

void ChartPage::Build() {
  if (built_) return;
  // Set before the attempt, so a failed opening is not tried again and its message is added only
  // once.
  built_ = true;
  QWidget* chart = nullptr;
  try {
    plot_ = Plots().newResidualChart(tab_);
    chart = plot_->Widget();
    chart->setObjectName(QStringLiteral("Chart1"));
  } catch (const kord::Error& e) {
    auto* why = new QLabel(QString::fromStdString(e.Message()), tab_);
    why->setTextFormat(Qt::PlainText);
    why->setWordWrap(true);
    why->setAlignment(Qt::AlignCenter);
    chart = why;
  }
  tab_->layout()->addWidget(chart);
  chart->show();
  if (!plot_) return;
  // Curve before marker: ResidualChart ignores a result while it has no curve, and a new curve
  // hides the marker.
  if (curve_) plot_->ShowCurve(*curve_);
  if (marker_) plot_->ShowResult(marker_->first, marker_->second);
}

QWidget* ChartPage::Built() {
  Build();
  return plot_ ? plot_->Widget() : nullptr;
}
