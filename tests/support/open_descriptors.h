#pragma once
// The number of file descriptors the process holds, to show that a failed
// file operation did not leave its file open.

#include <filesystem>
#include <iterator>

namespace kord::testing {

inline long OpenDescriptorCount() {
  // The directory listing holds one descriptor of its own while it runs, the
  // same one on every call.
  const std::filesystem::directory_iterator entries("/proc/self/fd");
  return std::distance(begin(entries), end(entries));
}

}  // namespace kord::testing
