#pragma once
// The comparison of the support arrangements as text: its header, its note,
// the titles of its columns and its rows, in the words and formats the
// «Сравнение» page, the calculation report and the command line show. One
// place for the words and the number formats, so that all of them say the
// same; in Russian or in the window's language (model/translatable_text.h).

#include <string>
#include <vector>

#include "model/arrangement_comparison.h"
#include "model/translatable_text.h"
#include "number/number_text.h"

namespace kord {

// «J = 100 даН/мкм, Eps = 0,001.»: the run compared, from the texts of its
// required stiffness and its precision.
std::string ComparisonConditions(const std::string& stiffness, const std::string& precision);

// How the diameters were found, a sentence of its own.
std::string ComparisonNote();

// The columns: the rear support, the front support, the diameter and the
// iteration count. ComparisonColumnTitles() is them translated.
inline constexpr const char* kComparisonColumnTitles[] = {
    KORD_TEXT("kord::comparison", "Задняя"), KORD_TEXT("kord::comparison", "Передняя"),
    KORD_TEXT("kord::comparison", "D, мм"), KORD_TEXT("kord::comparison", "Итераций")};
std::vector<std::string> ComparisonColumnTitles();

struct ComparisonRow {
  ArrangementOutcome pair;  // what the texts say
  std::string rear, front;  // the support lists' names of the pair
  std::string diameter;     // when solved: as the result field writes it
  std::string iterations;   // when solved
  std::string reason;       // when not: why, in place of both
};

// One row a pair, in the order of `outcomes`. The pair's names are those of
// `rearNames` and `frontNames`, counted from 1 for an index a list lacks; the
// diameter has the separator asked for.
std::vector<ComparisonRow> ComparisonRows(const std::vector<ArrangementOutcome>& outcomes,
                                          const std::vector<std::string>& rearNames,
                                          const std::vector<std::string>& frontNames,
                                          char separator = DecimalSeparator);

}  // namespace kord
