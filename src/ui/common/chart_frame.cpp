/*
 * Supplies the parts that charts share: an empty chart, its axes and its colours. NewPageChart and
 * the axis functions return separate objects, which the caller has to join. PaintChartFrame
 * colours only axes already attached to the chart, so it must run after they are added, and again
 * when the palette changes.
 */
#include "ui/common/chart_frame.h"

#include <QChart>
#include <QFont>
#include <QPalette>
#include <QValueAxis>

#include "number/number_text.h"
#include "ui/common/chart_inks.h"
#include "ui/common/texts.h"

QLocale ChartLocale() {
  const QString separator(QLatin1Char(kord::DecimalSeparator));
  QLocale locale = QLocale::system();
  if (locale.decimalPoint() != separator) {
    // On a system with a decimal point, a "," separator selects the Russian locale; on one with a
    // decimal comma, "." selects the C locale.
    locale = separator == QLatin1String(",") ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
  }
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

QChart* NewPageChart(const QMargins& margins) {
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setBackgroundRoundness(0);
  chart->setMargins(margins);
  // Without this the axis labels would ignore the locale set next.
  chart->setLocalizeNumbers(true);
  chart->setLocale(ChartLocale());
  return chart;
}

namespace {

QValueAxis* NewAxis(const QString& title, const QString& labelFormat, const QFont& font) {
  // Created without a parent: the caller owns the axis until a chart takes it.
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setLabelFormat(labelFormat);
  axis->setLabelsFont(font);
  axis->setTitleFont(font);
  axis->setMinorTickCount(0);
  return axis;
}

}  // namespace

QValueAxis* NewDiameterAxis(double first, double last, int ticks, const QFont& font) {
  QValueAxis* axis = NewAxis(ui_texts::kChartDiameterTitle, QStringLiteral("%.0f"), font);
  axis->setRange(first, last);
  // The count includes both ends: a range of 50 to 150 with 3 ticks puts labels at 50, 100 and
  // 150. The "%.0f" format rounds, so steps should fall on whole numbers.
  axis->setTickCount(ticks);
  return axis;
}

QValueAxis* NewValueAxis(const QString& title, const QFont& font) {
  // Three significant digits keep labels short over a wide range: 0.01234 shows as 0.0123, while
  // 1234 turns into exponent form.
  return NewAxis(title, QStringLiteral("%.3g"), font);
}

void PaintChartFrame(QChart& chart, const QPalette& colours) {
  const QColor text = colours.color(QPalette::WindowText);
  const QColor plotText = colours.color(QPalette::Text);
  const QColor plot = colours.color(QPalette::Base);
  chart.setBackgroundBrush(colours.color(QPalette::Window));
  chart.setBackgroundPen(Qt::NoPen);
  chart.setPlotAreaBackgroundBrush(plot);
  chart.setPlotAreaBackgroundVisible(true);
  for (QAbstractAxis* axis : chart.axes()) {
    axis->setLabelsBrush(text);
    axis->setTitleBrush(text);
    // Lines are mixed from the plot area's own text and base colours, not the window's, because
    // they are seen against the plot background.
    axis->setLinePenColor(Mix(plotText, plot, 0.5));
    axis->setGridLineColor(Mix(plotText, plot, 0.15));
  }
}
