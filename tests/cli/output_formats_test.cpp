// The three output formats, read back as their readers read them: CSV by
// RFC 4180, JSON by a JSON library; the text format in the window's words.
// Every number has exactly the digits the window shows.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc_process.h"
#include "calculation/comparison_rows.h"
#include "calculation/design_file.h"
#include "csv_records.h"
#include "io/utf8_text.h"
#include "model/bearing_table.h"
#include "number/number_text.h"
#include "reference_run.h"

namespace kord::testing {
namespace {

const Record kHeader = {"stiffness", "precision", "rear",           "front",    "bore",       "method",
                        "solver",    "bending",   "elasticModulus", "diameter", "iterations", "error"};

// The design a window would have saved, with texts a CSV field must quote.
std::string SaveDesign(const TempFolder& folder, const std::string& name, const Design& design) {
  DesignDocument document;
  document.design = design;
  WriteDesignFile(folder.File(name), document);
  return name;
}

// The number the JSON text has for `key` in its first object, as written.
std::string JsonNumberText(const std::string& json, const std::string& key) {
  std::smatch match;
  const std::regex number("\"" + key + "\": ([-0-9.Ee+]+|null)");
  return std::regex_search(json, match, number) ? match[1].str() : "no " + key;
}

TEST(CalcFormats, CsvOfTheComparisonReadsBackAsTheRunsRows) {
  const DataFolder folder;
  const CalcOutcome outcome = RunCalcIn(folder.Path(), {"--compare", "--stiffness", "100", "--precision", "0.001",
                                                        "--bore", "20", "--method", "newton", "--format", "csv"});
  const DesignOutcome reference = [] {
    Design design = ShippedDesign("100", "0.001");
    design.bore = "20";
    design.method = kNewton;
    return ReferenceRun(design, RunComparison::kAfterTabulation);
  }();
  ASSERT_EQ(reference.comparison.size(), 12u);
  // Some pair cannot reach the stiffness: not every result was found.
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "");
  EXPECT_NE(outcome.out.find(",\"1,1\",\"1,1,1\",20,newton,bisection,"), std::string::npos) << outcome.out;

  const std::vector<Record> records = ParseCsv(outcome.out);
  ASSERT_EQ(records.size(), 13u);
  EXPECT_EQ(records[0], kHeader);
  for (std::size_t i = 0; i < 12; ++i) {
    const ArrangementOutcome& pair = reference.comparison[i];
    const Record expected = {"100",
                             "0.001",
                             kRearArrangementNames[static_cast<std::size_t>(pair.rear)],
                             kFrontArrangementNames[static_cast<std::size_t>(pair.front)],
                             "20",
                             "newton",
                             "bisection",
                             "method",
                             "210000",
                             pair.solved ? FormatNumber(pair.diameter, '.') : "",
                             pair.solved ? IntToStr(pair.iterations) : "",
                             pair.message};
    EXPECT_EQ(records[i + 1], expected) << "row " << i + 1;
  }
}

// Texts from a design file are kept as they are, and CSV quotes what it
// must: quotes doubled, a line end inside a field. A bore that is no number
// counts as none, as in the window, and the program says so.
TEST(CalcFormats, CsvQuotesQuotesAndLineEnds) {
  const DataFolder folder;
  Design design = ShippedDesign("1\"00", "0.01");
  design.bore = "2\n0";
  const std::string file = SaveDesign(folder, "quoted.kordmavren", design);
  const CalcOutcome outcome = RunCalcIn(folder.Path(), {file, "--format", "csv"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err,
            "kordmavren-calc: диаметр отверстия «2\n0» из проекта не число: расчет ведется без отверстия, как в "
            "окне.\nkordmavren-calc: значение ключа «stiffness» из проекта «1\"00» не число ни с точкой, ни с "
            "запятой.\nkordmavren-calc: '1\"00' is not a valid floating point value.\n");
  const std::vector<Record> records = ParseCsv(outcome.out);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1], (Record{"1\"00", "0.01", "3", "3", "2\n0", "lagrange", "bisection", "method", "210000", "", "",
                                "'1\"00' is not a valid floating point value"}));
}

TEST(CalcFormats, JsonReadsBackWithTheWindowsDigits) {
  const DataFolder folder;
  const std::vector<std::string> inputs = {"--stiffness", "88.8", "--precision", "1E-7",
                                           "--rear",      "1,1",  "--front",     "2,2"};
  std::vector<std::string> json = inputs, text = inputs;
  json.insert(json.end(), {"--format", "json"});
  const CalcOutcome one = RunCalcIn(folder.Path(), json);
  const CalcOutcome shown = RunCalcIn(folder.Path(), text);
  EXPECT_EQ(one.status, 0) << one.err;
  ASSERT_TRUE(one.out.ends_with("}\n"));

  const nlohmann::ordered_json object = nlohmann::ordered_json::parse(one.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  EXPECT_EQ(keys, kHeader);
  EXPECT_EQ(object["stiffness"], "88.8");
  EXPECT_EQ(object["precision"], "1E-7");
  EXPECT_EQ(object["rear"], "1,1");
  EXPECT_EQ(object["front"], "2,2");
  EXPECT_EQ(object["bore"], "0");
  EXPECT_EQ(object["method"], "lagrange");
  EXPECT_EQ(object["solver"], "bisection");
  EXPECT_EQ(object["bending"], "method");
  EXPECT_EQ(object["elasticModulus"], "210000");
  EXPECT_TRUE(object["error"].is_null());

  Design design = ShippedDesign("88.8", "1E-7");
  design.rear = 0;
  design.front = 2;
  const DesignOutcome reference = ReferenceRun(design);
  EXPECT_EQ(object["iterations"], reference.iterations);
  // The digits as written, not as a double would round them.
  EXPECT_EQ(JsonNumberText(one.out, "diameter"), reference.diameterText);
  EXPECT_EQ(shown.out, "Расчитанный диаметр (мм): " + reference.diameterText +
                           "\nКоличество итераций: " + reference.iterationsText + "\n");
  EXPECT_TRUE(object["diameter"].is_number());
}

// Runs without a diameter: null where there is nothing, the reason as the
// error; a bearing text in code page 1251 as the window shows it.
TEST(CalcFormats, JsonOfRunsWithoutADiameter) {
  const DataFolder folder;
  Design notANumber = ShippedDesign("abc", "0.01");
  SaveDesign(folder, "abc.kordmavren", notANumber);
  WriteBytes(folder.File("odd.con"),
             "2\xFF"
             "5\r\n45\r\n60\r\n60\r\n110\r\n150\r\n100\r\n220\r\n330\r\n");
  const struct {
    std::vector<std::string> arguments;
    nlohmann::json iterations;
    std::string error;
  } cases[] = {
      {{"abc.kordmavren"}, nullptr, "'abc' is not a valid floating point value"},
      {{"--stiffness", "300", "--precision", "0.1"}, 0, "Заданная жесткость не достигается при диаметре до 150 мм"},
      {{"--stiffness", "100", "--precision", "0.1", "--bore", "90"},
       10,
       "Найденный диаметр шпинделя не больше диаметра отверстия"},
      {{"--stiffness", "0", "--precision", "0.1"}, nullptr, "Заданная жесткость равна 0: рассчитывать нечего"},
      {{"--stiffness", "100", "--precision", "0.1", "--data", "odd.con"},
       nullptr,
       "'2я5' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--format", "json"});
    const CalcOutcome outcome = RunCalcIn(folder.Path(), arguments);
    EXPECT_EQ(outcome.status, 1);
    nlohmann::json object;
    ASSERT_NO_THROW(object = nlohmann::json::parse(outcome.out)) << outcome.out;
    EXPECT_TRUE(object["diameter"].is_null());
    EXPECT_EQ(object["iterations"], c.iterations);
    EXPECT_EQ(object["error"], c.error);
  }
}

// The bearing data file is text in code page 1251, as the window reads and
// writes it: a text in it that is no number is named as the window names it
// («'абв 60' is not a valid floating point value.»), in UTF-8 in every
// format and on standard error, and so is a line behind a UTF-8 byte order
// mark, whose three bytes are characters of the code page too.
TEST(CalcFormats, BearingTextsInCodePage1251AreUtf8Everywhere) {
  const DataFolder folder;
  const struct {
    std::string line;
    std::string shown;  // as the window's grid and error box show it
  } cases[] = {
      {"\xE0\xE1\xE2 60", "абв 60"},
      {"\xEF\xBB\xBF"
       "25",
       "п»ї25"},
      {"2\xFF"
       "5",
       "2я5"},
      {"\xA8\xB8\xB9\x88\x96", "Ёё№€–"},
      {"\x98", "\u0098"},  // the one byte the code page leaves undefined stands for itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    WriteBytes(folder.File("odd.con"), c.line + "\r\n45\r\n60\r\n60\r\n110\r\n150\r\n100\r\n220\r\n330\r\n");
    const std::string message = "'" + c.shown + "' is not a valid floating point value";
    const std::vector<std::string> run = {"--stiffness", "100", "--precision", "0.1", "--data", "odd.con"};
    for (const char* format : {"text", "csv", "json"}) {
      SCOPED_TRACE(format);
      std::vector<std::string> arguments = run;
      arguments.insert(arguments.end(), {"--format", format});
      const CalcOutcome outcome = RunCalcIn(folder.Path(), arguments);
      EXPECT_EQ(outcome.status, 1);
      EXPECT_EQ(outcome.err, "kordmavren-calc: " + message + ".\n");
      EXPECT_EQ(FirstInvalidUtf8(outcome.out), std::string::npos) << outcome.out;
      EXPECT_EQ(FirstInvalidUtf8(outcome.err), std::string::npos) << outcome.err;
      if (format == std::string("text")) {
        EXPECT_EQ(outcome.out, "");
      } else if (format == std::string("csv")) {
        const std::vector<Record> records = ParseCsv(outcome.out);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[1].back(), message);
      } else {
        nlohmann::json object;
        ASSERT_NO_THROW(object = nlohmann::json::parse(outcome.out)) << outcome.out;
        EXPECT_EQ(object["error"], message);
      }
    }
  }
}

// The comparison and the sweep are arrays of the same objects.
TEST(CalcFormats, JsonArraysOfTheComparisonAndTheSweep) {
  const DataFolder folder;
  const CalcOutcome compared =
      RunCalcIn(folder.Path(), {"--compare", "--stiffness", "60", "--precision", "0.01", "--format", "json"});
  const nlohmann::json pairs = nlohmann::json::parse(compared.out);
  ASSERT_TRUE(pairs.is_array());
  EXPECT_EQ(pairs.size(), 12u);
  const CalcOutcome swept =
      RunCalcIn(folder.Path(), {"--sweep-stiffness", "60:70:5", "--precision", "0.01", "--format", "json"});
  EXPECT_EQ(swept.status, 0) << swept.err;
  const nlohmann::json values = nlohmann::json::parse(swept.out);
  ASSERT_EQ(values.size(), 3u);
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(values[i]["stiffness"], std::to_string(60 + 5 * i));
    EXPECT_EQ(values[i].size(), kHeader.size());
    EXPECT_TRUE(values[i]["diameter"].is_number());
  }
}

// Splits a line of the text table into its cells: two spaces or more
// between them, one inside a cell ("D, мм").
std::vector<std::string> CellsOf(const std::string& line) {
  std::vector<std::string> cells;
  static const std::regex kGap("  +");
  for (std::sregex_token_iterator cell(line.begin(), line.end(), kGap, -1), end; cell != end; ++cell) {
    cells.push_back(*cell);
  }
  return cells;
}

// Where each cell after the first begins, in characters.
std::vector<std::size_t> CellStarts(const std::string& line) {
  std::vector<std::size_t> starts;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i >= 2 && line[i] != ' ' && line[i - 1] == ' ' && line[i - 2] == ' ') starts.push_back(characters);
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++characters;
  }
  return starts;
}

// The comparison's text is the «Сравнение» page's in the core's words: the
// run and the note on one line, the columns' titles, and a row a pair, its
// columns lined up.
TEST(CalcFormats, TextOfTheComparisonIsInTheCoresWords) {
  const DataFolder folder;
  const CalcOutcome compared = RunCalcIn(folder.Path(), {"--compare", "--stiffness", "100", "--precision", "0.01"});
  const DesignOutcome reference = ReferenceRun(ShippedDesign("100", "0.01"), RunComparison::kAfterTabulation);
  const std::vector<std::string> rear(kRearArrangementNames.begin(), kRearArrangementNames.end());
  const std::vector<std::string> front(kFrontArrangementNames.begin(), kFrontArrangementNames.end());
  const std::vector<ComparisonRow> rows = ComparisonRows(reference.comparison, rear, front, '.');
  ASSERT_EQ(rows.size(), 12u);

  std::vector<std::vector<std::string>> expected = {ComparisonColumnTitles()};
  bool someUnsolved = false;
  for (const ComparisonRow& row : rows) {
    if (row.pair.solved) {
      expected.push_back({row.rear, row.front, row.diameter, row.iterations});
    } else {
      expected.push_back({row.rear, row.front, row.reason});
      someUnsolved = true;
    }
  }
  EXPECT_TRUE(someUnsolved) << "a pair that cannot reach the stiffness has its reason";

  std::istringstream lines(compared.out);
  std::string header;
  std::getline(lines, header);
  EXPECT_EQ(header, ComparisonConditions("100", "0.01") + " " + ComparisonNote());
  EXPECT_EQ(header, "J = 100 даН/мкм, Eps = 0.01. Диаметры найдены методом половинного деления.");
  std::vector<std::vector<std::string>> shown;
  std::vector<std::size_t> starts;
  for (std::string line; std::getline(lines, line);) {
    SCOPED_TRACE(line);
    shown.push_back(CellsOf(line));
    const std::vector<std::size_t> columns = CellStarts(line);
    ASSERT_GE(columns.size(), 2u);
    if (starts.empty()) starts = columns;
    // The pairs' columns, and the diameter's or the reason's, begin alike.
    EXPECT_EQ(columns[0], starts[0]);
    EXPECT_EQ(columns[1], starts[1]);
  }
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace kord::testing
