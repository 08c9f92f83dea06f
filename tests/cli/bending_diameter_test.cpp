// --bending modulus: every diameter the program finds, of one run, of the
// comparison's pairs and of a sweep's values, is where the nose stiffness
// written out from the bearing data and E (modulus_equation.h) reaches J,
// to the run's precision.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "calc_process.h"
#include "modulus_equation.h"
#include "reference_run.h"

namespace kord::testing {
namespace {

using Interpolation = ModulusEquation::Interpolation;

// The diameters as written, in order, read from the text rather than
// through a double.
std::vector<long double> Diameters(const std::string& json) {
  std::vector<long double> found;
  static const std::regex kDiameter("\"diameter\": ([-0-9.Ee+]+)");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), kDiameter); it != std::sregex_iterator(); ++it) {
    found.push_back(std::stold((*it)[1].str()));
  }
  return found;
}

struct OneRunCase {
  std::vector<std::string> arguments;
  std::string rear, front;
  Interpolation interpolation;
  long double bore, modulus, J, Eps;
};

TEST(CalcBending, TheModulusDiameterIsWhereTheNoseReachesJ) {
  const DataFolder folder;
  const OneRunCase cases[] = {
      // Steel by default, the start-up supports.
      {{"--stiffness", "60", "--precision", "1E-4"}, "3", "3", Interpolation::kQuadratic, 0, 210000, 60, 1e-4L},
      // Below the overhang's jump at 80 mm, with a bore; Newton's parabola.
      {{"--stiffness", "25", "--precision", "1E-6", "--rear", "2", "--front", "2,2", "--bore", "30", "--method",
        "newton"},
       "2",
       "2,2",
       Interpolation::kQuadratic,
       30,
       210000,
       25,
       1e-6L},
      // Aluminium's modulus, the broken line, the weakest supports.
      {{"--stiffness", "12", "--precision", "0.001", "--elastic-modulus", "7E4", "--rear", "1,1", "--front", "1,1,1",
        "--method", "linear"},
       "1,1",
       "1,1,1",
       Interpolation::kLinear,
       0,
       70000,
       12,
       1e-3L},
      // The stiffest modulus taken: the bearings decide, as under the method.
      {{"--stiffness", "100", "--precision", "1E-5", "--elastic-modulus", "1E7"},
       "3",
       "3",
       Interpolation::kQuadratic,
       0,
       1e7L,
       100,
       1e-5L},
  };
  for (const OneRunCase& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--bending", "modulus", "--format", "json"});
    SCOPED_TRACE(Joined(arguments));
    ModulusEquation equation(ShippedDesign("", ""));
    equation.rear = c.rear;
    equation.front = c.front;
    equation.interpolation = c.interpolation;
    equation.bore = c.bore;
    equation.modulus = c.modulus;
    equation.stiffness = c.J;
    const long double root = equation.Root();

    const CalcOutcome outcome = RunCalcIn(folder.Path(), arguments);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<long double> found = Diameters(outcome.out);
    ASSERT_EQ(found.size(), 1u) << outcome.out;
    EXPECT_NEAR(found[0], root, c.Eps);
  }
}

// Every pair of the comparison has the modulus' bending too: a solved pair's
// diameter is its own root, and a pair without one does not reach J at
// 150 mm.
TEST(CalcBending, EachPairOfTheComparisonHasTheModulusBending) {
  const DataFolder folder;
  const CalcOutcome outcome = RunCalcIn(folder.Path(), {"--compare", "--stiffness", "55", "--precision", "1E-5",
                                                        "--bending", "modulus", "--format", "json"});
  const nlohmann::json pairs = nlohmann::json::parse(outcome.out);
  ASSERT_EQ(pairs.size(), 12u);
  const std::vector<long double> found = Diameters(outcome.out);
  std::size_t solved = 0;
  for (const nlohmann::json& pair : pairs) {
    SCOPED_TRACE(pair.dump());
    EXPECT_EQ(pair["bending"], "modulus");
    ModulusEquation equation(ShippedDesign("", ""));
    equation.rear = pair["rear"];
    equation.front = pair["front"];
    equation.modulus = 210000;
    equation.stiffness = 55;
    if (pair["diameter"].is_null()) {
      EXPECT_LT(equation.NoseStiffness(150), 55);
      continue;
    }
    ASSERT_LT(solved, found.size());
    EXPECT_NEAR(found[solved++], equation.Root(), 1e-5L);
  }
  EXPECT_GE(solved, 6u) << "most pairs reach J";
}

TEST(CalcBending, EachValueOfASweepHasTheModulusBending) {
  const DataFolder folder;
  const CalcOutcome outcome =
      RunCalcIn(folder.Path(), {"--sweep-stiffness", "20:60:10", "--precision", "1E-5", "--bending", "modulus",
                                "--elastic-modulus", "2.1E5", "--format", "json"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  const std::vector<long double> found = Diameters(outcome.out);
  ASSERT_EQ(found.size(), 5u) << outcome.out;
  for (std::size_t i = 0; i < found.size(); ++i) {
    ModulusEquation equation(ShippedDesign("", ""));
    equation.modulus = 210000;
    equation.stiffness = 20 + 10 * static_cast<long double>(i);
    SCOPED_TRACE(static_cast<double>(equation.stiffness));
    EXPECT_NEAR(found[i], equation.Root(), 1e-5L);
  }
}

}  // namespace
}  // namespace kord::testing
