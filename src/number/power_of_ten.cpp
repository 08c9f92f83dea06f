#include "number/power_of_ten.h"

#include <array>

namespace kord {
namespace {

// 10^0 .. 10^31, 10^(32*1) .. 10^(32*15), 10^(512*1) .. 10^(512*9), each the
// compiler's correctly rounded extended value.
constexpr std::array<Extended, 32> kUnits = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
    1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
constexpr std::array<Extended, 16> kThirtyTwos = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
                                                  1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
constexpr std::array<Extended, 10> kFiveTwelves = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                                   1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

constexpr std::int64_t kLargestChunk = 512 * 9;

Extended Apply(Extended x, Extended factor, bool divide) { return divide ? x / factor : x * factor; }

}  // namespace

Extended ScaleByPowerOfTen(Extended x, std::int64_t k) {
  const bool divide = k < 0;
  std::uint64_t n = divide ? 0 - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
  if (x == 0 || n == 0) return x;

  // Beyond every finite result anyway; the loop only keeps huge k bounded.
  while (n > static_cast<std::uint64_t>(kLargestChunk) + 511) {
    x = Apply(x, kFiveTwelves[9], divide);
    n -= kLargestChunk;
    if (x == 0 || x > LDBL_MAX) return x;
  }
  if (n % 32 != 0) x = Apply(x, kUnits[n % 32], divide);
  if ((n / 32) % 16 != 0) x = Apply(x, kThirtyTwos[(n / 32) % 16], divide);
  if (n / 512 != 0) x = Apply(x, kFiveTwelves[n / 512], divide);
  return x;
}

}  // namespace kord
