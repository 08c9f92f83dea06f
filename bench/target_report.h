#pragma once
// The benchmarks' own check: after the usual console table, one line per
// target comparing our code's median with its baseline (or a fixed limit),
// so that `make bench` says directly which targets hold.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kord::bench {

// A benchmark's median real time per iteration in ns (counter empty), or the
// median of one of its counters.
struct Measure {
  std::string benchmark;
  std::string counter;
};

// subject / baseline when a baseline is given, else subject alone, must be
// at most (or at least) the limit; without a limit the line only informs.
struct Target {
  std::string title;
  Measure subject;
  std::optional<Measure> baseline;
  std::optional<double> limit;
  bool atMost = true;
};

class TargetReporter : public benchmark::ConsoleReporter {
 public:
  explicit TargetReporter(std::vector<Target> targets) : targets_(std::move(targets)) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::optional<double> Value(const Measure& measure) const;
  void PrintMedians(std::FILE* out) const;

  std::vector<Target> targets_;
  std::map<std::string, Run> medians_;
};

// Initialise, run every registered benchmark with the reporter, print the
// targets. A missed target is reported, not an error: the numbers are the
// result.
int RunWithTargets(int argc, char** argv, std::vector<Target> targets);

}  // namespace kord::bench
