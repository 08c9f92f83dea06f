#include "io/bearing_table_loader.h"

#include "model/bearing_table.h"

namespace kord {

void LoadBearingTable(const BearingFileLines& lines, char separator) {
  for (int type = 1; type <= 3; ++type) {
    for (int column = 1; column <= 3; ++column) {
      TBearingPoints& points = BearingType(type);
      SampleDiameter(points, column) = kSampleDiameterStep * column;
      SampleStiffness(points, column) =
          ParseNumber(lines[static_cast<std::size_t>(3 * (type - 1) + column - 1)], separator);
    }
  }
}

}  // namespace kord
