/*
 * Sorts errno values into a few codes and gives each code a fixed text. InOutErrorFromErrno joins
 * the two steps and keeps the errno beside the code, so ENOSPC becomes 101, "Disk full", with
 * ENOSPC still in SystemError().
 */
#include "io/io_error.h"

#include <cerrno>

namespace kord {

int InOutErrorCode(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return 2;
    case ENAMETOOLONG:
    case ENOTDIR:
    case ELOOP:
    case EINVAL:
    case EILSEQ:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case ENOMEM:
      return 8;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return 5;
    case ENOSPC:
    case EDQUOT:
      return 101;
    default:
      return 0;
  }
}

std::string InOutErrorMessage(int code) {
  switch (code) {
    case 2:
      return "File not found";
    case 3:
      return "Invalid filename";
    case 4:
      return "Too many open files";
    case 5:
      return "File access denied";
    case 8:
      return "Not enough memory";
    // InOutErrorCode never yields 100 or 106, so these texts need a caller that passes the code
    // itself.
    case 100:
      return "Read beyond end of file";
    case 101:
      return "Disk full";
    case 106:
      return "Invalid numeric input";
    default:
      return "I/O error " + std::to_string(code);
  }
}

EInOutError InOutErrorFromErrno(int errnoValue) {
  const int code = InOutErrorCode(errnoValue);
  // The text is built here because InOutErrorMessage would call an EIO "File access denied".
  if (code == 0) {
    // Unmapped errno values keep their own number, even where it collides with
    // one of the codes above (EIO is 5, EINTR is 4).
    return EInOutError(errnoValue, "I/O error " + std::to_string(errnoValue), errnoValue);
  }
  return EInOutError(code, InOutErrorMessage(code), errnoValue);
}

}  // namespace kord
