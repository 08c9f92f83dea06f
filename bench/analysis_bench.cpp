// The analysis of one completed run, as the «Анализ» page and
// `kordmavren-calc --analysis` make it after the run: the start-up design
// with J = 100 and Eps = 1E-6 over the shipped data.

#include <benchmark/benchmark.h>

#include "analysis/design_analysis.h"
#include "calculation/run_design.h"
#include "io/bearing_file.h"

namespace {

void BM_AnalyseDesign(benchmark::State& state) {
  kord::Design design;
  design.stiffness = "100";
  design.precision = "1E-6";
  design.bearings = kord::ReadBearingFile(KORD_DATA_FILE);
  const kord::DesignOutcome outcome = kord::RunDesign(design, kord::RunOptions{.tabulationFile = std::nullopt});
  if (outcome.ending != kord::RunEnding::kCompleted) {
    state.SkipWithError(("the run did not complete: " + outcome.message).c_str());
    return;
  }
  const kord::AnalysisInput input = kord::AnalysisInputOf(design, outcome);
  for (auto _ : state) {
    benchmark::DoNotOptimize(kord::AnalyseDesign(input));
  }
}
BENCHMARK(BM_AnalyseDesign)->Unit(benchmark::kMicrosecond);

}  // namespace
