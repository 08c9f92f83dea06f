#pragma once
// The radial stiffness of the three bearing types at three diameters, and the
// stiffness of a spindle support built from them.

#include <array>

#include "model/bearing_points.h"
#include "model/calc_selections.h"
#include "number/extended.h"

namespace kord {

// Bearing types 1 to 3 at indices 0 to 2; refilled from the bearing grids at
// the start of every calculation.
extern std::array<TBearingPoints, 3> BearingTable;

inline TBearingPoints& BearingType(int type) { return BearingTable[static_cast<std::size_t>(type - 1)]; }

// Sample column 1..3 of a bearing type, as the bearing grids number them.
Extended& SampleDiameter(TBearingPoints& points, int column);
Extended& SampleStiffness(TBearingPoints& points, int column);

enum class Support { Rear = 1, Front = 2 };

struct Arrangement {
  int bearingType;
  int count;
};

// The bearings of a support for its list index; an index outside the list
// gives type 1 with no bearings.
Arrangement SupportArrangement(Support support, int listIndex);

// The support lists' texts, as the window shows them: one bearing type digit
// per bearing.
inline constexpr std::array<const char*, 3> kRearArrangementNames = {"1,1", "2", "3"};
inline constexpr std::array<const char*, 4> kFrontArrangementNames = {"1,1", "1,1,1", "2,2", "3"};

// The next two are the checked forms of the formulas in interpolation.h, for
// the tests. The stiffness residual does not call them: it reads the
// selections once per evaluation and runs the same templates in plain
// arithmetic, repeating them checked only when the x87 flags show a fault
// (spindle_equation.cpp). Through these it would check every operation and
// read the selections again for each support, the cost it was measured to
// shed (docs/performance.md). Both forms round alike, so what the tests find
// here holds for the residual.

// Per-bearing stiffness of `points` at diameter D by the interpolation method
// index (an InterpolationMethod; any other index gives 1.0).
Ext InterpolateStiffness(const TBearingPoints& points, int method, Ext D);

// Stiffness of the rear or front support at diameter D, daN/um.
Ext SupportStiffness(const CalcSelections& selections, Support support, Ext D);

}  // namespace kord
