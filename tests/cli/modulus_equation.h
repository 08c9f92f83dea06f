#pragma once
// The spindle equation under the modulus' bending, written out here from the
// bearing data, for the program's diameters to be checked against: with the
// span l = 3a the nose compliance is
//   16/(9 jA) + 1/(9 jB) + 40000 a³/(3 E I),
// the last term being the cantilever's 1000·a²(a+l)/(3·E′·I), E′ = E/10.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "calculation/design.h"

namespace kord::testing {

struct ModulusEquation {
  std::string rear = "3", front = "3";  // the window's list texts
  enum class Interpolation { kQuadratic, kLinear } interpolation = Interpolation::kQuadratic;
  long double bore = 0;       // mm
  long double modulus = 0;    // E, MPa
  long double stiffness = 0;  // J, daN/um
  // Per-bearing stiffness of types 1 to 3 at 50, 100 and 150 mm.
  std::array<std::array<long double, 3>, 3> samples{};

  explicit ModulusEquation(const Design& design) {
    for (std::size_t i = 0; i < design.bearings.size(); ++i) samples[i / 3][i % 3] = std::stold(design.bearings[i]);
  }

  // A bearing of `type` (1 to 3) at diameter D: the parabola through the
  // three samples (Lagrange's and Newton's alike), or the broken line
  // through them, 1 outside it.
  long double Bearing(int type, long double D) const {
    const std::array<long double, 3>& j = samples[static_cast<std::size_t>(type - 1)];
    if (interpolation == Interpolation::kLinear) {
      if (D >= 50 && D <= 100) return j[0] + (D - 50) * (j[1] - j[0]) / 50;
      if (D > 100 && D <= 150) return j[1] + (D - 100) * (j[2] - j[1]) / 50;
      return 1;
    }
    return j[0] * (D - 100) * (D - 150) / 5000 - j[1] * (D - 50) * (D - 150) / 2500 +
           j[2] * (D - 50) * (D - 100) / 5000;
  }

  // A support's bearings by the list's text: each digit is a bearing's type.
  long double Support(const std::string& arrangement, long double D) const {
    static const std::map<std::string, std::pair<int, int>> kTypeAndCount = {
        {"1,1", {1, 2}}, {"1,1,1", {1, 3}}, {"2", {2, 1}}, {"2,2", {2, 2}}, {"3", {3, 1}}};
    const auto [type, count] = kTypeAndCount.at(arrangement);
    return count * Bearing(type, D);
  }

  static long double Overhang(long double D) { return D < 80 ? 1.1L * D : D > 140 ? 0.8L * D : D; }

  // The nose stiffness at D, daN/um.
  long double NoseStiffness(long double D) const {
    const long double a = Overhang(D);
    const long double I = std::numbers::pi_v<long double> * (std::pow(D, 4) - std::pow(bore, 4)) / 64;
    const long double compliance =
        16 / (9 * Support(front, D)) + 1 / (9 * Support(rear, D)) + 40000 * a * a * a / (3 * modulus * I);
    return 1 / compliance;
  }

  // The smallest D on [50, 150] that reaches J, to far below any run's
  // precision: where the nose stiffness crosses J.
  long double Root() const {
    long double low = 50, high = 150;
    EXPECT_LT(NoseStiffness(low), stiffness) << "J is reached at 50 mm already";
    EXPECT_GT(NoseStiffness(high), stiffness) << "J is not reached at 150 mm";
    while (high - low > 1e-12L) {
      const long double middle = (low + high) / 2;
      (NoseStiffness(middle) < stiffness ? low : high) = middle;
    }
    return (low + high) / 2;
  }
};

}  // namespace kord::testing
