#include "cli/standard_output.h"

#include <unistd.h>

#include <cerrno>

#include "calculation/design_file_texts.h"
#include "cli/cli_texts.h"
#include "io/io_error.h"

namespace cli {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

// False with errno set when the bytes could not all be written.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

void StandardOutput::Write(std::string_view bytes) {
  buffer_ += bytes;
  if (buffer_.size() >= kBufferSize) Flush();
}

void StandardOutput::Flush() {
  const bool written = WriteAll(STDOUT_FILENO, buffer_);
  const int error = errno;
  buffer_.clear();
  if (!written) {
    throw OutputError(cli_texts::OutputNotWritten(kord::design_file_texts::ReasonOf(kord::InOutErrorFromErrno(error))));
  }
}

void PrintMessage(const std::string& text) { WriteAll(STDERR_FILENO, cli_texts::kMessagePrefix + text + "\n"); }

}  // namespace cli
