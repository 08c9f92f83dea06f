#pragma once
// The bearing table over the data the program ships (data/KordMavren.con),
// read by the program's own reader, so that the tests calculate over what a
// user gets and the file has no second copy here. KORD_DATA_FILE names it.

#include "io/bearing_file.h"
#include "io/bearing_table_loader.h"
#include "model/bearing_table.h"

#ifndef KORD_DATA_FILE
#error "KORD_DATA_FILE must name data/KordMavren.con"
#endif

namespace kord::testing {

// Per-bearing stiffness of types 1 to 3 from the file, at the diameters 50,
// 100 and 150 mm that the bearing grids show beside it. The file holds whole
// numbers, which read alike under either decimal separator; naming one keeps
// the table apart from DecimalSeparator.
inline void LoadShippedBearingTable() { LoadBearingTable(ReadBearingFile(KORD_DATA_FILE), '.'); }

}  // namespace kord::testing
