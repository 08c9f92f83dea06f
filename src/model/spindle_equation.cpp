#include "model/spindle_equation.h"

#include <optional>

#include "model/bearing_table.h"
#include "model/bending_model.h"
#include "model/fault_flags.h"
#include "model/interpolation.h"
#include "model/nose_compliance.h"
#include "number/number_text.h"

namespace kord {
namespace {

// What one evaluation reads from the selections, once at its start so that
// the arithmetic after it compiles into one piece.
struct SelectionsRead {
  const TBearingPoints* front;
  int frontCount;
  const TBearingPoints* rear;
  int rearCount;
  int method;
  Extended bore;
  std::optional<Extended> elasticModulus;  // under the modulus model: E, MPa
};

// E under the modulus model; none under the method's. Its text, like the
// bore's, is parsed again only when it changes.
std::optional<Extended> ModulusInForce(const CalcSelections& selections) {
  if (selections.BendingModelIndex() != kModulusBending) return std::nullopt;
  struct LastModulus {
    std::string text;
    char separator = 0;
    Extended value = 0;
  };
  thread_local LastModulus last;
  std::string text = selections.ElasticModulusText();
  if (text != last.text || DecimalSeparator != last.separator) {
    last = {text, DecimalSeparator, ElasticModulusOf(text)};  // raises for a refused text
  }
  return last.value;
}

SelectionsRead ReadSelections(const CalcSelections& selections) {
  const Arrangement front = SupportArrangement(Support::Front, selections.FrontArrangementIndex());
  const Arrangement rear = SupportArrangement(Support::Rear, selections.RearArrangementIndex());
  return {&BearingType(front.bearingType),
          front.count,
          &BearingType(rear.bearingType),
          rear.count,
          selections.InterpolationMethodIndex(),
          BoreDiameter(selections),
          ModulusInForce(selections)};
}

template <typename Num>
Num ResidualOf(const SelectionsRead& w, Num D, Num J) {
  const Num a = Overhang(D);
  const Num l = 3 * a;
  const Num jA = SupportStiffnessOf(*w.front, w.frontCount, w.method, D);
  const Num jB = SupportStiffnessOf(*w.rear, w.rearCount, w.method, D);
  const Num I = InertiaOf(w.bore, D);
  const ComplianceTerms<Num> terms = NoseComplianceTerms(a, l, jA, jB, I);
  const Num bending = w.elasticModulus ? BendingFromModulus(a, l, I, *w.elasticModulus) : terms.bending;
  return terms.front + terms.rear + bending - 1 / J;
}

}  // namespace

// The bore text rarely changes between two evaluations, and parsing it again
// would be a good part of an evaluation's cost, so the last result is kept.
Extended BoreDiameter(const CalcSelections& selections) {
  struct LastBore {
    std::string text;
    char separator = 0;
    Extended value = 0;
  };
  thread_local LastBore last;
  std::string text = selections.BoreText();
  if (text == last.text && DecimalSeparator == last.separator) return last.value;
  Extended value = 0;
  try {
    value = ParseNumber(text);
  } catch (const Error&) {
    value = 0;
  }
  last = {std::move(text), DecimalSeparator, value};
  return value;
}

Ext SpindleInertia(const CalcSelections& selections, Ext D) { return InertiaOf(BoreDiameter(selections), D); }

// Plain arithmetic first; only when the x87 flags say something faulted is
// the evaluation repeated with checks, which raise the error of the first
// faulting operation exactly as a checked-only evaluation would.
Ext StiffnessResidual(const CalcSelections& selections, Ext D, Ext J) {
  const SelectionsRead read = ReadSelections(selections);
  Extended plainD = D.value(), plainJ = J.value();
  ResetFaultFlags(plainD, plainJ);
  const Extended plain = ResidualOf(read, plainD, plainJ);
  if (!FaultFlagsRaised(plain)) return plain;
  return ResidualOf(read, D, J);
}

}  // namespace kord
