#pragma once

#include <cstdint>

#include "number/extended.h"

namespace kord {

// x * 10^k in extended arithmetic: x is multiplied (k > 0) or divided (k < 0)
// by at most a few correctly rounded powers of ten taken from tables, so the
// result carries one rounding per factor. Powers up to 10^27 are exact, which
// makes every typical scaling a single correctly rounded operation.
// Overflow gives infinity and underflow zero; the callers decide what that means.
Extended ScaleByPowerOfTen(Extended x, std::int64_t k);

}  // namespace kord
