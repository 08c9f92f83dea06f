// The built program, started as a user starts it, with KordMavren.out a
// pipe whose reader goes away while the table is written. The write fails
// like any other: the error box, then the window goes on and ends normally.
// The preloaded window driver types the inputs, presses "Расчет", answers
// the box and closes the window.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "io/io_error.h"
#include "support/program_environment.h"
#include "support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// True once process `pid` holds `path` open.
bool HoldsOpen(pid_t pid, const std::filesystem::path& path) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    if (std::filesystem::read_symlink(entry.path(), error) == path) return true;
  }
  return false;
}

// Starts the program in `folder` with the driver preloaded, its output in `output`.
pid_t StartProgram(const kord::testing::TempFolder& folder, const std::string& output) {
  std::vector<std::string> settings = kord::testing::OffscreenDrivenSettings(KORD_WINDOW_DRIVER);
  settings.emplace_back("LC_ALL=C");
  const kord::testing::ProgramEnvironment env(std::move(settings));

  const std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  char program[] = KORD_PROGRAM;
  char* argv[] = {program, nullptr};
  pid_t pid = -1;
  const int error = posix_spawn(&pid, program, &actions, nullptr, argv, env.Envp());
  posix_spawn_file_actions_destroy(&actions);
  std::filesystem::current_path(previous);
  return error == 0 ? pid : -1;
}

// Waits for the program to end; a program still running after the time
// allowed is killed. Returns its wait status.
int WaitFor(pid_t pid, std::chrono::seconds allowed) {
  const auto deadline = Clock::now() + allowed;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "the program did not end";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status;
}

TEST(Program, PipeReaderGoneWhileTheTableIsWrittenIsAWriteError) {
  kord::testing::TempFolder folder;
  std::filesystem::copy_file(KORD_DATA_FILE, folder.Path() / "KordMavren.con");
  const std::filesystem::path pipe = folder.Path() / "KordMavren.out";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

  // A reader, and the pipe made as small as it goes and filled: the
  // program's write waits until the reader goes, and then fails.
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const int filler = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(filler, 0);
  fcntl(filler, F_SETPIPE_SZ, 4096);
  const std::string block(4096, 'x');
  while (write(filler, block.data(), block.size()) > 0) {
  }
  ASSERT_EQ(errno, EAGAIN);
  close(filler);

  const std::string output = folder.File("driver.txt");
  const pid_t pid = StartProgram(folder, output);
  ASSERT_GT(pid, 0);
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  bool opened = false;
  while (!(opened = HoldsOpen(pid, pipe)) && Clock::now() < deadline && waitpid(pid, nullptr, WNOHANG) == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  close(reader);
  const int status = WaitFor(pid, std::chrono::seconds(30));
  EXPECT_TRUE(opened) << "the program never opened KordMavren.out";

  const bool killed = WIFSIGNALED(status);
  ASSERT_FALSE(killed) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string printed = kord::testing::ReadBytes(output);
  const std::string writeError = kord::InOutErrorFromErrno(EPIPE).Message() + ".";
  EXPECT_NE(printed.find("box.text=" + writeError + "\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("box.icon=stop\n"), std::string::npos) << printed;
  // What was typed is kept; no diameter.
  EXPECT_NE(printed.find("Edit1=100\nEdit2=0.1\nEdit3=\n"), std::string::npos) << printed;
}

}  // namespace
