#pragma once
// First step of ParseNumber: split the text into its parts without computing
// anything, so the syntax rules and the arithmetic can be read (and tested)
// apart.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kord {

struct ScannedNumber {
  bool negative = false;
  std::string_view integerDigits;   // may be empty
  std::string_view fractionDigits;  // may be empty
  // The exponent as written: digits are taken while the value read so far is
  // below 500, so it stays within +-4999.
  int exponent = 0;
};

// Returns nothing when the text breaks the syntax.
std::optional<ScannedNumber> ScanNumber(std::string_view text, char separator);

}  // namespace kord
