#include "io/tabulation_file.h"

#include "io/output_file.h"
#include "number/number_text.h"

namespace kord {

Tabulation WriteTabulationFile(const CalcSelections& selections, Extended J, const std::string& path) {
  OutputFile file(path);
  Tabulation points{};
  for (int i = 0; i < kTabulationPoints; ++i) {
    const TabulationPoint point = TabulationPointAt(selections, J, i);
    points[static_cast<std::size_t>(i)] = point;
    file.Write(IntToStr(i) + ' ' + FormatNumber(point.diameter) + ' ' + FormatNumber(point.residual) + "\r\n");
  }
  file.Close();
  return points;
}

}  // namespace kord
