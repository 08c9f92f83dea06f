#pragma once
// The window's charts as the tests look into them. The window knows them only
// as widgets of the plots library; the tests link that library and see its
// classes.

#include <QWidget>

#include "ui/pages/analysis/analysis_chart.h"
#include "ui/pages/analysis/analysis_page.h"
#include "ui/pages/chart/chart_page.h"
#include "ui/pages/chart/residual_chart.h"
#include "ui/window/MainUnit.h"

// «График»'s chart, made now if the page has not been shown yet.
inline ResidualChart* Chart1(const TMavrenForm& window) {
  return qobject_cast<ResidualChart*>(window.ResidualPage().Built());
}

inline AnalysisChart* ChartOf(const AnalysisPage& page) { return qobject_cast<AnalysisChart*>(page.Chart()); }
