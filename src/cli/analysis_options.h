#pragma once
// The analysis' own options, --accepted-diameter and --elastic-modulus:
// a text that is no number is refused as by every number option, a number
// the analysis does not take with the analysis' own reason; and the
// settings they make for a design.

#include <string>

#include "analysis/design_analysis.h"
#include "calculation/design.h"
#include "cli/options.h"

namespace cli {

// The typed value as NumberOption gives it: for the accepted diameter once
// it is a number, for the modulus once it is in its range. Raises UsageError
// naming `option`.
std::string AcceptedDiameterOption(const std::string& option, const std::string& typed);
std::string ElasticModulusOption(const std::string& option, const std::string& typed);

// The analysis' settings for `design`, where the accepted diameter is
// checked against its range, which the design's bore bounds. Raises
// UsageError.
kord::AnalysisSettings AnalysisSettingsOf(const Options& options, const kord::Design& design);

}  // namespace cli
