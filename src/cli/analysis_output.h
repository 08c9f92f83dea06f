#pragma once
// The analysis of a run in the text and JSON formats, made of the core's
// rows and texts alone (analysis/analysis_rows.h), so that it says what the
// window says; CSV is the core's table as it is.

#include <string>

#include "analysis/analysis_rows.h"

namespace cli {

// The sections that are rows of figures; the curve is a table.
inline constexpr kord::AnalysisSection kSectionsWithRows[] = {
    kord::AnalysisSection::kAccepted, kord::AnalysisSection::kBreakdown, kord::AnalysisSection::kModulus,
    kord::AnalysisSection::kSpan, kord::AnalysisSection::kSensitivity};

// Sections 1 to 5, each its title and its rows "quantity: value unit",
// the check's note after section 3, then the curve as a table; in the
// locale's decimal separator.
std::string AnalysisText(const kord::DesignAnalysis& analysis);

// The members "analysis" (sections 1 to 5, each with its title and rows)
// and "curve" (its points) of a JSON object, without braces. Numbers are
// JSON numbers with exactly the digits the rows show; a missing one is null.
std::string AnalysisJsonFields(const kord::DesignAnalysis& analysis);

}  // namespace cli
