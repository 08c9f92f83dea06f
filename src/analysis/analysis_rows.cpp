/*
 * Turns a finished DesignAnalysis into translated text: the rows of the five tables, their titles
 * and notes, the points of the stiffness curve and a CSV text with both. AnalysisRows sends one
 * vector through the section functions in turn, each writing through a RowsOf that holds its
 * section and number format. A figure that could not be computed carries a reason instead of a
 * value, and OfNose, OfSpan and Share pass that reason on until it stands in the row where the
 * number would be. AnalysisCsvText reuses AnalysisRows but walks the curve itself, because it must
 * tell the two sides of a jump apart.
 */
#include "analysis/analysis_rows.h"

#include "analysis/analysis_texts.h"
#include "io/csv_field.h"

namespace kord {

// The model in the verdict picks the text. Both texts quote E, but only the second also needs the
// ratio to E, so the order of the arguments there must match %1 and %2.
std::string BendingNote(const DesignAnalysis& analysis, char separator) {
  const std::string E = FormatNumber(analysis.input.elasticModulus, separator);
  if (analysis.verdict.model == kModulusBending) {
    return analysis_texts::Translated(
        KORD_TEXT("kord::analysis",
                  "В расчете изгиб шпинделя по модулю упругости: 1000·a²(a+l)/(3·E′·I) при E′ = E/10 даН/мм², E = %1 "
                  "МПа. Слагаемое по методике a²(a+l)/(60000·I) приведено для сравнения."),
        E);
  }
  // The ratio may be missing, and then a dash takes its place so that the sentence still reads.
  return analysis_texts::Translated(
      KORD_TEXT(
          "kord::analysis",
          "В расчете изгиб шпинделя по методике, a²(a+l)/(60000·I): это изгиб стальной консоли при E = 2·10⁸ МПа, "
          "в %1 раза больше заданного E = %2 МПа, — изгиб шпинделя практически не учитывается. Ниже — жесткость, "
          "которую принятый диаметр дает с изгибом по E, против заданной."),
      analysis.verdict.timesModulus.Has() ? FormatFixed(*analysis.verdict.timesModulus.value, 1, separator) : "—", E);
}

std::string WarningDescription() {
  return analysis_texts::Translated(KORD_TEXT("kord::analysis", "Предупреждение: не выполнено"));
}

std::vector<std::string> CurveHeader() {
  std::vector<std::string> header;
  // The titles are stored as source texts and translated at each call.
  for (const char* title : kCurveHeader) header.push_back(analysis_texts::Translated(title));
  return header;
}

namespace {

using analysis_texts::Translated;

// These arrays are compile-time constants and so hold source texts. RowsOf translates them when it
// adds a row, and AnalysisCsvText does so for the curve's unit.
constexpr char kMillimetres[] = KORD_TEXT("kord::analysis", "мм");
constexpr char kStiffnessUnit[] = KORD_TEXT("kord::analysis", "даН/мкм");
constexpr char kComplianceUnit[] = KORD_TEXT("kord::analysis", "мкм/даН");
constexpr char kMegapascals[] = KORD_TEXT("kord::analysis", "МПа");

// Stiffness and compliance get significant digits, percentages and ratios fixed decimals. Lengths
// use neither constant but the decimals of the analysis.
constexpr int kSignificantDigits = 5;
constexpr int kPercentDecimals = 1;
constexpr int kRatioDecimals = 2;

// Adds the rows of one section, each figure in its format. Quantities and
// units come as source texts; the rows hold their translations.
class RowsOf {
 public:
  // Holds a reference to the caller's vector. The section functions take RowsOf by value, and a
  // copy still appends to the same rows, so the vector must outlive every copy.
  RowsOf(std::vector<AnalysisRow>& rows, AnalysisSection section, char separator, int decimals)
      : rows_(rows), section_(section), separator_(separator), decimals_(decimals) {}

  // Serves all lengths in millimetres, the overhang and the span as well as diameters.
  void Diameter(const char* quantity, const Figure<Extended>& value) {
    Add(quantity, value, Translated(kMillimetres),
        [this](Extended v) { return FormatFixed(v, decimals_, separator_); });
  }
  void Significant(const char* quantity, const Figure<Extended>& value, const char* unit) {
    Add(quantity, value, Translated(unit),
        [this](Extended v) { return FormatSignificant(v, kSignificantDigits, separator_); });
  }
  void Percent(const char* quantity, const Figure<Extended>& value) {
    Add(quantity, value, "%", [this](Extended v) { return FormatFixed(v, kPercentDecimals, separator_); });
  }
  void Ratio(const char* quantity, const Figure<Extended>& value) {
    Add(quantity, value, "", [this](Extended v) { return FormatFixed(v, kRatioDecimals, separator_); });
  }
  // A figure as the run's own results write it.
  void AsTyped(const char* quantity, Extended value, const char* unit) {
    // Takes a plain number, not a Figure, so there is no reason to show and the row always counts
    // as holding a number.
    rows_.push_back({section_, Translated(quantity), FormatNumber(value, separator_), Translated(unit), true});
  }
  // A verdict in words; not met is a warning.
  void Verdict(const char* quantity, const Figure<bool>& met, const char* yes, const char* no) {
    // Three outcomes: an unknown verdict shows its reason and raises no warning, a met one shows
    // the yes text, and an unmet one shows the no text with the warning set. The fifth field is
    // false in all of them, as it is true only for rows that hold a number.
    if (!met.Has()) {
      rows_.push_back({section_, Translated(quantity), met.reason, "", false});
      return;
    }
    rows_.push_back(
        {section_, Translated(quantity), Translated(*met.value ? yes : no), "", false, met.value, !*met.value});
  }
  // The last row added is a warning.
  void MarkLast(bool warning) { rows_.back().warning = warning; }

 private:
  // The quantity arrives as a source text and is translated here, while the unit arrives already
  // translated. The formatter runs only when there is a value. Without one the reason takes its
  // place, and the unit is kept.
  template <typename Format>
  void Add(const char* quantity, const Figure<Extended>& value, const std::string& unit, Format format) {
    if (value.Has()) {
      rows_.push_back({section_, Translated(quantity), format(*value.value), unit, true});
    } else {
      rows_.push_back({section_, Translated(quantity), value.reason, unit, false});
    }
  }

  std::vector<AnalysisRow>& rows_;
  AnalysisSection section_;
  char separator_;
  int decimals_;
};

// A value of the nose at the accepted diameter, or why there is none.
template <typename Pick>
Figure<Extended> OfNose(const DesignAnalysis& analysis, Pick pick) {
  // Without a nose every figure taken from it shares the nose's reason, and pick is not called.
  // Pick must return a Figure, because some fields have a reason of their own; plain numbers are
  // wrapped with Value first.
  if (!analysis.nose.Has()) return {std::nullopt, analysis.nose.reason};
  return pick(*analysis.nose.value);
}

Figure<Extended> Value(Extended v) { return {v, {}}; }

// A term's share of the compliance, in per cent.
Figure<Extended> Share(const NoseAtDiameter& nose, Extended term) {
  // Checked before the division, so the compliance is used as a divisor only when a stiffness
  // exists. A term of 0.012 in a compliance of 0.04 gives 0.012 / 0.04 * 100 = 30 per cent.
  if (!nose.stiffness.Has()) return {std::nullopt, nose.stiffness.reason};
  return Value(term / nose.compliance * 100);
}

// Unlike OfNose, pick returns a plain number here and the wrapping is done inside.
template <typename Pick>
Figure<Extended> OfSpan(const DesignAnalysis& analysis, Pick pick) {
  if (!analysis.optimalSpan.Has()) return {std::nullopt, analysis.optimalSpan.reason};
  return Value(pick(*analysis.optimalSpan.value));
}

void AcceptedRows(const DesignAnalysis& analysis, RowsOf rows) {
  rows.AsTyped(KORD_TEXT("kord::analysis", "Найденный диаметр"), analysis.input.diameter, kMillimetres);
  rows.Diameter(KORD_TEXT("kord::analysis", "Ближайший больший диаметр из ряда отверстий подшипников"),
                analysis.seriesDiameter);
  // Only the label depends on whether the diameter was entered; the figure is the accepted one in
  // both cases.
  rows.Diameter(analysis.settings.acceptedDiameter ? KORD_TEXT("kord::analysis", "Принятый диаметр (введен)")
                                                   : KORD_TEXT("kord::analysis", "Принятый диаметр"),
                analysis.accepted);
  rows.AsTyped(KORD_TEXT("kord::analysis", "Заданная жесткость"), analysis.input.J, kStiffnessUnit);
  rows.Significant(KORD_TEXT("kord::analysis", "Жесткость на конце шпинделя при принятом диаметре"),
                   OfNose(analysis, [](const NoseAtDiameter& n) { return n.stiffness; }), kStiffnessUnit);
  rows.Percent(KORD_TEXT("kord::analysis", "Запас по жесткости"),
               OfNose(analysis, [](const NoseAtDiameter& n) { return n.marginPercent; }));
  // Applies to the margin row just above. A row added between the two would take the warning
  // instead.
  rows.MarkLast(analysis.verdict.marginShort);
}

void BreakdownRows(const DesignAnalysis& analysis, RowsOf rows) {
  // Wraps a plain field of the nose as a Figure. The share rows below call OfNose directly, since
  // Share already returns a Figure.
  const auto of = [&analysis](auto pick) {
    return OfNose(analysis, [pick](const NoseAtDiameter& n) { return Value(pick(n)); });
  };
  rows.Diameter(KORD_TEXT("kord::analysis", "Вылет a"), of([](const NoseAtDiameter& n) { return n.overhang; }));
  rows.Diameter(KORD_TEXT("kord::analysis", "Пролет l = 3a"), of([](const NoseAtDiameter& n) { return n.span; }));
  rows.Significant(KORD_TEXT("kord::analysis", "Жесткость передней опоры jA"),
                   of([](const NoseAtDiameter& n) { return n.supports.front; }), kStiffnessUnit);
  rows.Significant(KORD_TEXT("kord::analysis", "Жесткость задней опоры jB"),
                   of([](const NoseAtDiameter& n) { return n.supports.rear; }), kStiffnessUnit);
  rows.Significant(KORD_TEXT("kord::analysis", "Передняя опора (a+l)²/(jA·l²)"),
                   of([](const NoseAtDiameter& n) { return n.terms.front; }), kComplianceUnit);
  rows.Percent(KORD_TEXT("kord::analysis", "Доля передней опоры"),
               OfNose(analysis, [](const NoseAtDiameter& n) { return Share(n, n.terms.front); }));
  rows.Significant(KORD_TEXT("kord::analysis", "Задняя опора a²/(jB·l²)"),
                   of([](const NoseAtDiameter& n) { return n.terms.rear; }), kComplianceUnit);
  rows.Percent(KORD_TEXT("kord::analysis", "Доля задней опоры"),
               OfNose(analysis, [](const NoseAtDiameter& n) { return Share(n, n.terms.rear); }));
  // The term is the same field in both cases. Only the formula in the label follows the bending
  // model of the input, so the two must be kept in step.
  rows.Significant(analysis.input.bending == kModulusBending
                       ? KORD_TEXT("kord::analysis", "Изгиб шпинделя 1000·a²(a+l)/(3·E′·I)")
                       : KORD_TEXT("kord::analysis", "Изгиб шпинделя a²(a+l)/(60000·I)"),
                   of([](const NoseAtDiameter& n) { return n.terms.bending; }), kComplianceUnit);
  rows.Percent(KORD_TEXT("kord::analysis", "Доля изгиба"),
               OfNose(analysis, [](const NoseAtDiameter& n) { return Share(n, n.terms.bending); }));
  rows.Significant(KORD_TEXT("kord::analysis", "Податливость на конце шпинделя"),
                   of([](const NoseAtDiameter& n) { return n.compliance; }), kComplianceUnit);
}

void ModulusRows(const DesignAnalysis& analysis, RowsOf rows) {
  // Decides whether the verdict row below appears, so this section has eight rows with the bending
  // of the method and seven with the bending by modulus.
  const bool methodInForce = analysis.verdict.model != kModulusBending;
  rows.AsTyped(KORD_TEXT("kord::analysis", "Модуль упругости E"), analysis.input.elasticModulus, kMegapascals);
  // Setting the factors of the two bending formulas equal, 1000 / (3·E′) = 1 / 60000, gives E′ =
  // 2·10⁷ daN/mm², and with E′ = E/10 that is E = 2·10⁸ MPa, the value BendingNote quotes.
  rows.AsTyped(KORD_TEXT("kord::analysis", "Модуль упругости, которому равно слагаемое по методике"),
               kMethodEquivalentModulus, kMegapascals);
  rows.Ratio(KORD_TEXT("kord::analysis", "Во сколько раз он больше E"), analysis.verdict.timesModulus);
  // Both bending terms are listed whichever of them the run used, so that they can be compared.
  rows.Significant(KORD_TEXT("kord::analysis", "Изгиб по модулю упругости 1000·a²(a+l)/(3·E′·I)"),
                   OfNose(analysis, [](const NoseAtDiameter& n) { return n.bendingFromModulus; }), kComplianceUnit);
  rows.Significant(KORD_TEXT("kord::analysis", "Изгиб по методике a²(a+l)/(60000·I)"),
                   OfNose(analysis, [](const NoseAtDiameter& n) { return Value(n.methodBending); }), kComplianceUnit);
  rows.Significant(KORD_TEXT("kord::analysis", "Жесткость на конце шпинделя с изгибом по E"),
                   OfNose(analysis, [](const NoseAtDiameter& n) { return n.stiffnessWithModulus; }), kStiffnessUnit);
  if (methodInForce) {
    rows.Verdict(KORD_TEXT("kord::analysis", "Заданная жесткость с изгибом по E при принятом диаметре"),
                 analysis.verdict.metWithModulus, KORD_TEXT("kord::analysis", "достигается"),
                 KORD_TEXT("kord::analysis", "не достигается"));
  }
  rows.Diameter(KORD_TEXT("kord::analysis", "Диаметр для заданной жесткости с изгибом по E"),
                analysis.diameterWithModulus.diameter);
}

void SpanRows(const DesignAnalysis& analysis, RowsOf rows) {
  rows.Diameter(KORD_TEXT("kord::analysis", "Оптимальный пролет l"),
                OfSpan(analysis, [](const OptimalSpan& s) { return s.span; }));
  rows.Ratio(KORD_TEXT("kord::analysis", "Отношение l/a"),
             OfSpan(analysis, [](const OptimalSpan& s) { return s.ratio; }));
  // Comes from the nose, not from the optimal span, so this row can hold a number while its
  // neighbours hold a reason, and the other way round.
  rows.Diameter(KORD_TEXT("kord::analysis", "Пролет в расчете l = 3a"),
                OfNose(analysis, [](const NoseAtDiameter& n) { return Value(n.span); }));
  rows.Percent(KORD_TEXT("kord::analysis", "Податливость при l = 3a больше, чем при оптимальном пролете, на"),
               OfSpan(analysis, [](const OptimalSpan& s) { return s.excessPercent; }));
}

void SensitivityRows(const DesignAnalysis& analysis, RowsOf rows) {
  rows.Diameter(KORD_TEXT("kord::analysis", "Диаметр по уравнению расчета (половинное деление)"),
                analysis.unchanged.diameter);
  // The diameter and its change, with the front, the rear and all bearings stiffer.
  static constexpr const char* kQuantities[][2] = {
      {KORD_TEXT("kord::analysis", "Диаметр с передними подшипниками на 10 % жестче"),
       KORD_TEXT("kord::analysis", "ΔD с передними подшипниками на 10 % жестче")},
      {KORD_TEXT("kord::analysis", "Диаметр с задними подшипниками на 10 % жестче"),
       KORD_TEXT("kord::analysis", "ΔD с задними подшипниками на 10 % жестче")},
      {KORD_TEXT("kord::analysis", "Диаметр с всеми подшипниками на 10 % жестче"),
       KORD_TEXT("kord::analysis", "ΔD с всеми подшипниками на 10 % жестче")},
  };
  // The index pairs each result with its labels, so the sensitivity rows must come in the order
  // front, rear, all, and there may be no more of them than label pairs.
  for (std::size_t i = 0; i < analysis.sensitivity.size(); ++i) {
    const SensitivityRow& row = analysis.sensitivity[i];
    rows.Diameter(kQuantities[i][0], row.again.diameter);
    rows.Diameter(kQuantities[i][1], row.change);
  }
}

// A missing point gives an empty text, not a reason, so its cell in the curve table or the CSV
// stays blank.
std::string CurveValue(const std::optional<Extended>& value, char separator) {
  return value ? FormatSignificant(*value, kSignificantDigits, separator) : std::string();
}

}  // namespace

std::string SectionTitle(AnalysisSection section, const DesignAnalysis& analysis, char separator) {
  switch (section) {
    case AnalysisSection::kAccepted:
      return Translated(KORD_TEXT("kord::analysis", "Принятый диаметр"));
    case AnalysisSection::kBreakdown:
      // Without an accepted diameter there is nothing to put in the title, so the shorter one is
      // used.
      if (!analysis.accepted.Has()) return Translated(KORD_TEXT("kord::analysis", "Податливость на конце шпинделя"));
      return Translated(KORD_TEXT("kord::analysis", "Податливость на конце шпинделя при D = %1 мм"),
                        FormatFixed(*analysis.accepted.value, analysis.decimals, separator));
    case AnalysisSection::kModulus:
      return Translated(KORD_TEXT("kord::analysis", "Изгиб шпинделя"));
    case AnalysisSection::kSpan:
      return Translated(KORD_TEXT("kord::analysis", "Оптимальный пролет"));
    case AnalysisSection::kSensitivity:
      return Translated(KORD_TEXT("kord::analysis", "Подшипники на 10 % жестче"));
    case AnalysisSection::kCurve:
      return Translated(KORD_TEXT("kord::analysis", "Жесткость от диаметра"));
  }
  // Reached only by a value outside the cases above. The switch has no default, which lets a
  // compiler warn when a new section is not handled.
  return {};
}

// The order of the calls is the order of the tables. Rows of one section must stay together,
// because RecordedAnalysis starts a new section at each change. The curve has no rows here;
// CurveRows and AnalysisCsvText supply its points.
std::vector<AnalysisRow> AnalysisRows(const DesignAnalysis& analysis, char separator) {
  std::vector<AnalysisRow> rows;
  const auto section = [&](AnalysisSection s) { return RowsOf(rows, s, separator, analysis.decimals); };
  AcceptedRows(analysis, section(AnalysisSection::kAccepted));
  BreakdownRows(analysis, section(AnalysisSection::kBreakdown));
  ModulusRows(analysis, section(AnalysisSection::kModulus));
  SpanRows(analysis, section(AnalysisSection::kSpan));
  SensitivityRows(analysis, section(AnalysisSection::kSensitivity));
  return rows;
}

// Joins the pieces into one list, so the diameter of a jump appears in two successive rows, first
// with the values left of it and then with those right of it.
std::vector<std::vector<std::string>> CurveRows(const DesignAnalysis& analysis, char separator) {
  std::vector<std::vector<std::string>> rows;
  for (const CurvePiece& piece : analysis.curve) {
    for (const CurvePoint& point : piece) {
      rows.push_back({FormatNumber(point.diameter, separator), CurveValue(point.stiffness, separator),
                      CurveValue(point.stiffnessWithModulus, separator)});
    }
  }
  return rows;
}

std::string AnalysisCsvText(const DesignAnalysis& analysis) {
  // The header is a single text whose commas already separate the columns, so it does not pass
  // through CsvField, and a translation must keep its three commas.
  std::string text = Translated(KORD_TEXT("kord::analysis", "раздел,величина,значение,единица")) + "\r\n";
  const auto line = [&text](const std::string& section, const std::string& quantity, const std::string& value,
                            const std::string& unit) {
    text += CsvField(section) + "," + CsvField(quantity) + "," + CsvField(value) + "," + CsvField(unit) + "\r\n";
  };
  // Numbers are written with a point here, whatever separator the pages use, because the comma
  // separates the fields.
  for (const AnalysisRow& row : AnalysisRows(analysis, '.')) {
    line(SectionTitle(row.section, analysis, '.'), row.quantity, row.value, row.unit);
  }
  // A point inside a piece, the left piece's end and the right piece's start:
  // the ends of the jumps appear twice, so their rows name the side.
  static constexpr const char* kStiffnessAt[] = {KORD_TEXT("kord::analysis", "J при D = %1 мм"),
                                                 KORD_TEXT("kord::analysis", "J при D = %1 мм (слева)"),
                                                 KORD_TEXT("kord::analysis", "J при D = %1 мм (справа)")};
  static constexpr const char* kWithModulusAt[] = {
      KORD_TEXT("kord::analysis", "J с изгибом по E при D = %1 мм"),
      KORD_TEXT("kord::analysis", "J с изгибом по E при D = %1 мм (слева)"),
      KORD_TEXT("kord::analysis", "J с изгибом по E при D = %1 мм (справа)")};
  const std::string curve = SectionTitle(AnalysisSection::kCurve, analysis, '.');
  const std::string unit = Translated(kStiffnessUnit);
  for (std::size_t p = 0; p < analysis.curve.size(); ++p) {
    const CurvePiece& piece = analysis.curve[p];
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const CurvePoint& point = piece[i];
      // Picks the label: 1 for the end of a piece that has a successor, 2 for the start of a piece
      // after the first, otherwise 0. With two pieces of three points the labels run 0, 0, 1 and
      // then 2, 0, 0, so the outer ends of the curve name no side. The end is tested first, so a
      // middle piece of a single point counts as a left side.
      const std::size_t side = i + 1 == piece.size() && p + 1 < analysis.curve.size() ? 1 : i == 0 && p > 0 ? 2 : 0;
      const std::string D = FormatNumber(point.diameter, '.');
      // Each point gives two lines, one per bending variant, and a line is written even when its
      // value is empty.
      line(curve, Translated(kStiffnessAt[side], D), CurveValue(point.stiffness, '.'), unit);
      line(curve, Translated(kWithModulusAt[side], D), CurveValue(point.stiffnessWithModulus, '.'), unit);
    }
  }
  return text;
}

}  // namespace kord
