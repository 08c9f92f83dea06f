#pragma once
// Which floating-point error a calculation raised, and with what message, so
// that a table of cases can name the expected one. Any other exception goes
// on to the test.

#include <string>

#include "number/errors.h"

namespace kord::testing {

enum class Fault { None, ZeroDivide, InvalidOp, Overflow };

struct RaisedFault {
  Fault fault = Fault::None;
  std::string message;
};

template <typename Calculation>
RaisedFault FaultRaisedBy(Calculation&& calculation) {
  try {
    calculation();
  } catch (const EZeroDivide& e) {
    return {Fault::ZeroDivide, e.Message()};
  } catch (const EInvalidOp& e) {
    return {Fault::InvalidOp, e.Message()};
  } catch (const EOverflow& e) {
    return {Fault::Overflow, e.Message()};
  }
  return {};
}

}  // namespace kord::testing
