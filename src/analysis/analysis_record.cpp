/*
 * Groups the flat row list of AnalysisRows into titled sections for the report, opening a new one
 * whenever a row's section differs from the row before.
 */
#include "analysis/analysis_record.h"

#include <optional>

#include "analysis/analysis_rows.h"

namespace kord {

std::vector<RecordedAnalysisSection> RecordedAnalysis(const DesignAnalysis& analysis, char separator) {
  std::vector<RecordedAnalysisSection> sections;
  std::optional<AnalysisSection> current;
  for (const AnalysisRow& row : AnalysisRows(analysis, separator)) {
    // current starts empty, so the first row opens a section and back() below has one to fill.
    if (row.section != current) {
      current = row.section;
      sections.push_back({SectionTitle(row.section, analysis, separator),
                          {},
                          row.section == AnalysisSection::kModulus ? BendingNote(analysis, separator) : ""});
    }
    sections.back().rows.push_back({row.quantity, row.value, row.unit, row.warning});
  }
  return sections;
}

}  // namespace kord
