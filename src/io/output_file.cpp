#include "io/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "io/io_error.h"
#include "io/open_without_waiting.h"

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
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      buffer_.clear();
      throw InOutErrorFromErrno(error);
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void OutputFile::Close() {
  Flush();
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) throw InOutErrorFromErrno(errno);
}

}  // namespace kord
