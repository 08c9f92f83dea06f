#include "model/bending_model.h"

#include "model/translatable_text.h"
#include "number/errors.h"
#include "number/number_text.h"

namespace kord {

namespace {

// The context of these texts (KORD_TEXT) for their translation.
constexpr char kContext[] = "kord::bending";

}  // namespace

std::optional<std::string> ElasticModulusRefusal(const std::string& text) {
  std::optional<Extended> value;
  try {
    value = ParseNumber(text);
  } catch (const EConvertError&) {
    // A number written right but beyond the extended range is outside the
    // range below, and is refused as such, not as no number.
    if (!IsBeyondRange(text, DecimalSeparator)) {
      return TranslatedText(kContext,
                            KORD_TEXT("kord::bending", "Модуль упругости E «%1» — не число. Пример записи: %2."), text,
                            FormatNumber(kSteelElasticModulus));
    }
  }
  if (value && *value >= kLeastElasticModulus && *value <= kGreatestElasticModulus) return std::nullopt;
  return TranslatedText(kContext, KORD_TEXT("kord::bending", "Модуль упругости E должен быть от %1 до %2 МПа."),
                        FormatNumber(kLeastElasticModulus), FormatNumber(kGreatestElasticModulus));
}

Extended ElasticModulusOf(const std::string& text) {
  if (const std::optional<std::string> refusal = ElasticModulusRefusal(text)) throw Error(*refusal);
  return ParseNumber(text);
}

}  // namespace kord
