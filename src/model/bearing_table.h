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

// Per-bearing stiffness of `points` at diameter D by the interpolation method
// index (an InterpolationMethod; any other index gives 1.0).
Ext InterpolateStiffness(const TBearingPoints& points, int method, Ext D);

// Stiffness of the rear or front support at diameter D, daN/um.
Ext SupportStiffness(const CalcSelections& selections, Support support, Ext D);

}  // namespace kord
