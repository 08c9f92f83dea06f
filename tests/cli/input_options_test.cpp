// Each option of a design's input sets that input and no other: the results
// give it back in the input's own column, and leave the others as the
// start-up design has them.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kord::testing
