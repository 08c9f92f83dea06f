#pragma once
// Opening a file must never wait: a FIFO with no process at its other end
// would hold open() until one comes, and the program with it. The file is
// opened non-blocking, so such an open fails at once with its errno (or
// succeeds at once), and then switched back to blocking, so that reads and
// writes behave as on any other file.

#include <sys/types.h>

#include <string>

namespace kord {

// The descriptor (close-on-exec) of `path` opened with `flags`; raises
// EInOutError with the system's errno.
int OpenWithoutWaiting(const std::string& path, int flags, mode_t mode = 0);

}  // namespace kord
