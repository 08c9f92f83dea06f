#include "model/bearing_table.h"

namespace kord {

std::array<TBearingPoints, 3> BearingTable{};

Extended& SampleDiameter(TBearingPoints& points, int column) {
  return column == 1 ? points.D1 : column == 2 ? points.D2 : points.D3;
}

Extended& SampleStiffness(TBearingPoints& points, int column) {
  return column == 1 ? points.J1 : column == 2 ? points.J2 : points.J3;
}

Arrangement SupportArrangement(Support support, int listIndex) {
  // Rear list: "1,1", "2", "3". Front list: "1,1", "1,1,1", "2,2", "3".
  static constexpr std::array<Arrangement, 3> kRear = {{{1, 2}, {2, 1}, {3, 1}}};
  static constexpr std::array<Arrangement, 4> kFront = {{{1, 2}, {1, 3}, {2, 2}, {3, 1}}};
  if (support == Support::Rear) {
    if (listIndex >= 0 && listIndex < static_cast<int>(kRear.size())) return kRear[listIndex];
  } else if (listIndex >= 0 && listIndex < static_cast<int>(kFront.size())) {
    return kFront[listIndex];
  }
  return {1, 0};
}

namespace {

Ext Lagrange(const TBearingPoints& p, Ext D) {
  const Ext D1 = p.D1, D2 = p.D2, D3 = p.D3;
  const Ext term1 = ((D - D2) * (D - D3) * p.J1) / ((D1 - D2) * (D1 - D3));
  const Ext term2 = ((D - D1) * (D - D3) * p.J2) / ((D2 - D1) * (D2 - D3));
  const Ext term3 = ((D - D1) * (D - D2) * p.J3) / ((D3 - D1) * (D3 - D2));
  return term1 + term2 + term3;
}

Ext Newton(const TBearingPoints& p, Ext D) {
  const Ext D1 = p.D1, D2 = p.D2, D3 = p.D3, J1 = p.J1, J2 = p.J2, J3 = p.J3;
  const Ext q12 = (J1 - J2) / (D1 - D2);
  const Ext q23 = (J2 - J3) / (D2 - D3);
  const Ext first = (D - D1) * (J1 - J2) / (D1 - D2) + J1;
  const Ext second = (D - D1) * (D - D2) * (q12 - q23) / (D1 - D3);
  return first + second;
}

// No extrapolation: outside [D1, D3] the value stays 1.0.
Ext PiecewiseLinear(const TBearingPoints& p, Ext D) {
  const Ext D1 = p.D1, D2 = p.D2, D3 = p.D3, J1 = p.J1, J2 = p.J2, J3 = p.J3;
  if (D1 <= D && D <= D2) return J1 + (D - D1) * (J2 - J1) / (D2 - D1);
  if (D2 < D && D <= D3) return J2 + (D - D2) * (J3 - J2) / (D3 - D2);
  return Ext(1.0L);
}

}  // namespace

Ext InterpolateStiffness(const TBearingPoints& points, int method, Ext D) {
  switch (method) {
    case 0:
      return Lagrange(points, D);
    case 1:
      return Newton(points, D);
    case 2:
      return PiecewiseLinear(points, D);
    default:
      return Ext(1.0L);
  }
}

Ext SupportStiffness(const CalcSelections& selections, Support support, Ext D) {
  const int listIndex =
      support == Support::Rear ? selections.RearArrangementIndex() : selections.FrontArrangementIndex();
  const Arrangement arrangement = SupportArrangement(support, listIndex);
  const Ext perBearing =
      InterpolateStiffness(BearingType(arrangement.bearingType), selections.InterpolationMethodIndex(), D);
  return Ext(static_cast<Extended>(arrangement.count)) * perBearing;
}

}  // namespace kord
