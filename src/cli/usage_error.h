#pragma once
// A command line, or a file it names, that the program cannot work with:
// the message says which option or file and why; the status is 2.

#include <stdexcept>
#include <string>

namespace cli {

inline constexpr int kUsageErrorStatus = 2;

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace cli
