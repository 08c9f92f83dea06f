#include <array>

#include "analysis/design_analysis.h"

namespace kord {

std::optional<Extended> NextBoreSize(Extended D) {
  if (!(D > 0)) return std::nullopt;
  // Integer sizes, so the series itself is exact; only the comparisons
  // with D are in extended arithmetic.
  for (int size = 5; size <= 110; size += 5) {
    if (D <= size) return size;
  }
  for (int size = 120; size <= 200; size += 10) {
    if (D <= size) return size;
  }
  return std::nullopt;
}

int PrecisionDecimals(Extended Eps) {
  static constexpr std::array<Extended, 13> kPowers = {1e0L,  1e-1L, 1e-2L, 1e-3L,  1e-4L,  1e-5L, 1e-6L,
                                                       1e-7L, 1e-8L, 1e-9L, 1e-10L, 1e-11L, 1e-12L};
  for (std::size_t d = 0; d < kPowers.size(); ++d) {
    if (Eps >= kPowers[d]) return static_cast<int>(d);
  }
  return static_cast<int>(kPowers.size()) - 1;
}

}  // namespace kord
