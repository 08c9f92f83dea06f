#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "number/number_text.h"
#include "number/power_of_ten.h"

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

// ilogb of a normal extended value, read from its exponent field: the
// library call costs more than the rest of the first guess.
int BinaryExponent(Extended normal) {
  unsigned char bytes[sizeof normal];
  std::memcpy(bytes, &normal, sizeof normal);
  const int biased = (bytes[9] & 0x7F) << 8 | bytes[8];
  return biased - 16383;
}

// An integral extended value in [1, 2^64) as an integer, read from its
// mantissa: a conversion instruction would switch the x87 rounding mode
// there and back.
std::uint64_t IntegralToUnsigned(Extended integral) {
  std::uint64_t mantissa;
  std::memcpy(&mantissa, &integral, sizeof mantissa);
  return mantissa >> (63 - BinaryExponent(integral));
}

// rint, not nearbyint: the same result in the default rounding mode, one
// instruction inline, where nearbyint saves and restores the whole
// floating-point environment on every call. The scaled value lies in
// [1E16, 1E19), so the integer fits.
std::uint64_t RoundedScaled(Extended magnitude, int p) {
  return IntegralToUnsigned(std::rint(ScaleByPowerOfTen(magnitude, 17 - p)));
}

EighteenDigits RoundTo18Digits(Extended magnitude) {
  // floor(e * log10(2)) in integers, equal to the extended-arithmetic product
  // for every exponent of the format (checked for all of them).
  int p = static_cast<int>((static_cast<std::int64_t>(BinaryExponent(magnitude)) * 1292913986) >> 32);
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

// The nine decimal digits of n < 10^9, leading zeros included.
void WriteNineDigits(std::uint32_t n, char* out) {
  for (int i = 8; i >= 0; --i) {
    out[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
}

}  // namespace

std::string FormatNumber(Extended value, char separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const Extended magnitude = std::fabs(value);
  if (magnitude < LDBL_MIN) return "0";  // zero of either sign, denormals

  const EighteenDigits rounded = RoundTo18Digits(magnitude);
  // Two halves of nine digits: 32-bit steps, in two independent chains.
  char digits[18];
  constexpr std::uint64_t kTenTo9 = 1000000000;
  WriteNineDigits(static_cast<std::uint32_t>(rounded.mantissa / kTenTo9), digits);
  WriteNineDigits(static_cast<std::uint32_t>(rounded.mantissa % kTenTo9), digits + 9);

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

  // Composed in place and copied into the string once: at most "-", 15
  // digits, a separator, and "E-4951" or 3 leading zeros.
  char text[32];
  char* out = text;
  if (value < 0) *out++ = '-';
  if (E > 15 || E < -3) {
    *out++ = digits[0];
    if (n > 1) {
      *out++ = separator;
      out = std::copy(digits + 1, digits + n, out);
    }
    *out++ = 'E';
    out = std::to_chars(out, std::end(text), E - 1).ptr;
  } else if (E >= 1) {
    if (n <= E) {
      out = std::copy(digits, digits + n, out);
      out = std::fill_n(out, E - n, '0');
    } else {
      out = std::copy(digits, digits + E, out);
      *out++ = separator;
      out = std::copy(digits + E, digits + n, out);
    }
  } else {
    *out++ = '0';
    *out++ = separator;
    out = std::fill_n(out, -E, '0');
    out = std::copy(digits, digits + n, out);
  }
  return std::string(text, out);
}

std::string FormatNumber(Extended value) { return FormatNumber(value, DecimalSeparator); }

std::string IntToStr(std::int64_t n) {
  char text[20];  // "-9223372036854775808"
  return std::string(text, std::to_chars(text, std::end(text), n).ptr);
}

}  // namespace kord
