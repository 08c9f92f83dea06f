#pragma once
// Runs the built kordmavren-calc as a process of its own, in a folder of the
// test's choosing, and returns what it wrote and its exit status. A program
// that does not end (a FIFO it waits on) is killed after a minute and fails
// the test instead of stalling the suite.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/program_environment.h"
#include "support/temp_folder.h"

#ifndef KORD_CALC_PROGRAM
#error "KORD_CALC_PROGRAM must name the built kordmavren-calc"
#endif

namespace kord::testing {

struct CalcOutcome {
  int status = -1;  // the exit status; -1 when a signal ended it
  std::string out;
  std::string err;
};

struct CalcRun {
  std::vector<std::string> arguments;
  std::filesystem::path folder;            // the working folder
  std::vector<std::string> settings = {};  // the environment, besides PATH and the sanitizers' options
  bool asNobody = false;                   // started as user "nobody" when the suite runs as root
  // Called with the running program's id, for a signal to send it.
  std::function<void(pid_t)> whileRunning = nullptr;
  // Where standard output goes instead of the outcome's `out`.
  std::string standardOutput = "";
  // Whether standardOutput is added to, as `>>` does, rather than emptied.
  bool appendOutput = false;
  // Where standard input comes from instead of the suite's own.
  std::string standardInput = "";
};

// Whether the program has installed its handler for `signal` (the caught
// signals of /proc/PID/status), so that a signal sent now reaches it.
inline bool CatchesSignal(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("SigCgt:")) continue;
    const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
    return (caught >> (signal - 1)) & 1;
  }
  return false;
}

inline CalcOutcome RunCalc(const CalcRun& run) {
  const TempFolder streams;
  const std::string out = run.standardOutput.empty() ? streams.File("out") : run.standardOutput;
  const std::string err = streams.File("err");
  std::vector<std::string> settings = run.settings;
  const bool anyLocale =
      std::any_of(settings.begin(), settings.end(), [](const std::string& s) { return s.starts_with("LC_ALL="); });
  if (!anyLocale) settings.emplace_back("LC_ALL=C");
  const ProgramEnvironment env(std::move(settings));
  std::string program = KORD_CALC_PROGRAM;
  std::vector<std::string> words = {program};
  words.insert(words.end(), run.arguments.begin(), run.arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec.
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | (run.appendOutput ? O_APPEND : O_TRUNC), 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0 || errFd < 0 || ::dup2(outFd, STDOUT_FILENO) < 0 || ::dup2(errFd, STDERR_FILENO) < 0 ||
        ::chdir(run.folder.c_str()) != 0) {
      ::_exit(127);
    }
    if (!run.standardInput.empty()) {
      const int inFd = ::open(run.standardInput.c_str(), O_RDONLY);
      if (inFd < 0 || ::dup2(inFd, STDIN_FILENO) < 0) ::_exit(127);
    }
    constexpr uid_t kNobody = 65534;
    if (run.asNobody && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(127);
    ::execve(program.c_str(), argv.data(), env.Envp());
    ::_exit(127);
  }
  CalcOutcome outcome;
  if (pid < 0) {
    ADD_FAILURE() << "cannot start " << program;
    return outcome;
  }
  if (run.whileRunning) run.whileRunning(pid);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ADD_FAILURE() << "the program did not end";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  if (run.standardOutput.empty()) outcome.out = ReadBytes(out);
  outcome.err = ReadBytes(err);
  return outcome;
}

// A folder with the shipped bearing data in it, as the program expects to
// find it where it is started.
class DataFolder : public TempFolder {
 public:
  DataFolder() { std::filesystem::copy_file(KORD_DATA_FILE, Path() / "KordMavren.con"); }
};

inline CalcOutcome RunCalcIn(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
  return RunCalc({.arguments = arguments, .folder = folder});
}

// What the program writes before every usage error's own line.
inline std::string UsageError(const std::string& message) {
  return "kordmavren-calc: " + message + "\nСписок параметров: --help\n";
}

inline std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

}  // namespace kord::testing
