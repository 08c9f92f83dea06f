// kordmavren-calc as a script runs it, each launch a separate process with
// its output to /dev/null: from start to exit for one design file, next to a
// C++ program that prints one line; and a sweep over 100 000 required
// stiffnesses in CSV, next to the window's run of the same design in this
// process (the residual table written to its file, then the comparison).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "calculation/design_file.h"
#include "calculation/run_design.h"
#include "io/bearing_file.h"
#include "support/temp_folder.h"
#include "target_report.h"

extern char** environ;

namespace {

// The design of the core benchmarks: the window's start-up choices and the
// shipped bearing data, J = 100 daN/um, Eps = 1E-6. Texts without a decimal
// separator read the same in every locale.
kord::Design BenchDesign() {
  kord::Design design;
  design.stiffness = "100";
  design.precision = "1E-6";
  design.bearings = kord::ReadBearingFile(KORD_DATA_FILE);
  return design;
}

// 100 000 values from 60 to 159.999 daN/um, all of them within reach.
constexpr int kSweepValues = 100000;
const char* const kSweep = "--sweep-stiffness=60:159.999:0.001";

// Runs the program to its end with standard output to /dev/null; the
// seconds it took, or a negative number when it failed.
double SecondsToExit(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed.count() : -1;
}

// The design file as the window saves it, in a folder of its own.
class DesignFolder {
 public:
  DesignFolder() { kord::WriteDesignFile(DesignPath(), kord::DesignDocument{BenchDesign(), std::nullopt}); }
  std::string DesignPath() const { return folder_.File("bench.kordmavren"); }

 private:
  kord::testing::TempFolder folder_;
};

// Times whole launches; `designs` per launch gives the designs a second.
void TimeLaunches(benchmark::State& state, const std::vector<std::string>& arguments, int designs) {
  // One launch first, so that every program meets a warm file cache.
  if (SecondsToExit(arguments) < 0) {
    state.SkipWithError("the program failed");
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const double seconds = SecondsToExit(arguments);
    if (seconds < 0) {
      state.SkipWithError("the program failed");
      return;
    }
    state.SetIterationTime(seconds);
    total += seconds;
  }
  if (designs > 0) {
    state.counters["designs_per_s"] = static_cast<double>(designs) * static_cast<double>(state.iterations()) / total;
  }
}

void BM_StartToExit_Calc(benchmark::State& state) {
  const DesignFolder folder;
  TimeLaunches(state, {KORD_CALC_PROGRAM, folder.DesignPath()}, 1);
}
BENCHMARK(BM_StartToExit_Calc)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_StartToExit_BareLine(benchmark::State& state) { TimeLaunches(state, {KORD_BARE_LINE}, 0); }
BENCHMARK(BM_StartToExit_BareLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_SweepToDevNull(benchmark::State& state) {
  const DesignFolder folder;
  TimeLaunches(state, {KORD_CALC_PROGRAM, kSweep, "--format=csv", folder.DesignPath()}, kSweepValues);
}
BENCHMARK(BM_SweepToDevNull)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// What the window does for the same design: RunDesign with the residual
// table written to its file, and the comparison after it.
void BM_WindowRun(benchmark::State& state) {
  const kord::testing::TempFolder folder;
  const kord::Design design = BenchDesign();
  const std::string table = folder.File("KordMavren.out");
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const kord::DesignOutcome outcome = kord::RunDesign(design, table);
    if (outcome.ending != kord::RunEnding::kCompleted) {
      state.SkipWithError("the run did not complete");
      return;
    }
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  state.counters["designs_per_s"] = static_cast<double>(state.iterations()) / elapsed.count();
}
BENCHMARK(BM_WindowRun)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  using kord::bench::Measure;
  using kord::bench::Target;
  const Measure calc{"BM_StartToExit_Calc/iterations:50/manual_time", ""};
  const Measure bare{"BM_StartToExit_BareLine/iterations:50/manual_time", ""};
  const Measure sweep{"BM_SweepToDevNull/iterations:3/manual_time", "designs_per_s"};
  const Measure window{"BM_WindowRun", "designs_per_s"};
  Target sweepTarget{"sweep of 100 000 to /dev/null in CSV, designs a second", sweep, std::nullopt, 100000};
  sweepTarget.atMost = false;
  return kord::bench::RunWithTargets(
      argc, argv,
      {
          Target{"start to exit, kordmavren-calc / bare C++ line", calc, bare, 2.0},
          sweepTarget,
          Target{"the window's run of the design, designs a second", window, std::nullopt, std::nullopt},
          Target{"sweep / the window's run, designs a second", sweep, window, std::nullopt},
      });
}
