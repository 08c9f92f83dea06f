#pragma once

#include <QLocale>

// Qt Charts formats axis labels through a QLocale: one whose decimal point is
// the program's separator, so that a plot reads like the fields.
QLocale ChartLocale();
