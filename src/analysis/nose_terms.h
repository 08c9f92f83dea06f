#pragma once
// The analysis' own pieces of the equation, shared by its files.

#include "analysis/design_analysis.h"
#include "model/bearing_table.h"

namespace kord {

// jA or jB at diameter D for the input's arrangements and method.
Ext SupportStiffnessAt(const AnalysisInput& input, Support support, Ext D);

// The nose at D with the overhang a given, for the curve's pieces, which
// follow one overhang rule up to their ends.
NoseAtDiameter NoseWithOverhang(const AnalysisInput& input, Ext D, Ext a);

}  // namespace kord
