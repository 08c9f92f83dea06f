/*
 * Opens with O_NONBLOCK, then clears that flag alone, leaving the descriptor's other status flags
 * as they were.
 */
#include "io/open_without_waiting.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "io/io_error.h"

namespace kord {

int OpenWithoutWaiting(const std::string& path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw InOutErrorFromErrno(errno);
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
    // Saved first, since close may overwrite errno before the error is made.
    const int error = errno;
    ::close(fd);
    throw InOutErrorFromErrno(error);
  }
  return fd;
}

}  // namespace kord
