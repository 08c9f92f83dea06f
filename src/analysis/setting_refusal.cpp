#include "analysis/setting_refusal.h"

#include <cmath>

#include "analysis/analysis_texts.h"
#include "analysis/design_analysis.h"
#include "calculation/number_refusal.h"
#include "model/solver_errors.h"
#include "number/number_text.h"

namespace kord {
namespace {

using analysis_texts::Translated;

// The text's value, if the extended type holds it. A number written right
// but too large or too small for it is outside every setting's range, and
// is refused as such, not as no number.
struct Typed {
  std::optional<Extended> value;
  bool beyondRange = false;
};

Typed TypedValue(const std::string& text) {
  try {
    return {ParseNumber(text), false};
  } catch (const EConvertError&) {
    return {std::nullopt, IsBeyondRange(text, DecimalSeparator)};
  }
}

}  // namespace

std::optional<std::string> AcceptedDiameterRefusal(const std::string& text, Extended bore) {
  const Typed typed = TypedValue(text);
  if (!typed.value && !typed.beyondRange) {
    return Translated(analysis_texts::kAcceptedNotNumber, text, NumberExample("97", "5"));
  }
  if (typed.value && *typed.value > 0 && WiderThanBore(*typed.value, bore) && *typed.value <= kWidestAcceptedDiameter) {
    return std::nullopt;
  }
  const std::string widest = FormatNumber(kWidestAcceptedDiameter);
  if (bore == 0) return Translated(analysis_texts::kAcceptedOutOfRange, widest);
  return Translated(analysis_texts::kAcceptedOutOfRangeWithBore, FormatNumber(std::fabs(bore)), widest);
}

}  // namespace kord
