#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "io/number_text.h"
#include "io/power_of_ten.h"

namespace kord {
namespace {

constexpr std::uint64_t kTenTo17 = 100000000000000000ULL;
constexpr std::uint64_t kTenTo18 = 1000000000000000000ULL;

// |value| rounded to 18 significant digits: value * 10^(17 - p) in extended
// arithmetic, rounded to an integer (nearest, ties to even). p is the decimal
// exponent of the leading digit; the first guess from the binary exponent may
// be one too small, and a rounding up to 10^18 moves it by one as well.
struct EighteenDigits {
  std::uint64_t mantissa;  // 10^17 <= mantissa < 10^18
  int exponent;            // |value| ~ mantissa * 10^(exponent - 17)
};

std::uint64_t RoundedScaled(Extended magnitude, int p) {
  return static_cast<std::uint64_t>(std::nearbyint(ScaleByPowerOfTen(magnitude, 17 - p)));
}

EighteenDigits RoundTo18Digits(Extended magnitude) {
  constexpr Extended kLog10Of2 = 0.301029995663981195213738894724493027L;
  int p = static_cast<int>(std::floor(std::ilogb(magnitude) * kLog10Of2));
  std::uint64_t m = RoundedScaled(magnitude, p);
  if (m >= kTenTo18) {
    ++p;
    m = RoundedScaled(magnitude, p);
    if (m < kTenTo17) m = kTenTo17;  // it rounded up to exactly 10^18 before
  } else if (m < kTenTo17) {
    const std::uint64_t lower = RoundedScaled(magnitude, p - 1);
    if (lower >= kTenTo18) {
      m = kTenTo17;  // rounds up to the next power of ten at exponent p
    } else {
      --p;
      m = lower;
    }
  }
  return {m, p};
}

}  // namespace

std::string FormatNumber(Extended value, char separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const Extended magnitude = std::fabs(value);
  if (magnitude < LDBL_MIN) return "0";  // zero of either sign, denormals

  const EighteenDigits rounded = RoundTo18Digits(magnitude);
  char digits[19];
  std::uint64_t m = rounded.mantissa;
  for (int i = 17; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + m % 10);
    m /= 10;
  }

  // Second rounding, to 15 digits, on the digit string: E is the exponent
  // with |value| = 0.d1 d2 ... dn * 10^E.
  int E = rounded.exponent + 1;
  int n = 15;
  if (digits[15] >= '5') {
    int i = 14;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      digits[0] = '1';
      n = 1;
      ++E;
    } else {
      ++digits[i];
    }
  }
  while (n > 1 && digits[n - 1] == '0') --n;

  std::string text;
  text.reserve(24);
  if (value < 0) text += '-';
  if (E > 15 || E < -3) {
    text += digits[0];
    if (n > 1) {
      text += separator;
      text.append(digits + 1, n - 1);
    }
    text += 'E';
    text += std::to_string(E - 1);
  } else if (E >= 1) {
    if (n <= E) {
      text.append(digits, n);
      text.append(E - n, '0');
    } else {
      text.append(digits, E);
      text += separator;
      text.append(digits + E, n - E);
    }
  } else {
    text += '0';
    text += separator;
    text.append(-E, '0');
    text.append(digits, n);
  }
  return text;
}

std::string FormatNumber(Extended value) { return FormatNumber(value, DecimalSeparator); }

std::string IntToStr(std::int64_t n) { return std::to_string(n); }

}  // namespace kord
