#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "number/number_text.h"
#include "support/process_wide_values_guard.h"

namespace kord {
namespace {

// Exact bit pattern of an extended value, for comparisons that must not
// tolerate a last-place difference.
std::string Bits(Extended v) {
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &v, 10);
  char text[32];
  std::snprintf(text, sizeof text, "%02x%02x:%02x%02x%02x%02x%02x%02x%02x%02x", bytes[9], bytes[8], bytes[7], bytes[6],
                bytes[5], bytes[4], bytes[3], bytes[2], bytes[1], bytes[0]);
  return text;
}

struct ParseCase {
  const char* text;
  Extended value;
};

TEST(ParseNumber, AcceptsTheNumberSyntaxWithComma) {
  const ParseCase cases[] = {
      {"53", 53}, {"  53  ", 53},    {"+53", 53},     {"-0,5", -0.5L}, {",5", 0.5L},
      {"5,", 5},  {",", 0},          {"1E-7", 1e-7L}, {"1e3", 1e3L},   {"2,5E+2", 250},
      {"1E", 1},  {"1E500", 1e500L}, {"0,01", 0.01L}, {"-0", -0.0L},   {"007", 7},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Bits(ParseNumber(c.text, ',')), Bits(c.value));
  }
}

TEST(ParseNumber, RejectsWithTheWholeTextInTheMessage) {
  const char* texts[] = {"",       "   ",    "0.5",     "1 000", "- 5",    "\t5", "E5",
                         "1E5000", "1E4999", "-1E4999", "abc",   "1,5 kN", "INF"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    try {
      ParseNumber(text, ',');
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

TEST(ParseNumber, FollowsDecimalSeparator) {
  const testing::ProcessWideValuesGuard restore;
  DecimalSeparator = '.';
  EXPECT_EQ(ParseNumber("45.5"), 45.5L);
  EXPECT_THROW(ParseNumber("45,5"), EConvertError);
  DecimalSeparator = ',';
  EXPECT_EQ(ParseNumber("45,5"), 45.5L);
  EXPECT_THROW(ParseNumber("45.5"), EConvertError);
}

// Up to 19 digits and a power of ten up to 10^27 the conversion is one
// correctly rounded operation, so it must agree bit for bit with strtold.
TEST(ParseNumber, MatchesStrtoldBitForBitOnShortNumbers) {
  std::mt19937_64 random(20261216);
  for (int i = 0; i < 200000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 19);
    std::string text;
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    const int point = static_cast<int>(random() % (digits + 1));
    const int exponent = static_cast<int>(random() % 28) - 27 + point;  // total power within +-27
    std::string withPoint = text.substr(0, point) + "." + text.substr(point) + "e" + std::to_string(exponent);
    if (exponent - (digits - point) < -27 || exponent - (digits - point) > 27) continue;
    SCOPED_TRACE(withPoint);
    ASSERT_EQ(Bits(ParseNumber(withPoint, '.')), Bits(std::strtold(withPoint.c_str(), nullptr)));
  }
}

TEST(ParseNumber, OverflowIsInvalidTextUnderflowIsNot) {
  EXPECT_THROW(ParseNumber("1,2E4932", ','), EConvertError);
  EXPECT_NO_THROW(ParseNumber("1,1E4932", ','));
  EXPECT_EQ(ParseNumber("1E-4999", ','), 0);
  EXPECT_GT(ParseNumber("1E-4940", ','), 0);  // a denormal result is kept
  // A huge digit string overflows the accumulator even when the exponent
  // would bring the value back into range.
  EXPECT_THROW(ParseNumber(std::string(5000, '9') + "E-4990", ','), EConvertError);
  EXPECT_EQ(ParseNumber("0," + std::string(6000, '0') + "1", ','), 0);
}

// The parser refuses a number too large or too small for the extended
// type as it refuses a text that is no number; this tells the two apart.
TEST(IsBeyondRange, TellsANumberTooLargeOrTooSmallFromNoNumber) {
  const struct {
    std::string text;
    bool beyond;
  } cases[] = {
      {"1E4933", true},
      {"1,2E4932", true},
      {"-1E4933", true},
      {"1E5000", true},
      {"1E-5000", true},
      {" 2,5e+00005000 ", true},
      {std::string(10000, '9'), true},
      {std::string(5000, '9') + "E-4990", true},
      // Taken by the parser.
      {"1,1E4932", false},
      {"1E-4999", false},
      {"45,5", false},
      {"1E", false},
      // No number, however long its exponent.
      {"1.5E5000", false},
      {"1E5000x", false},
      {"E5000", false},
      {"1E--5000", false},
      {"abc", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(IsBeyondRange(c.text, ','), c.beyond);
  }
}

}  // namespace
}  // namespace kord
