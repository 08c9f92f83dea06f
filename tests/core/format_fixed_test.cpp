// Figures for reading: fixed decimals and significant digits.

#include <gtest/gtest.h>

#include <limits>

#include "number/number_text.h"

namespace kord {
namespace {

// The tied values, such as 0.125 and 2.5, are exact in binary, so they test the tie rule itself:
// -1.25 goes to -1,2 and -3.75 to -3,8. A negative value that rounds to zero loses its minus sign.
TEST(FormatFixed, RoundsToTheDecimalsAsked) {
  struct Case {
    Extended value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {85, 3, "85,000"},
      {85, 0, "85"},
      {83.7341234L, 4, "83,7341"},
      {0.125L, 2, "0,12"},  // ties to even
      {0.375L, 2, "0,38"},
      {-0.0001L, 2, "0,00"},
      {-1.25L, 1, "-1,2"},
      {2.5L, 0, "2"},
      {1e20L, 1, "100000000000000000000,0"},
      {-3.75L, 1, "-3,8"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals, ','), c.text) << c.text;
  EXPECT_EQ(FormatFixed(1.5L, 1, '.'), "1.5");
  // The largest 80-bit extended value is about 1.19E4932, which takes 4933 digits; with 0 decimals
  // no separator is added.
  EXPECT_EQ(FormatFixed(std::numeric_limits<Extended>::max(), 0, ',').size(), 4933u);
}

// With five digits asked, 0.0001 still prints plainly but 0.00001234567 takes an exponent. Integer
// digits beyond the five are kept, so 123456 stays whole.
TEST(FormatSignificant, KeepsTheDigitsAskedInEitherNotation) {
  struct Case {
    Extended value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {102.3456L, "102,35"},
      {0.0123456L, "0,012346"},
      {1.0L, "1,0000"},
      {-0.5L, "-0,50000"},
      {0.0001L, "0,00010000"},
      {0.00001234567L, "1,2346E-05"},
      {123456, "123456"},
      {1e15L, "1,0000E+15"},
      {99999.5L, "100000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatSignificant(c.value, 5, ','), c.text) << c.text;
}

}  // namespace
}  // namespace kord
