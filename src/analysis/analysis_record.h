#pragma once
// The analysis as the calculation report keeps it: the tables of sections 1
// to 5 as texts, in the words and formats of the «Анализ» page.

#include <vector>

#include "analysis/design_analysis.h"
#include "calculation/calculation_record.h"

namespace kord {

std::vector<RecordedAnalysisSection> RecordedAnalysis(const DesignAnalysis& analysis, char separator);

}  // namespace kord
