#include "cli/analysis_options.h"

#include "cli/cli_texts.h"
#include "cli/number_option.h"
#include "cli/usage_error.h"
#include "number/errors.h"
#include "number/number_text.h"

namespace cli {

namespace {

// The core's check of a typed value, its refusal as a usage error.
template <typename Check>
kord::Extended Checked(const std::string& option, Check check) {
  try {
    return check();
  } catch (const kord::Error& e) {
    throw UsageError(cli_texts::ValueRefused(option, e.Message()));
  }
}

// As the run reads the bore: a text that is no number is no bore.
kord::Extended BoreOf(const kord::Design& design) {
  try {
    return kord::ParseNumber(design.bore);
  } catch (const kord::Error&) {
    return 0;
  }
}

}  // namespace

std::string AcceptedDiameterOption(const std::string& option, const std::string& typed) {
  const std::string text = NumberOption(option, typed);
  Checked(option, [&text] { return kord::ParseAcceptedDiameter(text, 0); });
  return text;
}

std::string ElasticModulusOption(const std::string& option, const std::string& typed) {
  const std::string text = NumberOption(option, typed);
  Checked(option, [&text] { return kord::ParseElasticModulus(text); });
  return text;
}

kord::AnalysisSettings AnalysisSettingsOf(const Options& options, const kord::Design& design) {
  kord::AnalysisSettings settings;
  if (options.acceptedDiameter) {
    settings.acceptedDiameter = Checked(
        "--accepted-diameter", [&] { return kord::ParseAcceptedDiameter(*options.acceptedDiameter, BoreOf(design)); });
  }
  if (options.elasticModulus) {
    settings.elasticModulus =
        Checked("--elastic-modulus", [&] { return kord::ParseElasticModulus(*options.elasticModulus); });
  }
  return settings;
}

}  // namespace cli
