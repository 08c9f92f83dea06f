#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include "number/number_text.h"
#include "support/process_wide_values_guard.h"

namespace kord {
namespace {

struct FormatCase {
  Extended value;
  const char* text;
};

TEST(FormatNumber, GeneralFormatWithFifteenDigits) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  const FormatCase cases[] = {
      {0, "0"},
      {-0.0L, "0"},
      {53, "53"},
      {350, "350"},
      {0.5L, "0,5"},
      {-2.5L, "-2,5"},
      {0.02L, "0,02"},
      {1e-4L, "0,0001"},
      {5e-5L, "5E-5"},
      {1e-7L, "1E-7"},
      {1.0L / 3, "0,333333333333333"},
      {2.0L / 3, "0,666666666666667"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {1e15L + 1, "1E15"},
      {1.5e20L, "1,5E20"},
      {9.999999999999999L, "10"},
      {inf, "INF"},
      {-inf, "-INF"},
      {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
      {LDBL_MIN / 2, "0"},  // denormals print as zero
      {123456.789L, "123456,789"},
      {-1234.5e-10L, "-1,2345E-7"},
      {1e100L, "1E100"},
      {LDBL_MAX, "1,18973149535723E4932"},
      {LDBL_MIN, "3,36210314311209E-4932"},
      {0.00099999999999999999L, "0,001"},  // rounding carries into a new digit
      {99999999999999950.0L, "1E17"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatNumber(c.value, ','), c.text);
  }
}

// The two-step rounding: first to 18 digits, then to 15. A value whose 16th
// to 18th digits are 499 followed by more digits rounds up at 18 digits to
// ...500 and then up again, where a single rounding would go down.
TEST(FormatNumber, RoundsTwiceFirstTo18ThenTo15Digits) {
  EXPECT_EQ(FormatNumber(1.234567890123454999L, '.'), "1.23456789012346");
  EXPECT_EQ(FormatNumber(1.234567890123454990L, '.'), "1.23456789012345");
}

TEST(FormatNumber, UsesDecimalSeparator) {
  const testing::ProcessWideValuesGuard restore;
  DecimalSeparator = '.';
  EXPECT_EQ(FormatNumber(-2.5L), "-2.5");
  DecimalSeparator = ',';
  EXPECT_EQ(FormatNumber(-2.5L), "-2,5");
}

TEST(IntToStr, DecimalDigits) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(150), "150");
  EXPECT_EQ(IntToStr(-7), "-7");
  EXPECT_EQ(IntToStr(2147483647), "2147483647");
}

// Whatever FormatNumber writes, ParseNumber reads, and formatting the parsed
// value again gives the same text (15 digits survive the trip).
TEST(FormatNumber, RoundTripsThroughParseNumber) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  for (int i = 0; i < 100000; ++i) {
    const int exponent = static_cast<int>(random() % 9000) - 4500;
    Extended value = std::ldexp(static_cast<Extended>(mantissa(random)), 0) *
                     std::pow(10.0L, static_cast<Extended>(exponent % 4900));
    if (random() % 2) value = -value;
    for (char separator : {',', '.'}) {
      const std::string text = FormatNumber(value, separator);
      SCOPED_TRACE(text);
      const Extended parsed = ParseNumber(text, separator);
      ASSERT_EQ(FormatNumber(parsed, separator), text);
    }
  }
}

}  // namespace
}  // namespace kord
