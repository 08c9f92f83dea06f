/*
 * Builds the whole analysis of a finished run in one pass. AnalyseDesign settles the accepted
 * diameter first, because the nose, the verdict and the optimal span are taken from it; the
 * repeated bisections and the curve need only the input. Each step catches the calculation's Error
 * and keeps its message as the figure's reason, or leaves a curve point empty, and later figures
 * that depend on a missing one pass its reason on. The run's equation is rebuilt in
 * ChangedEquation, so that a factor or a modulus can be changed without touching the input.
 */
#include "analysis/design_analysis.h"

#include "analysis/analysis_texts.h"
#include "analysis/nose_terms.h"
#include "model/bisection.h"
#include "model/solver_errors.h"

namespace kord {
namespace {

// The equation's residual with the supports made stiffer by the factors and,
// when a modulus is given, the bending from it instead of the method's term.
// With factors of 1 and the modulus of the bending in force it is the
// solvers' residual, operation for operation.
struct ChangedEquation {
  // A reference: the input must outlive the equation, as it does within a SolveAgain call.
  const AnalysisInput& input;
  Extended frontFactor = 1, rearFactor = 1;
  std::optional<Extended> elasticModulus;

  Ext operator()(Ext D) const {
    const Ext a = Overhang(D);
    const Ext l = 3 * a;
    Ext jA = SupportStiffnessAt(input, Support::Front, D);
    Ext jB = SupportStiffnessAt(input, Support::Rear, D);
    // A factor of 1 skips the multiplication, so the unchanged equation does no extra arithmetic.
    if (frontFactor != 1) jA = jA * frontFactor;
    if (rearFactor != 1) jB = jB * rearFactor;
    const Ext I = InertiaOf(input.bore, D);
    const ComplianceTerms<Ext> terms = NoseComplianceTerms(a, l, jA, jB, I);
    const Ext bending = elasticModulus ? BendingFromModulus(a, l, I, *elasticModulus) : terms.bending;
    // Positive while the nose is too compliant: with J = 25 the allowance is 0.04, so terms adding
    // up to 0.05 leave +0.01. The root is the diameter that just reaches J.
    return terms.front + terms.rear + bending - 1 / Ext(input.J);
  }
};

// The bisection the window's solver runs, on a changed equation, quietly.
DiameterAgain SolveAgain(const ChangedEquation& equation) {
  DiameterAgain again;
  const Extended bore = equation.input.bore;
  try {
    again.diameter.value = Bisect(
        equation, equation.input.Eps,
        [&again](std::int64_t n, Ext) {
          // Overwritten at every call, so the last count stays even when the bisection ends in an
          // error.
          again.iterations = n;
          return false;
        },
        [bore](Ext D) {
          // A root that leaves no wall around the bore is refused here, and the catch below turns
          // the refusal into the diameter's reason.
          if (!WiderThanBore(D.value(), bore)) throw EDiameterWithinBore();
          return D.value();
        });
  } catch (const Error& e) {
    again.diameter.reason = e.Message();
  }
  return again;
}

// The modulus of the bending in force: none under the method's.
std::optional<Extended> ModulusInForce(const AnalysisInput& input) {
  if (input.bending == kModulusBending) return input.elasticModulus;
  return std::nullopt;
}

BendingVerdict VerdictOf(const AnalysisInput& input, const Figure<NoseAtDiameter>& nose) {
  BendingVerdict verdict;
  verdict.model = input.bending;
  try {
    // Needs only E, so it is worked out before the nose is looked at. A quotient of 2 means that
    // the method's bending stands for a shaft twice as stiff as E gives.
    verdict.timesModulus.value = (Ext(kMethodEquivalentModulus) / Ext(input.elasticModulus)).value();
  } catch (const Error& e) {
    verdict.timesModulus.reason = e.Message();
  }
  if (!nose.Has()) {
    verdict.metWithModulus.reason = nose.reason;
    return verdict;
  }
  const NoseAtDiameter& at = *nose.value;
  if (at.stiffnessWithModulus.Has()) {
    // Reaching J exactly counts as met.
    verdict.metWithModulus.value = *at.stiffnessWithModulus.value >= input.J;
  } else {
    verdict.metWithModulus.reason = at.stiffnessWithModulus.reason;
  }
  // A margin that cannot be had is not reported as short; its own reason tells why.
  verdict.marginShort = at.marginPercent.Has() && *at.marginPercent.value < 0;
  return verdict;
}

Figure<NoseAtDiameter> NoseFigure(const AnalysisInput& input, const Figure<Extended>& D) {
  Figure<NoseAtDiameter> nose;
  if (!D.Has()) {
    nose.reason = D.reason;
    return nose;
  }
  try {
    nose.value = NoseAt(input, *D.value);
  } catch (const Error& e) {
    nose.reason = e.Message();
  }
  return nose;
}

// One piece of the curve: whole millimetres from `from` to `to` with the
// overhang a = factor·D throughout.
CurvePiece CurvePieceOf(const AnalysisInput& input, int from, int to, Extended factor) {
  CurvePiece piece;
  // Both ends are included, so neighbouring pieces each hold a point at the diameter where they
  // meet.
  for (int D = from; D <= to; ++D) {
    CurvePoint point;
    point.diameter = D;
    try {
      // The overhang comes from the piece's factor, not from Overhang(D), which gives a single
      // value at a jump and could not serve both sides.
      const NoseAtDiameter nose = NoseWithOverhang(input, Ext(D), Ext(factor) * Ext(D));
      if (!(nose.inertia > 0)) throw EDiameterWithinBore();  // no shaft: no point
      point.stiffness = nose.stiffness.value;
      point.stiffnessWithModulus = nose.stiffnessWithModulus.value;
    } catch (const Error&) {
      // a gap in the curve
    }
    // Added even when the calculation failed: the diameter stays and the stiffnesses are empty, so
    // the piece keeps one point per millimetre.
    piece.push_back(point);
  }
  return piece;
}

}  // namespace

DesignAnalysis AnalyseDesign(const AnalysisInput& input, const AnalysisSettings& settings) {
  DesignAnalysis analysis;
  analysis.input = input;
  analysis.settings = settings;
  analysis.decimals = PrecisionDecimals(input.Eps);
  const Extended E = input.elasticModulus;

  // 1. The accepted diameter.
  if (const std::optional<Extended> size = NextBoreSize(input.diameter)) {
    analysis.seriesDiameter.value = *size;
  } else {
    // NextBoreSize gives none in two cases, told apart by the sign: 205 lies above the series,
    // while 0 or -3 is not positive.
    analysis.seriesDiameter.reason = analysis_texts::Translated(input.diameter > 0 ? analysis_texts::kAboveSeries
                                                                                   : analysis_texts::kFoundNotPositive);
  }
  analysis.accepted = analysis.seriesDiameter;
  // A typed diameter replaces the series' size and also its reason, so the analysis goes on when
  // the series has no size. Its range is not checked here; that rule is in
  // AcceptedDiameterRefusal.
  if (settings.acceptedDiameter) analysis.accepted = {settings.acceptedDiameter, {}};

  // 2, 3: the nose there.
  analysis.nose = NoseFigure(input, analysis.accepted);
  analysis.diameterWithModulus = SolveAgain({input, 1, 1, E});
  analysis.verdict = VerdictOf(input, analysis.nose);

  // 4.
  if (analysis.nose.Has()) {
    try {
      // FindOptimalSpan returns a reason for supports or a shaft that are not stiff, but raises
      // the faults of its arithmetic, hence the try.
      analysis.optimalSpan = FindOptimalSpan(*analysis.nose.value, E);
    } catch (const Error& e) {
      analysis.optimalSpan.reason = e.Message();
    }
  } else {
    analysis.optimalSpan.reason = analysis.nose.reason;
  }

  // 5.
  analysis.unchanged = SolveAgain({input, 1, 1, ModulusInForce(input)});
  // Front, rear, then both: the order DesignAnalysis promises for its rows.
  static constexpr std::array<std::pair<Extended, Extended>, 3> kFactors = {
      {{kStifferBearings, 1}, {1, kStifferBearings}, {kStifferBearings, kStifferBearings}}};
  for (std::size_t i = 0; i < kFactors.size(); ++i) {
    SensitivityRow& row = analysis.sensitivity[i];
    row.frontFactor = kFactors[i].first;
    row.rearFactor = kFactors[i].second;
    row.again = SolveAgain({input, row.frontFactor, row.rearFactor, ModulusInForce(input)});
    if (!row.again.diameter.Has()) {
      row.change.reason = row.again.diameter.reason;
    } else if (!analysis.unchanged.diameter.Has()) {
      row.change.reason = analysis.unchanged.diameter.reason;
    } else {
      // Measured from a bisection of the same kind, not from input.diameter, so that a different
      // solver in the run does not show up as an effect of the bearings. From 97.5 down to 95.2
      // gives -2.3: stiffer bearings allow a thinner spindle.
      row.change.value = *row.again.diameter.value - *analysis.unchanged.diameter.value;
    }
  }

  // 6.
  analysis.curve = {CurvePieceOf(input, kBisectionLowerDiameter, kOverhangLowerJump, kOverhangFactorBelowLowerJump),
                    CurvePieceOf(input, kOverhangLowerJump, kOverhangUpperJump, kOverhangFactorBetweenJumps),
                    CurvePieceOf(input, kOverhangUpperJump, kBisectionUpperDiameter, kOverhangFactorAboveUpperJump)};
  return analysis;
}

}  // namespace kord
