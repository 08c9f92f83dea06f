// The nose at one diameter, in checked arithmetic: a fault of the supports
// or the terms in force raises its error instead of giving a figure; under
// the method's bending, a fault of the bending from E is the reason of the
// modulus' figures alone.

#include "analysis/analysis_texts.h"
#include "analysis/design_analysis.h"
#include "analysis/nose_terms.h"
#include "model/bearing_table.h"
#include "model/interpolation.h"

namespace kord {

Ext SupportStiffnessAt(const AnalysisInput& input, Support support, Ext D) {
  const Arrangement arrangement = SupportArrangement(support, support == Support::Front ? input.front : input.rear);
  return SupportStiffnessOf(input.bearings[static_cast<std::size_t>(arrangement.bearingType - 1)], arrangement.count,
                            input.method, D);
}

namespace {

// A figure of checked arithmetic: its value, or the message of its fault.
template <typename Compute>
Figure<Extended> FigureOf(Compute compute) {
  try {
    return {compute().value(), {}};
  } catch (const Error& e) {
    return {std::nullopt, e.Message()};
  }
}

// The stiffness of a compliance, when it has one.
Figure<Extended> StiffnessOf(const Figure<Extended>& compliance) {
  if (!compliance.Has()) return compliance;
  if (!(*compliance.value > 0))
    return {std::nullopt, analysis_texts::Translated(analysis_texts::kComplianceNotPositive)};
  return FigureOf([&compliance] { return 1 / Ext(*compliance.value); });
}

}  // namespace

NoseAtDiameter NoseWithOverhang(const AnalysisInput& input, Ext D, Ext a) {
  NoseAtDiameter nose;
  const Extended elasticModulus = input.elasticModulus;
  const Ext l = 3 * a;
  const Ext jA = SupportStiffnessAt(input, Support::Front, D);
  const Ext jB = SupportStiffnessAt(input, Support::Rear, D);
  const Ext I = InertiaOf(input.bore, D);
  ComplianceTerms<Ext> terms = NoseComplianceTerms(a, l, jA, jB, I);
  nose.methodBending = terms.bending.value();
  if (input.bending == kModulusBending) terms.bending = BendingFromModulus(a, l, I, elasticModulus);
  const Ext compliance = terms.front + terms.rear + terms.bending;

  nose.overhang = a.value();
  nose.span = l.value();
  nose.supports = {jA.value(), jB.value()};
  nose.inertia = I.value();
  nose.terms = {terms.front.value(), terms.rear.value(), terms.bending.value()};
  nose.compliance = compliance.value();
  if (compliance > 0) {
    const Ext stiffness = 1 / compliance;
    nose.stiffness.value = stiffness.value();
    nose.marginPercent.value = ((stiffness / Ext(input.J) - 1) * 100).value();
  } else {
    nose.stiffness.reason = nose.marginPercent.reason =
        analysis_texts::Translated(analysis_texts::kComplianceNotPositive);
  }

  // The figures of the modulus, each faulting on its own.
  nose.bendingFromModulus = FigureOf([&] { return BendingFromModulus(a, l, I, elasticModulus); });
  nose.complianceWithModulus = nose.bendingFromModulus;
  if (nose.bendingFromModulus.Has()) {
    nose.complianceWithModulus =
        FigureOf([&] { return terms.front + terms.rear + Ext(*nose.bendingFromModulus.value); });
  }
  nose.stiffnessWithModulus = StiffnessOf(nose.complianceWithModulus);
  return nose;
}

NoseAtDiameter NoseAt(const AnalysisInput& input, Extended D) { return NoseWithOverhang(input, D, Overhang(Ext(D))); }

Extended ComplianceWithModulusAtSpan(const NoseAtDiameter& nose, Extended elasticModulus, Extended span) {
  const Ext a = nose.overhang, l = span;
  const ComplianceTerms<Ext> terms =
      NoseComplianceTerms(a, l, Ext(nose.supports.front), Ext(nose.supports.rear), Ext(nose.inertia));
  return (terms.front + terms.rear + BendingFromModulus(a, l, Ext(nose.inertia), elasticModulus)).value();
}

}  // namespace kord
