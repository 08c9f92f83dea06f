#pragma once
// Runs a piece of work in a forked child and returns the text it reports.
// Work that might hang or grow without bound (opening a FIFO, reading a
// device) then fails its test instead of stalling it or the machine: the
// child is killed by an alarm, and its address space may grow only by a
// fixed amount, so runaway growth ends in std::bad_alloc.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <string>

namespace kord::testing {

struct ChildLimits {
  unsigned seconds = 10;
  rlim_t extraAddressSpace = 256 << 20;  // bytes beyond the child's size at the fork
};

namespace child_detail {

inline rlim_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

[[noreturn]] inline void RunAndReport(const std::function<std::string()>& work, const ChildLimits& limits, int out) {
  ::alarm(limits.seconds);
  const rlimit memory{AddressSpaceInUse() + limits.extraAddressSpace, RLIM_INFINITY};
  ::setrlimit(RLIMIT_AS, &memory);
  std::string text;
  try {
    text = work();
  } catch (const std::exception& e) {
    text = std::string("exception: ") + e.what();
  } catch (...) {
    text = "unknown exception";
  }
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(out, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::_exit(0);  // no test framework clean-up in the child
}

}  // namespace child_detail

// The text `work` returned in the child, the exception it raised
// ("exception: ..."), or how the child died ("killed by signal 14 (Alarm
// clock)" when it ran out of time).
inline std::string OutcomeInChild(const std::function<std::string()>& work, ChildLimits limits = {}) {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return std::string("no pipe: ") + std::strerror(errno);
  const pid_t child = ::fork();
  if (child < 0) return std::string("no fork: ") + std::strerror(errno);
  if (child == 0) {
    ::close(pipeEnds[0]);
    child_detail::RunAndReport(work, limits, pipeEnds[1]);
  }
  ::close(pipeEnds[1]);
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(pipeEnds[0], chunk, sizeof chunk);
    if (n > 0) {
      text.append(chunk, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) {
    return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + ::strsignal(WTERMSIG(status)) + ")";
  }
  if (WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
  return text;
}

}  // namespace kord::testing
