#pragma once
// The bearing table over the data the program ships (data/KordMavren.con),
// read by the program's own reader, so that the tests calculate over what a
// user gets and the file has no second copy here. KORD_DATA_FILE names it.

#include <cstddef>
#include <string>

#include "io/bearing_file.h"
#include "model/bearing_table.h"
#include "number/number_text.h"

#ifndef KORD_DATA_FILE
#error "KORD_DATA_FILE must name data/KordMavren.con"
#endif

namespace kord::testing {

// Per-bearing stiffness of types 1 to 3 from the file, at the diameters 50,
// 100 and 150 mm that the bearing grids show beside it.
inline void LoadShippedBearingTable() {
  const BearingFileLines lines = ReadBearingFile(KORD_DATA_FILE);
  for (int type = 1; type <= 3; ++type) {
    for (int column = 1; column <= 3; ++column) {
      const std::string& line = lines[static_cast<std::size_t>(3 * (type - 1) + column - 1)];
      SampleDiameter(BearingType(type), column) = 50 * column;
      // The file holds whole numbers, which read alike under either decimal
      // separator; naming one keeps the table apart from DecimalSeparator.
      SampleStiffness(BearingType(type), column) = ParseNumber(line, '.');
    }
  }
}

}  // namespace kord::testing
