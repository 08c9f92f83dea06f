#pragma once
// The three conversions between numbers and text that every number of the
// program passes through: typed inputs, the bearing data file, the result
// fields, the progress text and the tabulation file.

#include <cstdint>
#include <string>
#include <string_view>

#include "number/extended.h"

namespace kord {

// The decimal separator of the user's regional settings. The window keeps it
// up to date; the core only reads it. Default ".".
extern char DecimalSeparator;

// Text to value. Accepts: spaces, optional sign, digits with at most one
// DecimalSeparator (at least one of the two), optional exponent ("E"/"e",
// optional sign, digits), spaces. Anything else, or a value beyond the
// extended range, raises EConvertError quoting the whole text.
Extended ParseNumber(std::string_view text);
Extended ParseNumber(std::string_view text, char separator);

// Whether ParseNumber refuses `text` for the size of its number alone: one
// written right whose value the extended type cannot hold, or whose
// exponent has more digits than any number in range has (the syntax reads
// an exponent's digits only while it is below 500). False for a text it
// takes and for one that is no number.
bool IsBeyondRange(std::string_view text, char separator);

// Value to text, general format with 15 significant digits: fixed notation
// for 1E-4 <= |value| < 1E15, scientific otherwise; no "+", no trailing zeros.
std::string FormatNumber(Extended value);
std::string FormatNumber(Extended value, char separator);

std::string IntToStr(std::int64_t n);

// Value to text with `decimals` digits after the separator, rounded to
// nearest; a value that rounds to zero is written without a sign.
std::string FormatFixed(Extended value, int decimals, char separator = DecimalSeparator);

// Value to text with `digits` significant digits: fixed notation for
// 1E-4 <= |value| < 1E15 (trailing zeros kept, so a column of figures
// lines up), scientific ("1,235E-07") otherwise.
std::string FormatSignificant(Extended value, int digits, char separator = DecimalSeparator);

}  // namespace kord
