#pragma once
// The program's failures. Every error that a command can raise derives from
// Error, so the window needs one catch to show any of them in its error box.
// Here are the base and the errors of numbers; the file and solver errors
// derive from it beside the code that raises them (io/io_error.h,
// model/solver_errors.h).

#include <stdexcept>
#include <string>

namespace kord {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The whole message; what() stops at a NUL byte that a quoted text may hold.
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// Floating-point faults of the calculation. They are raised by the checked
// arithmetic in extended.h at the first operation that produces one, so no
// NaN or infinity ever reaches a result, the window or a file.
class EMathError : public Error {
 public:
  using Error::Error;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

// A number text that does not parse.
class EConvertError : public Error {
 public:
  using Error::Error;
};

}  // namespace kord
