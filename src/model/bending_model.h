#pragma once
// How the residual counts the spindle's own bending at the nose. The
// method's term a²(a+l)/(60000·I) is what the method's tables were made
// with; it is a steel cantilever's 1000·a²(a+l)/(3·E′·I) only for
// E = 2·10⁸ MPa, about a thousand times stiffer than steel, so it leaves
// bending practically out and the bearings decide the diameter. The
// modulus model counts the cantilever with the E the user sets.

#include <optional>
#include <string>

#include "number/extended.h"

namespace kord {

// The models by their index in the window's group and the words of the
// design file and the command line.
enum BendingModel : int { kMethodBending = 0, kModulusBending = 1 };
inline constexpr const char* kBendingWords[] = {"method", "modulus"};

// Steel: 2,1·10^5 MPa, the modulus a design starts with.
inline constexpr Extended kSteelElasticModulus = 210000;
// The modulus the method's term stands for: 3·E/10000 = 60000.
inline constexpr Extended kMethodEquivalentModulus = 2e8L;

// E, MPa: from a soft rubber's to ten times diamond's. Outside, the bending
// from E means nothing for a spindle, and at the ends of the extended range
// it faults.
inline constexpr Extended kLeastElasticModulus = 1;
inline constexpr Extended kGreatestElasticModulus = 1e7L;

// Why `text`, with the decimal separator of now, is no elastic modulus: it
// is no number, or outside kLeastElasticModulus to kGreatestElasticModulus,
// in one sentence that names the setting, in the window's language. None
// when it is taken.
std::optional<std::string> ElasticModulusRefusal(const std::string& text);

// The modulus `text` gives; raises Error with the refusal's sentence when
// it gives none.
Extended ElasticModulusOf(const std::string& text);

}  // namespace kord
