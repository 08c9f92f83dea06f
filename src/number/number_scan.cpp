/*
 * Splits a number text in one pass from left to right, where pos marks the first character not yet
 * consumed. The digit runs are returned as views into the caller's text, so they are valid only as
 * long as it is. Only the exponent is computed here.
 */
#include "number/number_scan.h"

namespace kord {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only the space character counts as blank; a tab does not.
std::size_t SkipSpaces(std::string_view text, std::size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

}  // namespace

std::optional<ScannedNumber> ScanNumber(std::string_view text, char separator) {
  ScannedNumber result;
  std::size_t pos = SkipSpaces(text, 0);

  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    result.negative = text[pos] == '-';
    ++pos;
  }

  const std::size_t mantissaStart = pos;
  std::size_t end = SkipDigits(text, pos);
  result.integerDigits = text.substr(pos, end - pos);
  pos = end;
  if (pos < text.size() && text[pos] == separator) {
    ++pos;
    end = SkipDigits(text, pos);
    result.fractionDigits = text.substr(pos, end - pos);
    pos = end;
  }
  if (pos == mantissaStart) return std::nullopt;  // neither a digit nor the separator

  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      negativeExponent = text[pos] == '-';
      ++pos;
    }
    int exponent = 0;
    // The bound is tested before each digit: 499 still takes a fourth digit and can reach 4999,
    // while "5000" stops at 500 and leaves a "0" that fails the end check below.
    while (pos < text.size() && IsDigit(text[pos]) && exponent < 500) {
      exponent = exponent * 10 + (text[pos] - '0');
      ++pos;
    }
    result.exponent = negativeExponent ? -exponent : exponent;
  }

  pos = SkipSpaces(text, pos);
  // Anything left over rejects the whole text, such as a second separator.
  if (pos != text.size()) return std::nullopt;
  return result;
}

}  // namespace kord
