#pragma once
// Standard output and standard error, written through the system calls. The
// results are buffered, so that a sweep of millions of lines costs little
// beyond its calculations; a failed write raises OutputError.

#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class StandardOutput {
 public:
  StandardOutput() = default;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  void Write(std::string_view bytes);
  // Writes what is buffered; raises OutputError with the reason.
  void Flush();

 private:
  std::string buffer_;
};

// "kordmavren-calc: " + the text, on a line of standard error.
void PrintMessage(const std::string& text);

}  // namespace cli
