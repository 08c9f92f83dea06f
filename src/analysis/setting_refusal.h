#pragma once
// The two settings typed for the analysis, the accepted diameter and the
// elastic modulus E: which texts it takes, and why it refuses the others, in
// one sentence that names the setting, in the window's language. The window
// shows it beside its field, the command line after its option.

#include <optional>
#include <string>

#include "number/extended.h"

namespace kord {

// The widest accepted diameter, mm. The bore series ends at 200 mm, but the
// simple iteration can end beyond it, and the analysis then asks for a
// diameter to be typed: the bound leaves room above the series, and keeps
// every figure of the analysis a number of a few digits.
inline constexpr Extended kWidestAcceptedDiameter = 1000;

// E, MPa: from a soft rubber's to ten times diamond's. Outside, the bending
// from E means nothing for a spindle, and at the ends of the extended range
// it faults.
inline constexpr Extended kLeastElasticModulus = 1;
inline constexpr Extended kGreatestElasticModulus = 1e7L;

// Why `text` is no accepted diameter for a spindle with `bore` (0: none; its
// sign does not count): it is no number, or not wider than the bore and 0,
// or wider than kWidestAcceptedDiameter. None when it is taken.
std::optional<std::string> AcceptedDiameterRefusal(const std::string& text, Extended bore);

// Why `text` is no elastic modulus: it is no number, or outside
// kLeastElasticModulus to kGreatestElasticModulus. None when it is taken.
std::optional<std::string> ElasticModulusRefusal(const std::string& text);

}  // namespace kord
