#pragma once
// Writing a whole buffer to a file descriptor: write() may take only part of
// it, or be interrupted by a signal before it takes any.

#include <string_view>

namespace kord {

// Writes every byte of `bytes` to `fd`. Returns 0, or the errno of the write
// that failed; what came before it is written.
int WriteAll(int fd, std::string_view bytes);

}  // namespace kord
