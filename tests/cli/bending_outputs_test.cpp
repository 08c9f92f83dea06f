// The bending model in what the program writes: the method's bending, the
// start-up choice, leaves every output as it was without the option (and E
// does not count under it); the modulus' bending says so in the text, with
// its E; CSV and JSON carry the model's word and E's text with a point,
// from the options or the design file, whose version 1 opens with the
// method and steel.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "calc_process.h"
#include "calculation/design_file.h"
#include "comma_locale.h"
#include "csv_records.h"
#include "model/bending_model.h"
#include "reference_run.h"

namespace kord::testing {
namespace {

TEST(CalcBendingOutputs, TheMethodsBendingIsAsWithoutTheOption) {
  const DataFolder folder;
  const std::vector<std::vector<std::string>> runs = {
      {"--stiffness", "100", "--precision", "1E-6"},
      {"--stiffness", "300", "--precision", "0.01"},  // not reached: the reason on standard error
      {"--compare", "--stiffness", "100", "--precision", "0.01", "--bore", "20"},
      {"--sweep-stiffness", "60:100:20", "--precision", "0.001", "--method", "newton"},
      {"--stiffness", "60", "--precision", "1E-4", "--analysis"},
  };
  for (const std::vector<std::string>& run : runs) {
    for (const char* format : {"text", "csv", "json"}) {
      std::vector<std::string> plain = run;
      plain.insert(plain.end(), {"--format", format});
      std::vector<std::vector<std::string>> alike = {plain};
      alike.back().insert(alike.back().end(), {"--bending", "method"});
      // E is not read by the method's equation; the text does not show it,
      // though the analysis, CSV and JSON do.
      const bool analysis = run.back() == "--analysis";
      if (format == std::string("text") && !analysis) {
        alike.push_back(plain);
        alike.back().insert(alike.back().end(), {"--bending=method", "--elastic-modulus", "1E5"});
        alike.push_back(plain);
        alike.back().insert(alike.back().end(), {"--elastic-modulus", "7E4"});
      }
      const CalcOutcome expected = RunCalcIn(folder.Path(), plain);
      EXPECT_NE(expected.out + expected.err, "");
      for (const std::vector<std::string>& arguments : alike) {
        SCOPED_TRACE(Joined(arguments));
        const CalcOutcome outcome = RunCalcIn(folder.Path(), arguments);
        EXPECT_EQ(outcome.status, expected.status);
        EXPECT_EQ(outcome.out, expected.out);
        EXPECT_EQ(outcome.err, expected.err);
      }
    }
  }
}

// One run's text: the result, then the line of the modulus' bending; the
// comparison's: the line under its conditions. E as the analysis shows it,
// in the locale's separator.
TEST(CalcBendingOutputs, TheTextSaysTheModulusBendingAndItsE) {
  const TempFolder locales;
  const std::optional<std::vector<std::string>> comma = CommaLocale(locales);
  const DataFolder folder;
  const struct {
    std::vector<std::string> arguments;
    bool commaLocale;
    std::string modulus;  // the design's text, as the run reads it
    std::string line;
  } cases[] = {
      {{}, false, "210000", "Изгиб шпинделя: по модулю упругости E = 210000 МПа"},
      {{"--elastic-modulus", "2.1E5"}, false, "2.1E5", "Изгиб шпинделя: по модулю упругости E = 210000 МПа"},
      {{"--elastic-modulus=250000"}, false, "250000", "Изгиб шпинделя: по модулю упругости E = 250000 МПа"},
      {{"--elastic-modulus", "205000.5"}, true, "205000,5", "Изгиб шпинделя: по модулю упругости E = 205000,5 МПа"},
      {{"--elastic-modulus", "205000,5"}, true, "205000,5", "Изгиб шпинделя: по модулю упругости E = 205000,5 МПа"},
  };
  for (const auto& c : cases) {
    if (c.commaLocale && !comma) {
      ADD_FAILURE() << "no ru_RU.UTF-8 locale, and localedef could not make one";
      continue;
    }
    const std::vector<std::string> settings = c.commaLocale ? *comma : std::vector<std::string>{};
    const char separator = c.commaLocale ? ',' : '.';
    std::vector<std::string> one = {"--stiffness", "60", "--precision", "1E-5", "--bending", "modulus"};
    one.insert(one.end(), c.arguments.begin(), c.arguments.end());
    SCOPED_TRACE(Joined(one));
    Design design = ShippedDesign("60", "1E-5");
    design.bending = kModulusBending;
    design.elasticModulus = c.modulus;
    const DesignOutcome reference = ReferenceRun(design, RunComparison::kNever, separator);
    ASSERT_EQ(reference.ending, RunEnding::kCompleted) << reference.message;
    const CalcOutcome outcome = RunCalc({.arguments = one, .folder = folder.Path(), .settings = settings});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "Расчитанный диаметр (мм): " + reference.diameterText +
                               "\nКоличество итераций: " + reference.iterationsText + "\n" + c.line + "\n");

    std::vector<std::string> compare = one;
    compare.push_back("--compare");
    const CalcOutcome compared = RunCalc({.arguments = compare, .folder = folder.Path(), .settings = settings});
    const std::string conditions =
        std::string("J = 60 даН/мкм, Eps = 1E-5. ") + "Диаметры найдены методом половинного деления.\n" + c.line + "\n";
    EXPECT_TRUE(compared.out.starts_with(conditions)) << compared.out;
  }
}

// The columns and keys of the model and E: the model's word and E's text
// with a point, from the options, over the design file's, or the design
// file's; a design file of version 1 has the method's bending and steel.
TEST(CalcBendingOutputs, CsvAndJsonCarryTheModelAndE) {
  const TempFolder locales;
  const std::optional<std::vector<std::string>> comma = CommaLocale(locales);
  const DataFolder folder;
  DesignDocument document;
  document.design = ShippedDesign("40", "1E-4");
  document.design.bending = kModulusBending;
  document.design.elasticModulus = "1E5";
  WriteDesignFile(folder.File("modulus.kordmavren"), document);
  // As the program wrote it before it had the bending model.
  nlohmann::ordered_json old = nlohmann::ordered_json::parse(DesignFileText(document));
  old["version"] = 1;
  for (const char* key : {"bending", "elasticModulus", "acceptedDiameter"}) old.erase(key);
  WriteBytes(folder.File("old.kordmavren"), old.dump(2));
  const std::vector<std::string> run = {"--stiffness", "60", "--precision", "1E-4"};
  const auto with = [&run](std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), run.begin(), run.end());
    return arguments;
  };

  const struct {
    std::vector<std::string> arguments;
    bool commaLocale;
    std::string bending, modulus;
  } cases[] = {
      {with({}), false, "method", "210000"},
      {with({"--bending", "modulus"}), false, "modulus", "210000"},
      {with({"--bending=modulus", "--elastic-modulus", "2.1E5"}), false, "modulus", "2.1E5"},
      {with({"--elastic-modulus", "2.1E5"}), false, "method", "2.1E5"},
      {with({"--bending", "modulus", "--elastic-modulus", "205000.5"}), true, "modulus", "205000.5"},
      {with({"--bending", "modulus", "--elastic-modulus", "205000,5"}), true, "modulus", "205000.5"},
      {{"modulus.kordmavren"}, false, "modulus", "1E5"},
      {{"modulus.kordmavren", "--bending", "method"}, false, "method", "1E5"},
      {{"modulus.kordmavren", "--elastic-modulus", "70000"}, false, "modulus", "70000"},
      {{"old.kordmavren"}, false, "method", "210000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    if (c.commaLocale && !comma) {
      ADD_FAILURE() << "no ru_RU.UTF-8 locale, and localedef could not make one";
      continue;
    }
    const std::vector<std::string> settings = c.commaLocale ? *comma : std::vector<std::string>{};
    std::vector<std::string> csv = c.arguments, json = c.arguments;
    csv.insert(csv.end(), {"--format", "csv"});
    json.insert(json.end(), {"--format", "json"});

    // Found or not, the row is written.
    const CalcOutcome table = RunCalc({.arguments = csv, .folder = folder.Path(), .settings = settings});
    EXPECT_NE(table.status, 2) << table.err;
    const std::vector<Record> records = ParseCsv(table.out);
    ASSERT_EQ(records.size(), 2u) << table.out;
    ASSERT_GE(records[0].size(), 9u);
    EXPECT_EQ(records[0][7], "bending");
    EXPECT_EQ(records[0][8], "elasticModulus");
    EXPECT_EQ(records[1][7], c.bending);
    EXPECT_EQ(records[1][8], c.modulus);

    const CalcOutcome object = RunCalc({.arguments = json, .folder = folder.Path(), .settings = settings});
    EXPECT_NE(object.status, 2) << object.err;
    const nlohmann::json read = nlohmann::json::parse(object.out);
    EXPECT_EQ(read["bending"], c.bending);
    EXPECT_EQ(read["elasticModulus"], c.modulus);
  }
}

// A design file whose model or E the program cannot take is refused as the
// window refuses it, naming the key; nothing is calculated.
TEST(CalcBendingOutputs, ADesignFileWithAModelOrEItCannotTakeIsRefused) {
  const DataFolder folder;
  DesignDocument document;
  document.design = ShippedDesign("60", "1E-4");
  const nlohmann::ordered_json good = nlohmann::ordered_json::parse(DesignFileText(document));
  const std::string range =
      "значение ключа «elasticModulus» не принято: Модуль упругости E должен быть от 1 до "
      "10000000 МПа.";
  const struct {
    const char* key;
    nlohmann::ordered_json value;
    std::string reason;
  } cases[] = {
      {"bending", "steel", "значения ключа «bending» нет в списке; допустимы «method», «modulus»."},
      {"bending", 1, "значение ключа «bending» должно быть текстом в кавычках."},
      {"elasticModulus", "0", range},
      {"elasticModulus", "-5", range},
      {"elasticModulus", "1E8", range},
      {"elasticModulus", "0.5", range},
      {"elasticModulus", "abc",
       "значение ключа «elasticModulus» не принято: Модуль упругости E «abc» — не число. Пример записи: 210000."},
      {"elasticModulus", 210000, "значение ключа «elasticModulus» должно быть текстом в кавычках."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
    nlohmann::ordered_json file = good;
    file[c.key] = c.value;
    WriteBytes(folder.File("refused.kordmavren"), file.dump(2));
    // Given by an option too: the file is refused all the same, as the
    // window would not open it.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"refused.kordmavren"},
          std::vector<std::string>{"refused.kordmavren", "--bending", "modulus", "--elastic-modulus", "2E5"}}) {
      const CalcOutcome outcome = RunCalcIn(folder.Path(), arguments);
      EXPECT_EQ(outcome.status, 2);
      EXPECT_EQ(outcome.err, UsageError("Проект «refused.kordmavren» не открыт: " + c.reason));
      EXPECT_EQ(outcome.out, "");
    }
  }
}

}  // namespace
}  // namespace kord::testing
