#pragma once
// The accepted diameter typed for the analysis: which texts it takes, and
// why it refuses the others, in one sentence that names the setting, in the
// window's language. The window shows it beside its field, the command line
// after its option. (The elastic modulus is the design's: bending_model.h.)

#include <optional>
#include <string>

#include "number/extended.h"

namespace kord {

// The widest accepted diameter, mm. The bore series ends at 200 mm, but the
// simple iteration can end beyond it, and the analysis then asks for a
// diameter to be typed: the bound leaves room above the series, and keeps
// every figure of the analysis a number of a few digits.
inline constexpr Extended kWidestAcceptedDiameter = 1000;

// Why `text` is no accepted diameter for a spindle with `bore` (0: none; its
// sign does not count): it is no number, or not wider than the bore and 0,
// or wider than kWidestAcceptedDiameter. None when it is taken.
std::optional<std::string> AcceptedDiameterRefusal(const std::string& text, Extended bore);

}  // namespace kord
