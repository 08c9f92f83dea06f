/*
 * Checks how a system errno becomes an error with a code and a message, and how a bare code
 * becomes a message. The two tables differ on the same number: code 5 reads "File access denied",
 * but errno EIO, also 5 on Linux, keeps code 5 and reads "I/O error 5".
 */
#include "io/io_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace kord {
namespace {

struct ErrnoCase {
  int errnoValue;
  // Goes only into the failure trace, where the errno number alone would not tell which constant
  // failed.
  const char* name;
  int code;
  const char* message;
};

// Several errno values share one code, so the errno cannot be recovered from it: EACCES, EPERM,
// EROFS and EISDIR all give 5.
TEST(InOutErrorFromErrno, MapsSystemErrorsToCodesAndMessages) {
  // The last five texts spell out Linux errno numbers, such as 27 for EFBIG, and would not match
  // on a system that numbers them differently.
  const ErrnoCase cases[] = {
      {ENOENT, "ENOENT", 2, "File not found"},
      {ENAMETOOLONG, "ENAMETOOLONG", 3, "Invalid filename"},
      {ENOTDIR, "ENOTDIR", 3, "Invalid filename"},
      {ELOOP, "ELOOP", 3, "Invalid filename"},
      {EINVAL, "EINVAL", 3, "Invalid filename"},
      {EILSEQ, "EILSEQ", 3, "Invalid filename"},
      {EMFILE, "EMFILE", 4, "Too many open files"},
      {ENFILE, "ENFILE", 4, "Too many open files"},
      {EACCES, "EACCES", 5, "File access denied"},
      {EPERM, "EPERM", 5, "File access denied"},
      {EROFS, "EROFS", 5, "File access denied"},
      {EISDIR, "EISDIR", 5, "File access denied"},
      {ENOMEM, "ENOMEM", 8, "Not enough memory"},
      {ENOSPC, "ENOSPC", 101, "Disk full"},
      {EDQUOT, "EDQUOT", 101, "Disk full"},
      // Unmapped values keep their own number, also where it equals one of the
      // codes above.
      {EIO, "EIO", EIO, "I/O error 5"},
      {EINTR, "EINTR", EINTR, "I/O error 4"},
      {ENXIO, "ENXIO", ENXIO, "I/O error 6"},
      {EBADF, "EBADF", EBADF, "I/O error 9"},
      {EFBIG, "EFBIG", EFBIG, "I/O error 27"},
  };
  for (const ErrnoCase& c : cases) {
    SCOPED_TRACE(c.name);
    const EInOutError error = InOutErrorFromErrno(c.errnoValue);
    EXPECT_EQ(error.ErrorCode(), c.code);
    EXPECT_EQ(error.Message(), c.message);
  }
}

// Codes 100 and 106 have fixed messages although no errno row above yields them. A code between
// known ones, such as 102, still falls back to its number.
TEST(InOutErrorMessage, GivesTheFixedMessageOrTheNumber) {
  const std::pair<int, const char*> cases[] = {
      {2, "File not found"},     {3, "Invalid filename"},        {4, "Too many open files"},
      {5, "File access denied"}, {8, "Not enough memory"},       {100, "Read beyond end of file"},
      {101, "Disk full"},        {106, "Invalid numeric input"}, {1, "I/O error 1"},
      {6, "I/O error 6"},        {102, "I/O error 102"},         {999, "I/O error 999"},
  };
  for (const auto& [code, message] : cases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(InOutErrorMessage(code), message);
  }
}

}  // namespace
}  // namespace kord
