#pragma once
// The numbers typed on the command line: with the locale's decimal
// separator or a point, as the program's users write them either way.

#include <string>

#include "number/extended.h"

namespace cli {

// The decimal separator of the C library's locale after setlocale(LC_ALL,
// ""): ',' or '.', and '.' for anything else, as the window takes it.
char LocaleDecimalSeparator();

// `typed` as the run reads a number text: a point becomes the current
// DecimalSeparator, the rest is kept as typed. Raises UsageError naming
// `option` when the text is no number the program can hold.
std::string NumberOption(const std::string& option, const std::string& typed);

// `typed` with its point as the current DecimalSeparator, unchecked.
std::string NumberOptionText(const std::string& typed);

// The same, as a value.
kord::Extended NumberOptionValue(const std::string& option, const std::string& typed);

}  // namespace cli
