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

// Wherever a failure is shown as a sentence (the window's error box, the
// command line's standard error), a full stop is appended when the message
// is not empty and its last character sorts after ".". `last` is that
// character's code, or its last UTF-16 unit or UTF-8 byte: these sort alike
// against ".", since every character beyond ASCII ends in one above 0x7F.
constexpr bool FullStopFollows(char32_t last) { return last > U'.'; }

// A UTF-8 message as such a sentence.
inline std::string WithFullStop(std::string message) {
  if (!message.empty() && FullStopFollows(static_cast<unsigned char>(message.back()))) message += '.';
  return message;
}

}  // namespace kord
