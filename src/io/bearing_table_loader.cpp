/*
 * Parses the nine lines into the points of three bearing types, either in the shared BearingTable
 * or in a new table that leaves the shared one alone.
 */
#include "io/bearing_table_loader.h"

#include "model/bearing_table.h"

namespace kord {
namespace {

void FillTable(std::array<TBearingPoints, 3>& table, const BearingFileLines& lines, char separator) {
  for (int type = 1; type <= 3; ++type) {
    for (int column = 1; column <= 3; ++column) {
      TBearingPoints& points = table[static_cast<std::size_t>(type - 1)];
      SampleDiameter(points, column) = kSampleDiameterStep * column;
      // Types and columns count from 1, lines from 0: type 2, column 3 takes lines[3 * 1 + 3 - 1],
      // which is lines[5].
      SampleStiffness(points, column) =
          ParseNumber(lines[static_cast<std::size_t>(3 * (type - 1) + column - 1)], separator);
    }
  }
}

}  // namespace

void LoadBearingTable(const BearingFileLines& lines, char separator) { FillTable(BearingTable, lines, separator); }

std::array<TBearingPoints, 3> BearingTableOf(const BearingFileLines& lines, char separator) {
  std::array<TBearingPoints, 3> table{};
  FillTable(table, lines, separator);
  return table;
}

}  // namespace kord
