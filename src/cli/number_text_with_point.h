#pragma once
// The machine-read formats write every number with a point, whatever the
// locale: a number text made in the locale's separator, with it turned into
// a point (the digits stay exactly as the window shows them).

#include <string>

#include "number/number_text.h"

namespace cli {

inline std::string WithPoint(std::string text) {
  for (char& c : text) {
    if (c == kord::DecimalSeparator) c = '.';
  }
  return text;
}

}  // namespace cli
