#include "cli/number_option.h"

#include <clocale>

#include "cli/cli_texts.h"
#include "cli/usage_error.h"
#include "number/errors.h"
#include "number/number_text.h"

namespace cli {

namespace {

std::string WithSeparator(std::string text) {
  for (char& c : text) {
    if (c == '.') c = kord::DecimalSeparator;
  }
  return text;
}

}  // namespace

char LocaleDecimalSeparator() {
  const std::lconv* conventions = std::localeconv();
  const char* point = conventions ? conventions->decimal_point : nullptr;
  return point && point[0] == ',' && point[1] == '\0' ? ',' : '.';
}

std::string NumberOption(const std::string& option, const std::string& typed) {
  NumberOptionValue(option, typed);
  return WithSeparator(typed);
}

kord::Extended NumberOptionValue(const std::string& option, const std::string& typed) {
  const std::string text = WithSeparator(typed);
  try {
    return kord::ParseNumber(text);
  } catch (const kord::EConvertError&) {
    if (kord::IsBeyondRange(text, kord::DecimalSeparator)) throw UsageError(cli_texts::OutOfRange(option, typed));
    throw UsageError(cli_texts::NotANumber(option, typed, std::string("0") + kord::DecimalSeparator + "001"));
  }
}

}  // namespace cli
