#pragma once
// «График» as the window keeps it: what the page shows, remembered until the
// page is first shown, when the chart is made from the plots library. A
// start-up that never shows the page never opens the library.

#include <QString>
#include <optional>
#include <utility>

#include "model/tabulation.h"
#include "number/extended.h"

class QWidget;
class ResidualPlot;

class ChartPage {
 public:
  // `tab` is the page; its layout takes the chart.
  explicit ChartPage(QWidget* tab) : tab_(tab) {}

  // As ResidualPlot's (plots.h): no curve, the curve of a complete
  // tabulation, the marker of a completed calculation, the axes relabelled.
  void ShowNoCurve();
  void ShowCurve(const kord::Tabulation& tabulation);
  void ShowResult(kord::Extended diameter, const QString& text);
  void FollowDecimalSeparator();

  // Makes the chart, once, and shows on it what the page holds. When the
  // library cannot be opened, a line in the chart's place says why.
  void Build();
  // The chart ("Chart1"), made if it was not yet; none when the library
  // could not be opened.
  QWidget* Built();

 private:
  QWidget* tab_;
  bool built_ = false;
  ResidualPlot* plot_ = nullptr;
  std::optional<kord::Tabulation> curve_;
  std::optional<std::pair<kord::Extended, QString>> marker_;
};
