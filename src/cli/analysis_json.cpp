/*
 * Writes an analysis as two JSON members, built by plain string concatenation. The rows come from
 * the core as one flat list and are regrouped under their section titles, while the curve's points
 * follow as objects of their own. The point is requested as separator throughout, since number
 * texts go out unquoted.
 */
#include <vector>

#include "analysis/analysis_rows.h"
#include "cli/analysis_output.h"
#include "cli/json_text.h"

namespace cli {

namespace {

using kord::AnalysisSection;

// The rows' texts have a point here: a number text is a JSON number as it is.
std::string Number(const std::string& text) { return text.empty() ? "null" : text; }

// A number row puts its text in value; otherwise value is null and the text becomes the reason. A
// row with a met verdict that is no number has both null and only met speaks.
std::string Row(const kord::AnalysisRow& row) {
  std::string json = "{\"quantity\": " + JsonString(row.quantity);
  json += ", \"value\": " + (row.isNumber ? row.value : std::string("null"));
  json += ", \"unit\": " + JsonString(row.unit);
  json += ", \"reason\": " + (row.isNumber || row.met ? std::string("null") : JsonString(row.value));
  if (row.met) json += ", \"met\": " + std::string(*row.met ? "true" : "false");
  json += ", \"warning\": " + std::string(row.warning ? "true" : "false");
  return json + "}";
}

}  // namespace

std::string AnalysisJsonFields(const kord::DesignAnalysis& analysis) {
  const std::vector<kord::AnalysisRow> rows = kord::AnalysisRows(analysis, '.');
  std::string json = "\"analysis\": [";
  for (const AnalysisSection section : kSectionsWithRows) {
    // The sections in the list differ, so comparing with the first one is enough to place the
    // commas.
    if (section != kSectionsWithRows[0]) json += ", ";
    json += "{\"title\": " + JsonString(kord::SectionTitle(section, analysis, '.')) + ", \"rows\": [";
    bool first = true;
    for (const kord::AnalysisRow& row : rows) {
      if (row.section != section) continue;
      json += (first ? "" : ", ") + Row(row);
      first = false;
    }
    json += "]}";
  }
  json += "], \"curve\": [";
  bool first = true;
  for (const std::vector<std::string>& point : kord::CurveRows(analysis, '.')) {
    json += first ? "{" : ", {";
    // Only the two stiffnesses may be empty: a point of "80", "" and "95.2" gives 80, null and
    // 95.2.
    json += "\"diameter\": " + point[0] + ", \"stiffness\": " + Number(point[1]) +
            ", \"stiffnessWithModulus\": " + Number(point[2]) + "}";
    first = false;
  }
  return json + "]";
}

}  // namespace cli
