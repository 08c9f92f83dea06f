#include "model/spindle_equation.h"

#include "model/bearing_table.h"
#include "model/fault_flags.h"
#include "model/interpolation.h"
#include "number/number_text.h"

namespace kord {
namespace {

constexpr Extended kPi = 3.14159265358979323846264338327950288L;

// Integer power as the square of the square, each product rounded.
template <typename Num>
Num FourthPower(Num x) {
  const Num square = x * x;
  return square * square;
}

// The overhang a for diameter D; the rule jumps at 80 and 140 mm.
template <typename Num>
Num Overhang(Num D) {
  Num a = D * Num(1.0L);
  if (D < 80) {
    a = Num(1.1L) * D;
  } else if (D > 140) {
    a = Num(0.8L) * D;
  }
  return a;
}

// What one evaluation reads from the selections, once at its start so that
// the arithmetic after it compiles into one piece.
struct SelectionsRead {
  const TBearingPoints* front;
  int frontCount;
  const TBearingPoints* rear;
  int rearCount;
  int method;
  Extended bore;
};

SelectionsRead ReadSelections(const CalcSelections& selections) {
  const Arrangement front = SupportArrangement(Support::Front, selections.FrontArrangementIndex());
  const Arrangement rear = SupportArrangement(Support::Rear, selections.RearArrangementIndex());
  return {&BearingType(front.bearingType),       front.count,
          &BearingType(rear.bearingType),        rear.count,
          selections.InterpolationMethodIndex(), BoreDiameter(selections)};
}

// The formulas, written once: with Num = Ext every operation is checked, with
// Num = Extended they run plain for the fast path. Both round identically.
template <typename Num>
Num InertiaOf(Extended boreDiameter, Num D) {
  const Num bore = boreDiameter;
  if (bore == 0) return FourthPower(D) * kPi / 64;
  const Num outer = FourthPower(D);
  return (outer - FourthPower(bore)) * kPi / 64;
}

template <typename Num>
Num ResidualOf(const SelectionsRead& w, Num D, Num J) {
  const Num a = Overhang(D);
  const Num l = 3 * a;
  const Num s = (a + l) * (a + l);
  const Num jA = SupportStiffnessOf(*w.front, w.frontCount, w.method, D);
  const Num jB = SupportStiffnessOf(*w.rear, w.rearCount, w.method, D);
  const Num I = InertiaOf(w.bore, D);

  const Num front = s / (jA * (l * l));
  const Num rear = (a * a) / (jB * (l * l));
  const Num bending = (a * a) * (a + l) / (60000 * I);
  return front + rear + bending - 1 / J;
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
