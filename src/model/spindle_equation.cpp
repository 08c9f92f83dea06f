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

// A text's number, parsed again only when the text or the decimal separator
// has changed: the selections' texts rarely change between two evaluations,
// and parsing them would be a good part of an evaluation's cost.
class LastParsed {
 public:
  template <typename Parse>
  Extended Of(std::string text, Parse parse) {
    if (text != text_ || DecimalSeparator != separator_) {
      value_ = parse(text);  // a parse that raises keeps nothing
      text_ = std::move(text);
      separator_ = DecimalSeparator;
    }
    return value_;
  }

 private:
  std::string text_;
  char separator_ = 0;  // no separator: the first text is always parsed
  Extended value_ = 0;
};

// E under the modulus model; none under the method's.
std::optional<Extended> ModulusInForce(const CalcSelections& selections) {
  if (selections.BendingModelIndex() != kModulusBending) return std::nullopt;
  thread_local LastParsed last;
  return last.Of(selections.ElasticModulusText(), ElasticModulusOf);  // raises for a refused text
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

Extended BoreDiameter(const CalcSelections& selections) {
  thread_local LastParsed last;
  return last.Of(selections.BoreText(), [](const std::string& text) {
    try {
      return ParseNumber(text);
    } catch (const Error&) {
      return Extended{0};
    }
  });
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
