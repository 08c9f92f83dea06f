/*
 * Gathers the median of each benchmark while the console table prints, then adds two tables: the
 * medians again, and one line per target with its measured value, limit and verdict.
 * RunWithTargets hands the reporter to the library, which calls ReportRuns as results arrive and
 * Finalize at the end. The two share medians_, keyed by benchmark name, so a target can name a
 * subject and a baseline that ran in any order.
 */
#include "target_report.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace kord::bench {

void TargetReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    // With repetitions only the median counts; a single run stands for itself.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    // A later run of the same name replaces the earlier one.
    if (median || single) medians_.insert_or_assign(run.run_name.str(), run);
  }
}

std::optional<double> TargetReporter::Value(const Measure& measure) const {
  const auto found = medians_.find(measure.benchmark);
  if (found == medians_.end()) return std::nullopt;
  const Run& run = found->second;
  if (measure.counter.empty()) {
    // The adjusted time is in the run's own unit, and the multiplier is units per second: 2.5 us
    // gives 2.5 / 1e6 * 1e9 = 2500 ns.
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
  }
  const auto counter = run.counters.find(measure.counter);
  if (counter == run.counters.end()) return std::nullopt;
  return counter->second.value;
}

// With interleaved repetitions the console table comes out in shuffled
// pieces; the medians again, in the order the benchmarks were declared.
void TargetReporter::PrintMedians(std::FILE* out) const {
  std::vector<const Run*> runs;
  for (const auto& [name, run] : medians_) runs.push_back(&run);
  std::sort(runs.begin(), runs.end(), [](const Run* a, const Run* b) {
    // The map iterates by name, so the declaration order has to be restored from the indices.
    return std::tie(a->family_index, a->per_family_instance_index) <
           std::tie(b->family_index, b->per_family_instance_index);
  });
  std::fprintf(out, "\n%-58s %14s %14s\n", "benchmark (medians)", "real time", "CPU time");
  for (const Run* run : runs) {
    const char* unit = benchmark::GetTimeUnitString(run->time_unit);
    std::fprintf(out, "%-58s %11.4g %-2s %11.4g %-2s", run->run_name.str().c_str(), run->GetAdjustedRealTime(), unit,
                 run->GetAdjustedCPUTime(), unit);
    for (const auto& [name, counter] : run->counters) std::fprintf(out, "  %s=%.6g", name.c_str(), counter.value);
    std::fprintf(out, "\n");
  }
}

void TargetReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::FILE* out = stdout;
  std::fflush(out);
  PrintMedians(out);
  std::fprintf(out, "\n%-58s %14s %13s\n", "target (medians)", "measured", "limit");
  for (const Target& target : targets_) {
    std::optional<double> value = Value(target.subject);
    if (value && target.baseline) {
      const std::optional<double> base = Value(*target.baseline);
      // A missing or zero baseline leaves no ratio. 50 ns against 200 ns gives 0.25, printed as
      // "0.25x".
      value = base && *base != 0 ? std::optional<double>(*value / *base) : std::nullopt;
    }
    const char* unit = target.baseline ? "x" : " ";
    char limit[32] = "";
    if (target.limit) {
      std::snprintf(limit, sizeof limit, "%s %9.4g%s", target.atMost ? "<=" : ">=", *target.limit, unit);
    }
    const char* verdict = "";
    // Tested before the limit, so a target without a limit is also reported when its value is
    // missing.
    if (!value) {
      verdict = "MISSED (not measured)";
    } else if (target.limit) {
      const bool held = target.atMost ? *value <= *target.limit : *value >= *target.limit;
      verdict = held ? "held" : "MISSED";
    }
    char measured[32] = "-";
    if (value) std::snprintf(measured, sizeof measured, "%13.4g%s", *value, unit);
    std::fprintf(out, "%-58s %14s %13s  %s\n", target.title.c_str(), measured, limit, verdict);
  }
  std::fflush(out);
}

int RunWithTargets(int argc, char** argv, std::vector<Target> targets) {
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows from argv, so whatever is left is unknown and stops
  // the program before any benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  TargetReporter reporter(std::move(targets));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace kord::bench
