// Start-up of the real program to its first painted window, and its peak
// memory, next to a bare Qt main window program. Each launch is a separate
// process told to quit right after the first paint; run under a display
// (xvfb-run).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"
#include "target_report.h"

extern char** environ;

namespace {

struct Launch {
  bool ok;
  double seconds;
  long peakKiB;  // ru_maxrss of that one child
};

struct Program {
  const char* path;
  const char* argument;  // or nullptr
};

Launch LaunchUntilFirstPaint(const Program& program, const std::vector<std::string>& environment) {
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program.path), const_cast<char*>(program.argument), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, program.path, nullptr, nullptr, argv, envp.data()) != 0) return {false, 0, 0};
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {false, 0, 0};
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, elapsed.count(), usage.ru_maxrss};
}

// The programs run in a folder holding the shipped bearing data, as `make
// run` starts ours.
void BM_Startup(benchmark::State& state, Program program) {
  const kord::testing::TempFolder folder;
  std::filesystem::copy_file(KORD_DATA_FILE, folder.Path() / "KordMavren.con");
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());

  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    if (!std::string_view(*entry).starts_with("XDG_CONFIG_HOME=")) environment.emplace_back(*entry);
  }
  environment.emplace_back("KORD_QUIT_AFTER_FIRST_PAINT=1");
  // Settings of the run's own: a window place or language the user's
  // settings remember would change what is measured, and the launches leave
  // the user's settings alone.
  environment.push_back("XDG_CONFIG_HOME=" + (folder.Path() / "config").string());
  // Qt wants a private runtime folder and warns on every launch without one.
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    const std::filesystem::path runtime = folder.Path() / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    environment.push_back("XDG_RUNTIME_DIR=" + runtime.string());
  }

  // One launch first, so that both programs meet warm file and font caches.
  if (!LaunchUntilFirstPaint(program, environment).ok) {
    state.SkipWithError("the program failed or never painted (is there a display?)");
  }
  long peakKiB = 0;
  for (auto _ : state) {
    const Launch launch = LaunchUntilFirstPaint(program, environment);
    if (!launch.ok) {
      state.SkipWithError("the program failed");
      break;
    }
    state.SetIterationTime(launch.seconds);
    peakKiB = std::max(peakKiB, launch.peakKiB);
  }
  state.counters["peak_RSS_KiB"] = static_cast<double>(peakKiB);
  std::filesystem::current_path(previous);
}
BENCHMARK_CAPTURE(BM_Startup, KordMavren, Program{KORD_PROGRAM, nullptr})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Startup, BareQMainWindow, Program{KORD_BARE_WINDOW, nullptr})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Startup, BareQMainWindowWithText, Program{KORD_BARE_WINDOW, "--text"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  using kord::bench::Measure;
  using kord::bench::Target;
  const Measure ours{"BM_Startup/KordMavren/iterations:20/manual_time", ""};
  const Measure bare{"BM_Startup/BareQMainWindow/iterations:20/manual_time", ""};
  const Measure text{"BM_Startup/BareQMainWindowWithText/iterations:20/manual_time", ""};
  const auto peak = [](const Measure& m) { return Measure{m.benchmark, "peak_RSS_KiB"}; };
  return kord::bench::RunWithTargets(
      argc, argv,
      {
          Target{"start-up to first paint, KordMavren / bare QMainWindow", ours, bare, 1.2},
          Target{"peak memory, KordMavren / bare QMainWindow", peak(ours), peak(bare), 1.2},
          Target{"start-up, bare QMainWindow with one text line / bare", text, bare, std::nullopt},
          Target{"peak memory, bare QMainWindow with one text line / bare", peak(text), peak(bare), std::nullopt},
          Target{"start-up to first paint, KordMavren / bare with text", ours, text, std::nullopt},
          Target{"peak memory, KordMavren / bare with text", peak(ours), peak(text), std::nullopt},
      });
}
