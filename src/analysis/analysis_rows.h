#pragma once
// The analysis as text: every figure with its name and unit, in the order the
// «Анализ» page, the report and the command line show them. One place for
// the words and the number formats, so that all of them say the same.
//
// Diameters and spans have the digits the run's precision asks for;
// stiffnesses and compliances five significant digits; shares and margins
// one decimal. A figure that cannot be had shows its reason instead.

#include <optional>
#include <string>
#include <vector>

#include "analysis/design_analysis.h"
#include "model/translatable_text.h"
#include "number/number_text.h"

namespace kord {

enum class AnalysisSection {
  kAccepted,     // 1. the accepted diameter and what it reaches
  kBreakdown,    // 2. the compliance taken apart
  kModulus,      // 3. the spindle's bending: the model in force, and the other one as a check
  kSpan,         // 4. the optimal span
  kSensitivity,  // 5. stiffer bearings
  kCurve,        // 6. the stiffness-diameter curve, point by point
};

// The section's title; for the breakdown, `analysis` names the diameter.
std::string SectionTitle(AnalysisSection section, const DesignAnalysis& analysis, char separator = DecimalSeparator);

struct AnalysisRow {
  AnalysisSection section;
  std::string quantity;
  std::string value;  // a number with the separator asked for, a verdict's words, or the reason there is none
  std::string unit;
  bool isNumber = false;  // false: `value` is a reason, or a verdict's words
  // Of a verdict: whether what it names is met; `value` says it in words.
  std::optional<bool> met;
  // The row shows something not met: a verdict that is not, a negative
  // margin. Every place that shows it marks it in words (kWarningMarker),
  // not by colour alone.
  bool warning = false;
};

// What goes before the value of a warning row, wherever it is shown; and
// what a screen reader says of it.
inline constexpr char kWarningMarker[] = "⚠";
std::string WarningDescription();

// Sections 1 to 5.
std::vector<AnalysisRow> AnalysisRows(const DesignAnalysis& analysis, char separator = DecimalSeparator);

// Section 6 as a table of its own: the diameter, the stiffness and the
// stiffness with the bending from E, one row per point. At 80 and 140 mm the
// curve jumps: each has two rows, the piece on the left first. A point with
// no stiffness has an empty cell. CurveHeader() is the header translated.
inline constexpr const char* kCurveHeader[] = {KORD_TEXT("kord::analysis", "D, мм"),
                                               KORD_TEXT("kord::analysis", "J, даН/мкм"),
                                               KORD_TEXT("kord::analysis", "J с изгибом по E, даН/мкм")};
std::vector<std::string> CurveHeader();
std::vector<std::vector<std::string>> CurveRows(const DesignAnalysis& analysis, char separator = DecimalSeparator);

// What the bending in force means, in plain words, under the rows of
// section 3: the method's term as the modulus it stands for and what that
// leaves out; or that the modulus' bending is in force.
std::string BendingNote(const DesignAnalysis& analysis, char separator = DecimalSeparator);

// Sections 1 to 6 as one RFC 4180 table (CR LF, a header row, numbers with a
// point): section, quantity, value, unit; the curve's points as rows
// "J при D = 80 мм (слева)".
std::string AnalysisCsvText(const DesignAnalysis& analysis);

}  // namespace kord
