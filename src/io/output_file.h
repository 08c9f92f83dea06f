#pragma once
// A file created (or emptied) for writing through the system calls, so that
// every failure keeps its errno for the I/O error. Output is buffered;
// Close() writes the rest and closes.

#include <string>
#include <string_view>

namespace kord {

class OutputFile {
 public:
  // Raises EInOutError when the file cannot be created, or at once when it
  // is a FIFO that no process reads (ENXIO).
  explicit OutputFile(const std::string& path);
  // Closes without reporting errors (after another failure).
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(std::string_view bytes);  // raises EInOutError
  void Close();                        // raises EInOutError

 private:
  void Flush();

  int fd_ = -1;
  std::string buffer_;
};

}  // namespace kord
