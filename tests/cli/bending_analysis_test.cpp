// --analysis under each bending model, against the nose written out from
// the bearing data and E (modulus_equation.h): under the method's bending
// the verdict whether the accepted diameter reaches J with the bending from
// E, a warning when it does not, and the note that the method leaves
// bending practically out; under the modulus' no verdict (its margin says
// it) and the note that the modulus' bending is in force. The diameter the
// analysis gives for J with the bending from E is the one a run under
// --bending modulus finds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "calc_process.h"
#include "modulus_equation.h"
#include "reference_run.h"

namespace kord::testing {
namespace {

constexpr char kBendingTitle[] = "Изгиб шпинделя";
constexpr char kVerdict[] = "Заданная жесткость с изгибом по E при принятом диаметре";
constexpr char kStiffnessWithE[] = "Жесткость на конце шпинделя с изгибом по E";
constexpr char kDiameterWithE[] = "Диаметр для заданной жесткости с изгибом по E";

// The row of `quantity` in the section titled `title`; null when there is none.
nlohmann::json Row(const nlohmann::json& object, const std::string& title, const std::string& quantity) {
  for (const nlohmann::json& section : object["analysis"]) {
    if (section["title"] != title) continue;
    for (const nlohmann::json& row : section["rows"]) {
      if (row["quantity"] == quantity) return row;
    }
  }
  return nullptr;
}

// The lines of the text's section titled `title`, up to its blank line.
std::vector<std::string> SectionLines(const std::string& text, const std::string& title) {
  std::vector<std::string> lines;
  std::size_t at = text.find("\n\n" + title + "\n");
  if (at == std::string::npos) return lines;
  at += 2;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos && end != at; at = end + 1) {
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

struct ModelCase {
  std::vector<std::string> arguments;  // the design, with its model
  bool modulusInForce;
  long double modulus, J, Eps;
  std::string typed;     // --accepted-diameter; empty: none
  long double accepted;  // mm: the typed one, or the bore series' size
  bool met;              // J is reached there with the bending from E
};

TEST(CalcBendingAnalysis, EachModelHasItsVerdictAndNote) {
  const DataFolder folder;
  const ModelCase cases[] = {
      // The method's diameter, 55.4 mm, is far too thin for steel.
      {{"--stiffness", "60", "--precision", "1E-4"}, false, 210000, 60, 1e-4L, "", 60, false},
      // A spindle as thick as steel needs it, typed.
      {{"--stiffness", "60", "--precision", "1E-4", "--bending", "method"}, false, 210000, 60, 1e-4L, "135", 135, true},
      // A material of nearly fifty times steel's modulus: the series' size misses J
      // narrowly with its bending, and 5 mm more reaches it.
      {{"--stiffness", "70", "--precision", "1E-3", "--elastic-modulus", "1E7"}, false, 1e7L, 70, 1e-3L, "", 65, false},
      {{"--stiffness", "70", "--precision", "1E-3", "--elastic-modulus", "1E7"},
       false,
       1e7L,
       70,
       1e-3L,
       "70",
       70,
       true},
      {{"--stiffness", "60", "--precision", "1E-4", "--bending", "modulus"}, true, 210000, 60, 1e-4L, "", 130, true},
      {{"--stiffness", "40", "--precision", "1E-5", "--bending", "modulus", "--elastic-modulus", "1.5E5"},
       true,
       150000,
       40,
       1e-5L,
       "120",
       120,
       true},
  };
  for (const ModelCase& c : cases) {
    SCOPED_TRACE(Joined(c.arguments) + " " + c.typed);
    ModulusEquation equation(ShippedDesign("", ""));
    equation.modulus = c.modulus;
    equation.stiffness = c.J;
    const long double withE = equation.NoseStiffness(c.accepted);
    ASSERT_EQ(withE >= c.J, c.met) << static_cast<double>(withE);

    std::vector<std::string> text = c.arguments;
    text.push_back("--analysis");
    if (!c.typed.empty()) text.insert(text.end(), {"--accepted-diameter", c.typed});
    std::vector<std::string> json = text;
    json.insert(json.end(), {"--format", "json"});
    const CalcOutcome object = RunCalcIn(folder.Path(), json);
    ASSERT_EQ(object.status, 0) << object.err;
    const nlohmann::json read = nlohmann::json::parse(object.out);
    const std::vector<std::string> lines = SectionLines(RunCalcIn(folder.Path(), text).out, kBendingTitle);
    ASSERT_FALSE(lines.empty());

    // The stiffness with the bending from E at the accepted diameter, to
    // its five significant digits.
    const nlohmann::json stiffness = Row(read, kBendingTitle, kStiffnessWithE);
    ASSERT_TRUE(stiffness["value"].is_number()) << stiffness;
    EXPECT_NEAR(stiffness["value"].get<long double>(), withE, withE * 1e-4L);

    const nlohmann::json verdict = Row(read, kBendingTitle, kVerdict);
    const std::string verdictLine = std::string(kVerdict) + ": ";
    const auto shown = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.starts_with(verdictLine); });
    if (c.modulusInForce) {
      EXPECT_TRUE(verdict.is_null()) << verdict;
      EXPECT_EQ(shown, lines.end());
      EXPECT_TRUE(lines.back().starts_with("В расчете изгиб шпинделя по модулю упругости")) << lines.back();
    } else {
      ASSERT_TRUE(verdict.is_object());
      EXPECT_EQ(verdict["met"], c.met);
      EXPECT_EQ(verdict["warning"], !c.met);
      ASSERT_NE(shown, lines.end());
      EXPECT_EQ(*shown, verdictLine + (c.met ? "достигается" : "⚠ не достигается"));
      EXPECT_TRUE(lines.back().starts_with("В расчете изгиб шпинделя по методике")) << lines.back();
    }

    // The diameter for J with the bending from E, with the digits the
    // precision asks for, is the modulus' run's and the equation's root.
    std::vector<std::string> modulusRun = c.arguments;
    modulusRun.insert(modulusRun.end(), {"--bending", "modulus", "--format", "json"});
    const CalcOutcome run = RunCalcIn(folder.Path(), modulusRun);
    ASSERT_EQ(run.status, 0) << run.err;
    const long double found = nlohmann::json::parse(run.out)["diameter"].get<long double>();
    const nlohmann::json again = Row(read, kBendingTitle, kDiameterWithE);
    ASSERT_TRUE(again["value"].is_number()) << again;
    const long double shownDiameter = again["value"].get<long double>();
    const long double rounding = c.Eps / 2;
    EXPECT_NEAR(shownDiameter, found, c.Eps + rounding);
    EXPECT_NEAR(shownDiameter, equation.Root(), c.Eps + rounding);
  }
}

}  // namespace
}  // namespace kord::testing
