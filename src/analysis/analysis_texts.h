#pragma once
// The analysis' own reasons and messages, in Russian or in the window's
// language (model/translatable_text.h).

#include <string>

#include "model/translatable_text.h"

namespace kord::analysis_texts {

// The context of the analysis' texts (KORD_TEXT) for their translation.
inline constexpr char kContext[] = "kord::analysis";

template <typename... Arguments>
std::string Translated(const char* source, const Arguments&... arguments) {
  return TranslatedText(kContext, source, arguments...);
}

inline constexpr char kFoundNotPositive[] =
    KORD_TEXT("kord::analysis", "Найденный диаметр не положителен: размера из ряда нет");
inline constexpr char kAboveSeries[] =
    KORD_TEXT("kord::analysis",
              "Найденный диаметр больше 200 мм: в ряду диаметров отверстий подшипников нет такого размера; введите "
              "принятый диаметр");
inline constexpr char kComplianceNotPositive[] =
    KORD_TEXT("kord::analysis", "Податливость не положительна: жесткость не определена");
inline constexpr char kSupportNotStiff[] =
    KORD_TEXT("kord::analysis", "Жесткость опоры не положительна: оптимального пролета нет");
inline constexpr char kShaftNotStiff[] =
    KORD_TEXT("kord::analysis", "Момент инерции не положителен: оптимального пролета нет");
// A typed setting refused, in a sentence that names it. %1: the text as
// typed, %2: a number written right.
inline constexpr char kAcceptedNotNumber[] =
    KORD_TEXT("kord::analysis", "Принятый диаметр «%1» — не число. Пример записи: %2.");
// %1: the widest accepted diameter, mm.
inline constexpr char kAcceptedOutOfRange[] =
    KORD_TEXT("kord::analysis", "Принятый диаметр должен быть больше 0 и не больше %1 мм.");
// %1: the bore's diameter, %2: the widest accepted diameter, mm.
inline constexpr char kAcceptedOutOfRangeWithBore[] =
    KORD_TEXT("kord::analysis", "Принятый диаметр должен быть больше диаметра отверстия (%1 мм) и не больше %2 мм.");

}  // namespace kord::analysis_texts
