#pragma once
// An open file descriptor that is closed when it goes out of scope, for the
// files read or written with the system's calls rather than streams.

#include <unistd.h>

namespace kord {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { ::close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace kord
