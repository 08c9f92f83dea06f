#pragma once
// The answers a solver refuses to give as a diameter.

#include "number/errors.h"

namespace kord {

// The bisection's bracket [50, 150] does not hold a root.
class ENoRootInBracket : public Error {
 public:
  using Error::Error;
};

// A solver's diameter is not larger than the bore: no spindle at all.
class EDiameterWithinBore : public Error {
 public:
  EDiameterWithinBore() : Error("Найденный диаметр шпинделя не больше диаметра отверстия") {}
};

}  // namespace kord
