/*
 * Reduces the system locale's decimal point to the one char the number conversions share.
 */
#include "ui/pages/calculation/decimal_separator_sync.h"

#include <QLocale>

#include "number/number_text.h"

char DecimalSeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  // Accepts codes 33 to 126: a comma (44) passes, a space (32) gives '.'.
  if (point.size() == 1 && point.at(0).unicode() > 32 && point.at(0).unicode() < 127) {
    return static_cast<char>(point.at(0).unicode());
  }
  return '.';
}

void ReadDecimalSeparatorFromSystem() { kord::DecimalSeparator = DecimalSeparatorOf(QLocale::system()); }
