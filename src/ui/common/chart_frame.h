#pragma once
// What the window's charts share: their frame, their axes and the locale
// that writes their numbers.

#include <QLocale>
#include <QMargins>

class QChart;
class QFont;
class QPalette;
class QValueAxis;

// Qt Charts formats axis labels through a QLocale: one whose decimal point is
// the program's separator, so that a plot reads like the fields.
QLocale ChartLocale();

// A chart as a page shows it: no legend, no animation, square corners, the
// margins given, numbers in ChartLocale.
QChart* NewPageChart(const QMargins& margins);

// The diameter axis (mm, from `first` to `last` with `ticks` ticks, whole numbers) and a
// value axis with `title`, both in `font` (the window's small face, not the
// chart theme's) and without minor ticks; the caller adds them to its chart.
QValueAxis* NewDiameterAxis(double first, double last, int ticks, const QFont& font);
QValueAxis* NewValueAxis(const QString& title, const QFont& font);

// The chart's background is the page's, the plot that of a field; the axes'
// labels and titles are the page's text, their lines a half and the grid a
// faint mix of text and plot.
void PaintChartFrame(QChart& chart, const QPalette& colours);
