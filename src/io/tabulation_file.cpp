#include "io/tabulation_file.h"

#include "io/output_file.h"
#include "model/spindle_equation.h"
#include "number/number_text.h"

namespace kord {

Extended TabulationDiameter(int i) {
  const Ext lower = 50, upper = 350;
  return (Ext(static_cast<Extended>(i)) * Ext(0.01L) * (upper - lower) + lower).value();
}

Tabulation WriteTabulationFile(const CalcSelections& selections, Extended J, const std::string& path) {
  OutputFile file(path);
  Tabulation points{};
  for (int i = 0; i < kTabulationPoints; ++i) {
    const Extended x = TabulationDiameter(i);
    const Extended F = StiffnessResidual(selections, x, J).value();
    points[static_cast<std::size_t>(i)] = {x, F};
    file.Write(IntToStr(i) + ' ' + FormatNumber(x) + ' ' + FormatNumber(F) + "\r\n");
  }
  file.Close();
  return points;
}

}  // namespace kord
