// Figures for reading rather than for calculating again: a fixed number of
// decimals, or of significant digits. The C library rounds the decimal
// digits correctly (to nearest, ties to even on the exact binary value),
// which is all these need; only the separator is the program's.

#include <cmath>
#include <cstdio>

#include "number/number_text.h"

namespace kord {
namespace {

std::string WithSeparator(const char* text, char separator) {
  std::string result(text);
  for (char& c : result) {
    if (c == '.') c = separator;
  }
  return result;
}

}  // namespace

std::string FormatFixed(Extended value, int decimals, char separator) {
  char buffer[5000];  // the largest extended value has 4933 digits before the point
  std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
  std::string text = WithSeparator(buffer, separator);
  // No "-0,00": a value that rounds to zero has no sign.
  if (text.front() == '-' && text.find_first_not_of("0.,", 1) == std::string::npos) text.erase(0, 1);
  return text;
}

std::string FormatSignificant(Extended value, int digits, char separator) {
  if (value == 0) return "0";
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  char buffer[64];
  if (magnitude < -4 || magnitude >= 15) {
    std::snprintf(buffer, sizeof buffer, "%.*LE", digits - 1, value);
    return WithSeparator(buffer, separator);
  }
  return FormatFixed(value, digits - 1 - magnitude > 0 ? digits - 1 - magnitude : 0, separator);
}

}  // namespace kord
