#include "cli/number_option.h"

#include <clocale>

#include "cli/cli_texts.h"
#include "cli/usage_error.h"
#include "number/errors.h"
#include "number/number_text.h"

namespace cli {

char LocaleDecimalSeparator() {
  const std::lconv* conventions = std::localeconv();
  const char* point = conventions ? conventions->decimal_point : nullptr;
  return point && point[0] == ',' && point[1] == '\0' ? ',' : '.';
}

std::string NumberOptionText(const std::string& typed) {
  std::string text = typed;
  for (char& c : text) {
    if (c == '.') c = kord::DecimalSeparator;
  }
  return text;
}

std::string NumberOption(const std::string& option, const std::string& typed) {
  NumberOptionValue(option, typed);
  return NumberOptionText(typed);
}

kord::Extended NumberOptionValue(const std::string& option, const std::string& typed) {
  const std::string text = NumberOptionText(typed);
  try {
    return kord::ParseNumber(text);
  } catch (const kord::EConvertError&) {
    if (kord::IsBeyondRange(text, kord::DecimalSeparator)) throw UsageError(cli_texts::OutOfRange(option, typed));
    throw UsageError(cli_texts::NotANumber(option, typed, std::string("0") + kord::DecimalSeparator + "001"));
  }
}

}  // namespace cli
