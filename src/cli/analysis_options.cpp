#include "cli/analysis_options.h"

#include "analysis/setting_refusal.h"
#include "calculation/design_fields.h"
#include "cli/cli_texts.h"
#include "cli/number_option.h"
#include "cli/usage_error.h"
#include "model/bending_model.h"
#include "number/errors.h"
#include "number/number_text.h"

namespace cli {

namespace {

// `typed` as the run reads it. A text that is no number gets the words of
// every number option; a number, also one beyond what the program's numbers
// hold, is left to the setting's own check, which refuses it with its range.
std::string SettingText(const std::string& option, const std::string& typed) {
  const std::string text = NumberOptionText(typed);
  if (!kord::IsBeyondRange(text, kord::DecimalSeparator)) NumberOption(option, typed);  // raises for no number
  return text;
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

// Its range depends on the bore, which is known with the design only.
std::string AcceptedDiameterOption(const std::string& option, const std::string& typed) {
  return SettingText(option, typed);
}

std::string ElasticModulusOption(const std::string& option, const std::string& typed) {
  const std::string text = SettingText(option, typed);
  if (const auto why = kord::ElasticModulusRefusal(text)) throw UsageError(cli_texts::ValueRefused(option, *why));
  return text;
}

kord::AnalysisSettings AnalysisSettingsOf(const Options& options, const kord::Design& design) {
  kord::AnalysisSettings settings;
  // The option's, or the one the design file keeps; none: the series' size.
  const std::string text = options.acceptedDiameter.value_or(design.acceptedDiameter);
  if (!text.empty()) {
    if (const auto why = kord::AcceptedDiameterRefusal(text, BoreOf(design))) {
      throw UsageError(options.acceptedDiameter
                           ? cli_texts::ValueRefused("--accepted-diameter", *why)
                           : cli_texts::DesignValueRefused(kord::FieldOf(&kord::Design::acceptedDiameter).key, *why));
    }
    settings.acceptedDiameter = kord::ParseNumber(text);
  }
  return settings;
}

}  // namespace cli
