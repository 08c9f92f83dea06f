#pragma once
// The analysis' own reasons and messages, in the window's language.

namespace kord::analysis_texts {

inline constexpr char kFoundNotPositive[] = "Найденный диаметр не положителен: размера из ряда нет";
inline constexpr char kAboveSeries[] =
    "Найденный диаметр больше 200 мм: в ряду диаметров отверстий подшипников нет такого размера; введите "
    "принятый диаметр";
inline constexpr char kComplianceNotPositive[] = "Податливость не положительна: жесткость не определена";
inline constexpr char kSupportNotStiff[] = "Жесткость опоры не положительна: оптимального пролета нет";
inline constexpr char kShaftNotStiff[] = "Момент инерции не положителен: оптимального пролета нет";
inline constexpr char kAcceptedNotPositive[] = "Принятый диаметр должен быть больше 0";
inline constexpr char kAcceptedWithinBore[] = "Принятый диаметр должен быть больше диаметра отверстия";
inline constexpr char kModulusNotPositive[] = "Модуль упругости должен быть больше 0";

}  // namespace kord::analysis_texts
