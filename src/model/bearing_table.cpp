/*
 * Maps a support's list index to a bearing type and count, then multiplies the count by the
 * stiffness interpolated from that type's samples. The samples sit in one mutable global table,
 * which must be filled before SupportStiffness is called.
 */
#include "model/bearing_table.h"

#include "model/interpolation.h"

namespace kord {

std::array<TBearingPoints, 3> BearingTable{};

// Columns are not range-checked: anything but 1 or 2 selects the third sample. The reference lets
// callers write into `points`.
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
  // Type 1 keeps BearingType's index at 0, inside the table, while the zero count multiplies the
  // stiffness down to nothing.
  return {1, 0};
}

Ext InterpolateStiffness(const TBearingPoints& points, int method, Ext D) { return InterpolateAs(points, method, D); }

Ext SupportStiffness(const CalcSelections& selections, Support support, Ext D) {
  const int listIndex =
      support == Support::Rear ? selections.RearArrangementIndex() : selections.FrontArrangementIndex();
  const Arrangement arrangement = SupportArrangement(support, listIndex);
  return SupportStiffnessOf(BearingType(arrangement.bearingType), arrangement.count,
                            selections.InterpolationMethodIndex(), D);
}

}  // namespace kord
