#pragma once
// The x87 sticky exception flags, for the unchecked fast path of the stiffness
// residual: compute without checks, then look once whether anything faulted.
// No traps are enabled; the flags are only read (fnstsw is cheap, unlike
// glibc's fetestexcept/feclearexcept, which also touch SSE state).
//
// The asm operands tie the computation to the two reads: the inputs pass
// through the reset, the result through the test, so the compiler cannot move
// arithmetic outside the window.

#include "number/extended.h"

namespace kord {

constexpr unsigned short kFaultFlags = 0x01 | 0x04 | 0x08;  // invalid, zero divide, overflow

// Makes sure no fault flag is set before the guarded computation, whose
// inputs are `a` and `b`. fnclex waits for the whole x87 pipeline and costs
// as much as the computation itself, so it only runs when a flag is set.
inline void ResetFaultFlags(Extended& a, Extended& b) {
  unsigned short status;
  asm volatile("fnstsw %0" : "=am"(status), "+m"(a), "+m"(b) : : "memory");
  if (status & kFaultFlags) [[unlikely]] {
    asm volatile("fnclex" : "+m"(a), "+m"(b) : : "memory");
  }
}

// True when an invalid operation, a division by zero or an overflow happened
// since the clear; `result` is what the guarded computation produced.
inline bool FaultFlagsRaised(const Extended& result) {
  unsigned short status;
  asm volatile("fnstsw %0" : "=am"(status) : "m"(result) : "memory");
  return (status & kFaultFlags) != 0;
}

}  // namespace kord
