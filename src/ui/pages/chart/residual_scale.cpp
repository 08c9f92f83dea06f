#include "ui/pages/chart/residual_scale.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// About five round steps from `low` to `high`. The fifths are taken apart,
// as the distance itself may lie beyond a double's range.
double NiceStep(double low, double high) {
  const double rough = high / 5 - low / 5;
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 2.5, 5.0}) {
    if (rough <= factor * magnitude) return factor * magnitude;
  }
  return 10 * magnitude;
}

// Round steps give at most seven ticks; the bound keeps the loop short
// whatever rounding does near the limits.
constexpr std::size_t kMostTicks = 12;

}  // namespace

double ResidualScale::Drawn(double residual) const { return std::clamp(residual, high - DBL_MAX, low + DBL_MAX); }

ResidualScale ScaleResiduals(double lowest, double highest) {
  ResidualScale scale;
  scale.low = lowest;
  scale.high = lowest == highest ? 1 : highest;  // a flat zero curve still gets a scale
  if (!std::isfinite(scale.high - scale.low)) {
    // Half of a double's range, the smaller side kept whole where it fits,
    // so that a residual beyond either end can still be placed.
    constexpr double kKept = DBL_MAX / 2;
    scale.clamped = true;
    if (-scale.low <= scale.high) {
      scale.low = std::max(scale.low, -kKept / 2);
      scale.high = scale.low + kKept;
    } else {
      scale.high = std::min(scale.high, kKept / 2);
      scale.low = scale.high - kKept;
    }
  }
  scale.step = NiceStep(scale.low, scale.high);
  if (!(scale.step > 0)) {
    // Residuals closer together than about 1E-323 have no smaller step than
    // their distance: the axis ends at them.
    scale.step = scale.high - scale.low;
    scale.ticks = {scale.low, scale.high};
    return scale;
  }
  const double low = std::floor(scale.low / scale.step) * scale.step;
  const double high = std::ceil(scale.high / scale.step) * scale.step;
  if (std::isfinite(low) && std::isfinite(high) && std::isfinite(high - low)) {
    scale.low = low;
    scale.high = high;
  } else {
    scale.clamped = true;  // no room to round the ends: they stay at the residuals
  }
  const double first = std::ceil(scale.low / scale.step - 1e-9);
  const double last = std::floor(scale.high / scale.step + 1e-9);
  for (double k = first; k <= last && scale.ticks.size() < kMostTicks; ++k) scale.ticks.push_back(k * scale.step);
  return scale;
}
