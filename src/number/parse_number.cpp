// Second step of ParseNumber: turn the scanned parts into a value.

#include <cmath>
#include <cstdint>
#include <string>

#include "number/number_scan.h"
#include "number/number_text.h"
#include "number/power_of_ten.h"

namespace kord {
namespace {

[[noreturn]] void ThrowInvalid(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// All digits read as one integer, multiplied by 10 and added digit by digit in
// extended arithmetic. The first 19 digits are gathered in an integer: below
// 2^64 every step is exact in extended too, so the result is the same.
Extended AccumulateDigits(std::string_view integerDigits, std::string_view fractionDigits) {
  std::uint64_t exact = 0;
  int taken = 0;
  Extended value = 0;
  bool inExtended = false;
  for (std::string_view part : {integerDigits, fractionDigits}) {
    for (char c : part) {
      const int digit = c - '0';
      if (!inExtended) {
        if (taken < 19) {
          exact = exact * 10 + static_cast<std::uint64_t>(digit);
          ++taken;
          continue;
        }
        value = static_cast<Extended>(exact);
        inExtended = true;
      }
      value = value * 10 + digit;
    }
  }
  return inExtended ? value : static_cast<Extended>(exact);
}

}  // namespace

Extended ParseNumber(std::string_view text, char separator) {
  const std::optional<ScannedNumber> scanned = ScanNumber(text, separator);
  if (!scanned) ThrowInvalid(text);

  const Extended digits = AccumulateDigits(scanned->integerDigits, scanned->fractionDigits);
  const std::int64_t power =
      static_cast<std::int64_t>(scanned->exponent) - static_cast<std::int64_t>(scanned->fractionDigits.size());
  Extended value = ScaleByPowerOfTen(digits, power);
  if (!std::isfinite(value)) ThrowInvalid(text);
  return scanned->negative ? -value : value;
}

Extended ParseNumber(std::string_view text) { return ParseNumber(text, DecimalSeparator); }

bool IsBeyondRange(std::string_view text, char separator) {
  if (ScanNumber(text, separator)) {
    // Written right: only a value beyond the range is refused.
    try {
      ParseNumber(text, separator);
      return false;
    } catch (const EConvertError&) {
      return true;
    }
  }
  // A number whose exponent's digits the syntax stopped reading: with one
  // exponent digit in their place, the rest must be a number.
  const std::size_t marker = text.find_first_of("Ee");
  if (marker == std::string_view::npos) return false;
  std::size_t digits = marker + 1;
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
  std::size_t end = digits;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  if (end - digits < 4) return false;  // an exponent below 500 is read whole
  const std::string shortened = std::string(text.substr(0, digits)) + "0" + std::string(text.substr(end));
  return ScanNumber(shortened, separator).has_value();
}

}  // namespace kord
