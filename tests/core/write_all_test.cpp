// A whole buffer written through write(): every byte arrives although the
// pipe takes it in parts and signals interrupt the waiting; a write that
// fails comes back as its errno.

#include "io/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "io/descriptor.h"

namespace kord {
namespace {

void Interrupt(int) {}

TEST(WriteAll, EveryByteArrivesThroughAFullPipeWhileSignalsInterruptTheWait) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const Descriptor readEnd(ends[0]);
  // No SA_RESTART: a write waiting on the full pipe returns EINTR.
  struct sigaction interrupt {};
  struct sigaction previous {};
  interrupt.sa_handler = Interrupt;
  ASSERT_EQ(::sigaction(SIGALRM, &interrupt, &previous), 0);

  std::string bytes(1 << 20, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  std::string arrived;
  std::thread reader([&] {
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm, nullptr);                 // the signals go to the writer
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the pipe fill up first
    char chunk[4096];
    for (;;) {
      const ssize_t n = ::read(ends[0], chunk, sizeof chunk);
      if (n <= 0) break;
      arrived.append(chunk, static_cast<std::size_t>(n));
      if (arrived.size() % (64 * 1024) < sizeof chunk) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  const itimerval every2ms{{0, 2000}, {0, 2000}};
  const itimerval off{};
  ::setitimer(ITIMER_REAL, &every2ms, nullptr);
  const int error = WriteAll(ends[1], bytes);
  ::setitimer(ITIMER_REAL, &off, nullptr);
  ::close(ends[1]);
  reader.join();
  ::sigaction(SIGALRM, &previous, nullptr);

  EXPECT_EQ(error, 0);
  EXPECT_EQ(arrived.size(), bytes.size());
  EXPECT_TRUE(arrived == bytes);
}

TEST(WriteAll, AFullDeviceGivesItsErrno) {
  const Descriptor full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
  ASSERT_GE(full.Get(), 0);
  EXPECT_EQ(WriteAll(full.Get(), "bytes"), ENOSPC);
}

}  // namespace
}  // namespace kord
