#pragma once
// The residual axis of «График» and of the report's chart: the residuals'
// range and zero, widened to round steps. Residuals near the limits of a
// double (about 1E308) leave no room for that: the axis is then clamped to
// finite values, and the chart says that the range is too large to draw.

#include <vector>

struct ResidualScale {
  double low = 0;
  double high = 1;
  double step = 0.2;          // between the round ticks
  std::vector<double> ticks;  // the multiples of step from low to high
  // The axis is not the round range around every residual: its ends are the
  // residuals themselves, or, for residuals further apart than a double can
  // measure, half of a double's range around zero.
  bool clamped = false;

  // `residual` as drawn: one far beyond a clamped axis is moved nearer, so
  // that its distance from either end stays finite; it still lies outside.
  double Drawn(double residual) const;
};

// The axis for finite residuals from `lowest` <= 0 to `highest` >= 0.
ResidualScale ScaleResiduals(double lowest, double highest);
