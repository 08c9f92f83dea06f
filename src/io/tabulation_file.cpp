/*
 * Evaluates the residual point by point, writing each as a line and keeping it for the returned
 * table; one line formatter serves both the file and the in-memory text.
 */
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
    file.Write(TabulationFileLine(i, point));
  }
  file.Close();
  return points;
}

std::string TabulationFileLine(int i, const TabulationPoint& point) {
  return IntToStr(i) + ' ' + FormatNumber(point.diameter) + ' ' + FormatNumber(point.residual) + "\r\n";
}

// Matches a file written earlier only while the decimal separator is still the one used then.
std::string TabulationFileText(const Tabulation& tabulation) {
  std::string text;
  for (int i = 0; i < kTabulationPoints; ++i) text += TabulationFileLine(i, tabulation[static_cast<std::size_t>(i)]);
  return text;
}

}  // namespace kord
