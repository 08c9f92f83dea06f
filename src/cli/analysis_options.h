#pragma once
// The options with a range of their own, the analysis' --accepted-diameter
// and the design's --elastic-modulus: a text that is no number is refused
// as by every number option, a number out of range with the setting's own
// reason; and the analysis' settings for a design.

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

// The analysis' settings for `design`, where the accepted diameter (the
// option's, else the design file's) is checked against its range, which
// the design's bore bounds. Raises UsageError naming the option or the
// file's key.
kord::AnalysisSettings AnalysisSettingsOf(const Options& options, const kord::Design& design);

}  // namespace cli
