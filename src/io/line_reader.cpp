#include "io/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "io/io_error.h"
#include "io/open_without_waiting.h"
#include "model/translatable_text.h"

namespace kord {
namespace {
constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kCtrlZ = 26;

}  // namespace

EInOutError DataFileTooLarge() {
  constexpr const char* kContext = "kord::data_file";
  constexpr const char* kText =
      KORD_TEXT("kord::data_file", "файл больше 1 МБ, файлы данных подшипников не бывают такими большими");
  return EInOutError(EFBIG, TranslatedText(kContext, kText));
}

LineReader::LineReader(const std::string& path)
    : buffer_(std::make_unique_for_overwrite<char[]>(kLineReaderBufferSize)), fd_(OpenWithoutWaiting(path, O_RDONLY)) {
  // A FIFO could keep the program waiting for data and a device could feed
  // it without end: only a regular file is data that can be read.
  struct stat status;
  int error = 0;
  if (::fstat(fd_, &status) != 0) {
    error = errno;
  } else if (!S_ISREG(status.st_mode)) {
    error = S_ISDIR(status.st_mode) ? EISDIR : EACCES;
  }
  if (error != 0) {
    ::close(fd_);
    throw InOutErrorFromErrno(error);
  }
  if (static_cast<std::uintmax_t>(status.st_size) > kDataFileSizeLimit) {
    ::close(fd_);
    throw DataFileTooLarge();
  }
  stamp_ = StampFromStatus(status);
}

LineReader::~LineReader() { ::close(fd_); }

void LineReader::Refill() {
  ssize_t n;
  do {
    n = ::read(fd_, buffer_.get(), kLineReaderBufferSize);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw InOutErrorFromErrno(errno);
  // The size at the open may no longer hold: a file that grows while it is
  // read (a log written to) meets the same limit.
  total_ += static_cast<std::uintmax_t>(n);
  if (total_ > kDataFileSizeLimit) throw DataFileTooLarge();
  pos_ = 0;
  size_ = static_cast<std::size_t>(n);
  if (n == 0) ended_ = true;
}

int LineReader::PeekByte() {
  if (ended_) return -1;
  if (pos_ == size_) {
    Refill();
    if (ended_) return -1;
  }
  if (buffer_[pos_] == kCtrlZ) {
    ended_ = true;
    return -1;
  }
  return static_cast<unsigned char>(buffer_[pos_]);
}

std::string LineReader::ReadLine() {
  std::string line;
  for (;;) {
    if (PeekByte() < 0) return line;
    // Take the run of ordinary bytes in the buffer at once.
    std::size_t end = pos_;
    while (end < size_ && buffer_[end] != kCR && buffer_[end] != kCtrlZ) ++end;
    line.append(buffer_.get() + pos_, end - pos_);
    pos_ = end;
    if (pos_ < size_ && buffer_[pos_] == kCR) {
      ++pos_;
      if (PeekByte() == kLF) ++pos_;
      return line;
    }
  }
}

}  // namespace kord
