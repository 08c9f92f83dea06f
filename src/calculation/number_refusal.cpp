/*
 * Finds out whether a typed text parses and, if not, words the refusal. The parsed value is thrown
 * away, since only success or failure matters here. After a failure the text is tested again, to
 * tell a number out of range from text that is no number.
 */
#include "calculation/number_refusal.h"

#include "model/translatable_text.h"
#include "number/errors.h"
#include "number/number_text.h"

namespace kord {

namespace {

// The context of these texts (KORD_TEXT) for their translation.
constexpr char kContext[] = "kord::number";

}  // namespace

std::optional<std::string> NumberRefusal(const std::string& text, const std::string& example,
                                         const std::optional<TypedNumber>& named) {
  // Only EConvertError means a refusal and falls through to the sentences below; any other
  // exception reaches the caller.
  try {
    static_cast<void>(ParseNumber(text));
    return std::nullopt;
  } catch (const EConvertError&) {
  }
  if (IsBeyondRange(text, DecimalSeparator)) {
    if (named) {
      return TranslatedText(
          kContext,
          KORD_TEXT("kord::number", "%1: число «%2» вне допустимого диапазона: по модулю от 1E-4932 до 1E4932."),
          named->name, named->typed);
    }
    return TranslatedText(
        kContext, KORD_TEXT("kord::number", "Число вне допустимого диапазона: по модулю от 1E-4932 до 1E4932."));
  }
  if (named) {
    return TranslatedText(kContext, KORD_TEXT("kord::number", "%1: «%2» не число. Пример записи: %3."), named->name,
                          named->typed, example);
  }
  return TranslatedText(kContext, KORD_TEXT("kord::number", "Не число. Пример записи: %1."), example);
}

std::string NumberExample(const char* whole, const char* fraction) {
  // The std::string in the middle makes both + signs join text: "45" and "5" give "45,5" when the
  // separator is a comma.
  return whole + std::string(1, DecimalSeparator) + fraction;
}

}  // namespace kord
