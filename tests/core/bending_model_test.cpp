// The spindle's bending by steel's modulus: the residual against the closed
// form of a cantilever, runs that find the diameter the analysis' check by E
// finds, the model's refusals, and the verdict in plain words while the
// method's term is in force.

#include "model/bending_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "analysis/analysis_rows.h"
#include "analysis/design_analysis.h"
#include "calculation/run_design.h"
#include "io/bearing_file.h"
#include "model/nose_compliance.h"
#include "model/solvers.h"
#include "model/spindle_equation.h"
#include "number/number_text.h"
#include "support/extended_near.h"
#include "support/fixed_selections.h"
#include "support/process_wide_values_guard.h"
#include "support/shipped_table_test.h"

namespace kord {
namespace {

using testing::FixedSelections;
using testing::NearUlps;

constexpr Extended kPi = std::numbers::pi_v<Extended>;

class BendingModelTest : public testing::ShippedTableTest {};

// At the table's diameters every method gives the table's stiffness, so the
// residual is the closed form with the support terms 16/(9 jA), 1/(9 jB)
// (l = 3a) and the cantilever 1000·a²·4a/(3·E′·I), E′ = E/10.
TEST_F(BendingModelTest, ResidualIsTheSteelCantileversClosedForm) {
  struct Case {
    Extended D, a, j;  // type 3 at D, one bearing in each support
    const char* E;
    Extended modulus;
  };
  const Case cases[] = {
      {50, 55, 100, "210000", 210000},   {100, 100, 220, "210000", 210000},
      {150, 120, 330, "210000", 210000}, {100, 100, 220, "70000", 70000},  // aluminium
      {150, 120, 330, "1E7", 1e7L},
  };
  const Extended J = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "D=" << static_cast<double>(c.D) << " E=" << c.E);
    FixedSelections s;
    s.bending = kModulusBending;
    s.elasticModulus = c.E;
    const Extended I = kPi * std::pow(c.D, 4) / 64;
    const Extended supports = 16 / (9 * c.j) + 1 / (9 * c.j);
    const Extended cantilever = 1000 * 4 * c.a * c.a * c.a / (3 * (c.modulus / 10) * I);
    const Extended expected = supports + cantilever - 1 / J;
    EXPECT_TRUE(NearUlps(StiffnessResidual(s, c.D, J).value(), expected, 16, supports + cantilever + 1 / J));

    // The two models differ by their bending terms alone.
    FixedSelections method = s;
    method.bending = kMethodBending;
    const Extended methodBending = 4 * c.a * c.a * c.a / (60000 * I);
    EXPECT_TRUE(NearUlps(StiffnessResidual(s, c.D, J).value() - StiffnessResidual(method, c.D, J).value(),
                         cantilever - methodBending, 64, supports + cantilever));
  }
}

// The method's term is the cantilever of the modulus it stands for:
// a²(a+l)/(60000·I) = 1000·a²(a+l)/(3·E′·I) for E′ = E/10 and E = 2·10⁸ MPa.
TEST_F(BendingModelTest, TheMethodsTermIsTheCantileverOfItsEquivalentModulus) {
  for (const Extended D : {50.0L, 79.5L, 100.0L, 141.0L, 150.0L}) {
    SCOPED_TRACE(static_cast<double>(D));
    const Extended a = Overhang(D), l = 3 * a, I = InertiaOf<Extended>(0, D);
    const Extended method = NoseComplianceTerms<Extended>(a, l, 1, 1, I).bending;
    EXPECT_TRUE(NearUlps(BendingFromModulus(a, l, I, kMethodEquivalentModulus), method, 8));
    EXPECT_TRUE(NearUlps(BendingFromModulus(a, l, I, kSteelElasticModulus) / method,
                         kMethodEquivalentModulus / kSteelElasticModulus, 8));
  }
}

// A refused E ends a run under the modulus' bending before it starts, with
// the sentence that names it; the method's bending never reads it.
TEST_F(BendingModelTest, ARefusedModulusIsRefusedByTheRunThatReadsIt) {
  const testing::ProcessWideValuesGuard guard;
  DecimalSeparator = ',';
  const std::string range = "Модуль упругости E должен быть от 1 до 10000000 МПа.";
  const struct {
    const char* text;
    std::string refusal;
  } cases[] = {
      {"сталь", "Модуль упругости E «сталь» — не число. Пример записи: 210000."},
      {"", "Модуль упругости E «» — не число. Пример записи: 210000."},
      {"0", range},
      {"-210000", range},
      {"0,999", range},
      {"10000000,5", range},
      {"1E5000", range},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ElasticModulusRefusal(c.text), c.refusal);
    Design design;
    design.bearings = ReadBearingFile(KORD_DATA_FILE);
    design.stiffness = "100";
    design.precision = "0,001";
    design.elasticModulus = c.text;
    EXPECT_EQ(RunDesign(design, RunOptions{.tabulationFile = std::nullopt}).ending, RunEnding::kCompleted);
    design.bending = kModulusBending;
    const DesignOutcome refused = RunDesign(design, RunOptions{.tabulationFile = std::nullopt});
    EXPECT_EQ(refused.ending, RunEnding::kFailed);
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(refused.message, c.refusal);
  }
  for (const char* taken : {"1", "210000", "2,1E5", "10000000"}) EXPECT_EQ(ElasticModulusRefusal(taken), std::nullopt);
}

Design SteelDesign(const char* stiffness, const char* precision) {
  Design design;
  design.bearings = ReadBearingFile(KORD_DATA_FILE);
  design.stiffness = stiffness;
  design.precision = precision;
  return design;
}

// What the analysis has told under the method's bending, «Диаметр для
// заданной жесткости с изгибом по E», is what a run under the modulus'
// bending finds: for methods, solvers, bores, arrangements and moduli. Each
// stiffness is reached by both models within 50 to 150 mm, and by steel's
// between the jumps of the overhang at 80 and 140 mm: at a jump the simple
// iteration steps back and forth across it for ever.
TEST_F(BendingModelTest, ARunByTheModulusFindsTheAnalysisCheckDiameter) {
  const testing::ProcessWideValuesGuard guard;
  DecimalSeparator = ',';
  struct Case {
    const char* J;
    const char* Eps;
    int rear, front, method, solver;
    const char* bore;
    const char* E;
  };
  const Case cases[] = {
      {"60", "0,000001", 2, 3, kLagrange, kBisection, "0", "210000"},
      {"45", "0,0001", 0, 1, kNewton, kBisection, "20", "210000"},
      {"80", "0,001", 1, 2, kPiecewiseLinear, kBisection, "35,5", "1E6"},
      {"80", "0,000001", 0, 3, kLagrange, kBisection, "0", "500000"},
      {"30", "0,0001", 2, 0, kNewton, kBisection, "10", "140000"},
      {"60", "0,000001", 2, 3, kLagrange, kSimpleIteration, "0", "210000"},
      {"45", "0,00001", 0, 1, kNewton, kSimpleIteration, "20", "210000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "J=" << c.J << " rear=" << c.rear << " front=" << c.front
                                      << " solver=" << c.solver << " E=" << c.E);
    Design design = SteelDesign(c.J, c.Eps);
    design.rear = c.rear;
    design.front = c.front;
    design.method = c.method;
    design.solver = c.solver;
    design.bore = c.bore;
    design.elasticModulus = c.E;
    const DesignOutcome byMethod = RunDesign(design, RunOptions{.tabulationFile = std::nullopt});
    ASSERT_EQ(byMethod.ending, RunEnding::kCompleted) << byMethod.message;
    const DesignAnalysis check = AnalyseDesign(AnalysisInputOf(design, byMethod));
    ASSERT_TRUE(check.diameterWithModulus.diameter.Has()) << check.diameterWithModulus.diameter.reason;
    const Extended expected = *check.diameterWithModulus.diameter.value;

    design.bending = kModulusBending;
    const DesignOutcome bySteel = RunDesign(design, RunOptions{.tabulationFile = std::nullopt});
    ASSERT_EQ(bySteel.ending, RunEnding::kCompleted) << bySteel.message;
    // Both ends of a bisection lie within Eps of the root. The simple
    // iteration x + 10·F(x) stops once a step is below Eps: near the root
    // each step is q = 1 + 10·F′ times the last, and what is left after the
    // last one is at most Eps·q/(1 − q), with F′ the residual's slope there.
    Extended within = 2 * bySteel.Eps;
    if (c.solver == kSimpleIteration) {
      const DesignSelections selections(design);
      const Extended h = 1e-3L, D = bySteel.diameter, J = bySteel.J;
      const Extended slope =
          (StiffnessResidual(selections, D + h, J).value() - StiffnessResidual(selections, D - h, J).value()) / (2 * h);
      const Extended q = 1 + 10 * slope;
      ASSERT_TRUE(q > 0 && q < 1) << static_cast<double>(q);
      within = bySteel.Eps * q / (1 - q) * 1.01L;
    }
    EXPECT_LE(std::fabs(bySteel.diameter - expected), within)
        << FormatNumber(bySteel.diameter) << " vs " << FormatNumber(expected);
    EXPECT_GT(bySteel.diameter, byMethod.diameter) << "steel bends: a stiffer spindle needs more diameter";

    // Under the modulus' bending, the analysis' own bisection is the run's.
    const DesignAnalysis own = AnalyseDesign(AnalysisInputOf(design, bySteel));
    ASSERT_TRUE(own.unchanged.diameter.Has()) << own.unchanged.diameter.reason;
    EXPECT_LE(std::fabs(*own.unchanged.diameter.value - expected), 2 * bySteel.Eps);
  }
}

// The rows of «Изгиб шпинделя» and the margin: the verdict while the
// method's term is in force, met or not, a negative margin flagged, and no
// verdict under the modulus' bending.
TEST_F(BendingModelTest, TheVerdictSaysInWordsWhatTheMethodsTermLeavesOut) {
  const testing::ProcessWideValuesGuard guard;
  DecimalSeparator = ',';
  const auto rowOf = [](const std::vector<AnalysisRow>& rows, const std::string& quantity) -> const AnalysisRow* {
    for (const AnalysisRow& row : rows) {
      if (row.quantity == quantity) return &row;
    }
    return nullptr;
  };
  const std::string verdict = "Заданная жесткость с изгибом по E при принятом диаметре";
  const std::string margin = "Запас по жесткости";

  const Design design = SteelDesign("120", "0,001");
  const DesignOutcome outcome = RunDesign(design, RunOptions{.tabulationFile = std::nullopt});
  ASSERT_EQ(outcome.ending, RunEnding::kCompleted) << outcome.message;
  const AnalysisInput input = AnalysisInputOf(design, outcome);

  const struct {
    const char* what;
    std::optional<Extended> accepted;
    bool met;
    bool marginShort;
  } cases[] = {
      {"the series' size: steel's spindle is far too soft", std::nullopt, false, false},
      {"a diameter typed wide enough for steel", Extended{200}, true, false},
      {"a diameter typed below the one found", outcome.diameter - 5, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DesignAnalysis analysis = AnalyseDesign(input, {c.accepted});
    const std::vector<AnalysisRow> rows = AnalysisRows(analysis, ',');
    const AnalysisRow* said = rowOf(rows, verdict);
    ASSERT_NE(said, nullptr);
    ASSERT_TRUE(said->met.has_value());
    EXPECT_EQ(*said->met, c.met);
    EXPECT_EQ(said->value, c.met ? "достигается" : "не достигается");
    EXPECT_EQ(said->warning, !c.met);
    // The verdict agrees with the stiffness it is about.
    const NoseAtDiameter& nose = *analysis.nose.value;
    EXPECT_EQ(*nose.stiffnessWithModulus.value >= input.J, c.met);
    const AnalysisRow* margined = rowOf(rows, margin);
    ASSERT_NE(margined, nullptr);
    EXPECT_EQ(margined->warning, c.marginShort) << margined->value;
    EXPECT_EQ(margined->value.starts_with("-"), c.marginShort);

    const std::string note = BendingNote(analysis, ',');
    EXPECT_NE(note.find("2·10⁸ МПа"), std::string::npos) << note;
    EXPECT_NE(note.find("в 952,4 раза"), std::string::npos) << note;
    EXPECT_NE(note.find("практически не учитывается"), std::string::npos) << note;
  }

  AnalysisInput bySteel = input;
  bySteel.bending = kModulusBending;
  const DesignAnalysis steel = AnalyseDesign(bySteel);
  const std::vector<AnalysisRow> rows = AnalysisRows(steel, ',');
  EXPECT_EQ(rowOf(rows, verdict), nullptr) << "the margin says it under steel's bending";
  EXPECT_NE(rowOf(rows, "Изгиб шпинделя 1000·a²(a+l)/(3·E′·I)"), nullptr);
  EXPECT_NE(rowOf(rows, "Изгиб по методике a²(a+l)/(60000·I)"), nullptr) << "kept for comparison";
  EXPECT_EQ(BendingNote(steel, ',').rfind("В расчете изгиб шпинделя по модулю упругости", 0), 0u);
  ASSERT_TRUE(steel.nose.Has());
  EXPECT_LT(*steel.nose.value->marginPercent.value, 0)
      << "120 daN/um is far beyond a steel spindle of the series' size";
  EXPECT_TRUE(rowOf(rows, margin)->warning);
}

}  // namespace
}  // namespace kord
