#include "model/spindle_equation.h"

#include "io/number_text.h"
#include "model/bearing_table.h"

namespace kord {
namespace {

constexpr Extended kPi = 3.14159265358979323846264338327950288L;

// Integer power as the square of the square, each product rounded.
Ext FourthPower(Ext x) {
  const Ext square = x * x;
  return square * square;
}

Extended BoreDiameter(const CalcSelections& selections) {
  try {
    return ParseNumber(selections.BoreText());
  } catch (const Error&) {
    return 0;
  }
}

// The overhang a for diameter D; the rule jumps at 80 and 140 mm.
Ext Overhang(Ext D) {
  Ext a = D * Ext(1.0L);
  if (D < 80) {
    a = Ext(1.1L) * D;
  } else if (D > 140) {
    a = Ext(0.8L) * D;
  }
  return a;
}

}  // namespace

Ext SpindleInertia(const CalcSelections& selections, Ext D) {
  const Ext bore = BoreDiameter(selections);
  if (bore == 0) return FourthPower(D) * kPi / 64;
  const Ext outer = FourthPower(D);
  return (outer - FourthPower(bore)) * kPi / 64;
}

Ext StiffnessResidual(const CalcSelections& selections, Ext D, Ext J) {
  const Ext a = Overhang(D);
  const Ext l = 3 * a;
  const Ext s = (a + l) * (a + l);
  const Ext jA = SupportStiffness(selections, Support::Front, D);
  const Ext jB = SupportStiffness(selections, Support::Rear, D);
  const Ext I = SpindleInertia(selections, D);

  const Ext front = s / (jA * (l * l));
  const Ext rear = (a * a) / (jB * (l * l));
  const Ext bending = (a * a) * (a + l) / (60000 * I);
  return front + rear + bending - 1 / J;
}

}  // namespace kord
