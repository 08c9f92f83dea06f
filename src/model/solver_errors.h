#pragma once
// The answers a solver refuses to give as a diameter.

#include <cmath>

#include "model/translatable_text.h"
#include "number/errors.h"
#include "number/extended.h"

namespace kord {

// The context of the solvers' texts (KORD_TEXT) for their translation.
inline constexpr char kSolverContext[] = "kord::solver";

// The bisection's bracket [50, 150] does not hold a root.
class ENoRootInBracket : public Error {
 public:
  using Error::Error;
};

// A solver's diameter is not larger than the bore: no spindle at all.
class EDiameterWithinBore : public Error {
 public:
  EDiameterWithinBore()
      : Error(TranslatedText(kSolverContext,
                             KORD_TEXT("kord::solver", "Найденный диаметр шпинделя не больше диаметра отверстия"))) {}
};

// Whether a diameter D fits round a bore (0 = none; its sign does not count).
inline bool WiderThanBore(Extended D, Extended bore) { return bore == 0 || D > std::fabs(bore); }

}  // namespace kord
