/*
 * Prefers the system's locale and replaces it only when its decimal point differs from the
 * program's separator.
 */
#include "ui/chart_locale.h"

#include "number/number_text.h"

QLocale ChartLocale() {
  const QString separator(QLatin1Char(kord::DecimalSeparator));
  QLocale locale = QLocale::system();
  if (locale.decimalPoint() != separator) {
    locale = separator == QLatin1String(",") ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
  }
  // Set after the choice, because assigning another locale would discard it.
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}
