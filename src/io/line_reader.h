#pragma once
// Reads lines from a file by the data file's rules: CR or CR LF ends a line,
// a lone LF is an ordinary byte, the text ends at the end of the file or at
// the first Ctrl+Z, lines have any length the file has room for, and reading
// past the end yields empty lines.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "io/file_stamp.h"
#include "io/io_error.h"

namespace kord {

// The reader takes the file this many bytes at a time.
inline constexpr std::size_t kLineReaderBufferSize = 64 * 1024;

// The largest data file read: the real one is nine short lines. A larger
// file (a log, a sparse file of a terabyte) is refused before a byte of it is
// read, rather than read for minutes into memory it may not fit.
inline constexpr std::uintmax_t kDataFileSizeLimit = 1024 * 1024;

// The refusal of a data file over the limit (code EFBIG), in the program's
// words.
EInOutError DataFileTooLarge();

class LineReader {
 public:
  // Opens an existing regular file read-only; raises EInOutError, also for
  // anything else of that name (a FIFO, a device, a directory), and for a
  // file over kDataFileSizeLimit (code EFBIG, with the program's words).
  explicit LineReader(const std::string& path);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line's text without its line end; raises EInOutError when the
  // system fails to read, and when the file has grown past the limit since
  // it was opened.
  std::string ReadLine();

  // The file as it was when it was opened.
  const FileStamp& Stamp() const { return stamp_; }

 private:
  int PeekByte();  // -1 once the text has ended
  void Refill();

  // On the heap: a reader on the stack must not take 64 KiB of it. Made
  // before the file is opened, so that running out of memory leaks nothing.
  std::unique_ptr<char[]> buffer_;
  int fd_ = -1;
  bool ended_ = false;
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
  std::uintmax_t total_ = 0;  // bytes read so far
  FileStamp stamp_;
};

}  // namespace kord
