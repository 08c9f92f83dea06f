/*
 * Checks the syntax step of reading a number: a text is split into sign, digit strings and
 * exponent, or refused whole, with no value computed.
 */
#include "number/number_scan.h"

#include <gtest/gtest.h>

namespace kord {
namespace {

struct ScanCase {
  const char* text;
  bool negative;
  // Digits stay text, so zeros survive: "12,50" gives "12" and "50". A part left out is empty, and
  // a lone separator leaves both empty.
  const char* integerDigits;
  const char* fractionDigits;
  int exponent;
};

TEST(ScanNumber, SplitsTextIntoParts) {
  const ScanCase cases[] = {
      {"53", false, "53", "", 0},
      {"  -12,50e-3 ", true, "12", "50", -3},
      {",5", false, "", "5", 0},
      {"5,", false, "5", "", 0},
      {",", false, "", "", 0},
      {"1E", false, "1", "", 0},
      {"1e+07", false, "1", "", 7},
      // Exponent digits stop once the value read reaches 500.
      {"1E4999", false, "1", "", 4999},
      {"1E0499", false, "1", "", 499},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto scanned = ScanNumber(c.text, ',');
    // Stops the test here on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(scanned.has_value());
    EXPECT_EQ(scanned->negative, c.negative);
    EXPECT_EQ(scanned->integerDigits, c.integerDigits);
    EXPECT_EQ(scanned->fractionDigits, c.fractionDigits);
    EXPECT_EQ(scanned->exponent, c.exponent);
  }
}

// In 1E5000 the value reaches 500 after three digits, so the last 0 is left over and the text is
// refused. Only spaces may surround a number, not a tab.
TEST(ScanNumber, RejectsBrokenSyntax) {
  for (const char* text : {"", "   ", "+", "-", "E5", "- 5", "\t5", "1 000", "0.5", "1,2,3", "1E5000", "1E50000", "5x",
                           "0x10", "inf", "nan", "1e5.", "++1", "1E--2"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ScanNumber(text, ',').has_value());
  }
}

TEST(ScanNumber, UsesTheGivenSeparator) {
  EXPECT_TRUE(ScanNumber("0.5", '.').has_value());
  EXPECT_FALSE(ScanNumber("0,5", '.').has_value());
}

}  // namespace
}  // namespace kord
