// Figures for reading rather than for calculating again: a fixed number of
// decimals, or of significant digits. std::to_chars rounds the decimal
// digits correctly (to nearest, ties to even on the exact binary value),
// which is all these need, and writes a point whatever the C library's
// locale: the window and the command line set LC_NUMERIC from the user's
// settings, where printf would write that locale's separator instead of
// the one asked for.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "number/number_text.h"

namespace kord {
namespace {

std::string Written(Extended value, std::chars_format format, int precision, char separator) {
  // Most figures fit here; the largest extended value has 4933 digits
  // before the point.
  char small[128];
  std::to_chars_result written = std::to_chars(std::begin(small), std::end(small), value, format, precision);
  std::string text;
  if (written.ec == std::errc()) {
    text.assign(small, written.ptr);
  } else {
    text.resize(static_cast<std::size_t>(4940 + std::max(precision, 0)));
    written = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    text.resize(static_cast<std::size_t>(written.ptr - text.data()));
  }
  for (char& c : text) {
    if (c == '.') c = separator;
    if (c == 'e') c = 'E';
  }
  return text;
}

}  // namespace

std::string FormatFixed(Extended value, int decimals, char separator) {
  std::string text = Written(value, std::chars_format::fixed, decimals, separator);
  // No "-0,00": a value that rounds to zero has no sign.
  if (text.front() == '-' && text.find_first_not_of("0.,", 1) == std::string::npos) text.erase(0, 1);
  return text;
}

std::string FormatSignificant(Extended value, int digits, char separator) {
  if (value == 0) return "0";
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  if (magnitude < -4 || magnitude >= 15) return Written(value, std::chars_format::scientific, digits - 1, separator);
  return FormatFixed(value, digits - 1 - magnitude > 0 ? digits - 1 - magnitude : 0, separator);
}

}  // namespace kord
