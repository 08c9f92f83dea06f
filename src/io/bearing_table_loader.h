#pragma once
// The bearing data file's nine lines as the bearing table's numbers: the one
// place where the stiffness texts become the samples the equation reads.

#include <array>

#include "io/bearing_file.h"
#include "model/bearing_points.h"
#include "number/number_text.h"

namespace kord {

// The diameters of the samples, in the table's columns 1 to 3 (mm).
inline constexpr int kSampleDiameterStep = 50;

// Fills BearingTable: type t, column c gets the diameter 50*c and the
// stiffness of line 3*(t-1)+c-1, parsed with `separator`. Raises the
// conversion error of the first text, in that order, that is not a number;
// the table may then be partly filled.
void LoadBearingTable(const BearingFileLines& lines, char separator = DecimalSeparator);

// The same numbers as a table of their own, for calculations made beside a
// run that must not touch the one the run reads.
std::array<TBearingPoints, 3> BearingTableOf(const BearingFileLines& lines, char separator = DecimalSeparator);

}  // namespace kord
