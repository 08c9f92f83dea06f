#pragma once
// The spindle stiffness equation: a beam of diameter D on two elastic
// supports with a front overhang. Its residual is the compliance at the
// spindle nose minus the required compliance 1/J; the answer is its root.

#include "model/calc_selections.h"
#include "number/extended.h"

namespace kord {

// The bore diameter (mm) typed in the window, as the inertia uses it: a text
// that does not parse counts as no bore (0). Its sign does not matter to the
// inertia, which takes the fourth power.
Extended BoreDiameter(const CalcSelections& selections);

// Second moment of area (mm^4) of a spindle of outer diameter D with the bore
// typed in the window; a bore text that does not parse counts as no bore.
// The checked form, for the tests: the residual runs the same formula plain
// first, with the bore it read once at the start of the evaluation, for the
// reason given in bearing_table.h.
Ext SpindleInertia(const CalcSelections& selections, Ext D);

// Compliance at the nose minus 1/J, um/daN: positive while the spindle is too
// thin, negative once it is stiffer than required.
Ext StiffnessResidual(const CalcSelections& selections, Ext D, Ext J);

}  // namespace kord
