#pragma once
// Extended: the 80-bit x87 value every quantity of the calculation is kept in,
// and the checked arithmetic on it.
//
// The calculation must report invalid operations, divisions by zero and
// overflows as errors, not carry NaN or infinity on. Hardware traps are not
// an option: the window's toolkit does floating-point work of its own and
// expects the default masked state. So each operation of a formula goes
// through Ext, which computes it in plain x87 arithmetic (same rounding as
// unchecked code) and raises the error of the first operation that faults.
// Operands are never NaN or infinite, because every operation that could have
// made one has already raised. (The stiffness residual runs its formula plain
// first and repeats it through Ext only when the x87 flags show a fault; see
// model/fault_flags.h.)

#include <cfloat>
#include <cmath>

#include "number/errors.h"

static_assert(LDBL_MANT_DIG == 64, "the calculation needs the x87 80-bit extended format");

namespace kord {

using Extended = long double;

class Ext {
 public:
  constexpr Ext() = default;
  constexpr Ext(Extended v) : v_(v) {}  // NOLINT: implicit on purpose, for literals
  constexpr Extended value() const { return v_; }

  friend Ext operator+(Ext a, Ext b) { return Checked(a.v_ + b.v_); }
  friend Ext operator-(Ext a, Ext b) { return Checked(a.v_ - b.v_); }
  friend Ext operator*(Ext a, Ext b) { return Checked(a.v_ * b.v_); }
  friend Ext operator/(Ext a, Ext b) {
    if (b.v_ == 0) {
      if (a.v_ == 0) throw EInvalidOp();
      throw EZeroDivide();
    }
    return Checked(a.v_ / b.v_);
  }
  Ext operator-() const { return Ext(-v_); }

  friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }
  friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
  friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
  friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
  friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }

 private:
  // One comparison on the usual path (a NaN fails it as an infinity does);
  // telling the two apart is left to the rare failure, out of line.
  static Ext Checked(Extended r) {
    if (!(std::fabs(r) <= LDBL_MAX)) [[unlikely]]
      Raise(r);
    return Ext(r);
  }
  [[noreturn, gnu::cold, gnu::noinline]] static void Raise(Extended r) {
    if (std::isnan(r)) throw EInvalidOp();
    throw EOverflow();
  }

  Extended v_ = 0;
};

inline Ext Abs(Ext x) { return Ext(std::fabs(x.value())); }

}  // namespace kord
