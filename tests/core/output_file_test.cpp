#include "io/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/temp_folder.h"

namespace kord {
namespace {

// A FIFO whose reader is there but slow: writing goes on as on any file,
// waiting whenever the pipe is full, so every byte arrives. (The file is
// opened without waiting; the writes must wait again.)
TEST(OutputFile, WritesEverythingToAFifoWhoseReaderIsSlow) {
  const testing::TempFolder folder;
  const std::string path = folder.File("KordMavren.out");
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  const int readEnd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(readEnd, 0);
  ASSERT_EQ(::fcntl(readEnd, F_SETFL, 0), 0);

  std::string received;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let the pipe fill up first
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(readEnd, chunk, sizeof chunk)) > 0) received.append(chunk, static_cast<std::size_t>(n));
  });
  std::string sent;
  for (int i = 0; sent.size() < (1 << 20); ++i) sent += std::to_string(i) + "\r\n";
  EXPECT_NO_THROW({
    OutputFile file(path);
    file.Write(sent);
    file.Close();
  });  // closed either way, so the reader sees the end
  reader.join();
  ::close(readEnd);
  EXPECT_EQ(received.size(), sent.size());
  EXPECT_TRUE(received == sent);
}

}  // namespace
}  // namespace kord
