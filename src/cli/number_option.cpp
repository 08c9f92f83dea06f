/*
 * Brings a typed number into the form the number parser reads, then has it checked and parsed.
 * DecimalSeparator is read anew at each conversion, so it must be set from the locale before the
 * options are parsed.
 */
#include "cli/number_option.h"

#include <clocale>
#include <optional>

#include "calculation/number_refusal.h"
#include "cli/usage_error.h"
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
  // Called for its check alone: the value is dropped and the text goes on.
  NumberOptionValue(option, typed);
  return NumberOptionText(typed);
}

kord::Extended NumberOptionValue(const std::string& option, const std::string& typed) {
  const std::string text = NumberOptionText(typed);
  if (const std::optional<std::string> refusal =
          kord::NumberRefusal(text, kord::NumberExample("0", "001"), kord::TypedNumber{option, typed})) {
    throw UsageError(*refusal);
  }
  return kord::ParseNumber(text);
}

}  // namespace cli
