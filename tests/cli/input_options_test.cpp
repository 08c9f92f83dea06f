// Each option of a design's input sets that input and no other: the results
// give it back in the input's own column, and leave the others as the
// start-up design has them.

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "calc_process.h"
#include "calculation/design_fields.h"

namespace kord::testing {
namespace {

// The results' columns of the start-up design with this stiffness and precision.
nlohmann::json StartUpColumns(const std::string& stiffness, const std::string& precision) {
  Design design;
  design.stiffness = stiffness;
  design.precision = precision;
  nlohmann::json columns;
  for (const DesignField& field : kDesignFields) {
    if (field.column) columns[field.column] = FieldText(design, field);
  }
  return columns;
}

TEST(CalcInputOptions, EachOptionSetsItsOwnColumn) {
  const DataFolder folder;
  const Design startUp;
  for (const DesignField& field : kDesignFields) {
    if (!field.option) continue;
    SCOPED_TRACE(field.option);
    ASSERT_NE(field.column, nullptr) << "an input the options give is in the results";
    // A value other than the start-up one: a list's next word, a number.
    std::string value = "12.5";
    if (const auto index = std::get_if<int Design::*>(&field.member)) {
      value = WordOf(field, static_cast<int>((startUp.**index + 1) % field.words.size()));
    }
    // Given after the base options, the value is the last word on them.
    const CalcOutcome outcome = RunCalcIn(
        folder.Path(), {"--stiffness", "100", "--precision", "0.01", field.option, value, "--format", "json"});
    const nlohmann::json object = nlohmann::json::parse(outcome.out);
    nlohmann::json expected = StartUpColumns("100", "0.01");
    expected[field.column] = value;
    for (const auto& [column, text] : expected.items()) EXPECT_EQ(object.at(column), text) << column;
  }
}

// The help tells the design the command line starts with, which is the
// window's start-up design.
TEST(CalcInputOptions, TheHelpNamesTheStartUpDesign) {
  const Design startUp;
  const CalcOutcome help = RunCalcIn(DataFolder().Path(), {"--help"});
  const std::string named = "задняя опора " + FieldText(startUp, FieldOf(&Design::rear)) + ", передняя " +
                            FieldText(startUp, FieldOf(&Design::front)) + ", отверстие " + startUp.bore + ",";
  EXPECT_NE(help.out.find(named), std::string::npos) << help.out;
}

// The help's CSV columns are the ones a run writes, in their order.
TEST(CalcInputOptions, TheHelpListsTheColumnsARunWrites) {
  const DataFolder folder;
  const std::string help = RunCalcIn(folder.Path(), {"--help"}).out;
  const std::string csv = RunCalcIn(folder.Path(), {"--stiffness", "100", "--precision", "0.1", "--format", "csv"}).out;
  const std::size_t from = help.find("столбцы\n");
  const std::size_t to = help.find("(с --analysis", from);
  ASSERT_NE(to, std::string::npos) << help;
  std::string listed;
  for (const char c : help.substr(from + std::strlen("столбцы\n"), to - from - std::strlen("столбцы\n"))) {
    if (c != ' ' && c != '\n') listed += c;
  }
  EXPECT_EQ(listed + "\r\n", csv.substr(0, csv.find("\r\n") + 2));
}

// The bending model and E are inputs of every calculation, with their
// words, E's range and the start-up design's E; no line keeps E to the
// analysis.
TEST(CalcInputOptions, TheHelpTellsTheBendingModelAndE) {
  const std::string help = RunCalcIn(DataFolder().Path(), {"--help"}).out;
  for (const std::string& told : std::vector<std::string>{
           "  --bending B          модель изгиба шпинделя: method | modulus\n",
           "  --elastic-modulus E  модуль упругости E, МПа\n                       от 1 до 10000000, по умолчанию " +
               Design{}.elasticModulus + " (сталь)",
           "изгиб по методике, E = " + Design{}.elasticModulus + " МПа.", "\n  method               по методике",
           "\n  modulus              по модулю упругости E"}) {
    EXPECT_NE(help.find(told), std::string::npos) << told;
  }
  EXPECT_EQ(help.find("для анализа, МПа"), std::string::npos) << help;
  EXPECT_EQ(help.find("{"), std::string::npos) << "a placeholder left: " << help;
}

}  // namespace
}  // namespace kord::testing
