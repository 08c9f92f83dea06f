#pragma once
// The samples of one bearing type, as the bearing table keeps them and the
// interpolation reads them.

#include "number/extended.h"

namespace kord {

// Stiffness J1..J3 (daN/um) of one bearing at spindle diameters D1..D3 (mm).
struct TBearingPoints {
  Extended D1 = 0, D2 = 0, D3 = 0;
  Extended J1 = 0, J2 = 0, J3 = 0;
};

}  // namespace kord
