// The decimal separator follows the regional settings.

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "number/number_text.h"
#include "support/window_fixture.h"
#include "ui/pages/calculation/decimal_separator_sync.h"

namespace {

class DecimalSeparatorTest : public WindowTest {};

TEST(DecimalSeparatorOf, TakesTheLocalesSeparator) {
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Russian, QLocale::Russia)), ',');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), ',');
  EXPECT_EQ(DecimalSeparatorOf(QLocale::c()), '.');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
  // Arabic writes U+066B, which the single-byte conversions cannot carry.
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Arabic, QLocale::Egypt)), '.');
}

// The suites run with LC_ALL=C, so the system's separator is a point.
TEST_F(DecimalSeparatorTest, LocaleChangeReadsTheSeparatorAgain) {
  kord::DecimalSeparator = ',';
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(&Form(), &change);
  EXPECT_EQ(kord::DecimalSeparator, '.');
}

}  // namespace
