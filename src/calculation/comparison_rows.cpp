/*
 * Puts the outcomes of a comparison into words for display. Each outcome becomes one row holding
 * both the outcome itself and its texts, while the conditions, note and column titles go through
 * translation under one context.
 */
#include "calculation/comparison_rows.h"

#include "calculation/record_of_run.h"

namespace kord {

namespace {

// The context of the comparison's texts (KORD_TEXT) for their translation.
constexpr char kContext[] = "kord::comparison";

}  // namespace

std::string ComparisonConditions(const std::string& stiffness, const std::string& precision) {
  return TranslatedText(kContext, KORD_TEXT("kord::comparison", "J = %1 даН/мкм, Eps = %2."), stiffness, precision);
}

std::string ComparisonNote() {
  return TranslatedText(kContext, KORD_TEXT("kord::comparison", "Диаметры найдены методом половинного деления."));
}

std::vector<std::string> ComparisonColumnTitles() {
  std::vector<std::string> titles;
  // The table holds the untranslated texts; they are translated on each call, not once at
  // start-up.
  for (const char* title : kComparisonColumnTitles) titles.push_back(TranslatedText(kContext, title));
  return titles;
}

std::vector<ComparisonRow> ComparisonRows(const std::vector<ArrangementOutcome>& outcomes,
                                          const std::vector<std::string>& rearNames,
                                          const std::vector<std::string>& frontNames, char separator) {
  std::vector<ComparisonRow> rows;
  rows.reserve(outcomes.size());
  for (const ArrangementOutcome& pair : outcomes) {
    ComparisonRow row;
    // The whole outcome stays in the row, so its numbers can be had without parsing the formatted
    // texts.
    row.pair = pair;
    row.rear = CaptionOf(rearNames, pair.rear);
    row.front = CaptionOf(frontNames, pair.front);
    // Either the diameter and iterations are filled or the reason is; the other side stays empty.
    if (pair.solved) {
      row.diameter = FormatNumber(pair.diameter, separator);
      row.iterations = IntToStr(pair.iterations);
    } else {
      row.reason = pair.message;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace kord
