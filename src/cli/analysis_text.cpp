/*
 * Lays an analysis out as plain text, with the sections of figures first and the curve's table
 * last. Each section picks its own rows from the core's flat list, and every row becomes one line.
 * The curve is collected whole before printing, because column widths depend on all its lines.
 */
#include <array>
#include <vector>

#include "analysis/analysis_rows.h"
#include "cli/analysis_output.h"
#include "cli/text_columns.h"

namespace cli {

namespace {

using kord::AnalysisSection;

// A reason stands alone: the unit belongs to a number.
std::string Line(const kord::AnalysisRow& row) {
  // A number 5 with unit "mm" reads "quantity: 5 mm", and a warning puts the marker before the
  // value.
  const bool withUnit = row.isNumber && !row.unit.empty();
  const std::string marker = row.warning ? std::string(kord::kWarningMarker) + " " : "";
  return row.quantity + ": " + marker + row.value + (withUnit ? " " + row.unit : "") + "\n";
}

// The curve's points, the columns lined up; the last one is not padded.
std::string CurveTable(const kord::DesignAnalysis& analysis) {
  // The header is the first line of the table, so its captions count towards the widths too.
  std::vector<std::vector<std::string>> lines = {{std::begin(kord::kCurveHeader), std::end(kord::kCurveHeader)}};
  for (std::vector<std::string>& row : kord::CurveRows(analysis)) lines.push_back(std::move(row));
  std::array<std::size_t, std::size(kord::kCurveHeader)> widths{};
  for (const auto& line : lines) {
    // The cells are indexed by the header's column count, so each row from CurveRows must have at
    // least that many.
    for (std::size_t column = 0; column < widths.size(); ++column) {
      widths[column] = std::max(widths[column], Width(line[column]));
    }
  }
  std::string table;
  for (const auto& line : lines) {
    std::string text;
    // Stops one column early; the last cell is appended below without padding.
    for (std::size_t column = 0; column + 1 < widths.size(); ++column)
      text += Padded(line[column], widths[column]) + "  ";
    text += line.back();
    // An empty last cell leaves no blanks behind.
    text.erase(text.find_last_not_of(' ') + 1);
    table += text + "\n";
  }
  return table;
}

}  // namespace

std::string AnalysisText(const kord::DesignAnalysis& analysis) {
  const std::vector<kord::AnalysisRow> rows = kord::AnalysisRows(analysis);
  std::string text;
  for (const AnalysisSection section : kSectionsWithRows) {
    text += kord::SectionTitle(section, analysis) + "\n";
    for (const kord::AnalysisRow& row : rows) {
      if (row.section == section) text += Line(row);
    }
    if (section == AnalysisSection::kModulus) text += kord::BendingNote(analysis) + "\n";
    text += "\n";
  }
  // The curve is not among kSectionsWithRows, so its title and table are added here.
  return text + kord::SectionTitle(AnalysisSection::kCurve, analysis) + "\n" + CurveTable(analysis);
}

}  // namespace cli
