#pragma once
// The analysis' own options, --accepted-diameter and --elastic-modulus:
// numbers as every number option takes them, refused with the analysis' own
// messages, and the settings they make for a design.

#include <string>

#include "analysis/design_analysis.h"
#include "calculation/design.h"
#include "cli/options.h"

namespace cli {

// The typed value as NumberOption gives it, once the analysis would take it
// (the accepted diameter above 0, the modulus above 0). Raises UsageError
// naming `option`.
std::string AcceptedDiameterOption(const std::string& option, const std::string& typed);
std::string ElasticModulusOption(const std::string& option, const std::string& typed);

// The analysis' settings for `design`. The accepted diameter must also be
// larger than the design's bore, which is known only now. Raises UsageError.
kord::AnalysisSettings AnalysisSettingsOf(const Options& options, const kord::Design& design);

}  // namespace cli
