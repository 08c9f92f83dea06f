#pragma once
// File errors: the system's errno becomes one of the program's I/O error
// codes, each with its fixed message.

#include <string>

#include "number/errors.h"

namespace kord {

// A failed file operation, with the code that selects its message.
class EInOutError : public Error {
 public:
  EInOutError(int code, const std::string& message, int systemError = 0)
      : Error(message), code_(code), systemError_(systemError) {}
  int ErrorCode() const { return code_; }
  // The errno it was made from; 0 for an error of the program's own.
  int SystemError() const { return systemError_; }

 private:
  int code_;
  int systemError_;
};

// 2 file not found, 3 invalid name, 4 too many open files, 5 access denied,
// 8 not enough memory, 101 disk full; 0 for an errno that has no code of its
// own.
int InOutErrorCode(int errnoValue);

// "File not found", ..., or "I/O error N".
std::string InOutErrorMessage(int code);

// The error for a failed file operation; an unmapped errno becomes the code
// itself with the message "I/O error N".
EInOutError InOutErrorFromErrno(int errnoValue);

}  // namespace kord
