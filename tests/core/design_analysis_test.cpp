// The analysis of a completed run: the compliance taken apart, the bore
// series, the bending from the elastic modulus, the optimal span, the
// sensitivity and the stiffness-diameter curve.

#include "analysis/design_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <set>
#include <string>

#include "analysis/analysis_rows.h"
#include "analysis/analysis_texts.h"
#include "analysis/setting_refusal.h"
#include "calculation/run_design.h"
#include "io/bearing_file.h"
#include "io/bearing_table_loader.h"
#include "model/solvers.h"
#include "number/number_text.h"
#include "support/process_wide_values_guard.h"

namespace kord {
namespace {

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

Design ShippedDesign(std::string stiffness = "100", std::string precision = "0,000001") {
  Design design;
  design.bearings = ReadBearingFile(KORD_DATA_FILE);
  design.stiffness = std::move(stiffness);
  design.precision = std::move(precision);
  return design;
}

class DesignAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override { DecimalSeparator = ','; }

  // The analysis' input of a completed run of `design`.
  static AnalysisInput RunAndRead(const Design& design) {
    const DesignOutcome outcome = RunDesign(design, RunOptions{.tabulationFile = std::nullopt});
    EXPECT_EQ(outcome.ending, RunEnding::kCompleted) << outcome.message;
    return AnalysisInputOf(design, outcome);
  }

  // The same input without a run, for a diameter of the test's choosing.
  static AnalysisInput InputOf(const Design& design, Extended diameter) {
    AnalysisInput input;
    input.bearings = BearingTableOf(design.bearings, ',');
    input.rear = design.rear, input.front = design.front, input.method = design.method;
    input.bore = ParseNumber(design.bore, ',');
    input.J = ParseNumber(design.stiffness, ','), input.Eps = ParseNumber(design.precision, ',');
    input.diameter = diameter;
    return input;
  }

  testing::ProcessWideValuesGuard guard_;
};

// The shipped samples: type 1 at 50/100/150 mm is 25/45/60 daN/um, type 2
// 60/110/150, type 3 100/220/330.
constexpr Extended kShipped[3][3] = {{25, 45, 60}, {60, 110, 150}, {100, 220, 330}};

// At the table's own diameters every method returns the samples, so the terms
// have closed forms. With l = 3a: front = 16/(9 jA), rear = 1/(9 jB),
// bending = 4a^3 / (60000 I), I = pi D^4 / 64; front/rear = 16 jB / jA.
TEST_F(DesignAnalysisTest, BreakdownAtTheTableDiametersHasItsClosedForm) {
  struct Case {
    int rear, front, method, column;
    Extended D, a, jA, jB;
  };
  const Case cases[] = {
      {2, 3, kLagrange, 0, 50, 55, kShipped[2][0], kShipped[2][0]},
      {2, 3, kNewton, 1, 100, 100, kShipped[2][1], kShipped[2][1]},
      {2, 3, kPiecewiseLinear, 2, 150, 120, kShipped[2][2], kShipped[2][2]},
      {0, 1, kLagrange, 1, 100, 100, 3 * kShipped[0][1], 2 * kShipped[0][1]},   // front 1,1,1; rear 1,1
      {1, 2, kNewton, 2, 150, 120, 2 * kShipped[1][2], kShipped[1][2]},         // front 2,2; rear 2
      {1, 0, kPiecewiseLinear, 0, 50, 55, 2 * kShipped[0][0], kShipped[1][0]},  // front 1,1; rear 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "D=" << static_cast<double>(c.D) << " rear=" << c.rear
                                      << " front=" << c.front);
    Design design = ShippedDesign();
    design.rear = c.rear;
    design.front = c.front;
    design.method = c.method;
    const NoseAtDiameter nose = NoseAt(InputOf(design, c.D), c.D);

    const auto near = [](Extended actual, Extended expected) {
      EXPECT_NEAR(static_cast<double>(actual / expected), 1.0, 1e-15) << static_cast<double>(actual);
    };
    near(nose.overhang, c.a);
    near(nose.span, 3 * c.a);
    EXPECT_EQ(nose.supports.front, c.jA);
    EXPECT_EQ(nose.supports.rear, c.jB);
    const Extended I = std::numbers::pi_v<long double> * c.D * c.D * c.D * c.D / 64;
    near(nose.terms.front, 16 / (9 * c.jA));
    near(nose.terms.rear, 1 / (9 * c.jB));
    near(nose.terms.front / nose.terms.rear, 16 * c.jB / c.jA);
    near(nose.terms.bending, 4 * c.a * c.a * c.a / (60000 * I));
    near(nose.compliance, nose.terms.front + nose.terms.rear + nose.terms.bending);
    near(*nose.stiffness.value, 1 / nose.compliance);
    const Extended modulus = kSteelElasticModulus / 10;  // daN/mm^2
    near(*nose.bendingFromModulus.value, 1000 * 4 * c.a * c.a * c.a / (3 * modulus * I));
    near(*nose.complianceWithModulus.value, nose.terms.front + nose.terms.rear + *nose.bendingFromModulus.value);
    near(*nose.stiffnessWithModulus.value, 1 / *nose.complianceWithModulus.value);
  }
}

// The analysis' own bisection of the unchanged equation is the solver's,
// step for step: same bits, same count. And the equation with a modulus whose
// bending equals the equation's own term (E' = 2·10^7 daN/mm^2) finds the
// same diameter within the precision.
TEST_F(DesignAnalysisTest, UnchangedEquationIsTheSolversOwn) {
  struct Case {
    int rear, front, method;
    std::string stiffness, precision, bore;
  };
  const Case cases[] = {
      {2, 3, kLagrange, "100", "0,000001", "0"},    {0, 0, kNewton, "40", "0,001", "20"},
      {1, 2, kPiecewiseLinear, "75", "1E-30", "0"}, {2, 1, kLagrange, "60", "0,5", "35,5"},
      {0, 3, kNewton, "60,25", "0,0001", "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stiffness + " " + c.bore);
    Design design = ShippedDesign(c.stiffness, c.precision);
    design.rear = c.rear;
    design.front = c.front;
    design.method = c.method;
    design.bore = c.bore;
    const DesignOutcome outcome = RunDesign(design, RunOptions{.tabulationFile = std::nullopt});
    ASSERT_EQ(outcome.ending, RunEnding::kCompleted) << outcome.message;
    const DesignAnalysis analysis = AnalyseDesign(AnalysisInputOf(design, outcome));
    ASSERT_TRUE(analysis.unchanged.diameter.Has()) << analysis.unchanged.diameter.reason;
    EXPECT_TRUE(SameBits(*analysis.unchanged.diameter.value, outcome.diameter));
    EXPECT_EQ(analysis.unchanged.iterations, outcome.iterations);

    AnalysisInput asEquation = AnalysisInputOf(design, outcome);
    asEquation.elasticModulus = kMethodEquivalentModulus;
    const DesignAnalysis same = AnalyseDesign(asEquation);
    ASSERT_TRUE(same.diameterWithModulus.diameter.Has()) << same.diameterWithModulus.diameter.reason;
    EXPECT_LE(std::fabs(*same.diameterWithModulus.diameter.value - outcome.diameter),
              std::max<Extended>(2 * outcome.Eps, 1e-12L));
  }
}

// Typing the found diameter as the accepted one gives the required stiffness
// back (a margin of about 0); the series' size gives a positive margin.
TEST_F(DesignAnalysisTest, MarginAtTheFoundDiameterIsAboutZero) {
  const AnalysisInput input = RunAndRead(ShippedDesign("100", "1E-12"));
  AnalysisSettings settings;
  settings.acceptedDiameter = input.diameter;
  const DesignAnalysis atFound = AnalyseDesign(input, settings);
  ASSERT_TRUE(atFound.nose.Has()) << atFound.nose.reason;
  EXPECT_NEAR(static_cast<double>(*atFound.nose.value->marginPercent.value), 0.0, 1e-6);
  EXPECT_NEAR(static_cast<double>(*atFound.nose.value->stiffness.value), 100.0, 1e-6);

  const DesignAnalysis atSeries = AnalyseDesign(input);
  ASSERT_TRUE(atSeries.accepted.Has());
  EXPECT_EQ(*atSeries.accepted.value, *atSeries.seriesDiameter.value);
  EXPECT_GE(*atSeries.accepted.value, input.diameter);
  EXPECT_GT(*atSeries.nose.value->marginPercent.value, 0);
}

TEST(BoreSeries, RoundsUpToTheNextBearingBore) {
  const Extended above110 = std::nextafter(110.0L, 200.0L);
  const Extended below85 = std::nextafter(85.0L, 0.0L);
  struct Case {
    Extended D;
    std::optional<Extended> size;
  };
  const Case cases[] = {
      {-5, std::nullopt}, {0, std::nullopt}, {0.001L, 5},   {5, 5},     {5.000001L, 10},           {below85, 85},
      {85, 85},           {86, 90},          {109.9L, 110}, {110, 110}, {above110, 120},           {149.5L, 150},
      {150, 150},         {150.0001L, 160},  {195, 200},    {200, 200}, {200.0001L, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextBoreSize(c.D), c.size) << static_cast<double>(c.D);
  }
}

TEST(PrecisionDecimals, CountsTheDigitsThePrecisionAsksFor) {
  const std::pair<const char*, int> cases[] = {{"5", 0},      {"1", 0},      {"0,5", 1},    {"0,1", 1},
                                               {"0,01", 2},   {"0,001", 3},  {"0,0005", 4}, {"1E-6", 6},
                                               {"1E-12", 12}, {"1E-30", 12}, {"-1", 12}};
  for (const auto& [text, decimals] : cases) {
    EXPECT_EQ(PrecisionDecimals(ParseNumber(text, ',')), decimals) << text;
  }
}

// A typed setting is taken when it is a number in its range; otherwise the
// refusal names the setting and says why: no number (with an example in
// the separator of now), or the range it must be in. A number beyond the
// extended range is outside every setting's range.
TEST_F(DesignAnalysisTest, RefusesWhatIsNoAcceptedDiameterOrModulus) {
  const std::string noDiameter = "Принятый диаметр должен быть больше 0 и не больше 1000 мм.";
  const auto withinBore = [](const char* bore) {
    return "Принятый диаметр должен быть больше диаметра отверстия (" + std::string(bore) + " мм) и не больше 1000 мм.";
  };
  const auto notANumber = [](const char* text) {
    return "Принятый диаметр «" + std::string(text) + "» — не число. Пример записи: 97,5.";
  };
  struct Case {
    const char* text;
    Extended bore;
    std::optional<std::string> refusal;  // none: taken
  };
  const Case diameters[] = {
      {"85", 0, std::nullopt},       {"20,5", 20, std::nullopt},      {"1000", 0, std::nullopt},
      {"1E3", 20, std::nullopt},     {"0,001", 0, std::nullopt},      {"105 мм", 0, notANumber("105 мм")},
      {"abc", 0, notANumber("abc")}, {"97.5", 0, notANumber("97.5")}, {"0", 0, noDiameter},
      {"-5", 0, noDiameter},         {"1000,0001", 0, noDiameter},    {"1E300", 0, noDiameter},
      {"1E4932", 0, noDiameter},     {"1E5000", 0, noDiameter},       {"-1E5000", 0, noDiameter},
      {"1E-5000", 0, noDiameter},    {"20", 20, withinBore("20")},    {"-25", 20, withinBore("20")},
      {"10", -30, withinBore("30")}, {"1001", 20, withinBore("20")},  {"1E5000", 20, withinBore("20")},
  };
  for (const Case& c : diameters) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AcceptedDiameterRefusal(c.text, c.bore), c.refusal);
  }

  const std::string modulusRange = "Модуль упругости E должен быть от 1 до 10000000 МПа.";
  const std::pair<const char*, std::optional<std::string>> moduli[] = {
      {"210000", std::nullopt},
      {"2,1E5", std::nullopt},
      {"1", std::nullopt},
      {"1E7", std::nullopt},
      {"", "Модуль упругости E «» — не число. Пример записи: 210000."},
      {"x", "Модуль упругости E «x» — не число. Пример записи: 210000."},
      {"2.1E5", "Модуль упругости E «2.1E5» — не число. Пример записи: 210000."},
      {"0", modulusRange},
      {"-1", modulusRange},
      {"0,999", modulusRange},
      {"1,1E-4932", modulusRange},
      {"1E-5000", modulusRange},
      {"10000000,1", modulusRange},
      {"1E5000", modulusRange},
      {"-1E5000", modulusRange},
  };
  for (const auto& [text, refusal] : moduli) {
    EXPECT_EQ(ElasticModulusRefusal(text), refusal) << text;
  }

  DecimalSeparator = '.';
  EXPECT_EQ(AcceptedDiameterRefusal("97,5", 0), "Принятый диаметр «97,5» — не число. Пример записи: 97.5.");
  EXPECT_EQ(AcceptedDiameterRefusal("97.5", 0), std::nullopt);
}

// A modulus whose bending faults, so small that the bending overflows or so
// large that E'·I does, fails the figures of the modulus alone: every other
// row is the one steel gives, and the curve keeps the equation's stiffness.
TEST_F(DesignAnalysisTest, AModulusThatFaultsFailsOnlyItsOwnFigures) {
  const AnalysisInput input = RunAndRead(ShippedDesign("100", "0,001"));
  const DesignAnalysis steelAnalysis = AnalyseDesign(input);
  const std::vector<AnalysisRow> steel = AnalysisRows(steelAnalysis, ',');
  const std::set<std::string> ofTheModulus = {
      "Изгиб по модулю упругости 1000·a²(a+l)/(3·E′·I)",
      "Жесткость на конце шпинделя с изгибом по E",
      "Заданная жесткость с изгибом по E при принятом диаметре",
      "Диаметр для заданной жесткости с изгибом по E",
      "Оптимальный пролет l",
      "Отношение l/a",
      "Податливость при l = 3a больше, чем при оптимальном пролете, на",
  };
  for (const Extended E : {std::numeric_limits<Extended>::denorm_min(), 1.1e-4932L,
                           std::numeric_limits<Extended>::min(), std::numeric_limits<Extended>::max()}) {
    SCOPED_TRACE(FormatNumber(E));
    AnalysisInput withE = input;
    withE.elasticModulus = E;
    const DesignAnalysis analysis = AnalyseDesign(withE);
    const std::vector<AnalysisRow> rows = AnalysisRows(analysis, ',');
    ASSERT_EQ(rows.size(), steel.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(rows[i].quantity);
      ASSERT_EQ(rows[i].quantity, steel[i].quantity);
      if (rows[i].quantity == "Модуль упругости E") {
        EXPECT_EQ(rows[i].value, FormatNumber(E, ','));
      } else if (rows[i].quantity == "Во сколько раз он больше E") {
        // E's own figure: a number or a fault of its own, whatever E is.
      } else if (ofTheModulus.contains(rows[i].quantity)) {
        EXPECT_FALSE(rows[i].isNumber) << rows[i].value;
        EXPECT_FALSE(rows[i].value.empty());
      } else {
        EXPECT_TRUE(steel[i].isNumber) << steel[i].value;
        EXPECT_EQ(rows[i].value, steel[i].value);
      }
    }
    ASSERT_EQ(analysis.curve.size(), steelAnalysis.curve.size());
    for (std::size_t p = 0; p < analysis.curve.size(); ++p) {
      ASSERT_EQ(analysis.curve[p].size(), steelAnalysis.curve[p].size());
      for (std::size_t i = 0; i < analysis.curve[p].size(); ++i) {
        const CurvePoint& point = analysis.curve[p][i];
        ASSERT_TRUE(point.stiffness.has_value()) << point.diameter;
        EXPECT_TRUE(SameBits(*point.stiffness, *steelAnalysis.curve[p][i].stiffness)) << point.diameter;
        EXPECT_FALSE(point.stiffnessWithModulus.has_value()) << point.diameter;
      }
    }
  }
}

// The minimum by brute force: the compliance on a fine logarithmic grid of
// spans, then narrowed by golden sections around the best point.
Extended BruteForceMinimum(const NoseAtDiameter& nose, Extended E, Extended* at) {
  const auto f = [&](Extended l) { return ComplianceWithModulusAtSpan(nose, E, l); };
  const Extended a = nose.overhang;
  Extended best = f(a), bestL = a;
  constexpr int kSteps = 200000;
  for (int i = 0; i <= kSteps; ++i) {
    const Extended l = a * std::pow(10.0L, -2.0L + 6.0L * i / kSteps);  // a/100 .. 10^4 a
    const Extended value = f(l);
    if (value < best) best = value, bestL = l;
  }
  Extended lo = bestL * (1 - 1e-4L), hi = bestL * (1 + 1e-4L);
  const Extended r = (std::sqrt(5.0L) - 1) / 2;
  for (int i = 0; i < 200; ++i) {
    const Extended x1 = hi - r * (hi - lo), x2 = lo + r * (hi - lo);
    if (f(x1) < f(x2))
      hi = x2;
    else
      lo = x1;
  }
  *at = (lo + hi) / 2;
  return f(*at);
}

TEST_F(DesignAnalysisTest, OptimalSpanMatchesBruteForce) {
  struct Case {
    int rear, front, method;
    Extended D, E;
    std::string bore;
  };
  const Case cases[] = {
      {2, 3, kLagrange, 85, kSteelElasticModulus, "0"},
      {0, 0, kNewton, 60, kSteelElasticModulus, "20"},
      {1, 2, kPiecewiseLinear, 145, 70000, "0"},
      {2, 1, kLagrange, 110, 2e8L, "50"},
      {0, 3, kNewton, 50, 1000, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "D=" << static_cast<double>(c.D) << " E=" << static_cast<double>(c.E));
    Design design = ShippedDesign();
    design.rear = c.rear;
    design.front = c.front;
    design.method = c.method;
    design.bore = c.bore;
    AnalysisInput input = InputOf(design, c.D);
    input.elasticModulus = c.E;
    const NoseAtDiameter nose = NoseAt(input, c.D);
    const Figure<OptimalSpan> span = FindOptimalSpan(nose, c.E);
    ASSERT_TRUE(span.Has()) << span.reason;

    Extended bruteL = 0;
    const Extended bruteMin = BruteForceMinimum(nose, c.E, &bruteL);
    EXPECT_LE(span.value->compliance, bruteMin * (1 + 1e-15L));
    EXPECT_NEAR(static_cast<double>(span.value->span / bruteL), 1.0, 1e-5);
    EXPECT_NEAR(static_cast<double>(span.value->ratio), static_cast<double>(span.value->span / nose.overhang), 1e-15);
    // l = 3a is never better than the optimum, and its compliance is the nose's.
    EXPECT_GE(span.value->excessPercent, 0);
    EXPECT_NEAR(static_cast<double>(span.value->complianceAt3a / *nose.complianceWithModulus.value), 1.0, 1e-15);
  }
}

TEST_F(DesignAnalysisTest, OptimalSpanNeedsStiffSupports) {
  AnalysisInput input = RunAndRead(ShippedDesign());
  input.bearings[2].J2 = -220;  // type 3 at 100 mm: a support that pushes back the wrong way
  const NoseAtDiameter nose = NoseAt(input, 100);
  const Figure<OptimalSpan> span = FindOptimalSpan(nose, kSteelElasticModulus);
  EXPECT_FALSE(span.Has());
  EXPECT_EQ(span.reason, analysis_texts::kSupportNotStiff);
}

// Stiffer bearings never need a thicker spindle; scaling the supports is
// scaling the bearing samples, which a run of its own confirms.
TEST_F(DesignAnalysisTest, SensitivityIsARunWithStifferBearings) {
  Design design = ShippedDesign("40", "1E-9");
  design.rear = 1;   // type 2
  design.front = 0;  // type 1, two of them
  const AnalysisInput input = RunAndRead(design);
  const DesignAnalysis analysis = AnalyseDesign(input);

  const auto scaled = [&](int type) {
    Design stiffer = design;
    for (int column = 0; column < 3; ++column) {
      stiffer.bearings[static_cast<std::size_t>(3 * (type - 1) + column)] =
          FormatNumber(ParseNumber(design.bearings[static_cast<std::size_t>(3 * (type - 1) + column)]) * 1.1L);
    }
    return stiffer;
  };
  Design both = scaled(1);
  both.bearings = [&] {
    BearingFileLines lines = both.bearings;
    const BearingFileLines rear = scaled(2).bearings;
    for (std::size_t i = 3; i < 6; ++i) lines[i] = rear[i];
    return lines;
  }();
  const Design expected[] = {scaled(1), scaled(2), both};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const SensitivityRow& row = analysis.sensitivity[i];
    ASSERT_TRUE(row.change.Has()) << row.change.reason;
    EXPECT_LT(*row.change.value, 0);
    const Extended runDiameter = RunAndRead(expected[i]).diameter;
    EXPECT_NEAR(static_cast<double>(*row.again.diameter.value), static_cast<double>(runDiameter), 1e-8);
  }
  EXPECT_LT(*analysis.sensitivity[2].change.value, *analysis.sensitivity[0].change.value);
  EXPECT_LT(*analysis.sensitivity[2].change.value, *analysis.sensitivity[1].change.value);
}

// The curve follows the overhang rule of each interval up to its ends, so at
// 80 and 140 mm it has two values; elsewhere it is 1/compliance at D.
TEST_F(DesignAnalysisTest, CurveJumpsWhereTheOverhangRuleDoes) {
  const AnalysisInput input = RunAndRead(ShippedDesign());
  const DesignAnalysis analysis = AnalyseDesign(input);
  ASSERT_EQ(analysis.curve.size(), 3u);
  EXPECT_EQ(analysis.curve[0].size(), 31u);
  EXPECT_EQ(analysis.curve[1].size(), 61u);
  EXPECT_EQ(analysis.curve[2].size(), 11u);
  EXPECT_EQ(analysis.curve[0].front().diameter, 50);
  EXPECT_EQ(analysis.curve[2].back().diameter, 150);
  for (std::size_t piece = 0; piece + 1 < 3; ++piece) {
    const CurvePoint& left = analysis.curve[piece].back();
    const CurvePoint& right = analysis.curve[piece + 1].front();
    EXPECT_EQ(left.diameter, right.diameter);
    // A shorter overhang on the right: a stiffer nose.
    EXPECT_LT(*left.stiffness, *right.stiffness);
    EXPECT_LT(*left.stiffnessWithModulus, *right.stiffnessWithModulus);
  }
  for (const CurvePiece& piece : analysis.curve) {
    for (std::size_t i = 1; i + 1 < piece.size(); ++i) {
      const NoseAtDiameter nose = NoseAt(input, piece[i].diameter);
      EXPECT_TRUE(SameBits(*piece[i].stiffness, *nose.stiffness.value)) << static_cast<double>(piece[i].diameter);
      EXPECT_TRUE(SameBits(*piece[i].stiffnessWithModulus, *nose.stiffnessWithModulus.value));
    }
  }
}

// What the analysis says when a figure cannot be had: a found diameter
// beyond the series, a stiffness the bending from E does not reach, a bore
// the curve cannot pass.
TEST_F(DesignAnalysisTest, SaysWhyAFigureIsMissing) {
  AnalysisInput input = RunAndRead(ShippedDesign("100"));
  input.diameter = 250;  // as a simple iteration may end
  const DesignAnalysis beyond = AnalyseDesign(input);
  EXPECT_EQ(beyond.accepted.reason, analysis_texts::kAboveSeries);
  EXPECT_EQ(beyond.nose.reason, analysis_texts::kAboveSeries);
  EXPECT_EQ(beyond.optimalSpan.reason, analysis_texts::kAboveSeries);
  EXPECT_TRUE(beyond.unchanged.diameter.Has());

  AnalysisInput soft = input;
  soft.elasticModulus = 1;  // rubber
  const DesignAnalysis rubber = AnalyseDesign(soft);
  EXPECT_EQ(rubber.diameterWithModulus.diameter.reason, kNotReachedBelowUpper);

  Design bored = ShippedDesign("20");
  bored.bore = "60";
  const DesignAnalysis withBore = AnalyseDesign(InputOf(bored, 90));
  EXPECT_FALSE(withBore.curve[0].front().stiffness.has_value());  // D = 50 is inside the bore
  EXPECT_TRUE(withBore.curve[1].back().stiffness.has_value());
}

// The texts every view shows: numbers in the separator asked for, reasons
// where a figure is missing, and one RFC 4180 table for export.
TEST_F(DesignAnalysisTest, RowsAndCsvSayTheSameFigures) {
  AnalysisInput input = RunAndRead(ShippedDesign("100", "0,001"));
  input.elasticModulus = 2e8L;  // steel's bending does not reach 100 daN/um below 150 mm
  const DesignAnalysis analysis = AnalyseDesign(input);
  const std::vector<AnalysisRow> rows = AnalysisRows(analysis, ',');
  const auto find = [&rows](const std::string& quantity) {
    for (const AnalysisRow& row : rows) {
      if (row.quantity == quantity) return row;
    }
    ADD_FAILURE() << quantity;
    return AnalysisRow{};
  };
  EXPECT_EQ(find("Принятый диаметр").value, FormatFixed(*analysis.accepted.value, 3, ','));
  EXPECT_EQ(find("Принятый диаметр").value.find(','), find("Принятый диаметр").value.size() - 4);
  EXPECT_EQ(find("Найденный диаметр").value, FormatNumber(input.diameter, ','));
  EXPECT_EQ(SectionTitle(AnalysisSection::kBreakdown, analysis, ','),
            "Податливость на конце шпинделя при D = " + find("Принятый диаметр").value + " мм");
  // Every figure is a number; the verdict is in words.
  for (const AnalysisRow& row : rows) EXPECT_NE(row.isNumber, row.met.has_value()) << row.quantity << ": " << row.value;

  const std::string csv = AnalysisCsvText(analysis);
  EXPECT_EQ(csv.rfind("раздел,величина,значение,единица\r\n", 0), 0u);
  EXPECT_NE(csv.find("Принятый диаметр,Принятый диаметр," + FormatFixed(*analysis.accepted.value, 3, '.') + ",мм\r\n"),
            std::string::npos);
  EXPECT_NE(csv.find(",J при D = 80 мм (слева),"), std::string::npos);
  // Every line has its four fields: quoted commas do not count.
  std::size_t lines = 0;
  for (std::size_t start = 0; start < csv.size();) {
    const std::size_t end = csv.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    int fields = 1;
    bool quoted = false;
    for (std::size_t i = start; i < end; ++i) {
      if (csv[i] == '"') quoted = !quoted;
      if (csv[i] == ',' && !quoted) ++fields;
    }
    EXPECT_EQ(fields, 4) << csv.substr(start, end - start);
    ++lines;
    start = end + 2;
  }
  EXPECT_EQ(lines, 1 + rows.size() + 2 * (31 + 61 + 11));
  EXPECT_EQ(CurveRows(analysis, ',').size(), 31u + 61 + 11);

  AnalysisInput beyond = input;
  beyond.diameter = 250;
  for (const AnalysisRow& row : AnalysisRows(AnalyseDesign(beyond), ',')) {
    if (row.section == AnalysisSection::kBreakdown) {
      EXPECT_EQ(row.value, analysis_texts::kAboveSeries);
    }
  }
}

}  // namespace
}  // namespace kord
