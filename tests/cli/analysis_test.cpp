// --analysis: after one run, the core's analysis of it in each format, read
// back as its readers read it and compared with the analysis the core makes
// of the same design in this process; a run without a diameter has none.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "analysis/analysis_rows.h"
#include "analysis/design_analysis.h"
#include "calc_process.h"
#include "calculation/design_file.h"
#include "comma_locale.h"
#include "csv_records.h"
#include "model/bending_model.h"
#include "model/solvers.h"
#include "number/number_text.h"
#include "reference_run.h"

namespace kord::testing {
namespace {

constexpr AnalysisSection kSectionsWithRows[] = {AnalysisSection::kAccepted, AnalysisSection::kBreakdown,
                                                 AnalysisSection::kModulus, AnalysisSection::kSpan,
                                                 AnalysisSection::kSensitivity};

struct Reference {
  DesignOutcome outcome;
  DesignAnalysis analysis;
};

// The run and its analysis in this process, with the program's decimal
// separator.
Reference ReferenceAnalysis(const Design& design, const AnalysisSettings& settings, char separator) {
  const ProcessWideValuesGuard guard;
  DecimalSeparator = separator;
  Reference reference;
  reference.outcome = RunDesign(design, RunOptions{.tabulationFile = std::nullopt});
  EXPECT_EQ(reference.outcome.ending, RunEnding::kCompleted) << reference.outcome.message;
  reference.analysis = AnalyseDesign(AnalysisInputOf(design, reference.outcome), settings);
  return reference;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size()) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::size_t Characters(const std::string& text) {
  std::size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string Trimmed(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

// The text format: the result (with the modulus' bending, its line), a
// blank line, blocks of a title and lines "quantity: value unit" (a reason
// has no unit), the note closing section 3, and the curve's table read by
// its header's columns.
void ExpectText(const std::string& out, const Reference& reference, char separator) {
  std::string result = "Расчитанный диаметр (мм): " + reference.outcome.diameterText +
                       "\nКоличество итераций: " + reference.outcome.iterationsText + "\n";
  if (reference.analysis.input.bending == kModulusBending) {
    result +=
        "Изгиб шпинделя: по модулю упругости E = " + FormatNumber(reference.analysis.input.elasticModulus, separator) +
        " МПа\n";
  }
  result += "\n";
  ASSERT_TRUE(out.starts_with(result)) << out;
  ASSERT_TRUE(out.ends_with("\n"));
  const DesignAnalysis& analysis = reference.analysis;
  const std::vector<std::string> blocks = Split(out.substr(result.size(), out.size() - result.size() - 1), "\n\n");
  ASSERT_EQ(blocks.size(), std::size(kSectionsWithRows) + 1) << out;
  const std::vector<AnalysisRow> rows = AnalysisRows(analysis, separator);
  for (std::size_t i = 0; i < std::size(kSectionsWithRows); ++i) {
    const AnalysisSection section = kSectionsWithRows[i];
    std::vector<std::string> expected = {SectionTitle(section, analysis, separator)};
    for (const AnalysisRow& row : rows) {
      if (row.section != section) continue;
      const std::string marker = row.warning ? std::string(kWarningMarker) + " " : "";
      expected.push_back(row.quantity + ": " + marker + row.value +
                         (row.isNumber && !row.unit.empty() ? " " + row.unit : ""));
    }
    if (section == AnalysisSection::kModulus) expected.push_back(BendingNote(analysis, separator));
    EXPECT_EQ(Split(blocks[i], "\n"), expected);
  }

  const std::vector<std::string> curve = Split(blocks.back(), "\n");
  ASSERT_GE(curve.size(), 2u);
  EXPECT_EQ(curve[0], SectionTitle(AnalysisSection::kCurve, analysis, separator));
  const std::string& header = curve[1];
  // The numbers' lines are ASCII: a header's column starts where its title does.
  std::vector<std::size_t> starts;
  for (const char* title : kCurveHeader) {
    const std::size_t at = header.find(title);
    ASSERT_NE(at, std::string::npos) << header;
    starts.push_back(Characters(header.substr(0, at)));
  }
  std::vector<std::vector<std::string>> cells;
  for (std::size_t line = 2; line < curve.size(); ++line) {
    std::vector<std::string> row;
    for (std::size_t column = 0; column < starts.size(); ++column) {
      const std::size_t from = std::min(starts[column], curve[line].size());
      const std::size_t to = column + 1 < starts.size() ? starts[column + 1] : std::string::npos;
      row.push_back(Trimmed(curve[line].substr(from, to == std::string::npos ? to : to - from)));
    }
    cells.push_back(row);
  }
  EXPECT_EQ(cells, CurveRows(analysis, separator));
}

void ExpectCsv(const std::string& out, const Reference& reference) {
  EXPECT_EQ(out, AnalysisCsvText(reference.analysis));
  const std::vector<Record> records = ParseCsv(out);
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[0], (Record{"раздел", "величина", "значение", "единица"}));
  std::string found = reference.outcome.diameterText;
  for (char& c : found) c = c == ',' ? '.' : c;
  EXPECT_EQ(records[1], (Record{"Принятый диаметр", "Найденный диаметр", found, "мм"}));
  EXPECT_EQ(records.size(),
            1 + AnalysisRows(reference.analysis, '.').size() + 2 * CurveRows(reference.analysis, '.').size());
}

// Every match of `pattern`'s group in `text`, in order.
std::vector<std::string> AllMatches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1].str());
  }
  return found;
}

// JSON: the result's fields as before, then "analysis" and "curve"; numbers
// with exactly the rows' digits, read from the text, not through a double.
void ExpectJson(const std::string& out, const Reference& reference) {
  const DesignAnalysis& analysis = reference.analysis;
  nlohmann::ordered_json object;
  ASSERT_NO_THROW(object = nlohmann::ordered_json::parse(out)) << out;
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"stiffness", "precision", "rear", "front", "bore", "method", "solver", "bending",
                                      "elasticModulus", "diameter", "iterations", "error", "analysis", "curve"}));
  EXPECT_EQ(object["iterations"], reference.outcome.iterations);
  EXPECT_TRUE(object["error"].is_null());

  const std::vector<AnalysisRow> rows = AnalysisRows(analysis, '.');
  const nlohmann::ordered_json& sections = object["analysis"];
  ASSERT_EQ(sections.size(), std::size(kSectionsWithRows));
  std::size_t next = 0;
  std::vector<std::string> values;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    EXPECT_EQ(sections[i]["title"], SectionTitle(kSectionsWithRows[i], analysis, '.'));
    for (const auto& row : sections[i]["rows"]) {
      ASSERT_LT(next, rows.size());
      const AnalysisRow& expected = rows[next++];
      EXPECT_EQ(expected.section, kSectionsWithRows[i]) << expected.quantity;
      EXPECT_EQ(row["quantity"], expected.quantity);
      EXPECT_EQ(row["unit"], expected.unit);
      EXPECT_EQ(row["value"].is_number(), expected.isNumber) << expected.quantity;
      // A verdict is no reason: its words are in "met".
      const bool reason = !expected.isNumber && !expected.met;
      EXPECT_EQ(row["reason"], reason ? nlohmann::ordered_json(expected.value) : nlohmann::ordered_json());
      EXPECT_EQ(row.contains("met"), expected.met.has_value()) << expected.quantity;
      if (expected.met) {
        EXPECT_EQ(row["met"], *expected.met);
      }
      EXPECT_EQ(row["warning"], expected.warning) << expected.quantity;
      values.push_back(expected.isNumber ? expected.value : "null");
    }
  }
  EXPECT_EQ(next, rows.size());
  EXPECT_EQ(AllMatches(out, std::regex("\"value\": (null|-?[0-9][-+0-9.Ee]*)")), values);
  // The found diameter first, with the window's digits.
  EXPECT_EQ(AllMatches(out, std::regex("\"diameter\": ([^,]+), \"iterations\"")),
            std::vector<std::string>{reference.outcome.diameterText});

  std::vector<std::string> points, written;
  for (const std::vector<std::string>& row : CurveRows(analysis, '.')) {
    points.push_back(row[0] + " " + (row[1].empty() ? "null" : row[1]) + " " + (row[2].empty() ? "null" : row[2]));
  }
  const std::regex point(R"(\{"diameter": ([^,]+), "stiffness": ([^,]+), "stiffnessWithModulus": ([^}]+)\})");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), point); it != std::sregex_iterator(); ++it) {
    written.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
  }
  EXPECT_EQ(written, points);
  EXPECT_EQ(object["curve"].size(), points.size());
  for (const auto& p : object["curve"]) {
    EXPECT_TRUE(p["diameter"].is_number());
    EXPECT_TRUE(p["stiffness"].is_number() || p["stiffness"].is_null());
  }
}

struct AnalysisCase {
  std::vector<std::string> arguments;
  Design design;
  AnalysisSettings settings;
  bool missing;  // the analysis has a figure without a value, or a gap in the curve
};

bool HasMissing(const DesignAnalysis& analysis) {
  for (const AnalysisRow& row : AnalysisRows(analysis, '.')) {
    if (!row.isNumber && !row.met) return true;  // a verdict has words, not a number
  }
  for (const std::vector<std::string>& row : CurveRows(analysis, '.')) {
    if (row[1].empty() || row[2].empty()) return true;
  }
  return false;
}

std::vector<AnalysisCase> Cases() {
  Design bored = ShippedDesign("100", "0.01");
  bored.bore = "60";
  bored.method = kNewton;
  bored.rear = 1;
  bored.front = 2;
  bored.elasticModulus = "2E5";
  Design iterated = ShippedDesign("70", "0.001");
  iterated.solver = kSimpleIteration;
  iterated.elasticModulus = "1E7";
  Design bent = ShippedDesign("60", "1E-4");
  bent.bending = kModulusBending;
  bent.elasticModulus = "2.05E5";
  return {
      // The start-up design; steel's bending does not reach J below 150 mm.
      {{"--stiffness", "100", "--precision", "1E-6"}, ShippedDesign("100", "1E-6"), {}, true},
      // A typed diameter and modulus; the curve has a gap inside the bore.
      {{"--stiffness", "100", "--precision", "0.01", "--bore", "60", "--method", "newton", "--rear", "2", "--front",
        "2,2", "--accepted-diameter", "95.5", "--elastic-modulus", "2E5"},
       bored,
       {95.5L},
       true},
      {{"--stiffness", "70", "--precision", "0.001", "--solver", "iteration", "--elastic-modulus", "1E7"},
       iterated,
       {},
       false},
      // The modulus' bending in force: no verdict, its own note.
      {{"--stiffness", "60", "--precision", "1E-4", "--bending", "modulus", "--elastic-modulus", "2.05E5"},
       bent,
       {},
       false},
  };
}

TEST(CalcAnalysis, EachFormatIsTheCoresAnalysisOfTheRun) {
  const DataFolder folder;
  for (const AnalysisCase& c : Cases()) {
    const Reference reference = ReferenceAnalysis(c.design, c.settings, '.');
    ASSERT_EQ(HasMissing(reference.analysis), c.missing) << Joined(c.arguments);
    for (const std::string format : {"text", "csv", "json"}) {
      std::vector<std::string> arguments = c.arguments;
      arguments.insert(arguments.end(), {"--analysis", "--format", format});
      SCOPED_TRACE(Joined(arguments));
      const CalcOutcome outcome = RunCalcIn(folder.Path(), arguments);
      EXPECT_EQ(outcome.status, 0);
      EXPECT_EQ(outcome.err, "");
      if (format == "text") ExpectText(outcome.out, reference, '.');
      if (format == "csv") ExpectCsv(outcome.out, reference);
      if (format == "json") ExpectJson(outcome.out, reference);
    }
  }
}

// The text has the locale's comma, the machine-read formats a point; the
// analysis' numbers are typed either way.
TEST(CalcAnalysis, TheCommaLocaleShowsItsCommaInTheTextOnly) {
  const TempFolder locales;
  const std::optional<std::vector<std::string>> settings = CommaLocale(locales);
  if (!settings) GTEST_SKIP() << "no ru_RU.UTF-8 locale, and localedef could not make one";
  const DataFolder folder;
  Design design = ShippedDesign("100,5", "0,0001");
  design.bore = "20,5";
  design.elasticModulus = "2,1E5";
  const auto run = [&](const std::string& format) {
    return RunCalc({.arguments = {"--stiffness", "100.5", "--precision", "0,0001", "--bore", "20.5", "--analysis",
                                  "--accepted-diameter", "95,5", "--elastic-modulus", "2.1E5", "--format", format},
                    .folder = folder.Path(),
                    .settings = *settings});
  };
  const AnalysisSettings typed{95.5L};
  const CalcOutcome text = run("text");
  EXPECT_EQ(text.status, 0) << text.err;
  ExpectText(text.out, ReferenceAnalysis(design, typed, ','), ',');
  Design withPoints = ShippedDesign("100.5", "0.0001");
  withPoints.bore = "20.5";
  withPoints.elasticModulus = "2.1E5";
  const Reference pointed = ReferenceAnalysis(withPoints, typed, '.');
  ExpectCsv(run("csv").out, pointed);
  ExpectJson(run("json").out, pointed);
}

// The accepted diameter the design file keeps, as typed on «Анализ», is
// the analysis' unless --accepted-diameter replaces it; one the analysis
// cannot take is refused naming the file's key, and only when there is an
// analysis to make.
TEST(CalcAnalysis, TheDesignFilesAcceptedDiameter) {
  const DataFolder folder;
  const Design design = ShippedDesign("100", "0.001");
  const auto save = [&](const std::string& name, const std::string& accepted) {
    DesignDocument document;
    document.design = design;
    document.design.acceptedDiameter = accepted;
    WriteDesignFile(folder.File(name), document);
    return name;
  };
  const struct {
    std::vector<std::string> arguments;
    std::optional<Extended> accepted;  // the analysis'; none: refused
    std::string message;
  } cases[] = {
      {{save("kept.kordmavren", "95"), "--analysis"}, 95, ""},
      {{save("comma.kordmavren", "95,5"), "--analysis"}, 95.5L, ""},
      {{"kept.kordmavren", "--analysis", "--accepted-diameter", "100"}, 100, ""},
      {{save("none.kordmavren", ""), "--analysis"}, std::nullopt, ""},
      {{save("word.kordmavren", "abc"), "--analysis"},
       std::nullopt,
       "значение ключа «acceptedDiameter» из проекта не принято: Принятый диаметр «abc» — не число. Пример записи: "
       "97.5."},
      {{save("thin.kordmavren", "10"), "--analysis", "--bore", "20"},
       std::nullopt,
       "значение ключа «acceptedDiameter» из проекта не принято: Принятый диаметр должен быть больше диаметра "
       "отверстия (20 мм) и не больше 1000 мм."},
      // The option replaces a value the file keeps wrong.
      {{"word.kordmavren", "--analysis", "--accepted-diameter", "95"}, 95, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const CalcOutcome outcome = RunCalcIn(folder.Path(), c.arguments);
    if (!c.message.empty()) {
      EXPECT_EQ(outcome.status, 2);
      EXPECT_EQ(outcome.err, UsageError(c.message));
      EXPECT_EQ(outcome.out, "");
      continue;
    }
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    ExpectText(outcome.out, ReferenceAnalysis(design, {c.accepted}, '.'), '.');
  }
  // Without an analysis the accepted diameter is not read.
  const CalcOutcome plain = RunCalcIn(folder.Path(), {"word.kordmavren"});
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.out, RunCalcIn(folder.Path(), {"none.kordmavren"}).out);
}

// A run that ends without a diameter writes what it writes without
// --analysis, with status 1.
TEST(CalcAnalysis, ARunWithoutADiameterHasNoAnalysis) {
  const DataFolder folder;
  const std::vector<std::string> failing[] = {
      {"--stiffness", "300", "--precision", "0.01"},                 // not reached
      {"--stiffness", "100", "--precision", "0.1", "--bore", "90"},  // within the bore
      {"--stiffness", "20", "--precision", "0.01"},                  // reached at 50 mm already
      {"--stiffness", "0", "--precision", "0.01"},                   // nothing to do
      {"--stiffness", "60", "--precision", "0.01", "--bore", "60", "--solver", "iteration"},  // a fault
  };
  for (const std::vector<std::string>& arguments : failing) {
    for (const std::string format : {"text", "csv", "json"}) {
      std::vector<std::string> plain = arguments;
      plain.insert(plain.end(), {"--format", format});
      std::vector<std::string> analysed = plain;
      analysed.insert(analysed.end(), {"--analysis", "--accepted-diameter", "95"});
      SCOPED_TRACE(Joined(analysed));
      const CalcOutcome without = RunCalcIn(folder.Path(), plain);
      const CalcOutcome with = RunCalcIn(folder.Path(), analysed);
      EXPECT_EQ(with.status, 1);
      EXPECT_EQ(with.out, without.out);
      EXPECT_EQ(with.err, without.err);
      EXPECT_NE(with.err, "");
    }
  }
}

}  // namespace
}  // namespace kord::testing
