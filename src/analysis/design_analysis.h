#pragma once
// Why the diameter is what it is, and what would change it: the analysis of
// a completed run, from the run's own design and outcome. Everything here is
// calculated with the run's equation, selections (as the run's end saw them)
// and interpolation, from the bearing values the run read; the window's
// «Анализ» page, the report and `kordmavren-calc --analysis` show it.
//
// Every figure is a Figure: a value, or the one-line reason why there is
// none (a division by zero, a stiffness that is not reached, ...). A figure
// that cannot be had never stops the others.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculation/design.h"
#include "calculation/run_design.h"
#include "model/bearing_points.h"
#include "model/bending_model.h"
#include "model/nose_compliance.h"
#include "number/extended.h"

namespace kord {

template <typename T>
struct Figure {
  std::optional<T> value;
  std::string reason;  // when there is no value

  bool Has() const { return value.has_value(); }
};

// The sensitivity's bearings are this much stiffer.
inline constexpr Extended kStifferBearings = 1.1L;

// What the analysis reads of a run.
struct AnalysisInput {
  std::array<TBearingPoints, 3> bearings{};  // the samples of types 1 to 3
  int rear = 0, front = 0, method = 0;       // list indices, as the run's end saw them
  Extended bore = 0;                         // mm, 0 = none (a bore text that does not parse counts as none)
  Extended J = 0, Eps = 0;                   // required stiffness, precision
  Extended diameter = 0;                     // found, mm
  int bending = kMethodBending;              // the BendingModel the run calculated with
  Extended elasticModulus =
      kSteelElasticModulus;  // E, MPa: of the modulus' bending, and of the check under the method's
};

// The input of a completed run of `design`. The bearing texts are parsed
// again with the decimal separator of now, which the run has just used;
// a text that does not parse raises its conversion error, and a refused
// elastic modulus its refusal.
AnalysisInput AnalysisInputOf(const Design& design, const DesignOutcome& outcome);

// What the user may set on the page (which texts it takes: setting_refusal.h).
struct AnalysisSettings {
  std::optional<Extended> acceptedDiameter;  // none: the bore series' size
};

struct SupportStiffnesses {
  Extended front = 0, rear = 0;  // jA, jB, daN/um
};

// The nose at one diameter: its overhang and span, the supports and the
// compliance terms with the bending of the model in force, and the two
// bendings side by side. What the modulus gives is a figure of its own: a
// modulus whose bending faults takes nothing else with it (under the
// modulus' bending the terms then fault, and the nose with them).
struct NoseAtDiameter {
  Extended overhang = 0, span = 0;  // a, l = 3a, mm
  SupportStiffnesses supports;
  Extended inertia = 0;                    // mm^4
  ComplianceTerms<Extended> terms{};       // um/daN, with the bending in force
  Extended methodBending = 0;              // the method's term a^2 (a+l) / (60000 I)
  Extended compliance = 0;                 // their sum
  Figure<Extended> stiffness;              // 1/compliance, daN/um; none unless the compliance is positive
  Figure<Extended> marginPercent;          // over J
  Figure<Extended> bendingFromModulus;     // 1000 a^2 (a+l) / (3 E' I), um/daN
  Figure<Extended> complianceWithModulus;  // front + rear + that
  Figure<Extended> stiffnessWithModulus;
};

// What the bending in force means for the accepted diameter.
struct BendingVerdict {
  int model = kMethodBending;
  // How many times the modulus the method's term stands for
  // (kMethodEquivalentModulus) is the E set.
  Figure<Extended> timesModulus;
  // Under the method's bending: whether the accepted diameter reaches the
  // required stiffness with the bending from E; none when its stiffness
  // with E cannot be had. Under the modulus' the margin says it.
  Figure<bool> metWithModulus;
  // The margin in force at the accepted diameter is negative: it does not
  // reach the required stiffness even with the bending in force.
  bool marginShort = false;
};

struct OptimalSpan {
  Extended span = 0;            // l, mm
  Extended ratio = 0;           // l / a
  Extended compliance = 0;      // at l, um/daN
  Extended complianceAt3a = 0;  // at l = 3a
  Extended excessPercent = 0;   // how much more compliant l = 3a is
};

// A diameter found again by bisection on [50, 150] with the run's precision.
struct DiameterAgain {
  Figure<Extended> diameter;
  std::int64_t iterations = 0;
};

struct SensitivityRow {
  Extended frontFactor = 1, rearFactor = 1;  // on jA, jB
  DiameterAgain again;
  Figure<Extended> change;  // ΔD against the bisection of the unchanged equation, mm
};

// One point of the stiffness-diameter curve; no value where the compliance
// faults or is not positive.
struct CurvePoint {
  Extended diameter = 0;
  std::optional<Extended> stiffness;             // with the bending in force
  std::optional<Extended> stiffnessWithModulus;  // with the bending from E
};

// The curve in the pieces the overhang rule leaves: 50 to 80, 80 to 140 and
// 140 to 150 mm, each piece with the rule of its own interval up to its
// ends, so that the jumps show as jumps.
using CurvePiece = std::vector<CurvePoint>;

struct DesignAnalysis {
  AnalysisInput input;
  AnalysisSettings settings;
  int decimals = 0;  // the digits after the point the run's precision asks for

  // 1. The accepted diameter: the typed one, or the next bore size.
  Figure<Extended> seriesDiameter;  // the bore series' size for the found diameter
  Figure<Extended> accepted;
  // 1-3 at the accepted diameter; reason when there is none or it faults.
  Figure<NoseAtDiameter> nose;
  // 3. The diameter the required stiffness needs with the bending from E,
  // and what the bending in force means.
  DiameterAgain diameterWithModulus;
  BendingVerdict verdict;
  // 4.
  Figure<OptimalSpan> optimalSpan;
  // 5. Front, rear, all bearings stiffer; and the unchanged equation's
  // bisection that ΔD is measured from.
  DiameterAgain unchanged;
  std::array<SensitivityRow, 3> sensitivity{};
  // 6.
  std::vector<CurvePiece> curve;
};

DesignAnalysis AnalyseDesign(const AnalysisInput& input, const AnalysisSettings& settings = {});

// The rolling-bearing bore series: every 5 mm up to 110 mm, every 10 mm from
// 110 to 200 mm. The smallest size not below D; none above 200 mm or for a
// D that is not positive.
std::optional<Extended> NextBoreSize(Extended D);

// The digits after the point that a precision Eps asks for: the fewest d,
// 0 to 12, with 10^-d <= Eps.
int PrecisionDecimals(Extended Eps);

// The nose at diameter D (the part of the analysis the curve and the tests
// also use). Raises the first fault of the checked arithmetic, but for the
// figures of the modulus, which give theirs as their reason.
NoseAtDiameter NoseAt(const AnalysisInput& input, Extended D);

// The optimal span for the supports, overhang and inertia of `nose`:
// the l > 0 where the derivative of
//   (a+l)^2/(jA l^2) + a^2/(jB l^2) + k (a+l),  k = 1000 a^2 / (3 E' I),
// vanishes: k l^3 - (2a/jA) l - 2a^2 (1/jA + 1/jB) = 0. Reason when a
// support is not stiff (jA or jB not positive).
Figure<OptimalSpan> FindOptimalSpan(const NoseAtDiameter& nose, Extended elasticModulus);

// The nose compliance with the bending from E for span l (the function the
// optimal span minimises).
Extended ComplianceWithModulusAtSpan(const NoseAtDiameter& nose, Extended elasticModulus, Extended span);

}  // namespace kord
