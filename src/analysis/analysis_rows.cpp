#include "analysis/analysis_rows.h"

#include "io/csv_field.h"

namespace kord {

const char kModulusCheckNote[] =
    "Проверка: прогиб консоли шпинделя по модулю упругости, 1000·a²(a+l)/(3·E′·I) при E′ = E/10 даН/мм²; "
    "расчет диаметра сохраняет свое слагаемое a²(a+l)/(60000·I).";

namespace {

constexpr int kSignificantDigits = 5;
constexpr int kPercentDecimals = 1;
constexpr int kRatioDecimals = 2;

// Adds the rows of one section, each figure in its format.
class RowsOf {
 public:
  RowsOf(std::vector<AnalysisRow>& rows, AnalysisSection section, char separator, int decimals)
      : rows_(rows), section_(section), separator_(separator), decimals_(decimals) {}

  void Diameter(const std::string& quantity, const Figure<Extended>& value) {
    Add(quantity, value, "мм", [this](Extended v) { return FormatFixed(v, decimals_, separator_); });
  }
  void Significant(const std::string& quantity, const Figure<Extended>& value, const char* unit) {
    Add(quantity, value, unit, [this](Extended v) { return FormatSignificant(v, kSignificantDigits, separator_); });
  }
  void Percent(const std::string& quantity, const Figure<Extended>& value) {
    Add(quantity, value, "%", [this](Extended v) { return FormatFixed(v, kPercentDecimals, separator_); });
  }
  void Ratio(const std::string& quantity, const Figure<Extended>& value) {
    Add(quantity, value, "", [this](Extended v) { return FormatFixed(v, kRatioDecimals, separator_); });
  }
  // A figure as the run's own results write it.
  void AsTyped(const std::string& quantity, Extended value, const char* unit) {
    rows_.push_back({section_, quantity, FormatNumber(value, separator_), unit, true});
  }

 private:
  template <typename Format>
  void Add(const std::string& quantity, const Figure<Extended>& value, const char* unit, Format format) {
    if (value.Has()) {
      rows_.push_back({section_, quantity, format(*value.value), unit, true});
    } else {
      rows_.push_back({section_, quantity, value.reason, unit, false});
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
  if (!analysis.nose.Has()) return {std::nullopt, analysis.nose.reason};
  return pick(*analysis.nose.value);
}

Figure<Extended> Value(Extended v) { return {v, {}}; }

// A term's share of the compliance, in per cent.
Figure<Extended> Share(const NoseAtDiameter& nose, Extended term) {
  if (!nose.stiffness.Has()) return {std::nullopt, nose.stiffness.reason};
  return Value(term / nose.compliance * 100);
}

template <typename Pick>
Figure<Extended> OfSpan(const DesignAnalysis& analysis, Pick pick) {
  if (!analysis.optimalSpan.Has()) return {std::nullopt, analysis.optimalSpan.reason};
  return Value(pick(*analysis.optimalSpan.value));
}

void AcceptedRows(const DesignAnalysis& analysis, RowsOf rows) {
  rows.AsTyped("Найденный диаметр", analysis.input.diameter, "мм");
  rows.Diameter("Ближайший больший диаметр из ряда отверстий подшипников", analysis.seriesDiameter);
  rows.Diameter(analysis.settings.acceptedDiameter ? "Принятый диаметр (введен)" : "Принятый диаметр",
                analysis.accepted);
  rows.AsTyped("Заданная жесткость", analysis.input.J, "даН/мкм");
  rows.Significant("Жесткость на конце шпинделя при принятом диаметре",
                   OfNose(analysis, [](const NoseAtDiameter& n) { return n.stiffness; }), "даН/мкм");
  rows.Percent("Запас по жесткости", OfNose(analysis, [](const NoseAtDiameter& n) { return n.marginPercent; }));
}

void BreakdownRows(const DesignAnalysis& analysis, RowsOf rows) {
  const auto of = [&analysis](auto pick) {
    return OfNose(analysis, [pick](const NoseAtDiameter& n) { return Value(pick(n)); });
  };
  rows.Diameter("Вылет a", of([](const NoseAtDiameter& n) { return n.overhang; }));
  rows.Diameter("Пролет l = 3a", of([](const NoseAtDiameter& n) { return n.span; }));
  rows.Significant("Жесткость передней опоры jA", of([](const NoseAtDiameter& n) { return n.supports.front; }),
                   "даН/мкм");
  rows.Significant("Жесткость задней опоры jB", of([](const NoseAtDiameter& n) { return n.supports.rear; }), "даН/мкм");
  rows.Significant("Передняя опора (a+l)²/(jA·l²)", of([](const NoseAtDiameter& n) { return n.terms.front; }),
                   "мкм/даН");
  rows.Percent("Доля передней опоры",
               OfNose(analysis, [](const NoseAtDiameter& n) { return Share(n, n.terms.front); }));
  rows.Significant("Задняя опора a²/(jB·l²)", of([](const NoseAtDiameter& n) { return n.terms.rear; }), "мкм/даН");
  rows.Percent("Доля задней опоры", OfNose(analysis, [](const NoseAtDiameter& n) { return Share(n, n.terms.rear); }));
  rows.Significant("Изгиб шпинделя a²(a+l)/(60000·I)", of([](const NoseAtDiameter& n) { return n.terms.bending; }),
                   "мкм/даН");
  rows.Percent("Доля изгиба", OfNose(analysis, [](const NoseAtDiameter& n) { return Share(n, n.terms.bending); }));
  rows.Significant("Податливость на конце шпинделя", of([](const NoseAtDiameter& n) { return n.compliance; }),
                   "мкм/даН");
}

void ModulusRows(const DesignAnalysis& analysis, RowsOf rows) {
  rows.AsTyped("Модуль упругости E", analysis.settings.elasticModulus, "МПа");
  rows.Significant("Изгиб по модулю упругости 1000·a²(a+l)/(3·E′·I)",
                   OfNose(analysis, [](const NoseAtDiameter& n) { return Value(n.bendingFromModulus); }), "мкм/даН");
  rows.Significant("Изгиб в расчете a²(a+l)/(60000·I)",
                   OfNose(analysis, [](const NoseAtDiameter& n) { return Value(n.terms.bending); }), "мкм/даН");
  rows.Significant("Жесткость на конце шпинделя с изгибом по E",
                   OfNose(analysis, [](const NoseAtDiameter& n) { return n.stiffnessWithModulus; }), "даН/мкм");
  rows.Diameter("Диаметр для заданной жесткости с изгибом по E", analysis.diameterWithModulus.diameter);
}

void SpanRows(const DesignAnalysis& analysis, RowsOf rows) {
  rows.Diameter("Оптимальный пролет l", OfSpan(analysis, [](const OptimalSpan& s) { return s.span; }));
  rows.Ratio("Отношение l/a", OfSpan(analysis, [](const OptimalSpan& s) { return s.ratio; }));
  rows.Diameter("Пролет в расчете l = 3a", OfNose(analysis, [](const NoseAtDiameter& n) { return Value(n.span); }));
  rows.Percent("Податливость при l = 3a больше, чем при оптимальном пролете, на",
               OfSpan(analysis, [](const OptimalSpan& s) { return s.excessPercent; }));
}

void SensitivityRows(const DesignAnalysis& analysis, RowsOf rows) {
  rows.Diameter("Диаметр по уравнению расчета (половинное деление)", analysis.unchanged.diameter);
  static constexpr const char* kWhich[] = {"передними подшипниками", "задними подшипниками", "всеми подшипниками"};
  for (std::size_t i = 0; i < analysis.sensitivity.size(); ++i) {
    const SensitivityRow& row = analysis.sensitivity[i];
    const std::string with = std::string(" с ") + kWhich[i] + " на 10 % жестче";
    rows.Diameter("Диаметр" + with, row.again.diameter);
    rows.Diameter("ΔD" + with, row.change);
  }
}

std::string CurveValue(const std::optional<Extended>& value, char separator) {
  return value ? FormatSignificant(*value, kSignificantDigits, separator) : std::string();
}

}  // namespace

std::string SectionTitle(AnalysisSection section, const DesignAnalysis& analysis, char separator) {
  switch (section) {
    case AnalysisSection::kAccepted:
      return "Принятый диаметр";
    case AnalysisSection::kBreakdown:
      if (!analysis.accepted.Has()) return "Податливость на конце шпинделя";
      return "Податливость на конце шпинделя при D = " +
             FormatFixed(*analysis.accepted.value, analysis.decimals, separator) + " мм";
    case AnalysisSection::kModulus:
      return "Изгиб по модулю упругости";
    case AnalysisSection::kSpan:
      return "Оптимальный пролет";
    case AnalysisSection::kSensitivity:
      return "Подшипники на 10 % жестче";
    case AnalysisSection::kCurve:
      return "Жесткость от диаметра";
  }
  return {};
}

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
  std::string text = "раздел,величина,значение,единица\r\n";
  const auto line = [&text](const std::string& section, const std::string& quantity, const std::string& value,
                            const std::string& unit) {
    text += CsvField(section) + "," + CsvField(quantity) + "," + CsvField(value) + "," + CsvField(unit) + "\r\n";
  };
  for (const AnalysisRow& row : AnalysisRows(analysis, '.')) {
    line(SectionTitle(row.section, analysis, '.'), row.quantity, row.value, row.unit);
  }
  const std::string curve = SectionTitle(AnalysisSection::kCurve, analysis, '.');
  for (std::size_t p = 0; p < analysis.curve.size(); ++p) {
    const CurvePiece& piece = analysis.curve[p];
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const CurvePoint& point = piece[i];
      // The ends of the jumps appear twice: name the side.
      std::string at = "D = " + FormatNumber(point.diameter, '.') + " мм";
      if (i + 1 == piece.size() && p + 1 < analysis.curve.size()) at += " (слева)";
      if (i == 0 && p > 0) at += " (справа)";
      line(curve, "J при " + at, CurveValue(point.stiffness, '.'), "даН/мкм");
      line(curve, "J с изгибом по E при " + at, CurveValue(point.stiffnessWithModulus, '.'), "даН/мкм");
    }
  }
  return text;
}

}  // namespace kord
