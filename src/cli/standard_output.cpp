/*
 * Gathers output in memory and sends it to descriptor 1 once 64 KiB are held; what remains at the
 * end needs a last Flush.
 */
#include "cli/standard_output.h"

#include <unistd.h>

#include "calculation/design_file_texts.h"
#include "cli/cli_texts.h"
#include "io/io_error.h"
#include "io/write_all.h"

namespace cli {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

void StandardOutput::Write(std::string_view bytes) {
  buffer_ += bytes;
  if (buffer_.size() >= kBufferSize) Flush();
}

void StandardOutput::Flush() {
  const int error = kord::WriteAll(STDOUT_FILENO, buffer_);
  // Emptied before the throw, so that a later Flush does not send the same bytes again.
  buffer_.clear();
  if (error) {
    throw OutputError(cli_texts::OutputNotWritten(kord::design_file_texts::ReasonOf(kord::InOutErrorFromErrno(error))));
  }
}

void PrintMessage(const std::string& text) { kord::WriteAll(STDERR_FILENO, cli_texts::kMessagePrefix + text + "\n"); }

}  // namespace cli
