/*
 * Gathers writes in a buffer and passes them on once it holds 4096 bytes; Close must be called to
 * learn whether the last ones were written.
 */
#include "io/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "io/io_error.h"
#include "io/open_without_waiting.h"
#include "io/write_all.h"

namespace kord {
namespace {
constexpr std::size_t kBufferSize = 4096;
}

OutputFile::OutputFile(const std::string& path) {
  fd_ = OpenWithoutWaiting(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  buffer_.reserve(kBufferSize);
}

OutputFile::~OutputFile() {
  if (fd_ < 0) return;
  // Keep what was completed before the failure, if the system takes it.
  try {
    Flush();
  } catch (const EInOutError&) {
  }
  ::close(fd_);
}

void OutputFile::Write(std::string_view bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= kBufferSize) Flush();
}

void OutputFile::Flush() {
  const int error = WriteAll(fd_, buffer_);
  // Emptied even on failure, so the destructor's flush does not write the same bytes twice.
  buffer_.clear();
  if (error) throw InOutErrorFromErrno(error);
}

void OutputFile::Close() {
  Flush();
  const int fd = fd_;
  // Cleared before the close, so a throw below cannot make the destructor close the descriptor
  // again.
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) throw InOutErrorFromErrno(errno);
}

}  // namespace kord
